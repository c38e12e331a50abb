/*
 * Feeds a correction grid and takes its edits. The base class holds the captions and the test for
 * columns edited in place, while the derived one holds the rows and the context they are queried
 * with. A load records its arguments, runs its query and swaps the rows in under a model reset, so
 * that reload can repeat it. An edit goes the other way: setData hands the typed text and the row
 * to correctCell, then turns the outcome into signals.
 */
#include "booking/save/correctiongrid.h"

#include <QLocale>

// The correction grids' shared model, and the billing correction's: the loaded rows shown
// by column, and an edited cell written through correctCell.
namespace booking::correction {

CorrectionGridModel::CorrectionGridModel(QStringList captions, bool (*inPlace)(int), QObject *parent)
    : QAbstractTableModel(parent), m_captions(std::move(captions)), m_inPlace(inPlace)
{
}

int CorrectionGridModel::columnCount(const QModelIndex &parent) const
{
    // A table has no child rows or columns, so a valid parent gets 0. The captions alone set the
    // width: one more caption is one more column.
    return parent.isValid() ? 0 : static_cast<int>(m_captions.size());
}

QVariant CorrectionGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return m_captions.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags CorrectionGridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // The same test guards edits(), so a cell that opens an editor is also one that setData
    // accepts.
    if (index.isValid() && m_inPlace(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

bool CorrectionGridModel::shows(const QModelIndex &index, int role) const
{
    return index.isValid() && (role == Qt::DisplayRole || role == Qt::EditRole);
}

bool CorrectionGridModel::edits(const QModelIndex &index, int role) const
{
    return index.isValid() && role == Qt::EditRole && m_inPlace(index.column());
}

// The captions stand in the order of the Column enum, 17 for ColumnCount 17; data() picks values
// by that enum, so a column added or moved must change in both places.
CorrectionModel::CorrectionModel(Context ctx, QObject *parent)
    : CorrectionGridModel({QStringLiteral("Booking Date"), QStringLiteral("Consign.No"), QStringLiteral("Weight"),
                           QStringLiteral("Amount"), QStringLiteral("Party Code"), QStringLiteral("Party Name"),
                           QStringLiteral("Destination"), QStringLiteral("Region"), QStringLiteral("Mode"), QStringLiteral("Doc Type"),
                           QStringLiteral("Remarks"), QStringLiteral("CityCode"), QStringLiteral("Booking Type"),
                           QStringLiteral("Pincode"), QStringLiteral("ODA Charge"), QStringLiteral("Vol_Metric Wgt"),
                           QStringLiteral("Tot Weight")},
                          &correctedInPlace, parent),
      m_ctx(std::move(ctx))
{
}

int CorrectionModel::load(const QDate &from, const QDate &to, int order)
{
    // The arguments are kept before the query runs, so a reload after a failed load tries the same
    // range again.
    m_from = from;
    m_to = to;
    m_order = order;
    m_load = Load::Range;
    return take(m_rows, loadRows(m_ctx, from, to, order));
}

int CorrectionModel::find(const FindFilter &f)
{
    m_load = Load::Find;
    // When reload calls this, f is m_find itself; the assignment then copies it onto itself and
    // changes nothing.
    m_find = f;
    return take(m_rows, findRows(m_ctx, f));
}

int CorrectionModel::loadNumber(qint64 consignNo)
{
    m_load = Load::Number;
    m_number = consignNo;
    return take(m_rows, numberRows(m_ctx, consignNo));
}

int CorrectionModel::loadMonth()
{
    m_load = Load::Month;
    return take(m_rows, monthRows(m_ctx));
}

int CorrectionModel::reload()
{
    switch (m_load) {
    case Load::Find: return find(m_find);
    case Load::Number: return loadNumber(m_number);
    case Load::Month: return loadMonth();
    case Load::Range: break;
    }
    return load(m_from, m_to, m_order);
}

int CorrectionModel::indexOf(qint64 consignNo) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].consignNo == consignNo) return static_cast<int>(i);
    return -1;
}

int CorrectionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}
QVariant CorrectionModel::data(const QModelIndex &index, int role) const
{
    if (!shows(index, role)) return {};
    const Row &r = row(index.row());
    switch (index.column()) {
    // The English locale keeps the month name the same on every machine, such as 05-Jan-2024.
    case ColBookingDate: return QLocale(QLocale::English).toString(r.bookingDate, QStringLiteral("dd-MMM-yyyy"));
    case ColConsignNo: return QString::number(r.consignNo);
    // The edit role gets this text too, so an editor opens on the rounded figure: 1.5 as 1.500.
    case ColWeight: return QString::number(r.weight, 'f', 3);
    case ColAmount: return QString::number(r.amount, 'f', 2);
    case ColPartyCode: return r.partyCode;
    case ColPartyName: return r.partyName;
    case ColDestination: return r.destination;
    case ColRegion: return r.region;
    case ColMode: return r.mode;
    case ColDocType: return r.docType;
    case ColRemarks: return r.remarks;
    case ColCityCode: return r.cityCode;
    case ColBookingType: return r.bookingType;
    case ColPincode: return r.pincode;
    case ColOda: return QString::number(r.oda, 'f', 2);
    case ColVolWeight: return QString::number(r.volWeight, 'f', 3);
    case ColTotWeight: return QString::number(r.totWeight, 'f', 3);
    default: return {};
    }
}

bool CorrectionModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!edits(index, role)) return false;
    Row &r = m_rows[static_cast<size_t>(index.row())];
    const Outcome o = correctCell(m_ctx, r, index.column(), value.toString());
    if (!o.notice.isEmpty()) emit notice(o.notice);
    // The whole row is repainted, because a correction also changes cells other than the edited
    // one, such as the remarks.
    if (o.written) emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    // From the last column, 16, the next would be 17, which is not below ColumnCount, so no move
    // is signalled.
    if (o.moveOn && index.column() + 1 < ColumnCount) emit moveOn(index.row(), index.column() + 1);
    return o.written;
}

}  // namespace booking::correction
