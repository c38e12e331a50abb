#pragma once

#include "reports/books/core/bookcheck.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmMissConsReport: the register's numbers booked but never manifested ("I") or
// manifested without a booking ("M"), the check chosen by the menu item.
class BookCheckWindow : public ReportScreen {
    Q_OBJECT
public:
    BookCheckWindow(BookCheck check, QWidget *parent = nullptr);

    BookCheck check() const { return m_check; }
    QComboBox *cboBranchName = nullptr;

private:
    BookCheck m_check;
};

ReportDeclaration bookCheckDeclaration(BookCheck check);
// The check of a menu item's kind: "M" the account copy, anything else the outgoing manifest.
BookCheck bookCheckOfKind(const QString &mismatchKind);

}  // namespace reports
