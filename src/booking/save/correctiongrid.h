#pragma once

#include "common/core/check.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The billing correction of a branch's unbilled account-party bookings: the rows of a
// date range in a grid, corrected in place (number, weight, amount, destination, city
// code, ODA charge) or through a correction (party, date, mode, region, a range
// cancelled). Every write is one UPDATE of the row by the key read at load, in one
// transaction with the correction marks and the remark tag, and only while the row is
// still unbilled and live (and, in the grid, unchanged since it was read): a row billed,
// cancelled or corrected by another counter since the load is told, never overwritten.
// Widget-free: the screen shows the notices that come back.
namespace booking::correction {

// The grid's columns, in the order the grid shows them.
enum Column {
    ColBookingDate, ColConsignNo, ColWeight, ColAmount, ColPartyCode, ColPartyName, ColDestination, ColRegion, ColMode,
    ColDocType, ColRemarks, ColCityCode, ColBookingType, ColPincode, ColOda, ColVolWeight, ColTotWeight, ColumnCount
};

// One booking as loaded.
struct Row {
    QDate bookingDate;
    qint64 consignNo = 0;
    double weight = 0, amount = 0;
    QString partyCode, partyName, destination, region, mode, docType, remarks, cityCode, bookingType, pincode;
    double oda = 0, volWeight = 0, totWeight = 0;
    int volMetricStatus = 0;
};

struct Context {
    QSqlDatabase main;         // gcnMain
    QString workBranch;        // gstrWorkBranchCode
    QString userBranch;        // gstrUserBranchCode: CorrBranch
    QString loginUser;         // ModiUser
    QString mode = QStringLiteral("Acct. Party");  // gstrCorrectionMode
    QString monthDb;           // gstrMonthDb
    QString userCategory;      // gstrUserCategory
    bool branchShare = false;  // gblnBranchShare: the manual entry's commands recompute the hub share
    double shareValue = 0;     // gdblShareValue: the ShareValue read last, as the caller keeps it (0 at start)

