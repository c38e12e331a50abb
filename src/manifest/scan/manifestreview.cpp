/*
 * Shows the rows of a manifest for review, lets some of their cells be corrected and deletes a
 * consignment by its number. The panel loads the model by date and type or by manifest number, and
 * shows itself only when rows were found. A cell edit goes from the delegate, which limits the
 * keys, to setData, where reviewEdit gives the verdict and the model takes over the resulting row.
 * Deleting runs through a small frame over the grid and then reads the rows again. The panel's
 * context is set on opening, and the delete frame's number check and deletion both depend on it.
 */
#include "manifest/scan/manifestreview.h"

#include "common/celldelegate.h"
#include "common/datepicker.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"

#include <algorithm>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace manifest {

namespace {

// Looked up by Column value, not by position on the screen. The seven-column review does not show
// the manifest number, so it has no caption here.
const QStringList kCaptions{QStringLiteral("Manifest Date"), QStringLiteral("Destination"), QStringLiteral("Consign No"),
                            QStringLiteral("Sl No"),         QStringLiteral("Packet No"),   QStringLiteral("Weight"),
                            QStringLiteral("Remarks")};
// The every-machine review's captions and widths, by Column.
const QStringList kNumberFirstCaptions{QStringLiteral("ManifestDate"), QStringLiteral("Destination"),
                                       QStringLiteral("Consign No."),  QStringLiteral("Sl No."),
                                       QStringLiteral("Pkt No."),      QStringLiteral("Weight"),
                                       QStringLiteral("Remarks"),      QStringLiteral("ManifestNo.")};
// In twips; px turns them into pixels, so 1200 becomes 80.
const QList<int> kNumberFirstWidths{1200, 2000, 1800, 700, 800, 1000, 1800, 1000};

// The keys each editable column takes: digits; digits and "."; letters in upper case,
// "/" and, when the look allows it, the blank. The remarks' other keys are dropped as
// they are typed, so a stored remark holding another character can still be corrected.
class ReviewDelegate : public ui::CellDelegate {
public:
    explicit ReviewDelegate(QObject *parent) : ui::CellDelegate(parent) {}
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        auto *e = qobject_cast<QLineEdit *>(ui::CellDelegate::createEditor(parent, option, index));
        // With no line edit there is nothing to restrict, and a null editor means the view opens
        // none for the cell.
        if (!e) return nullptr;
        // The cast relies on the view using ManifestReviewModel directly. With a proxy model in
        // between, index.model() would be the proxy and the cast would be invalid.
        const auto *model = static_cast<const ManifestReviewModel *>(index.model());
        const ManifestReviewModel::Column column = model->column(index.column());
        if (column == ManifestReviewModel::Remarks) {
            ui::KeyRouter::install(e, model->look().review.remarksBlank ? ui::FieldKind::PlaceName
                                                                       : ui::FieldKind::CityCode);
            return e;
        }
        static const QRegularExpression digits(QStringLiteral("[0-9]*"));
        static const QRegularExpression weight(QStringLiteral("[0-9.]*"));
        // Only the consignment number and the weight get here, as the remarks returned above and
        // flags makes no other column editable. The validator belongs to the editor and goes with
        // it. It limits characters, not form: "1.2.3" passes as a weight, and judging the value is
        // left to reviewEdit.
        e->setValidator(new QRegularExpressionValidator(column == ManifestReviewModel::ConsignNo ? digits : weight, e));
        return e;
    }
};

// Fifteen twips make one pixel, and the integer division drops the rest: 7320 gives 488.
int px(int twips) { return twips / 15; }

// The delete frame's place on the review grid.
QPoint deleteFramePlace() { return {px(7320) - px(45), px(3150)}; }

}  // namespace

