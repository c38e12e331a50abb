/*
 * Turns keystrokes, focus changes and list choices in the shared booking controls into database
 * searches, filled boxes and remembered values. A picker's refill rebuilds its list and stores
 * values as item data, which a later pick reads back into boxes and members. The post-office
 * search also reads the city picker's code, district and rate restriction, so it depends on the
 * city looked up before it. Database errors become a message here, except in the postal-code
 * look-up, which lets them reach its caller.
 */
#include "booking/form/pickers.h"

#include "booking/form/bookingform.h"
#include "booking/save/charges.h"
#include "booking/save/lookups.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace booking {

namespace {

void showFailure(const db::DbError &e)
{
    ui::showMessage(QStringLiteral("The database did not answer: ") + e.message(), kCounterBooking, ui::Icon::Critical);
}

// A list refill that failed is shown once, not at every key; a refill that works again
// re-arms the message.
void refillFailed(bool &shown, const db::DbError &e)
{
    if (!shown) showFailure(e);
    shown = true;
}

// Second data slot beside Qt::UserRole; city and party rows keep the name a pick shows here.
constexpr int kNameRole = Qt::UserRole + 1;

}  // namespace

// ---- AddressBlock -------------------------------------------------------------------

AddressBlock::AddressBlock(const std::array<QLineEdit *, 5> &lines) : m_lines(lines) {}

int AddressBlock::indexOf(const QObject *w) const
{
    for (int i = 0; i < 5; ++i)
        if (m_lines[static_cast<size_t>(i)] == w) return i;
    return -1;
}

QWidget *AddressBlock::enterTarget(int k, QWidget *after) const
{
    if (k == 4) return after;
    if (filled(line(k))) return line(k + 1);
    if (k <= 1) return nullptr;  // lines 1 and 2 must be filled
    for (int j = k + 1; j < 5; ++j)
        if (filled(line(j))) return line(j);
    return after;
}

QLineEdit *AddressBlock::lastFilled() const
{
    // The scan stops at 0 without testing it, so an empty block still yields a line.
    int j = 4;
    while (j > 0 && !filled(line(j))) --j;
    return line(j);
}

QLineEdit *AddressBlock::upFrom(int i) const
{
    int j = i - 1;
    while (j > 0 && !filled(line(j))) --j;
    return line(j);
}

void AddressBlock::remember()
{
    // Writes through m_memory, so after keepMemoryIn the lines land in the screen's store, which
    // must then outlive this block.
    for (size_t i = 0; i < 5; ++i) (*m_memory)[i] = m_lines[i]->text();
}

void AddressBlock::clear()
{
    // Only the boxes are emptied; the remembered lines stay available.
    for (QLineEdit *e : m_lines) e->clear();
}

void AddressBlock::setEnabled(bool enabled)
{
    for (QLineEdit *e : m_lines) e->setEnabled(enabled);
}

QString AddressBlock::text(int i) const
{
    return line(i)->text();
}

void AddressBlock::setMobileLine(int lineIndex, int length, bool limitTyping)
{
    if (m_savedMaxLength >= 0 && m_mobileLine >= 0) line(m_mobileLine)->setMaxLength(m_savedMaxLength);
    m_savedMaxLength = -1;
    m_mobileLine = (lineIndex >= 0 && lineIndex < 5) ? lineIndex : -1;
    m_mobileLength = length;
    if (m_mobileLine >= 0 && limitTyping) {
        // Read after the restore above, so a repeated call for the same line saves the line's own
        // maximum and not the limit set last time.
        m_savedMaxLength = line(m_mobileLine)->maxLength();
        // Qt cuts text already longer than the new maximum.
        line(m_mobileLine)->setMaxLength(length);
    }
}

AddressBlock::Mobile AddressBlock::mobileState() const
{
    if (m_mobileLine < 0) return Mobile::None;
    const QString t = text(m_mobileLine);
    // Blanks alone count as Empty, but the number test below receives the text untrimmed.
    if (t.trimmed().isEmpty()) return Mobile::Empty;
    return isMobileNumber(t, m_mobileLength) ? Mobile::Valid : Mobile::Wrong;
}

// ---- CityPicker ---------------------------------------------------------------------

