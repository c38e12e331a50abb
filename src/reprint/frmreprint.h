#pragma once

#include "reprint/cancelreissue.h"
#include "reprint/reprintform.h"

#include <QMap>

class QFrame;

// frmReprint: looks up a counter booking to cancel it (the Counter Booking Cancel menu
// sets cancel mode) or to reissue it under a new number with its note.
// frmAutoReprint (sameNumber): looks up any computer booking, without the time rule, to
// cancel it without checks or to reprint its note under its own number, writing nothing.
namespace reprint {

class CancelReissueWindow : public ReprintForm {
    Q_OBJECT
public:
    // billCancel: the Counter Booking Cancel menu's lookup, which cancels the booking shown.
    explicit CancelReissueWindow(QWidget *parent = nullptr, bool sameNumber = false, bool billCancel = false);

    void lookup();
    void cancelShown();
    void checkNew();
    void reissueShown();
    void reprintShown();
    qint64 shownNumber() const { return m_shown; }

protected:
    bool onKey(QLineEdit *box, int key) override;
    void showEvent(QShowEvent *event) override;

private:
    bool cancelMode() const;
    void clearItems();
    void display(const LookupResult &r);
    void backToEmpty();

    QLineEdit *m_consign = nullptr;
    QLineEdit *m_newConsign = nullptr;
    QLabel *m_newCaption = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_exit = nullptr;
    QFrame *m_nonDoc = nullptr;
    QList<QWidget *> m_partyWidgets;
    QMap<QString, QLabel *> m_values;
    qint64 m_shown = 0;          // the booking the last lookup displayed
    booking::InvoiceRow m_row;   // its stored row (what a reissue copies and prints)
    qint64 m_checkedNew = 0;     // the new number that passed the check
    bool m_sameNumber = false;
    bool m_billCancel = false;
};

}  // namespace reprint