// Keeps every argument of the query so that reload can repeat it after a deletion without the
// caller.
void ManifestReviewModel::load(const ScanContext &ctx, const QDate &manifestDate, const QString &manifestType,
                               const GridLook &look,
                               qint64 manifestNo)
{
    m_ctx = ctx;
    m_date = manifestDate;
    m_manifestType = manifestType;
    m_look = look;
    m_manifestNo = manifestNo;
    reload();
}

void ManifestReviewModel::reload()
{
    // Read before the reset begins: if the query throws, the model still holds its former rows and
    // the view is not left in an unfinished reset.
    const QList<ReviewRow> rows = readReviewRows(m_ctx, m_date, m_manifestType, m_look, m_manifestNo);
    beginResetModel();
    m_rows = rows;
    // The layout changes inside the reset because the number of columns differs. m_columns
    // translates a screen position into a Column: position 4 is the weight in the eight-column
    // layout and the packet number in the other.
    if (m_look.review.everyMachine) m_columns = {ManifestNo, Date, Destination, ConsignNo, Weight, Remarks, PacketNo, SlNo};
    else m_columns = {Date, Destination, ConsignNo, SlNo, PacketNo, Weight, Remarks};
    endResetModel();
}

QVariant ManifestReviewModel::data(const QModelIndex &index, int role) const
{
    // Display and edit roles get the same text, so an editor opens on what the cell shows. A
    // weight of 12.5 reads "12.500" in both.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const ReviewRow &r = m_rows.at(index.row());
    switch (column(index.column())) {
    case Date: return r.manifestDate.toString(QStringLiteral("dd-MMM-yyyy"));
    case Destination: return r.destination;
    case ConsignNo: return QString::number(r.consignNo);
    case SlNo: return r.slNo;
    case PacketNo: return r.packetNo;
    case Weight: return QString::number(r.weight, 'f', 3);
    case Remarks: return r.remarks;
    case ManifestNo: return QString::number(r.manifestNo);
    }
    return {};
}

QVariant ManifestReviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_look.review.everyMachine ? kNumberFirstCaptions.value(column(section)) : kCaptions.value(column(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ManifestReviewModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const Column c = column(index.column());
    // setData tests this same flag, so a column left out here cannot be written by another caller
    // either.
    if (c == ConsignNo || c == Weight || c == Remarks) f |= Qt::ItemIsEditable;
    return f;
}

// Returns true only when the edit was written. After any other verdict, or a database error,
// m_rows is untouched and the cell goes on showing its former value.
bool ManifestReviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    const Column c = column(index.column());
    // The last branch can stand for the remarks without a test, since the flags check has let
    // through just three columns.
    const ReviewField field = c == ConsignNo ? ReviewField::ConsignNo : c == Weight ? ReviewField::Weight : ReviewField::Remarks;
    ReviewRow &row = m_rows[index.row()];
    ReviewEdit edit;
    try {
        edit = reviewEdit(m_ctx, row, field, value.toString(), m_look);
    } catch (const db::DbError &e) {
        // data(index) still gives the old value here, because the row is replaced only after a
        // Written verdict.
        ui::showMessage(e.message() + QStringLiteral("\n\nThe stored value stays: ") + data(index).toString(),
                        QStringLiteral("Manifest"), ui::Icon::Critical);
        return false;
    }
    switch (edit.verdict) {
    case ReviewEdit::Verdict::Unchanged: return false;
    case ReviewEdit::Verdict::Taken:
        if (m_look.review.takenNamesDestination)  // no icon, the program's title
            ui::showMessage(reviewTakenText(m_look, edit, value.toString()), {}, ui::Icon::None);
        else ui::showMessage(kConsignTakenText, QStringLiteral("Manual Manifest"));
        return false;
    case ReviewEdit::Verdict::TooLong:
        ui::showMessage(kRemarksTooLongText);
        return false;
    case ReviewEdit::Verdict::Written: break;
    }
    // The row is replaced before the signals go out, so whoever reads the model in answer to them
    // finds the new values.
    row = edit.row;
    emit dataChanged(index, index);
    if (edit.movesOn) emit movedOn(index);
    return true;
}