CityPicker::CityPicker(QLineEdit *codeBox, QLineEdit *nameBox, QListWidget *list, QLabel *f1Label, QObject *parent)
    : QObject(parent), m_code(codeBox), m_name(nameBox), m_list(list), m_f1(f1Label)
{
    m_hotKeys = parseCityHotKeys(session().gstrCityHotKeys);
    m_name->installEventFilter(this);
    // textEdited reports typing only, not setText, so boxes filled by a look-up, hot key or list
    // pick do not start another search.
    for (QLineEdit *box : {m_code, m_name})
        connect(box, &QLineEdit::textEdited, this, [this, box] {
            if (m_listOpen) refill(box == m_name);
        });
}

QString CityPicker::codeText() const
{
    return m_code->text();
}

bool CityPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (m_f1 && watched == m_name && ui::gotFocusInWindow(watched, event)) m_f1->show();
    if (m_f1 && watched == m_name && ui::lostFocusInWindow(watched, event)) m_f1->hide();
    return QObject::eventFilter(watched, event);
}

bool CityPicker::hotKey(QKeyEvent *e, QLineEdit *codeBox, QLineEdit *nameBox) const
{
    // F5 to F12 become 0 to 7, and Shift adds 8: Shift+F6 reads slot 9.
    const int k = e->key() - Qt::Key_F5;
    if (k < 0 || k > 7) return false;
    const bool shift = e->modifiers() == Qt::ShiftModifier;
    // value() gives a default-constructed key for an index past the end, so a short settings list
    // behaves like unset keys.
    CityHotKey key = m_hotKeys.value(shift ? 8 + k : k);
    if (shift && k == 6 && key.code.isEmpty() && key.name.isEmpty())  // Shift+F11: the region's own city
        key = {session().gstrRegionCode.trimmed(), session().gstrCompanyCity};
    // An unset hot key is still consumed, with both boxes left as they were.
    if (key.code.isEmpty() && key.name.isEmpty()) return true;
    if (codeBox) codeBox->setText(key.code);
    nameBox->setText(key.name);
    return true;
}

void CityPicker::clearCity()
{
    m_city.hubCode.clear();
    m_city.region.clear();
    m_city.district.clear();
}

// Updates the city and the name memory only. On success the caller sets the taken texts itself,
// once the boxes hold their final contents.
void CityPicker::take(const std::optional<City> &c)
{
    if (!c) {
        clearCity();
        m_takenCode.clear();
        m_takenName.clear();
        return;
    }
    m_city = *c;
    *m_lastName = c->name;
}

CityPicker::Outcome CityPicker::key(QKeyEvent *e, bool byName)
{
    QLineEdit *field = byName ? m_name : m_code;
    // F1 searches with the text of the box it was pressed in; from then on m_listOpen makes typing
    // in either box refill the list.
    if (e->key() == Qt::Key_F1) {
        m_listOpen = true;
        refill(byName);
        m_list->setEnabled(true);
        m_list->show();
        m_list->raise();
        return Outcome::Handled;
    }
    // In the name box no code box is passed, so a hot key there changes the name only. No city is
    // looked up until Enter.
    if (hotKey(e, byName ? nullptr : m_code, m_name)) return Outcome::Handled;
    if (!isEnter(e)) return Outcome::NotMine;
    if (m_listOpen) {
        // While the list is on, Enter goes to its first entry; with nothing listed it does
        // nothing (the typed text is only a search, never looked up).
        if (!m_list->count()) return Outcome::Handled;
        // Cleared on the way into the list, so later typing no longer refills it although it is
        // still visible.
        m_listOpen = false;
        m_list->setCurrentRow(0);
        return Outcome::ToList;
    }
    if (!filled(field)) return Outcome::Handled;
    try {
        const auto city = byName ? findCityByPlaceName(gcnMain(), field->text(), scope(true))
                                 : findCityByCode(gcnMain(), field->text(), scope(false));
        // Called for both results, so an unknown city also wipes the hub code, region and district
        // of the previous one.
        take(city);
        if (!city) {
            ui::showMessage(byName ? QStringLiteral("There is No such Destination.") : QStringLiteral("There is No such City Code."),
                            kCounterBooking, ui::Icon::Information);
            m_code->clear();
            m_name->clear();
            return Outcome::NotFound;
        }
        // Only the other box is written; the one typed in keeps its text. The taken texts are
        // therefore read from the boxes, not from the city.
        if (byName) m_code->setText(city->code);
        else m_name->setText(city->name);
        m_takenCode = m_code->text();
        m_takenName = m_name->text();
        return Outcome::Found;
    } catch (const db::DbError &err) {
        // Unlike the not-found case, the boxes keep their text, so Enter can repeat the look-up.
        take(std::nullopt);
        showFailure(err);
        return Outcome::Failed;
    }
}

