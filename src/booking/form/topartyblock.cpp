/*
 * Offers the consignees of a party's address book whose names match the text in the code box, and
 * writes a looked-up consignee into the form's address lines. refill builds the list, listCode
 * reads the selected line's code, and fill or notFound ends the lookup by hiding the list again.
 */
#include "booking/form/topartyblock.h"

#include "booking/form/pickers.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>

namespace booking {

FieldDef ToPartyBlock::field(int row, int column)
{
    FieldDef f = fieldDef(QStringLiteral("txtTPartyCode"), QStringLiteral("To Adds Party Code"), 20, FieldKind::Upper, row, column);
    f.keep = true;  // the last consignee's code stays, selected by the focus, after a save
    return f;
}

ToPartyBlock::ToPartyBlock(QLineEdit *code, AddressBlock *to, QWidget *form) : m_code(code), m_to(to)
{
    m_list = new QListWidget(form);
    m_list->setObjectName(QStringLiteral("lstToParty"));
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_list->resize(460, 150);
    m_list->hide();
}

void ToPartyBlock::refill(QSqlDatabase cn, const QString &branch, const QString &acctParty)
{
    // The query runs before the list is touched, so an error thrown by it leaves the old list as
    // it was.
    const QList<PartyName> rows = searchToParties(cn, branch, acctParty, m_code->text());
    if (rows.isEmpty()) {
        hideList();
        return;
    }
    m_list->clear();
    for (const PartyName &p : rows) {
        auto *item = new QListWidgetItem(toPartyLine(p), m_list);
        // The line's text is made for display, so the bare code travels with the item for listCode
        // to read.
        item->setData(Qt::UserRole, p.code);
    }
    m_list->setCurrentRow(0);
    m_list->setEnabled(true);
    // Places the list directly under the code box. mapTo needs the list's parent to be an ancestor
    // of that box.
    m_list->move(m_code->mapTo(m_list->parentWidget(), QPoint(0, m_code->height())));
    m_list->show();
    m_list->raise();
}

QString ToPartyBlock::listCode() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->data(Qt::UserRole).toString().trimmed() : QString();
}

void ToPartyBlock::hideList()
{
    m_list->setEnabled(false);
    m_list->hide();
}

void ToPartyBlock::notFound()
{
    for (int i = 0; i < 4; ++i) {
        m_to->line(i)->clear();
        m_to->setRemembered(i, QString());
    }
    hideList();
}

void ToPartyBlock::fill(const ToParty &p)
{
    const QString lines[4] = {p.name, p.address[0], p.address[1], p.address[2]};
    for (int i = 0; i < 4; ++i) {
        m_to->line(i)->setText(lines[i]);
        // The remembered text is kept equal to the shown one, so both change together here and in
        // notFound.
        m_to->setRemembered(i, lines[i]);
    }
    hideList();
}

}  // namespace booking
