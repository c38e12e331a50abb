#pragma once

#include "reports/mismatches/core/mismatch.h"
#include "reports/screen/reportscreen.h"

#include <memory>

class QLineEdit;

namespace reports {

// The four mismatch screens: frmInvoiceMismatch (by dates), frmInvoiceMismatchConWise
// (by numbers), frmManifestMismatch (by dates), frmManifestMisMatchConWise (by numbers).
class MismatchWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit MismatchWindow(MismatchKind kind, QWidget *parent = nullptr);

    MismatchKind kind() const { return m_kind; }
    QPushButton *cmdView = nullptr;

    void cmdView_Click() { cmdPreview_Click(); }

protected:
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;

private:
    MismatchWindow(MismatchKind kind, std::shared_ptr<bool> emptyView, QWidget *parent);
    void clearRange();

    MismatchKind m_kind;
    std::shared_ptr<bool> m_emptyView;  // the last View found nothing
    // The number-range screens' boxes (txtStartNo, txtEndNo); null on the date screens.
    QLineEdit *m_start = nullptr;
    QLineEdit *m_end = nullptr;
};

// `emptyView`, when given, is set by each View: whether it found nothing.
ReportDeclaration mismatchDeclaration(MismatchKind kind, const std::shared_ptr<bool> &emptyView = {});

}  // namespace reports