CityScope CityPicker::scope(bool byName) const
{
    if (!cityRateOnly) return CityScope::All;
    return byName ? CityScope::AnyCityRate : CityScope::ActiveCityRate;
}

void CityPicker::refill(bool fromName)
{
    try {
        // A name search also passes the code box's text, while a code search passes nothing for
        // the name.
        const QList<Place> rows = fromName ? searchPlaces(gcnMain(), m_name->text(), m_code->text(), scope(true))
                                           : searchPlaces(gcnMain(), m_code->text(), {}, scope(false), codeListByCityCode);
        m_refillFailed = false;
        m_list->clear();
        for (const Place &p : rows) {
            const QString line = cityListRow(p);
            auto *item = new QListWidgetItem(line, m_list);
            item->setData(Qt::UserRole, p.code);
            item->setData(kNameRole, line.left(25).trimmed());  // a choice gives the line's name column
        }
        if (m_list->count()) m_list->setCurrentRow(0);
    } catch (const db::DbError &err) {
        // An empty list makes Enter in the boxes do nothing, so rows of an earlier search cannot
        // be picked after a failure.
        m_list->clear();
        refillFailed(m_refillFailed, err);
    }
}

bool CityPicker::takeListRow()
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item) return false;
    const QString code = item->data(Qt::UserRole).toString();
    m_code->setText(code);
    m_name->setText(item->data(kNameRole).toString());
    try {
        const auto city = findCityByCode(gcnMain(), code);
        // A code without a match clears hub code, region and district here, while the row's code
        // and name stay in the boxes.
        take(city);
        // The boxes hold the row's code and place name (the city's other values stay when
        // the code has no row: nothing is taken then).
        if (city) {
            m_takenCode = m_code->text();
            m_takenName = m_name->text();
        }
    } catch (const db::DbError &err) {
        // The list still closes and the result is still true: the return value says that a row was
        // there, not that its city was found.
        take(std::nullopt);
        showFailure(err);
    }
    m_list->setEnabled(false);
    m_list->hide();
    return true;
}

void CityPicker::closeList()
{
    m_listOpen = false;
    m_list->hide();
}

// ---- PostOfficePicker ---------------------------------------------------------------

PostOfficePicker::PostOfficePicker(const CityPicker *city, QLineEdit *postalCode, QLineEdit *district,
                                   QLineEdit *pinCode, QLineEdit *sortCode, QListWidget *list, QLabel *postalCaption,
                                   QObject *parent)
    : QObject(parent), m_city(city), m_postal(postalCode), m_district(district), m_pin(pinCode), m_sort(sortCode),
      m_list(list), m_caption(postalCaption)
{
    for (QObject *o : {static_cast<QObject *>(m_postal), static_cast<QObject *>(m_district), static_cast<QObject *>(m_pin)})
        o->installEventFilter(this);
}

bool PostOfficePicker::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    // The caption mirrors the box's own show and hide events, so hiding the box below or showing
    // it in recheck() needs no separate caption handling.
    if (m_caption && watched == m_postal && (t == QEvent::Show || t == QEvent::Hide)) m_caption->setVisible(t == QEvent::Show);
    if (watched == m_postal && ui::lostFocusInWindow(watched, event) && !postalBoxKept) m_postal->hide();
    if ((watched == m_district || watched == m_pin) && ui::gotFocusInWindow(watched, event)) {
        m_list->show();
        m_list->raise();
    }
    // Every key released in the district or pincode box searches, the Down arrow excepted
    // (it moves into the list); the release of the Enter that brought the focus here too,
    // so the list never offers the offices of an earlier search.
    if ((watched == m_district || watched == m_pin) && t == QEvent::KeyRelease
        && static_cast<QKeyEvent *>(event)->key() != Qt::Key_Down)
        refill(watched == m_district);
    return QObject::eventFilter(watched, event);
}

void PostOfficePicker::refill(bool fromDistrict)
{
    PostOfficeQuery q;
    q.fromDistrictBox = fromDistrict;
    q.cityCode = m_city->codeText();
    q.district = m_district->text();
    q.pincode = m_pin->text();
    // Read from the city picker at each refill, so a newly looked-up city counts from the next key
    // release.
    q.destDistrict = m_city->city().district;
    q.sortCodeIsCity = m_city->cityRateOnly;
    try {
        // m_rows and the list are rebuilt together in the same order; current() relies on list row
        // i being m_rows[i].
        m_rows = searchPostOffices(gcnMain(), q);
        m_refillFailed = false;
    } catch (const db::DbError &err) {
        m_rows.clear();
        refillFailed(m_refillFailed, err);
    }
    m_list->clear();
    for (const PostOffice &p : m_rows) {
        auto *item = new QListWidgetItem(postOfficeRow(p), m_list);
        item->setData(Qt::UserRole, p.postId);
    }
    if (m_list->count()) m_list->setCurrentRow(0);
}

