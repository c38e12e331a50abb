#pragma once

#include "booking/save/destinations.h"
#include "booking/save/lookups.h"
#include "booking/save/mobilenumber.h"

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QWidget;

// The pickers every booking screen shares. Each holds its own values as typed members
// (the list rows carry theirs as Qt::UserRole data); the screen moves the focus.
namespace booking {

// Five address lines with the memory of the last booking's lines (F4).
class AddressBlock {
public:
    // The state of the block's mobile line: no such line, empty (blanks only), not a
    // number of its length, or a valid number.
    enum class Mobile { None, Empty, Wrong, Valid };
    explicit AddressBlock(const std::array<QLineEdit *, 5> &lines);
    AddressBlock(const AddressBlock &) = delete;
    AddressBlock &operator=(const AddressBlock &) = delete;
    QLineEdit *line(int i) const { return m_lines[static_cast<size_t>(i)]; }
    int indexOf(const QObject *w) const;  // -1 when not a line of the block
    // Where Enter on line k goes: the next line, a later filled line, or `after`; nothing
    // when line 1 or 2 is empty (they must be filled).
    QWidget *enterTarget(int k, QWidget *after) const;
    // The last filled line (the first when none): where Up from the next control goes.
    QLineEdit *lastFilled() const;
    // Where Up from line i (> 0) goes: the nearest filled line above, else the first.
    QLineEdit *upFrom(int i) const;
    void remember();  // the lines become the memory of F4
    QString remembered(int i) const { return (*m_memory)[static_cast<size_t>(i)]; }
    void setRemembered(int i, const QString &text) { (*m_memory)[static_cast<size_t>(i)] = text; }
    // The memory of F4 kept in `store` (a screen's memory that outlives its window) instead
    // of the block's own.
    void keepMemoryIn(std::array<QString, 5> &store) { m_memory = &store; }
    void clear();
    void setEnabled(bool enabled);
    QString text(int i) const;

    // The line that holds the party's mobile number (-1: none; a screen may move it, as
    // the booking type changes), its length, and whether typing stops at that length
    // (the line's own maximum length comes back when the rule leaves it). The Enter rules
    // above stay as they are: the screen asks mobileState() and says what is wrong.
    void setMobileLine(int line, int length = 10, bool limitTyping = false);
    int mobileLine() const { return m_mobileLine; }
    int mobileLength() const { return m_mobileLength; }
    bool isMobileLine(int i) const { return m_mobileLine >= 0 && i == m_mobileLine; }
    Mobile mobileState() const;

private:
    std::array<QLineEdit *, 5> m_lines;
    std::array<QString, 5> m_ownMemory;
    std::array<QString, 5> *m_memory = &m_ownMemory;
    int m_mobileLine = -1;
    int m_mobileLength = 10;
    int m_savedMaxLength = -1;  // the mobile line's own maximum while typing is limited
};

// City code box, place-name box, the F1 list and the hot keys. The city of the last look-up
// (hub code, region, district) is cleared when a look-up finds nothing or fails; the city
// name stays for F3.
class CityPicker : public QObject {
    Q_OBJECT
public:
    CityPicker(QLineEdit *codeBox, QLineEdit *nameBox, QListWidget *list, QLabel *f1Label, QObject *parent);

    enum class Outcome { NotMine, Handled, Found, NotFound, Failed, ToList };
    // F1 (list), a hot key, or Enter (look-up) in the code box (byName false) or the name box.
    Outcome key(QKeyEvent *e, bool byName);
    // Enter in the list: takes the row's city; false when the list has no current row.
    bool takeListRow();
    void closeList();
    bool listOpen() const { return m_listOpen; }
    // Hot keys F5..F12 / Shift+F5..Shift+F12 of the settings; Shift+F11 without a setting is
    // the region's own city. Writes the code (when a box is given) and the name.
    bool hotKey(QKeyEvent *e, QLineEdit *codeBox, QLineEdit *nameBox) const;
    void setHotKeys(const QList<CityHotKey> &keys) { m_hotKeys = keys; }

    const City &city() const { return m_city; }
    // The code and name texts the last look-up left in the boxes (empty after one that took
    // no city): a box changed since holds another text.
    QString takenCode() const { return m_takenCode; }
    QString takenName() const { return m_takenName; }
    QString codeText() const;
    QString lastCityName() const { return *m_lastName; }
    // The last looked-up city name (F3) kept in `store` instead of the picker's own.
    void keepNameIn(QString &store) { m_lastName = &store; }
    void clearCity();  // hub code, region, district (the name memory stays)
    // A city found elsewhere (a consignee's book row) becomes the last look-up's, its code
    // and name the boxes'.
    void setCity(const City &c)
    {
        take(c);
        m_takenCode = c.code;
        m_takenName = c.name;
    }
    // Only cities with a city rate: a rate in force for the code look-up and the list of the
    // code box, any rate row for the name look-up and the list of the name box.
    bool cityRateOnly = false;
    // The code box's list in the order of the local copy of the service cities: city code,
    // then place name (else as the database returns the places).
    bool codeListByCityCode = false;

private:
    CityScope scope(bool byName) const;
    void refill(bool fromName);
    void take(const std::optional<City> &c);
    bool eventFilter(QObject *watched, QEvent *event) override;