// Builds the grid, the delete frame and their keys once; the panel stays hidden until open or
// openNumber finds rows.
ManifestReviewPanel::ManifestReviewPanel(const ManifestScreenVariant &variant, QWidget *parent)
    : QWidget(parent), deletedEntryType(variant.deletedLogEntryType()), m_variant(variant)
{
    setObjectName(QStringLiteral("reviewPanel"));
    model = new ManifestReviewModel(this);
    dbgManifest = new QTableView(this);
    dbgManifest->setObjectName(variant.look.names.review);
    dbgManifest->setModel(model);
    dbgManifest->setItemDelegate(new ReviewDelegate(dbgManifest));
    // Typing, a double click or the platform's edit key starts an edit; merely moving to a cell
    // does not.
    dbgManifest->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                 | QAbstractItemView::EditKeyPressed);
    lbF5 = new QLabel(variant.look.review.deletes ? QStringLiteral("F5 - Delete") : QStringLiteral("Esc - Cancel"), this);
    lbF5->setObjectName(variant.look.names.reviewLegend);

    fraDelete = new QFrame(dbgManifest);
    fraDelete->setObjectName(QStringLiteral("fraDelete"));
    fraDelete->setFrameShape(QFrame::Box);
    fraDelete->setAutoFillBackground(true);
    dtpfraDate = new common::DatePicker(fraDelete);
    dtpfraDate->setObjectName(QStringLiteral("dtpfraDate"));
    dtpfraDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    txtfraConNo = new QLineEdit(fraDelete);
    txtfraConNo->setObjectName(QStringLiteral("txtfraConNo"));
    txtfraConNo->setMaxLength(variant.look.deleteFieldLength);
    cmdOk = new QPushButton(QStringLiteral("&OK"), fraDelete);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), fraDelete);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // The review's keys: F5 opens the delete frame, Esc leaves (an open cell editor takes its own Esc).
    ui::KeyRouter::install(dbgManifest)
        ->on(Qt::Key_F5, [this] {
            // The key is installed for every variant, so the rule is tested here; where deleting
            // is not offered, F5 does nothing and the legend names Esc instead.
            if (m_variant.look.review.deletes) openDeleteFrame();
        })
        ->on(Qt::Key_Escape, [this] { closeReview(); });
    ui::KeyRouter::install(dtpfraDate)
        ->on(Qt::Key_Return, [this] { txtfraConNo->setFocus(); })
        ->on(Qt::Key_Escape, [this] { cmdCancel->setFocus(); });
    ui::KeyRouter::install(txtfraConNo)
        ->setCharRule([](int c) { return QChar(char16_t(c)).toUpper().unicode(); })
        ->on(Qt::Key_Escape, [this] { cmdCancel->setFocus(); })
        ->on(Qt::Key_Return, [this] {
            if (txtfraConNo->text().trimmed().isEmpty()) return;
            // The number is checked before the focus can reach OK by Enter: an invalid code is
            // cleared for a new try and an empty box stays put. m_ctx is read when the key is
            // pressed, so the region is that of the latest opening.
            if (parseConsignCode(txtfraConNo->text().toUpper(), m_ctx.regionCode).valid) cmdOk->setFocus();
            else txtfraConNo->clear();
        });
    auto *g = new QGridLayout(fraDelete);
    const auto caption = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, fraDelete);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    g->addWidget(caption("lblDelete", QStringLiteral("DELETE")), 0, 0, 1, 2, Qt::AlignHCenter);
    // Both arrangements use rows 1 and 2 of the layout, which is why the buttons can stand in row
    // 3 for either.
    if (variant.look.deleteCaptionsAbove) {  // the date and the number side by side, each under its caption
        g->addWidget(caption("lblDate", QStringLiteral("Date")), 1, 0);
        g->addWidget(caption("lblConNo", variant.look.deleteNumberCaption), 1, 1);
        g->addWidget(dtpfraDate, 2, 0);
        g->addWidget(txtfraConNo, 2, 1);
    } else {
        g->addWidget(caption("lblDate", QStringLiteral("Date")), 1, 0);
        g->addWidget(dtpfraDate, 1, 1);
        g->addWidget(caption("lblConNo", variant.look.deleteNumberCaption), 2, 0);
        g->addWidget(txtfraConNo, 2, 1);
    }
    g->addWidget(cmdOk, 3, 0);
    g->addWidget(cmdCancel, 3, 1);
    // Works out to 281 by 147 pixels at (485, 210) on the grid. openDeleteFrame places the frame
    // anew each time, starting from this size.
    fraDelete->setGeometry(QRect(deleteFramePlace(), QSize(px(3915) + 20, px(2205))));
    fraDelete->hide();
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        fraDelete->hide();
        dbgManifest->setFocus();
    });
    connect(model, &ManifestReviewModel::movedOn, this, [this](const QModelIndex &at) {
        // Goes to the next column of the same row and wraps at the end: from column 6 of 7, (6 +
        // 1) % 7 gives column 0.
        dbgManifest->setCurrentIndex(model->index(at.row(), (at.column() + 1) % model->columnCount()));
        dbgManifest->setFocus();
    });

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(lbF5);
    v->addWidget(dbgManifest);
    hide();
}

