/*
 * Lists the manifest numbers of one date in a six-column grid and prints the same lines. The
 * buttons open step by step: Enter on the date enables Screen, a filled list takes the focus, and
 * Enter in the list enables Print. The lines built for the screen are kept in m_lines and the
 * print takes them from there without reading the numbers again, so the list has to be read first.
 * A database failure is told in a message and ends the step.
 */
#include "manifest/prints/manifestnoswindow.h"

#include "common/controls.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "manifest/core/manifestnumbers.h"
#include "print/printjob.h"
#include "session/session.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace manifest {

ManifestNosWindow::ManifestNosWindow(QWidget *parent)
    : TableEditor(QStringLiteral("frmManifestNosPrint"), QStringLiteral("Manifest Nos Print."), parent)
{
    dtpManifestDate = serverDatePicker(QStringLiteral("dtpManifestDate"), [this](QKeyEvent *e) {
        if (e->key() == Qt::Key_Escape) cmdExit->setFocus();
        else if (ui::isEnter(e)) {
            // Enabled before the focus moves, because a disabled button cannot take it.
            cmdScreen->setEnabled(true);
            cmdScreen->setFocus();
        } else return false;
        return true;
    });
    msgManifest = new QTableWidget(0, 6, this);
    msgManifest->setObjectName(QStringLiteral("msgManifest"));
    msgManifest->setHorizontalHeaderLabels({QStringLiteral("Sl.No"), QStringLiteral("Destination"), QStringLiteral("Manifest No"),
                                            QStringLiteral("Manifest No"), QStringLiteral("Manifest No"),
                                            QStringLiteral("Manifest No")});
    msgManifest->verticalHeader()->hide();
    common::ReadOnlyGrid(msgManifest);
    // Fifteen units make one pixel: 1500 gives 100 and 1800 gives 120, so columns adds up to 680.
    const int widths[] = {1500, 1500, 1800, 1800, 1800, 1800};
    int columns = 0;
    for (int c = 0; c < 6; ++c) {
        msgManifest->setColumnWidth(c, widths[c] / 15);
        columns += widths[c] / 15;
    }
    // The list shows its six columns whole and keeps its place while hidden, so the window
    // is laid out for it from the start.
    msgManifest->setMinimumSize(columns + 2 * msgManifest->frameWidth() + msgManifest->verticalScrollBar()->sizeHint().width(),
                                4000 / 15);
    QSizePolicy keepPlace = msgManifest->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    msgManifest->setSizePolicy(keepPlace);
    msgManifest->hide();
    // Escape only hides the list, m_lines keeps its lines. Enter is what opens Print, so the list
    // is seen before it goes to paper.
    onKeys(msgManifest, [this](QKeyEvent *e) {
        if (e->key() == Qt::Key_Escape) {
            msgManifest->hide();
            cmdExit->setFocus();
        } else if (ui::isEnter(e)) {
            cmdPrint->setEnabled(true);
            cmdPrint->setFocus();
        } else return false;
        return true;
    });
    cmdScreen = command(QStringLiteral("cmdScreen"), QStringLiteral("&Screen"), [this] { cmdScreen_Click(); });
    cmdPrint = command(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), [this] { cmdPrint_Click(); });
    cmdExit = command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); });
    cmdScreen->setEnabled(false);
    cmdPrint->setEnabled(false);
    auto *top = new QHBoxLayout;
    auto *lblManifestDate = new QLabel(QStringLiteral("Manifest Date"), this);
    lblManifestDate->setObjectName(QStringLiteral("lblManifestDate"));
    top->addWidget(lblManifestDate);
    top->addWidget(dtpManifestDate);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdScreen, cmdPrint, cmdExit}) buttons->addWidget(b);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addWidget(msgManifest, 1);
    outer->addLayout(buttons);
}

void ManifestNosWindow::cmdScreen_Click()
{
    QList<std::pair<QString, qint64>> rows;
    try {
        // Read into a local list, so a failed read returns with m_lines and the grid as they were.
        rows = readManifestNumbers(gcnMain(), dtpManifestDate->date());
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), session().gstrCompanyName, ui::Icon::Critical, ui::Buttons::Ok, this);
        return;
    }
    m_lines = manifestNumberLines(rows);
    // At least one row is kept: a date without numbers shows a single blank line under the
    // headings.
    msgManifest->setRowCount(std::max<int>(1, int(m_lines.size())));
    // setRowCount keeps the items of the rows that remain, so the texts of an earlier date are
    // removed here.
    msgManifest->clearContents();
    msgManifest->show();
    if (rows.isEmpty()) {
        ui::showMessage(QStringLiteral("There is no entries on this date"), session().gstrCompanyName,
                        ui::Icon::Information, ui::Buttons::Ok, this);
        // Screen stays enabled on this way out, so another date can be tried at once.
        return;
    }
    // value(c) gives an empty text for a line with fewer than six cells, where at(c) would be out
    // of range.
    for (int r = 0; r < m_lines.size(); ++r)
        for (int c = 0; c < 6; ++c) msgManifest->setItem(r, c, new QTableWidgetItem(m_lines.at(r).value(c)));
    // Screen opens again with the next Enter on the date.
    cmdScreen->setEnabled(false);
    msgManifest->setFocus();
}

void ManifestNosWindow::cmdPrint_Click()
{
    const Session &s = session();
    NumbersPrintSetup setup;
    setup.companyName = s.gstrCompanyName;
    setup.companyCity = s.gstrCompanyCity;
    // An empty session font leaves the default of NumbersPrintSetup in place.
    if (!s.gstrFontWide.isEmpty()) setup.fontWide = s.gstrFontWide;
    if (!s.gstrFontNormal.isEmpty()) setup.fontNormal = s.gstrFontNormal;
    setup.leftMargin = s.gstrLeftMargin;
    // The comparison is exact, capitals included; for another printer type laserFontSize keeps its
    // default.
    if (s.gstrReportPrinterType == QLatin1String("LASER")) setup.laserFontSize = s.gintLaserFontSize;
    try {
        // The print time comes from the database server, not from this machine's clock. If it
        // cannot be read, nothing is printed.
        setup.printOut = db::serverNow(gcnMain()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), QStringLiteral("Printer Error"), ui::Icon::Critical, ui::Buttons::Ok, this);
        return;
    }
    print::printLines(manifestNumbersDocument(m_lines, dtpManifestDate->date(), setup),
                      {.printerName = print::currentPrinter(), .paperForm = QStringLiteral("ZVN3"),
                       .documentName = QStringLiteral("Manifest Nos"),
                       .failureText = QStringLiteral("Printer is not connected.Please Contact Your Adminstrator"),
                       .failureTitle = print::kPrinterErrorTitle});
}

QWidget *frmManifestNosPrint(QWidget *parent) { return new ManifestNosWindow(parent); }

}  // namespace manifest
