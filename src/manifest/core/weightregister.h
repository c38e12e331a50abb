#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

// The weight registers without their windows: the HOTC register (HotcWeight) and the
// booked-documents register (BookingDocWeight). Each keeps, per manifest date, rows
// serial-numbered 1..n over every machine. A new row takes its serial and is inserted
// in one transaction under a lock of the date; a delete logs the row, removes it and
// closes the later serials up in one transaction, so two counters never share or skip
// a serial.
namespace manifest::registers {

// A consignment as the registers key it: origin letters and number.
struct ConsignmentKey {
    QString origin;
    qint64 number = 0;
    bool operator==(const ConsignmentKey &) const = default;
};

// The typed text's origin (letters before the first digit, else the region code) and
// number; nothing when refused: no digit, a number part of 15 characters or more, a
// number part that is not all digits, or a zero number.
std::optional<ConsignmentKey> splitConsignment(const QString &text, const QString &regionCode);

// The pieces a booked Pieces text counts: "12" is 12, "3+2" is 5 (blanks ignored;
// each side's leading number; nothing readable counts 0).
int bookedPieces(const QString &pieces);

// A booking of at most this many pieces is registered as soon as its number is entered.
inline constexpr int kQuickSavePieces = 4;

// The Invoice row of the number booked on that date.
struct BookedConsignment {
    double weight = 0;
    int pieces = 0;
    QString cityCode;
};
std::optional<BookedConsignment> bookedOn(QSqlDatabase cn, qint64 number, const QDate &date);

// Who writes: the login, this machine, the login user's branch and the hub.
struct Writer {
    QString loginUser;
    QString hostName;
    QString userBranch;
    QString hubCode;
};

// One entry as the boxes hold it.
struct RegisterEntry {
    QDate manifestDate;
    ConsignmentKey key;
    double weight = 0;
    int pieces = 0;  // HOTC
    QString remarks;
    QString cityCode;  // HOTC
};

// The boxes an entry fills after its number, in Enter order; the grid lists them in the
// same order after the number. The city takes no keys of its own (the booking fills it).
enum class RegisterField { Weight, Pieces, Remarks, City };

// What sets one register apart: its names, its fields, and the steps it adds to the base
// ones (an empty step does nothing).
struct RegisterVariant {
    QString table;       // "HotcWeight", "BookingDocWeight"
    QString entryType;   // the deleted-entry log's type (the screen's title)
    QString objectName;  // the screen
    QString caption;     // window caption
    QString title;       // heading
    QString dateCaption;
    QString editDateCaption;
    QList<RegisterField> fields{RegisterField::Weight, RegisterField::Remarks};
    // The number's Enter: the booking of the date fills weight, pieces and city (an entry
    // of at most kQuickSavePieces pieces is saved at once); a number already registered is
    // told on the message line.
    std::function<std::optional<BookedConsignment>(QSqlDatabase, qint64 number, const QDate &)> lookUp;
    // The save's date check: false refuses the entry (SaveResult::Kind::WrongDate).
    std::function<bool(const QDate &entryDate, const QDate &serverDay)> dateAllowed;
    // The insert's own columns (", A, B") and their values, after the base ones.
    std::function<void(QString &columns, QVariantList &values, const RegisterEntry &, const Writer &)> insertOwn;
    // The correction's own assignments (", A = ?") and their values, after the base ones;
    // `inPlace`: the number is the loaded row's.
    std::function<void(QString &set, QVariantList &values, const RegisterEntry &, const Writer &, bool inPlace,
                       const QString &now)>
        correctOwn;
    // Written in the save's transaction after the row.
    std::function<void(QSqlDatabase, const RegisterEntry &, const Writer &, const QString &now)> afterWrite;
    // The listed rows of the date: the condition after the date's and the order; empty:
    // every machine's, by serial.
    std::function<QString(const Writer &, QVariantList &values)> listScope;
    bool has(RegisterField f) const { return fields.contains(f); }
};
const RegisterVariant &hotcRegister();
const RegisterVariant &bookingDocsRegister();

// The row loaded for a correction (F2): its date and key, as listed.
struct LoadedRow {
    QDate date;
    int serialNo = 0;
    ConsignmentKey key;
};

struct SaveResult {
    enum class Kind {
        Inserted,       // a new row, serial `serialNo`
        CorrectedInPlace,
        CorrectedNumber,
        WrongDate,      // HOTC: the manifest date is not the server's ("Select Correct Date")
        Registered,     // the date holds that consignment already; nothing written
        Gone,           // the loaded row was removed meanwhile; nothing written
        Failed          // the database refused; nothing written
    } kind = Kind::Failed;
    int serialNo = 0;
    QString error;
    bool saved() const { return kind == Kind::Inserted || kind == Kind::CorrectedInPlace || kind == Kind::CorrectedNumber; }
};
inline const QString kSelectCorrectDate = QStringLiteral("Select Correct Date");

// The save: with `loaded`, a correction of that row (in place when the key is the
// loaded one, else with the changed number); without, an insert. The HOTC register
// writes the weight into the consignment's Manifest rows of the date in the same
// transaction. `serverNow` is the server's clock (date check, EntryTime, CreateDate).
SaveResult saveEntry(QSqlDatabase cn, const RegisterVariant &v, const RegisterEntry &e,
                     const std::optional<LoadedRow> &loaded, const Writer &who, const QDateTime &serverNow);

// Deletes the listed row (found by its date and key, whatever its serial is now): the
// deleted-entry log, the delete and the renumbering in one transaction. False when the
// row was gone already (nothing logged). `pcNow` stamps the log.
bool deleteEntry(QSqlDatabase cn, const RegisterVariant &v, const LoadedRow &row, const QDateTime &pcNow);

struct RegisterRow {
    int serialNo = 0;
    ConsignmentKey key;
    double weight = 0;
    int pieces = 0;
    QString remarks;
    QString cityCode;
};
// The rows the grid lists for a date: HOTC, this user's on this machine (by machine,
// serial); documents, every row of the date by serial.
QList<RegisterRow> listRows(QSqlDatabase cn, const RegisterVariant &v, const QDate &date, const Writer &who);
// Any row of the date, from any machine.
bool dateHasRows(QSqlDatabase cn, const RegisterVariant &v, const QDate &date);
bool isRegistered(QSqlDatabase cn, const RegisterVariant &v, const QDate &date, const ConsignmentKey &key);
// The serial the next insert of the date would take.
int nextSerialNo(QSqlDatabase cn, const RegisterVariant &v, const QDate &date);

// The HOTC row a sticker prints: of the number and origin, the latest manifest date
// first (a save's own row; rows without a date last).
struct StickerRow {
    QString cityCode;
    double weight = 0;
    int pieces = 0;
    QString hubCode;  // "RWK" when the row has none
    bool piecesNull = false;  // NoOfPcs is Null (the Code 39 sticker then prints one, its count empty)
};
std::optional<StickerRow> stickerRow(QSqlDatabase cn, qint64 number, const QString &origin);

}  // namespace manifest::registers
