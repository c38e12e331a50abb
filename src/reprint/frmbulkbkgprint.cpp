#include "reprint/frmbulkbkgprint.h"

#include "common/keyrouter.h"
#include "common/message.h"
#include "data/dberror.h"
#include "reprint/cancelreissue.h"
#include "reprint/rangenotes.h"
#include "session/session.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace reprint {

RangePrintWindow::RangePrintWindow(QWidget *parent)
    : ReprintForm(parent, QStringLiteral("frmBulkBkgPrint"), QStringLiteral("Bulk Booking Print."),
                  QStringLiteral("Bulk Booking Print"))
{
    m_from = numberBox(QStringLiteral("txtFromCNo"));
    m_to = numberBox(QStringLiteral("txtToCNo"));
    addRow(caption(QStringLiteral("Start Con No."), QStringLiteral("lblFromCno")), m_from,
           caption(QStringLiteral("End Con No."), QStringLiteral("lblToCNo")), m_to);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgPrint"));
    m_progress->setVisible(false);
    addWide(m_progress);
    m_new = button(QStringLiteral("&New"), QStringLiteral("cmdNew"));
    m_print = button(QStringLiteral("&Print"), QStringLiteral("cmdPrint"));
    m_exit = button(QStringLiteral("E&xit"), QStringLiteral("cmdExit"));
    addButtons({m_new, m_print, m_exit});
    connect(m_new, &QPushButton::clicked, this, &RangePrintWindow::startEntry);
    connect(m_print, &QPushButton::clicked, this, &RangePrintWindow::printRange);
    ui::KeyRouter::install(m_print)
        ->on(Qt::Key_Escape, [this] {
            m_print->setEnabled(false);
            m_exit->setFocus();
        })
        ->on(Qt::Key_Up, [this] { m_to->setFocus(); });
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    enableBoxes(false);
    m_print->setEnabled(false);
    m_new->setFocus();
}

void RangePrintWindow::enableBoxes(bool on)
{
    for (QLineEdit *e : {m_from, m_to}) {
        e->setEnabled(on);
        e->clear();
    }
}

void RangePrintWindow::startEntry()
{
    enableBoxes(true);
    m_from->setFocus();
}

bool RangePrintWindow::onKey(QLineEdit *box, int key)
{
    if (key == Qt::Key_Escape) {
        enableBoxes(false);
        m_exit->setFocus();
        return true;
    }
    if (key == Qt::Key_Up) {
        if (box == m_to) m_from->setFocus();
        return box == m_to;
    }
    if (typedNumber(box->text()) <= 0) return true;
    if (box == m_from) {
        m_to->setFocus();
    } else if (typedNumber(m_from->text()) <= typedNumber(m_to->text())) {
        m_print->setEnabled(true);
        m_print->setFocus();
    } else {
        tell(QStringLiteral("End Cons No Must Be Greater Than Start Cons No...!"), session().gstrCompanyName);
        m_to->setFocus();
    }
    return true;
}

void RangePrintWindow::printRange()
{
    const QString title = session().gstrCompanyName;
    QList<qint64> numbers;
    try {
        numbers = rangeBookings(gcnMain(), typedNumber(m_from->text()), typedNumber(m_to->text()));
    } catch (const db::DbError &e) {
        tell(e.message(), title);
        return;
    }
    if (numbers.isEmpty()) {
        tell(QStringLiteral("Consignment Nos Not Found ......"), title);
        m_print->setEnabled(false);
        startEntry();
        return;
    }
    m_progress->setVisible(true);
    const print::RunResult r = printRangeNotes(gcnMain(), numbers, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
        m_progress->setFormat(QStringLiteral("%1 of %2").arg(done).arg(total));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    m_progress->setVisible(false);
    if (r.stopped) ui::showMessage(r.notice.message, r.notice.title, ui::Icon::Critical, ui::Buttons::Ok, this);
    m_print->setEnabled(false);
    m_new->setFocus();
}

}  // namespace reprint