// Has to run after a load, since the set and order of the columns come from the model. Widths are
// looked up by Column value: 1500 twips are 100 pixels, but a heading that needs 110 gets 110.
void ManifestReviewPanel::ReviewGridColumns()
{
    const ReviewRules &rules = m_variant.look.review;
    const QList<int> widths{1500, rules.destinationWidth, 1800, 800, 1000, 1200, rules.remarksWidth};
    // A column is as wide as its twips say, never narrower than its heading: every heading
    // reads whole, as in the report grids.
    const QHeaderView *header = dbgManifest->horizontalHeader();
    for (int c = 0; c < model->columnCount(); ++c) {
        const int column = model->column(c);
        const int twips = rules.everyMachine ? kNumberFirstWidths.value(column) : widths.value(column);
        dbgManifest->setColumnWidth(c, std::max(px(twips), header->sectionSizeHint(c)));
    }
}

// Returns true only when the review is on the screen with at least one row. A failed read is
// reported and leaves the panel as visible or hidden as it was.
bool ManifestReviewPanel::open(const ScanContext &ctx, const QDate &manifestDate)
{
    m_ctx = ctx;
    try {
        model->load(ctx, manifestDate, m_variant.look.review.type, m_variant.look);
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), QStringLiteral("Manifest"), ui::Icon::Critical, ui::Buttons::Ok, this);
        return false;
    }
    if (model->rowCount() == 0) {
        fraDelete->hide();  // it stands on the window, not on the hidden grid
        hide();
        if (m_variant.look.review.everyMachine)
            ui::showMessage(QStringLiteral("No Records Found in This Manifest"), QStringLiteral("ManualManifest"),
                            ui::Icon::Information, ui::Buttons::Ok, this);
        else
            ui::showMessage(QStringLiteral("There is No Records Found"), QStringLiteral("Manifest"),
                            ui::Icon::Information, ui::Buttons::Ok, this);
        return false;
    }
    ReviewGridColumns();
    show();
    raise();
    // Starts on the last row, in its first column.
    dbgManifest->setCurrentIndex(model->index(model->rowCount() - 1, 0));
    dbgManifest->setFocus();
    return true;
}