std::optional<PostOffice> PostOfficePicker::current() const
{
    const int row = m_list->currentRow();
    // currentRow() is -1 when nothing is current.
    if (row < 0 || row >= m_rows.size()) return std::nullopt;
    PostOffice p = m_rows.at(row);
    p.postId = m_list->item(row)->data(Qt::UserRole).toLongLong();
    return p;
}

void PostOfficePicker::take(const PostOffice &p, bool withName)
{
    m_pin->setText(p.pincode);
    postId = p.postId;
    m_sort->setText(p.sortCode);
    if (withName) m_district->setText(p.first);
}

void PostOfficePicker::lookUpPostalCode(QSqlDatabase main)
{
    postalCode = static_cast<qint64>(charges::fieldValue(m_postal->text()));
    // Zero or a negative number is stored as 0, leaving the pincode box and the chosen office
    // untouched.
    if (postalCode <= 0) {
        postalCode = 0;
        return;
    }
    m_pin->setText(QString::number(postalCode));
    // Reset before the query, so neither a pincode without an office nor a thrown error leaves the
    // previous office's id behind.
    postId = 0;
    if (const auto p = postOfficeOfPincode(main, postalCode)) take(*p, true);
}

void PostOfficePicker::clear()
{
    m_list->hide();  // the list belongs to the entry just ended
    m_pin->clear();
    m_district->clear();
    m_sort->clear();
    postId = 0;
}

void PostOfficePicker::recheck()
{
    // Set rather than incremented, so repeated calls leave it at 1.
    recheckCount = 1;
    m_postal->show();
}

bool PostOfficePicker::logMissing(qint64 consignNo, const QString &cityCode, const QString &branchCode)
{
    try {
        // toLongLong() yields 0 for text that is not a number, and that 0 is then what gets
        // logged.
        LogMissingPincode(gcnMain(), consignNo, cityCode, m_postal->text().trimmed().toLongLong(), branchCode);
        return true;
    } catch (const db::DbError &err) {
        showFailure(err);
        return false;
    }
}

// ---- PartyPicker --------------------------------------------------------------------

void fillPartyList(QListWidget *list, const QList<PartyName> &rows, PartyListShape shape)
{
    list->clear();
    for (const PartyName &p : rows) {
        // Padding and cutting give fixed columns: with the default shape, 35 + 10 = 45 characters.
        // A 12-character code is cut to 10, and the cut code is what a pick returns.
        const QString entry = p.name.leftJustified(shape.nameWidth, QLatin1Char(' '), true)
                              + p.code.leftJustified(10, QLatin1Char(' '), true);
        auto *item = new QListWidgetItem(entry, list);
        item->setData(Qt::UserRole, entry.right(10).trimmed());
        // With the default shape a 33-character name is listed whole, yet a pick shows its first
        // 30 characters.
        item->setData(kNameRole, entry.left(shape.shownName).trimmed());
    }
    list->setCurrentRow(0);
}

QString partyListName(const QListWidgetItem *item)
{
    return item ? item->data(kNameRole).toString() : QString();
}

PartyPicker::PartyPicker(QLineEdit *codeBox, QLabel *nameLabel, QLineEdit *searchBox, QListWidget *list, QObject *parent)
    : QObject(parent), m_code(codeBox), m_search(searchBox), m_name(nameLabel), m_list(list)
{
    // textEdited again, so closeList() can clear the search box without starting a search.
    connect(m_search, &QLineEdit::textEdited, this, &PartyPicker::refill);
    m_code->installEventFilter(this);
}

bool PartyPicker::eventFilter(QObject *watched, QEvent *event)
{
    // Returning to the code box only hides the two widgets; unlike closeList(), it keeps the
    // search text, which the next openList() searches with.
    if (watched == m_code && ui::gotFocusInWindow(watched, event)) {
        m_list->hide();
        m_search->hide();
    }
    return QObject::eventFilter(watched, event);
}

void PartyPicker::openList()
{
    // closeList() leaves the list disabled, so it has to be enabled again here.
    m_list->setEnabled(true);
    m_list->show();
    m_search->show();
    refill();
}