    QLineEdit *m_code, *m_name;
    QListWidget *m_list;
    QLabel *m_f1;
    QList<CityHotKey> m_hotKeys;
    City m_city;
    QString m_takenCode, m_takenName;
    QString m_ownLastName;
    QString *m_lastName = &m_ownLastName;
    bool m_listOpen = false;
    bool m_refillFailed = false;
};

// Top pincode box, district and pincode boxes, the sorting code and the post-office list;
// every key released in the district or pincode box (Down excepted) refills the list.
class PostOfficePicker : public QObject {
    Q_OBJECT
public:
    PostOfficePicker(const CityPicker *city, QLineEdit *postalCode, QLineEdit *district, QLineEdit *pinCode,
                     QLineEdit *sortCode, QListWidget *list, QLabel *postalCaption, QObject *parent);

    // Refills the list from the district box or the pincode box; a failure is shown once
    // (until a refill succeeds again) and leaves the list empty.
    void refill(bool fromDistrict);
    // The post office of the list's current row (from its data, never from its text).
    std::optional<PostOffice> current() const;
    void take(const PostOffice &p, bool withName);  // pincode, post id, sorting code (and name)
    void clear();        // the chosen office (not the top pincode)
    // The postal-code box's own lookup (the manual-number counter): the typed pincode is
    // kept as postalCode and put into the pincode box; the master's post office of it
    // gives the post id, sorting code and name. A pincode the master lacks leaves no post
    // id; 0 or an empty box looks nothing up. Database errors are thrown.
    void lookUpPostalCode(QSqlDatabase main);
    void recheck();      // show the top pincode box again for another pincode
    bool logMissing(qint64 consignNo, const QString &cityCode, const QString &branchCode);

    qint64 postalCode = 0;           // typed at the top (0: none)
    int recheckCount = 0;            // 1 while the top pincode is asked again
    qint64 postId = 0;               // POST_ID of the chosen office, whole
    bool postalBoxKept = false;      // the postal-code box stays shown (else it hides when left)
    // The pincode box's "Enter Postal Code" (no postal code confirmed) puts the pincode
    // taken into the postal-code box (else the box shows what it held).
    bool postalBoxTakesPincode = false;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    const CityPicker *m_city;
    QLineEdit *m_postal, *m_district, *m_pin, *m_sort;
    QListWidget *m_list;
    QLabel *m_caption;
    QList<PostOffice> m_rows;
    bool m_refillFailed = false;
};

// Party code box, the party's name, the search box and the party list.
// A party list entry: the name cut or padded to `nameWidth`, then the code cut or padded to
// 10; a pick reads the code from the entry's last 10 characters and shows the entry's first
// `shownName` characters, trimmed, as the name. Most counters list 35 and show 30; the
// concession, manual-number and premium counters list and show 40 (kWidePartyList).
struct PartyListShape {
    int nameWidth = 35;
    int shownName = 30;
};
inline constexpr PartyListShape kWidePartyList{40, 40};
// The list's rows carry the code (Qt::UserRole) and the name a pick shows, as the entry
// holds them; the first row selected.
void fillPartyList(QListWidget *list, const QList<PartyName> &rows, PartyListShape shape = {});
QString partyListName(const QListWidgetItem *item);  // empty without an item

class PartyPicker : public QObject {
    Q_OBJECT
public:
    PartyPicker(QLineEdit *codeBox, QLabel *nameLabel, QLineEdit *searchBox, QListWidget *list, QObject *parent);

    void openList();  // shows the list and the search box, refilled
    void refill();    // a failure is shown once (until a refill succeeds again)
    // Code and name from the highlighted row's data, both empty without one (a code not
    // found opens the list with none); the list and the search box close.
    void takeListRow();
    void closeList();
    void setParty(const QString &code, const QString &name);
    // The name shown and kept as the party's (empty: none); the code box as it stands.
    void setName(const QString &name);
    void clear();

    QString branchCode;  // the branch whose parties are listed
    PartyListShape shape;  // the list's name column and the name a pick shows
    // The search box's text is sought without its end blanks, and a name is listed when its
    // first characters, as many as were typed, are that text (else the text as typed begins it).
    bool trimsSearch = false;
    // A screen's own name search (the typed text, trimmed by `trimsSearch`); none: the
    // branch's account parties. With it, a search that finds nothing empties the list.
    std::function<QList<PartyName>(const QString &typed)> search;
    // A search of the branch's parties that finds nothing empties the list too (else the
    // list keeps the last parties that matched).
    bool noMatchEmpties = false;
    QString code, name;  // the party chosen

private:
    // The code box getting the focus hides the list and the search box (their texts stay).
    bool eventFilter(QObject *watched, QEvent *event) override;

    QLineEdit *m_code, *m_search;
    QLabel *m_name;
    QListWidget *m_list;
    bool m_refillFailed = false;
};

// A counter's branch box from the branch master's rows: the rows `offered` keeps (none:
// every row) in the master's order, each entry by `entry` (its text and value; none: the name,
// the code as the value), the last entry `current` takes made current (none taking it, or no
// `current`: the first). No row kept leaves the box as it stands (false).
struct BranchBox {
    std::function<bool(const BranchName &)> offered;
    std::function<bool(const BranchName &)> current;
    std::function<std::pair<QString, QString>(const BranchName &)> entry;
};
bool fillBranchBox(QComboBox *box, const QList<BranchName> &rows, const BranchBox &how);

// How the master's texts are compared with the login's: as read, the code trimmed, or the
// code and the name trimmed (the login's code is compared trimmed always).
enum class BranchTexts { AsRead, CodeTrimmed, Trimmed };
// The login's branches: every branch at head office, else the user's own by its code
// (compared without regard to letter case); the login branch, by its name, current.
BranchBox loginBranches(BranchTexts compared);

}  // namespace booking