    static Context fromSession();
};

// What a correction did: written or not, and what to tell (empty: nothing).
struct Outcome {
    bool written = false;
    ui::Notice notice;
    bool moveOn = false;  // an in-place correction: the grid goes on to the next column of the row
    // The ShareValue read last after the command's branch-share step, when it ran: the
    // caller keeps it as the next command's context.shareValue.
    std::optional<double> shareValue;
    // The manual entry's party change: the amount it wrote and the new party's address
    // lines 1 to 4, which the entry keeps for its next notes.
    std::optional<double> partyAmount;
    QStringList partyLines;
};

// The remarks with the tag of a correction: "CODE-old" after empty remarks,
// "remarks!CODE-old" otherwise; trimmed and cut to 50 characters.
QString remarkTag(const QString &remarks, const QString &code, const QString &oldValue);
// The same tag appended without a cut (the manual entry's region and in-place tags).
QString taggedRemarks(const QString &remarks, const QString &code, const QString &oldValue);
// The number at the start of a text (2.5 for "2.5 kg"; 0 when it starts with none).
double leadingNumber(const QString &text);
// A number as the tags write it: plain, without trailing zeros (1.5, 350).
QString plainNumber(double v);
// The find frame's sort choices and the fixed clause of each (index out of range: the first).
const QStringList &orderChoices();
QString orderClause(int index);
// The date's month and two-digit year are the open month's (characters 4-6 and 7-8).
bool inOpenMonth(const QDate &date, const QString &monthDb);
// Only a "Super Administrator" (exact case) cancels ranges.
bool mayCancelRanges(const QString &userCategory);

// The unbilled, live rows of the branch and mode from `from` to `to`, days locked by
// tab_Consignment_Entry left out; in the order of the sort choice.
std::vector<Row> loadRows(const Context &ctx, const QDate &from, const QDate &to, int order = 0);
// The find frame's filter: the range, the sort choice and, each when given, the party,
// the destination, the smallest weight (0: none), the region and the beginning of the
// sender's first line.
struct FindFilter {
    QDate from, to;
    int order = 0;
    QString partyCode, destination;
    double weight = 0;
    QString region, name;
};
std::vector<Row> findRows(const Context &ctx, const FindFilter &f);
// The one live unbilled row of that number (any day; locked days left out).
std::vector<Row> numberRows(const Context &ctx, qint64 consignNo);
// Every live unbilled row of the branch and mode (locked days left out), by date and number.
std::vector<Row> monthRows(const Context &ctx);
// The find frame's lists, from the range's live unbilled rows of the branch and mode.
QStringList findDestinations(const Context &ctx, const QDate &from, const QDate &to);
QStringList findPartyCodes(const Context &ctx, const QDate &from, const QDate &to, const QString &destination);
QStringList findRegions(const Context &ctx, const FindFilter &f);
// The branch's active party codes (the party change's list).
QStringList activePartyCodes(const Context &ctx);
// The number typed in a find box: digits from the left, spaces skipped, up to any other
// character ("12 34/5" is 1234).
qint64 typedNumber(const QString &text);

// The row of that key as it stands now (consignNo 0 when it is gone).
Row readRow(const Context &ctx, const QDate &bookingDate, qint64 consignNo);

// In-grid correction of one cell (the grid's own rules by column). A column that is not
// corrected in place is refused with nothing written. `row` is the row as loaded and
// takes the values written.
Outcome correctCell(const Context &ctx, Row &row, int column, const QString &text);
bool correctedInPlace(int column);
// The character a cell keeps as it is typed, by column: the number digits only, weight
// and amount digits and ".", party name and destination letters, space and "/" in capitals,
// the party code and the columns from the region on in capitals, the date as typed. A
// null character is dropped.
QChar typedChar(int column, QChar c);

// The corrections, each on a row as the grid shows it.
Outcome changeParty(const Context &ctx, const Row &row, const QString &partyCode);
Outcome changeBookingDate(const Context &ctx, const Row &row, const QDate &newDate);
Outcome changeMode(const Context &ctx, const Row &row, const QString &newMode);
Outcome changeRegion(const Context &ctx, const Row &row, const QString &newRegion);
// The day re-rating: every unbilled live row of the branch's mode on that day (locked days
// left out), rated on the larger of weight and total weight.
Outcome rerateDay(const Context &ctx, const QDate &day);
// The month's tax update of the branch's bills (sp_InvoiceUpdate): the tax rate of the
// days from `first` to `last` (GetTaxRates, in GST months from the GST table) and its other
// tax rate as the surcharge, the work branch, the login user and the server's time as
// "yyyy-MM-dd HH:mm:ss". Nothing is read back; raises db::DbError.
void runInvoiceUpdate(const Context &ctx, const QDate &first, const QDate &last);
// Cancels the unbilled live rows of the branch and mode from one number to another (both
// needed), "CAN" appended to their remarks.
Outcome cancelRange(const Context &ctx, const QString &fromText, const QString &toText);

// What both correction grids (this one and the manual entry's) share: the column captions,
// the columns corrected in place, the rows replaced at each load, and the notices of the
// in-place corrections. The rows and their cells are the grid's own.
class CorrectionGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // A correction's message (a refusal, a city not found, a row changed since the load).
    void notice(const ui::Notice &notice);

protected:
    CorrectionGridModel(QStringList captions, bool (*inPlace)(int column), QObject *parent);
    // A cell shown (display or edit role), a cell edited in place.
    bool shows(const QModelIndex &index, int role) const;
    bool edits(const QModelIndex &index, int role) const;
    // The rows of a load in place of the shown ones, the view told; how many.
    template <typename Rows>
    int take(Rows &shown, Rows rows)
    {
        beginResetModel();
        shown = std::move(rows);
        endResetModel();
        return static_cast<int>(shown.size());
    }

private:
    QStringList m_captions;
    bool (*m_inPlace)(int column);
};

// The grid: the loaded rows, edited in place through correctCell.
class CorrectionModel : public CorrectionGridModel {
    Q_OBJECT
public:
    explicit CorrectionModel(Context ctx, QObject *parent = nullptr);

    // Loads the range (replacing the rows); the number of rows loaded.
    int load(const QDate &from, const QDate &to, int order = 0);
    // The find frame's loads: a filter, one number, the whole month.
    int find(const FindFilter &f);
    int loadNumber(qint64 consignNo);
    int loadMonth();
    // Runs the last load again.
    int reload();
    const Row &row(int index) const { return m_rows.at(static_cast<size_t>(index)); }
    // The index of the row with that number (-1: not listed).
    int indexOf(qint64 consignNo) const;
    const Context &context() const { return m_ctx; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    // A correction that goes on: the grid's next cell (the same row, the next column).
    void moveOn(int row, int column);

private:
    Context m_ctx;

    enum class Load { Range, Find, Number, Month };
    std::vector<Row> m_rows;
    QDate m_from, m_to;
    int m_order = 0;
    Load m_load = Load::Range;
    FindFilter m_find;
    qint64 m_number = 0;
};

}  // namespace booking::correction