void PartyPicker::refill()
{
    QList<PartyName> rows;
    try {
        const QString typed = trimsSearch ? m_search->text().trimmed() : m_search->text();
        // A screen's own search replaces the branch search entirely, and branchCode is then not
        // used.
        rows = search ? search(typed) : searchParties(gcnMain(), typed, branchCode);
        if (trimsSearch) {
            // A name is listed when as many of its first characters as were typed (blanks
            // included) are the typed text without its end blanks: a blank typed first or
            // last finds only the whole name.
            const qsizetype length = m_search->text().size();
            // Typing "RAM " compares four characters with "RAM": "RAMESH" gives "RAME" and is
            // dropped, "RAM" stays. Letter case counts.
            rows.removeIf([&](const PartyName &p) { return p.name.trimmed().left(length) != typed; });
        }
        m_refillFailed = false;
    } catch (const db::DbError &err) {
        // The rows of the last good search stay listed, where the city and post-office pickers
        // empty theirs.
        refillFailed(m_refillFailed, err);
        return;
    }
    if (rows.isEmpty()) {
        if (search || noMatchEmpties) m_list->clear();
        return;  // else the list keeps the last names that matched
    }
    fillPartyList(m_list, rows, shape);
}

void PartyPicker::takeListRow()
{
    // The row the list highlights: the current one only while it is selected (a list given
    // the focus without a row makes its first one current, not highlighted).
    const QListWidgetItem *item = m_list->currentItem();
    if (item && !item->isSelected()) item = nullptr;
    // Without a highlighted row this empties the party's code and name, in the members and on
    // screen alike.
    setParty(item ? item->data(Qt::UserRole).toString() : QString(), item ? item->data(kNameRole).toString() : QString());
    closeList();
}

void PartyPicker::closeList()
{
    m_list->setEnabled(false);
    m_list->hide();
    m_search->hide();
    m_search->clear();
}

void PartyPicker::setParty(const QString &partyCode, const QString &partyName)
{
    // The members and the widgets change together, so the party kept is the one shown.
    code = partyCode;
    name = partyName;
    m_code->setText(partyCode);
    m_name->setText(partyName);
}

void PartyPicker::setName(const QString &partyName)
{
    name = partyName;
    m_name->setText(partyName);
}

void PartyPicker::clear()
{
    // The code box's own text and the search text are left in place; only the code member is
    // emptied.
    code.clear();
    name.clear();
    m_name->clear();
    m_list->clear();
}

// ---- Branch box ---------------------------------------------------------------------

bool fillBranchBox(QComboBox *box, const QList<BranchName> &rows, const BranchBox &how)
{
    // Filtering comes before box->clear(), so a result with no rows leaves the old entries and the
    // selection intact.
    QList<BranchName> kept;
    for (const BranchName &b : rows)
        if (!how.offered || how.offered(b)) kept << b;
    if (kept.isEmpty()) return false;
    box->clear();
    int current = 0;
    for (const BranchName &b : kept) {
        // Taken before addItem, count() is the index the new entry will get: 2 for the third row
        // kept. A later match overwrites an earlier one.
        if (how.current && how.current(b)) current = box->count();
        const auto [text, value] = how.entry ? how.entry(b) : std::pair{b.name, b.code};
        box->addItem(text, value);
    }
    box->setCurrentIndex(current);
    return true;
}

BranchBox loginBranches(BranchTexts compared)
{
    // Captured by value in the functions returned, which are called after this function has ended.
    // They read the session at each call, not when the box rules are built.
    const auto texts = [compared](const QString &t, bool name) {
        // Trimmed strips both texts, CodeTrimmed only the code, AsRead neither.
        return compared == BranchTexts::Trimmed || (compared == BranchTexts::CodeTrimmed && !name) ? t.trimmed() : t;
    };
    // A master code "BLR " and a login code "blr" match under CodeTrimmed or Trimmed but not under
    // AsRead, where the trailing blank counts. Names are compared with case. As entry stays unset,
    // fillBranchBox shows the name and stores the code.
    return {.offered = [texts](const BranchName &b) {
                const Session &s = session();
                return s.gblnHeadOffice || texts(b.code, false).compare(s.gstrUserBranchCode.trimmed(), Qt::CaseInsensitive) == 0;
            },
            .current = [texts](const BranchName &b) { return texts(b.name, true) == texts(session().gstrBranchName, true); }};
}

}  // namespace booking