bool ManifestReviewPanel::openNumber(const ScanContext &ctx, const QDate &manifestDate, const QString &numberText)
{
    m_ctx = ctx;
    const QString text = numberText.trimmed();
    // Eighteen digits always fit a qint64, so the conversion cannot overflow. "0042" becomes 42,
    // while "12a", an empty text or nineteen digits become 0, which is answered as not found
    // without a query.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    const qint64 number = digits.match(text).hasMatch() ? text.toLongLong() : 0;
    try {
        if (number > 0) model->load(ctx, manifestDate, {}, m_variant.look, number);
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), QStringLiteral("Manifest"), ui::Icon::Critical, ui::Buttons::Ok, this);
        return false;
    }
    // The number is tested first because without a load the model may still hold the rows of an
    // earlier review.
    if (number <= 0 || model->rowCount() == 0) {
        hide();
        ui::showMessage(QStringLiteral("There is No Records in Manifest No.:") + text, QStringLiteral("Manual Manifest"),
                        ui::Icon::Information, ui::Buttons::Ok, this);
        return false;
    }
    ReviewGridColumns();
    show();
    raise();
    dbgManifest->setCurrentIndex(model->index(model->rowCount() - 1, 0));
    dbgManifest->setFocus();
    return true;
}

void ManifestReviewPanel::closeReview()
{
    // Hidden on its own: once opened, the frame is a child of the window, so hiding the panel
    // would leave it standing.
    fraDelete->hide();
    hide();
    emit closed();
}

// Deletes by the date and number in the frame. The frame stays open afterwards with an empty
// number box, ready for the next one; after a database error the number is kept so that it can be
// tried again.
void ManifestReviewPanel::cmdOk_Click()
{
    const QString text = txtfraConNo->text().trimmed();
    // Refused is the one outcome that gets no message below.
    DeleteByNumber done = DeleteByNumber::Refused;
    try {
        done = deleteByNumber(m_ctx, dtpfraDate->date(), text, deletedEntryType);
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), QStringLiteral("Manifest"), ui::Icon::Critical, ui::Buttons::Ok, this);
        txtfraConNo->setFocus();
        return;
    }
    if (done == DeleteByNumber::NotFound)
        ui::showMessage(m_variant.look.deleteNotFound, {}, ui::Icon::Information, ui::Buttons::Ok, this);
    else if (done == DeleteByNumber::Deleted)
        ui::showMessage(QStringLiteral("Record Successfully Deleted"), {}, ui::Icon::Information, ui::Buttons::Ok, this);
    txtfraConNo->clear();
    txtfraConNo->setFocus();
    // The rows are read again only when one has gone. Should that read fail, the deletion still
    // stands and the grid keeps its former rows.
    if (done != DeleteByNumber::Deleted) return;
    try {
        model->reload();
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), QStringLiteral("Manifest"), ui::Icon::Critical, ui::Buttons::Ok, this);
    }
    ReviewGridColumns();
}

void ManifestReviewPanel::openDeleteFrame()
{
    // The frame stands at its place over the review grid, moved as far as needed to lie
    // whole inside the window: a short review grid (a maximised screen gives the grid half
    // its height) would cut its OK and Cancel, or hide it altogether.
    QWidget *host = window();
    const QPoint place = dbgManifest->mapTo(host, deleteFramePlace());
    // Done at the first opening only, as long as the window stays the same. Changing the parent
    // hides a widget in Qt, so show has to come after it.
    if (fraDelete->parentWidget() != host) fraDelete->setParent(host);
    const QSize size = fraDelete->size().expandedTo(fraDelete->minimumSizeHint());
    // In a window 800 pixels wide, a frame of 281 can start at 519 at most, so a place of 600
    // moves to 519. The inner max keeps the upper bound from going below 0 when the window is
    // smaller than the frame, as std::clamp requires.
    fraDelete->setGeometry(std::clamp(place.x(), 0, std::max(0, host->width() - size.width())),
                           std::clamp(place.y(), 0, std::max(0, host->height() - size.height())), size.width(),
                           size.height());
    fraDelete->show();
    fraDelete->raise();
    txtfraConNo->clear();
    dtpfraDate->setDate(pcDate());
    dtpfraDate->setFocus();
}

}  // namespace manifest
