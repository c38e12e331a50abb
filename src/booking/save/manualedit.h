#pragma once

#include "booking/save/correctiongrid.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QString>
#include <vector>

// The edit mode of the manual consignment entry: the branch's booked rows in a grid of 22
// columns, found by a date range and narrowed by number, destination, party and sender,
// corrected in place (number, destination, addresses, weight, city code) or through the
// commands (party, booking date, region, document type, a range of numbers deleted).
// A correction is one transaction: the row's values, the remark tag and the stamps
// together. Widget-free: the screen shows the notices that come back.
namespace booking::manualedit {

using correction::Context;
using correction::Outcome;

// The grid's columns, in the order the grid shows them.
enum Column {
    ColBookingDate, ColConsignNo, ColDestination, ColPartyCode,
    ColFromAddress1, ColFromAddress2, ColFromAddress3, ColFromAddress4, ColFromAddress5,
    ColToAddress1, ColToAddress2, ColToAddress3, ColToAddress4, ColToAddress5,
    ColRegion, ColWeight, ColAmount, ColMode, ColDocType, ColRemarks, ColCityCode, ColBookingType,
    ColumnCount
};

struct Row {
    QDate bookingDate;
    QVariant dateKey;  // the booking date as stored: the row is written back by it
    qint64 consignNo = 0;
    QString destination, partyCode;
    QString fromAddress[5], toAddress[5];
    QString region;
    double weight = 0, amount = 0;
    QString mode;  // as stored: the F2 and hint checks compare it exactly
    QString docType, remarks, cityCode, bookingType;

    // The cell's text as the grid shows it.
    QString cell(int column) const;
};

// The find frame's values.
struct Find {
    QDate from, to;
    QString consignNo;    // a number: nothing else narrows
    QString destination;  // exact
    QString partyCode;    // exact
    QString name;         // the beginning of the sender's first line
};

// The search: the live rows of the range, locked days and computer-booked paid numbers
// left out, narrowed by the find values; by date, then number.
std::vector<Row> searchRows(const Context &ctx, const Find &find);
// The live rows of that number (any date).
std::vector<Row> rowsOfNumber(const Context &ctx, qint64 consignNo);
// Every live row of the branch, or every row, cancelled ones too.
std::vector<Row> allRows(const Context &ctx, bool cancelledToo);
// The destinations booked in the range; the account parties booked in it (to that
// destination when one is given).
QStringList destinationsIn(const Context &ctx, const QDate &from, const QDate &to);
QStringList partyCodesIn(const Context &ctx, const QDate &from, const QDate &to, const QString &destination);
// The party change's list (FillPartyList): the codes of the branch's active parties, in
// the order of their names.
QStringList partyListCodes(const Context &ctx);
// The name of the find as searched: "O 'NEIL" reads O'NEIL.
QString findName(const QString &typed);

// Which columns take a typed change, and the typing each admits: the character to put in
// the cell (upper-cased where the column asks) or a null QChar when it is dropped.
bool correctedInPlace(int column);
QChar typedChar(int column, QChar c);

// What an in-place correction did.
struct CellOutcome {
    bool written = false;
    bool move = false;  // the grid moves one column to the right
    ui::Notice notice;
};
// The after-commit rules of one cell: checks, looks up, re-rates, tags, stamps, and writes
// the row by the number it had, in one transaction. `row` takes the values written.
CellOutcome correctCell(const Context &ctx, Row &row, int column, const QString &typed);

// The document types the command offers, and the text each stores ("Non-Doc" stores "Non",
// as the entry does); the list entry that a stored type selects (-1: none).
QStringList docTypeChoices();
QString storedDocType(const QString &choice);
int docTypeChoiceOf(const QString &stored);

// The commands, each on the row as the grid shows it.
Outcome changeParty(const Context &ctx, const Row &row, const QString &partyCode);
Outcome changeBookingDate(const Context &ctx, const Row &row, const QDate &newDate);
Outcome changeRegion(const Context &ctx, const Row &row, const QString &newRegion);
Outcome changeDocType(const Context &ctx, const Row &row, const QString &choice);
// The range delete (a "Super Administrator" only): the live rows of the branch from one
// number to another, locked days left out. Both numbers are needed.
Outcome deleteRange(const Context &ctx, const QString &fromText, const QString &toText);

// The grid: the rows of the last load, corrected in place through correctCell.
class ManualEditModel : public correction::CorrectionGridModel {
    Q_OBJECT
public:
    enum class Load { Search, Number, AllLive, All };

    explicit ManualEditModel(Context ctx, QObject *parent = nullptr);

    int search(const Find &find);
    int loadNumber(qint64 consignNo);
    int loadAll(bool cancelledToo);
    // Runs the last load again.
    int reload();
    const Row &row(int index) const { return m_rows.at(static_cast<size_t>(index)); }
    const Context &context() const { return m_ctx; }
    // Keeps the ShareValue a command read last for the next command.
    void keepShareValue(const Outcome &o)
    {
        if (o.shareValue) m_ctx.shareValue = *o.shareValue;
    }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // The grid's column widths in twips (0: hidden).
    static int widthOf(int column);

signals:
    // A rule asks the grid to move on to the next column of the row.
    void moveOn(int row, int column);

private:
    Context m_ctx;
    std::vector<Row> m_rows;
    Load m_load = Load::AllLive;
    Find m_find;
    qint64 m_number = 0;
};

}  // namespace booking::manualedit
