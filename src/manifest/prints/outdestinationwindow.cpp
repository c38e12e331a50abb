/*
 * Reprints manifests that were already printed, destination by destination, led by the Enter key
 * from field to field. Enter on the date fills the mode list, Enter on a mode fills the
 * destination list, and Enter on that list turns Print on; each query is narrowed by what the
 * earlier controls hold at that moment. The three queries share one condition, so the destinations
 * offered come from the same kind of rows the print run later reads. A database failure in a read
 * is shown in a message box and ends the step before a list is cleared.
 */
#include "manifest/prints/outdestinationwindow.h"

#include "common/fields.h"
#include "common/datepicker.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/bulkread.h"
#include "data/database.h"
#include "manifest/prints/manifestprints.h"
#include "session/session.h"
#include "data/programclock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace manifest {

namespace {

// The numbered, printed rows of the date, further narrowed.
const QString kPrinted = QStringLiteral("ManifestDate = ? AND ManifestNo <> 0 AND PrintStatus = 1");

// A read of the screen; a failure is told and gives nothing.
template <typename Read>
auto tryRead(QWidget *parent, Read &&read) -> std::optional<decltype(read())>
{
    // Only db::DbError is caught; another exception passes on to the caller. The optional keeps an
    // empty list (read, no rows) apart from nullopt (the read failed), and the callers test the
    // two separately.
    try {
        return read();
    } catch (const db::DbError &ex) {
        ui::showMessage(ex.message(), QStringLiteral("Manifest Reprint"), ui::Icon::Critical, ui::Buttons::Ok, parent);
        return std::nullopt;
    }
}

// The first column of the statement's rows, trimmed (a null as ""): read in one round
// trip (the bulk read; QtSql's prepared statement takes three on PostgreSQL).
QStringList firstColumn(QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    db::BulkRead q(cn, sql, values);
    QStringList out;
    bool null = false;
    while (q.next()) out << q.text(0, null).trimmed();
    return out;
}
}  // namespace

QStringList reprintModes(QSqlDatabase cn, const QDate &day)
{
    return firstColumn(cn, QStringLiteral("SELECT DISTINCT ManifestMode FROM Manifest WHERE %1 AND ManifestMode <> 'Manual' "
                                          "ORDER BY ManifestMode").arg(kPrinted), {day});
}

QStringList reprintDestinations(QSqlDatabase cn, const QDate &day, const QString &mode)
{
    // kPrinted brings the first placeholder, the date, into the statement, so the day is bound
    // ahead of the mode. A condition placed before %1 would shift the binding.
    return firstColumn(cn, QStringLiteral("SELECT DISTINCT Destination FROM Manifest WHERE %1 AND ManifestMode = ? "
                                          "ORDER BY Destination").arg(kPrinted), {day, mode});
}

QList<std::pair<int, qint64>> reprintManifests(QSqlDatabase cn, const QDate &day, const QString &mode, const QString &destination)
{
    // DISTINCT folds the rows that share a packet and a manifest number into one pair, so a
    // manifest of 30 rows is printed once. The order makes a run go upwards by manifest number.
    QSqlQuery q = db::exec(cn, QStringLiteral("SELECT DISTINCT PacketNo, ManifestNo FROM Manifest WHERE %1 AND ManifestMode = ? "
                                              "AND Destination = ? ORDER BY ManifestNo, PacketNo").arg(kPrinted),
                           {day, mode, destination});
    QList<std::pair<int, qint64>> out;
    while (q.next()) out.append({q.value(0).toInt(), q.value(1).toLongLong()});
    return out;
}

OutDestinationWindow::OutDestinationWindow(QWidget *parent)
    : TableEditor(QStringLiteral("frmOutDestination"), QStringLiteral("Outgoing Manifest Destination  Wise Report."), parent)
{
    lblTitle = new QLabel(QStringLiteral("Outgoing M.F Destination Wise Print"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setStyleSheet(QStringLiteral("font: bold 14pt 'Arial';"));
    dtpManifestDate = new common::DatePicker(appclock::today(), this);
    dtpManifestDate->setObjectName(QStringLiteral("dtpManifestDate"));
    dtpManifestDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    onKeys(dtpManifestDate, [this](QKeyEvent *e) { return onDateKey(e); });
    cboMFType = new QComboBox(this);
    cboMFType->setObjectName(QStringLiteral("cboMFType"));
    onKeys(cboMFType, [this](QKeyEvent *e) { return onModeKey(e); });
    lstDestination = new QListWidget(this);
    lstDestination->setObjectName(QStringLiteral("lstDestination"));
    // MultiSelection toggles a row by itself on a click, so several destinations can be marked
    // without holding Ctrl.
    lstDestination->setSelectionMode(QAbstractItemView::MultiSelection);
    onKeys(lstDestination, [this](QKeyEvent *e) { return onListKey(e); });
    cmdSelectAll = command(QStringLiteral("cmdSelectAll"), QStringLiteral("&Select All"), [this] { cmdSelectAll_Click(); });
    cmdPrint = command(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), [this] { cmdPrint_Click(); });
    cmdExit = command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); });
    // Print stays off until Enter on the destination list. Escape on the date or the mode, and a
    // read that finds nothing, turn it off again.
    cmdPrint->setEnabled(false);

    auto *g = new QGridLayout(this);
    g->addWidget(lblTitle, 0, 0, 1, 2, Qt::AlignHCenter);
    const QList<std::pair<QString, QWidget *>> rows{{QStringLiteral("M.F Date"), dtpManifestDate},
                                                    {QStringLiteral("Manifest Type"), cboMFType},
                                                    {QStringLiteral("Destination"), lstDestination}};
    // Goes by position with rows: entry r names the label of row r, so the two lists must keep the
    // same length and order.
    const QStringList labelNames{QStringLiteral("lblDate"), QStringLiteral("lblMFType"), QStringLiteral("lblDestination")};
    for (int r = 0; r < rows.size(); ++r) {
        auto *label = new QLabel(rows[r].first, this);
        label->setObjectName(labelNames[r]);
        label->setBuddy(rows[r].second);
        g->addWidget(label, r + 1, 0, Qt::AlignTop);
        g->addWidget(rows[r].second, r + 1, 1);
    }
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdSelectAll, cmdPrint, cmdExit}) buttons->addWidget(b);
    // The title takes grid row 0 and the three fields rows 1 to 3, which leaves row 4 for the
    // buttons; another field means moving them down.
    g->addLayout(buttons, 4, 0, 1, 2);
    resize(520, 420);
}

