#pragma once

#include "reports/books/core/bookingnoreport.h"
#include "reports/screen/reportscreen.h"

#include <memory>

namespace reports {

// What the last View read; `found`: a View has found bookings (Book Update and Print
// stay enabled).
struct BookingNoState {
    std::optional<BookingNoRuns> last;
    bool found = false;
};

// frmBookingNoReport: the runs of a day's computer bookings of a branch, Book Update
// (each run a book of the register) and the head office's print.
class BookingNoReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit BookingNoReportWindow(QWidget *parent = nullptr);

    QDateEdit *dtpCollectionDate = nullptr;
    QComboBox *cboBranchCode = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdBookUpdate = nullptr;

    void cmdView_Click();
    void cmdBookUpdate_Click();

private:
    BookingNoReportWindow(QWidget *parent, std::shared_ptr<BookingNoState> state);
    std::shared_ptr<BookingNoState> m_state;
    void enableAfterView();
    QList<BookEntry> gridBooks() const;
};

ReportDeclaration bookingNoReportDeclaration(const std::shared_ptr<BookingNoState> &state);

}  // namespace reports
