#pragma once

#include "reports/mismatch.h"
#include "reports/reportscreen.h"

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

private:
    MismatchKind m_kind;
};

ReportDeclaration mismatchDeclaration(MismatchKind kind);

}  // namespace reports
