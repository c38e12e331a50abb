#pragma once

#include <QString>

class QDateEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace booking {

// The From and To dates of a correction screen's range, by keyboard: each stays inside the
// open month (a day outside moves in and waits for another Enter); From's Enter copies its
// day into To; To's Enter refuses a To before From ("From Date Should be Lessthan Or Equal
// to To Date", titled `orderTitle`) and goes on to `next`. Esc on either goes to `escape`;
// Page Up on To goes back to From when `pageUpBack`. Each picker, on taking the focus, is
// set to the server's date (head office: its own day in the open month).
struct CorrectionDates {
    QDateEdit *from = nullptr, *to = nullptr;
    QWidget *escape = nullptr, *next = nullptr;
    QString monthDb, orderTitle;
    bool pageUpBack = true;
};
void wireCorrectionDates(const CorrectionDates &d);

// The correction screens' controls: a day picker ("dd-MMM-yyyy", today) and a form button
// that Enter clicks.
QDateEdit *correctionPicker(QWidget *parent, const char *name);
QPushButton *correctionButton(QWidget *parent, const char *caption, const char *name);
// The width of a correction grid's column from its width in twips (0: the column is hidden),
// never narrower than its heading, nor, for the booking date, than "dd-MMM-yyyy": both read
// whole on one line.
void setCorrectionColumnWidth(QTableView *grid, int column, int twips, bool dateColumn = false);

}  // namespace booking