void OutDestinationWindow::noManifestEntry(QWidget *focus)
{
    // The caller chooses where the focus goes: back to the date when it has no modes, to Exit when
    // the mode has no destinations.
    ui::showMessage(QStringLiteral("There is No Manifest Entry in ") + dtpManifestDate->date().toString(QStringLiteral("dd-MMM-yyyy")),
                    QStringLiteral("Manifest Reprint"), ui::Icon::Information, ui::Buttons::Ok, this);
    cmdPrint->setEnabled(false);
    focus->setFocus();
}

// Head office: a date outside the open month moves to the same day of it; the Enter does nothing else.
bool OutDestinationWindow::movedIntoMonth()
{
    const Session &s = session();
    if (!s.gblnHeadOffice) return false;
    // False means the date was left alone and the caller goes on. True means it was changed, and
    // the caller stops, so the operator sees the new date and presses Enter again.
    const QDate shown = dtpManifestDate->date(), inMonth = common::pickerDateForMonth(shown, s.gstrMonthDb);
    if (inMonth == shown) return false;
    dtpManifestDate->setDate(inMonth);
    return true;
}

bool OutDestinationWindow::onDateKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        cmdPrint->setEnabled(false);
        cmdExit->setFocus();
        return true;
    }
    if (!ui::isEnter(e)) return false;
    if (!session().gblnHeadOffice || movedIntoMonth()) return true;
    const auto modes = tryRead(this, [&] { return reprintModes(gcnMain(), dtpManifestDate->date()); });
    if (!modes) return true;
    cboMFType->clear();
    if (modes->isEmpty()) {
        noManifestEntry(dtpManifestDate);
        return true;
    }
    cboMFType->addItems(*modes);
    cboMFType->setCurrentIndex(0);
    cboMFType->setFocus();
    return true;
}

bool OutDestinationWindow::onModeKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        cmdPrint->setEnabled(false);
        cmdExit->setFocus();
        return true;
    }
    if (e->key() == Qt::Key_PageUp) {
        dtpManifestDate->setFocus();
        return true;
    }
    if (!ui::isEnter(e)) return false;
    const auto destinations =
        tryRead(this, [&] { return reprintDestinations(gcnMain(), dtpManifestDate->date(), cboMFType->currentText().trimmed()); });
    if (!destinations) return true;
    if (destinations->isEmpty()) {
        noManifestEntry(cmdExit);
        return true;
    }
    if (movedIntoMonth()) return true;
    lstDestination->clear();
    lstDestination->addItems(*destinations);
    // NoUpdate makes the first row current without selecting it: the keyboard has a place to start
    // and nothing is marked yet.
    lstDestination->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    lstDestination->setFocus();
    return true;
}

bool OutDestinationWindow::onListKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        cmdExit->setFocus();
        return true;
    }
    if (!ui::isEnter(e)) return false;
    // The marking is not looked at here; with no destination marked the run passes over the whole
    // list and gives 0.
    cmdPrint->setEnabled(true);
    cmdSelectAll->setFocus();
    return true;
}

void OutDestinationWindow::cmdSelectAll_Click()
{
    for (int i = 0; i < lstDestination->count(); ++i) lstDestination->item(i)->setSelected(true);
}

int OutDestinationWindow::cmdPrint_Click()
{
    // Day and mode are read once, so the whole run works on the same pair.
    const QDate day = dtpManifestDate->date();
    const QString mode = cboMFType->currentText().trimmed();
    int printed = 0;
    for (int i = 0; i < lstDestination->count(); ++i) {
        if (!lstDestination->item(i)->isSelected()) continue;
        const QString destination = lstDestination->item(i)->text().trimmed();
        const auto manifests = tryRead(this, [&] { return reprintManifests(gcnMain(), day, mode, destination); });
        // A failed read of a destination's manifests ends the run over the destinations; the
        // documents printed before it are still counted in the result.
        if (!manifests) break;
        for (const std::pair<int, qint64> &manifest : *manifests) {
            const int packet = manifest.first;
            const qint64 number = manifest.second;  // named, not bound: the reads below capture it
            // Each manifest is announced first: its number, then its packet number.
            ui::showMessage(QString::number(number), {}, ui::Icon::None, ui::Buttons::Ok, this);
            ui::showMessage(QString::number(packet), {}, ui::Icon::None, ui::Buttons::Ok, this);
            const auto count = tryRead(this, [&] { return CountManifestEntries(gcnMain(), day, number); });
            if (!count) break;
            // One document a manifest on the destination-wise layout, its form by its size; never marked.
            if (printManifest(gcnMain(), chooseManifestPrint(*count, 50, ManifestFamily::Report), day, destination, packet, number)
                == PrintOutcome::Printed)
                ++printed;
        }
    }
    cmdExit->setFocus();
    return printed;
}

}  // namespace manifest
