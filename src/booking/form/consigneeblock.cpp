/*
 * Finds a consignee's kept address and steers the keys on the consignee lines. query builds one
 * bound condition that both pick and help use, so the count, the single row and the list in help
 * agree on which addresses match. consigneeMobileEnter only decides what Enter leads to and
 * consigneeRecallKey only names the next control; moving the focus is left to the caller.
 * mobileLineHint adds a label that follows the focus of the mobile line.
 */
#include "booking/form/consigneeblock.h"

#include "booking/form/pickers.h"
#include "booking/save/charges.h"
#include "booking/save/concessionsave.h"
#include "common/keyrouter.h"
#include "data/database.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <QSqlQuery>

namespace booking {

common::LookupQuery ConsigneeBlock::query(const ConsigneeKeys &keys)
{
    common::LookupQuery q;
    q.select = QStringLiteral("SELECT Address1, Address2, Address3 FROM TBL_TO_CUSTOMER_MASTER");
    q.where = QStringLiteral("MOBILENO = ? AND CITYCODE = ? AND ACTIVE_STATUS = 1");
    // Values are bound by position: each condition added below must append its value in the same
    // step, or the placeholders shift.
    q.values = {keys.mobileNo.trimmed(), keys.cityCode.trimmed()};
    const QString party = keys.partyCode.trimmed();
    // A blank party does not mean any party: it matches only rows whose Party_Code is Null or
    // empty.
    if (party.isEmpty()) {
        q.where += QStringLiteral(" AND (Party_Code IS NULL OR Party_Code = '')");
    } else {
        q.where += QStringLiteral(" AND Party_Code = ?");
        q.values << party;
    }
    const QString pin = keys.postalCode.trimmed();
    if (!pin.isEmpty()) {
        q.where += QStringLiteral(" AND PINCODE LIKE ?");
        // A prefix search: "6000" is bound as "6000%" and finds 600001 as well as 600099.
        q.values << pin + QLatin1Char('%');
    }
    // The id settles the order of rows created at the same time, so the newest one stays first.
    q.orderBy = QStringLiteral("CREATE_DATETIME DESC, TO_CUSTOMER_ID DESC");
    q.fields = {QStringLiteral("Address1"), QStringLiteral("Address2"), QStringLiteral("Address3")};
    q.caption = QStringLiteral("To Address Help");
    q.headings = q.fields;
    q.widthsTwips = {2900, 2900, 2500};
    return q;
}

namespace {

// The lines 1 to 3 of the row picked in the list (nothing when none with a line 1).
std::optional<std::array<QString, 3>> pickLines(const common::LookupQuery &q, QSqlDatabase config, QWidget *parent)
{
    const auto picked = LookupWindow::pick(q, config, parent);
    if (!picked || picked->isEmpty() || picked->value(0).trimmed().isEmpty()) return std::nullopt;
    return std::array<QString, 3>{picked->value(0), picked->value(1), picked->value(2)};
}

}  // namespace

std::optional<std::array<QString, 3>> ConsigneeBlock::pick(QSqlDatabase config, const ConsigneeKeys &keys,
                                                           QWidget *parent)
{
    return pickLines(query(keys), config, parent);
}

ConsigneeBlock::Help ConsigneeBlock::help(QSqlDatabase config, const ConsigneeKeys &keys, QWidget *parent)
{
    common::LookupQuery q = query(keys);
    q.widthsTwips = {2700, 2600, 2300};
    const QString where = QStringLiteral(" FROM TBL_TO_CUSTOMER_MASTER WHERE ") + q.where;
    Help h;
    // The count decides the path: 1 fills the lines without a dialog, while 0 or 2 and more go to
    // the list.
    if (db::scalar(config, QStringLiteral("SELECT COUNT(*)") + where, q.values).toInt() == 1) {
        QSqlQuery row = db::exec(config, QStringLiteral("SELECT Address1, Address2, Address3, Address4") + where
                                             + QStringLiteral(" ORDER BY ") + q.orderBy,
                                 q.values);
        // The row can be gone between the count and this select; the outcome then stays None.
        if (!row.next()) return h;
        h.outcome = Help::Outcome::OneRow;
        for (int i = 0; i < 4; ++i) {
            const QVariant v = row.value(i);
            // The book keeps a missing line empty (not Null): "-" for either.
            const bool missing = v.isNull() || v.toString().trimmed().isEmpty();
            h.lines[static_cast<size_t>(i)] = missing && i > 0 ? QStringLiteral("-") : v.toString();
        }
        return h;
    }
    if (const auto lines = pickLines(q, config, parent)) {
        h.outcome = Help::Outcome::Picked;
        // Only three lines are copied, so the fourth stays empty; Outcome tells the caller which
        // case it has.
        std::copy(lines->begin(), lines->end(), h.lines.begin());
    }
    return h;
}

MobileLineEnter consigneeMobileEnter(const QString &line, bool smsCity, const QString &mode, const QString &type)
{
    using Next = MobileLineEnter::Next;
    const QString no = line.trimmed();
    const QString m = mode.trimmed();
    const auto refused = [](const char *text) { return MobileLineEnter{Next::Refused, QString::fromLatin1(text)}; };
    if (smsCity) {
        // The empty result stands for AddressHelp, the default of next, so these bookings skip the
        // length check below.
        if (type.trimmed() != kNormalType || (m != charges::kPaid && m != charges::kAcctParty)) return {};
        if (no.isEmpty()) return {Next::Ask, {}};
        if (no.size() != 10) return refused("Enter 10 Digits Mobile No.");
        bool numeric = false;
        no.toDouble(&numeric);
        if (!numeric) return refused("Enter Mobile No. (10 digits)");
        return {};
    }
    if (no.isEmpty()) return {Next::LineOne, {}};
    if (no.size() != 10) return refused("Enter 10 Digits Mobile No.");
    return {};
}

QWidget *consigneeRecallKey(const AddressBlock &to, const CityPicker &city, int i, QKeyEvent *k, QWidget *afterLines)
{
    QLineEdit *box = to.line(i);
    if (k->key() == Qt::Key_F3) {
        if (i != 3) return nullptr;
        box->setText(city.lastCityName());
        return box;
    }
    if (k->key() == Qt::Key_F4) {
        box->setText(to.remembered(i));
        if (i == 3) return afterLines;
        // With nothing remembered the line is now empty and keeps the focus; otherwise index 1,
        // the second line, is next.
        return box->text().trimmed().isEmpty() ? box : to.line(1);
    }
    return city.hotKey(k, nullptr, box) ? box : nullptr;
}

namespace {

// Shows its label while the line has the focus.
class FocusHint : public QObject {
public:
    // The filter is a child of the label, so it is deleted with it and never touches a dead one.
    FocusHint(QLineEdit *line, QLabel *hint) : QObject(hint), m_hint(hint) { line->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (ui::focusMovedInWindow(watched, event)) m_hint->setVisible(event->type() == QEvent::FocusIn);
        return false;
    }

private:
    QLabel *m_hint;
};

}  // namespace

QLabel *mobileLineHint(QLineEdit *mobile, QWidget *screen, bool left)
{
    auto *hint = new QLabel(QStringLiteral("Enter Mobile No."), screen);
    hint->setObjectName(QStringLiteral("lblSMSStatus"));
    // The mobile line may sit in a nested layout, so each grid of the screen is searched for it.
    // If none holds it, the label is left without a grid cell.
    for (QGridLayout *grid : screen->findChildren<QGridLayout *>()) {
        const int at = grid->indexOf(mobile);
        if (at < 0) continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        // A line at column 2 spanning 3 columns puts the hint in column 5, or in column 1 with
        // left. With left, the line must not be in column 0.
        grid->addWidget(hint, row, left ? column - 1 : column + columns);
        break;
    }
    // Its room is kept while it is hidden: showing it widens no column and no window.
    QSizePolicy keep = hint->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    hint->setSizePolicy(keep);
    hint->hide();
    // Not leaked: the constructor makes the hint its parent.
    new FocusHint(mobile, hint);
    return hint;
}

}  // namespace booking
