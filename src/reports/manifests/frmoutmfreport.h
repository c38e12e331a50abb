#pragma once

#include "reports/manifests/core/outmfreport.h"
#include "reports/screen/reportscreen.h"

class QFrame;

// The outgoing manifest details of a day (frmOutMFReport, with the reprint of a page
// range) and the same printed by destination (frmOutMFDestRpt, whose reprint frame has a
// destination list of its own).
namespace reports {

ReportDeclaration outMFReportDeclaration();
ReportDeclaration outMFDestDeclaration();

class OutMFReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit OutMFReportWindow(QWidget *parent = nullptr, ReportDeclaration declaration = outMFReportDeclaration(),
                               bool byDestination = false);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboDest = nullptr;
    QPushButton *cmdScreen = nullptr;
    QPushButton *cmdReprint = nullptr;
    // The reprint frame: the destination list (by destination only), the page boxes.
    QFrame *fraReprint = nullptr;
    QComboBox *cboDestination = nullptr;
    QLineEdit *txtSNo = nullptr, *txtENo = nullptr;
    QPushButton *cmdPagePRint = nullptr, *cmdCancel = nullptr;
    int pageCount() const { return m_pageCount; }

    void cmdScreen_Click() { cmdPreview_Click(); }
    void cmdReprint_Click();
    void cmdPagePRint_Click();

protected:
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;

private:
    bool m_byDestination = false;
    int m_pageCount = 1;
    void makeReprintFrame();
    void pageBoxEnter(QLineEdit *box);
};

class OutMFDestWindow : public OutMFReportWindow {
    Q_OBJECT
public:
    explicit OutMFDestWindow(QWidget *parent = nullptr) : OutMFReportWindow(parent, outMFDestDeclaration(), true) {}
};

}  // namespace reports
