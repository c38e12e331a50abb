/*
 * Exposes the window's widgets and commands publicly, while the statement read and the two
 * page-number checks stay private; the reprint steps share the page count.
 */
#pragma once

#include "reports/outstanding.h"
#include "reports/reportwindow.h"

class QFrame;
class QLineEdit;

namespace reports {

// frmManifestDetails: the month's account-party outstanding of the work branch, its
// print and its page-range print (fraRePrint).
class OutstandingWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit OutstandingWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboDestination = nullptr;
    QFrame *fraRePrint = nullptr;
    QLineEdit *txtStartNo = nullptr;
    QLineEdit *txtEndNo = nullptr;
    QPushButton *cmdReprint = nullptr;
    QPushButton *cmdPagePrint = nullptr;
    QPushButton *cmdCancel = nullptr;

    void cmdPreview_Click();
    void cmdPrint_Click();
    void cmdReprint_Click();
    void cmdPagePrint_Click();
    int pages() const { return m_pages; }

protected:
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;

private:
    // Empty when the read failed, which callers must test before use.
    std::optional<OutstandingPrint> readPrint();
    void startEnter();
    void endEnter();
    // Zero until a Reprint counts the pages; startEnter and endEnter measure against it.
    int m_pages = 0;
};

}  // namespace reports
