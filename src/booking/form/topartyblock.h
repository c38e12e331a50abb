#pragma once

#include "booking/form/bookingtraits.h"
#include "booking/save/toparty.h"

#include <QSqlDatabase>
#include <optional>

class QLineEdit;
class QListWidget;
class QWidget;

// The consignee code of an account party's address book ("To Adds Party Code",
// txtTPartyCode) and the book's name search list (lstToParty). The screen moves the focus;
// the block looks up, lists and fills.
namespace booking {

class AddressBlock;

class ToPartyBlock {
public:
    static FieldDef field(int row, int column);  // txtTPartyCode, 20 characters, upper case
    ToPartyBlock(QLineEdit *code, AddressBlock *to, QWidget *form);

    QLineEdit *box() const { return m_code; }
    QListWidget *list() const { return m_list; }
    // The book's consignees whose names begin with the box's text: the list filled, shown
    // and its first line selected; hidden when none. Database errors are thrown.
    void refill(QSqlDatabase cn, const QString &branch, const QString &acctParty);
    // The code of the list's selected line (empty without one).
    QString listCode() const;
    void hideList();
    // A consignee that is not in the book: consignee lines 1 to 4 and their memory emptied
    // (line 5 stays), the list hidden.
    void notFound();
    // A book row: consignee lines 1 to 4 and their memory, the list hidden.
    void fill(const ToParty &p);

private:
    QLineEdit *m_code;
    AddressBlock *m_to;
    QListWidget *m_list;
};

}  // namespace booking
