/*
 * Prints the POD page of a single consignment and shows the booking's main details beside it.
 * Enter in the number box runs enter(), which strips the region code, turns the rest into a number
 * and gives it to booking::printPod. The outcome that comes back decides the rest: which fields
 * are filled or cleared, the status text, and whether a notice appears. The focus then returns to
 * the number box for the next number. A second button, shown to some users, closes this screen and
 * opens the dummy POD one.
 */
#include "reprint/frmpodreprint.h"

#include "common/keyrouter.h"
#include "common/datepicker.h"
#include "common/message.h"
#include "data/database.h"
#include "reprint/cancelreissue.h"
#include "reprint/frmdummypod.h"
#include "session/session.h"
#include "data/programclock.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reprint {

PodReprintWindow::PodReprintWindow(QWidget *parent)
    : ReprintForm(parent, QStringLiteral("frmPODReprint"), QStringLiteral("POD Reprint"), QStringLiteral("POD Print"))
{
    m_number = textBox(QStringLiteral("txtConsignmentNo"));
    m_number->setMaxLength(20);
    m_date = new common::DatePicker(appclock::today(), this);
    m_date->setObjectName(QStringLiteral("dtpDate"));
    m_date->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    // Reached by mouse but skipped by Tab, like the read-only boxes below, so the keyboard is not
    // led into fields that just display.
    m_date->setFocusPolicy(Qt::ClickFocus);
    auto readOnly = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        return e;
    };
    m_destination = readOnly("txtDestination");
    m_mode = readOnly("txtBMode");
    m_from = readOnly("txtFAdds");
    m_to = readOnly("txtTAdds");
    m_status = caption({}, QStringLiteral("lblStatus"));
    // Each box holds its longest value whole: the number with the region code in front (up
    // to 14 digits), the booking row's destination (25) and first address lines (30 each),
    // the booking mode ("Computer", "Manual").
    holdWhole(m_number, kNumberChars);
    holdWhole(m_destination, kDestinationChars);
    holdWhole(m_mode, kModeChars);
    holdWhole(m_from, kAddressChars);
    holdWhole(m_to, kAddressChars);
    // The number, the booking date and the destination side by side, each under its
    // label; the booking mode with the sender line beside it, the consignee line under
    // the sender line; the status at the left of the buttons at the bottom.
    m_grid->addWidget(caption(QStringLiteral("Consignment No")), 0, 0);
    m_grid->addWidget(caption(QStringLiteral("Booking Date")), 0, 1);
    m_grid->addWidget(caption(QStringLiteral("Destination")), 0, 2);
    m_grid->addWidget(m_number, 1, 0);
    m_grid->addWidget(m_date, 1, 1);
    m_grid->addWidget(m_destination, 1, 2);
    m_grid->addWidget(caption(QStringLiteral("Booking Mode")), 2, 0);
    m_grid->addWidget(caption(QStringLiteral("From Address")), 2, 1, 1, 2);
    m_grid->addWidget(m_mode, 3, 0);
    m_grid->addWidget(m_from, 3, 1, 1, 2);
    m_grid->addWidget(caption(QStringLiteral("To Address")), 4, 1, 1, 2);
    m_grid->addWidget(m_to, 5, 1, 1, 2);
    // Rows 0 to 5 were placed directly in the grid, so the inherited row counter is moved past
    // them.
    m_row = 6;
    m_exit = button(QStringLiteral("E&xit"), QStringLiteral("cmdExit"));
    m_dummy = button(QStringLiteral("Dummy POD"), QStringLiteral("cmdDummy"));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_exit);
    bottom->addWidget(m_dummy);
    // The cast is unchecked: it relies on the base form's top layout being a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->addLayout(bottom);
    const Session &s = session();
    // Shown to administrators at head office; both conditions must hold. It is decided once, when
    // the window is built.
    m_dummy->setVisible(s.gstrUserCategory == QLatin1String("Administrator") && s.gblnHeadOffice);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_dummy, &QPushButton::clicked, this, [this] {
        // The new screen belongs to this window's parent, not to this window, which is closing.
        QWidget *owner = parentWidget();
        close();  // this screen goes; the dummy run opens in its place
        if (openDummyPod) {
            openDummyPod(owner);
            return;
        }
        // With no opener set, the screen runs modally here and is destroyed when exec() returns.
        DummyPodWindow dummy(owner);
        dummy.exec();
    });
    m_number->setFocus();
}

bool PodReprintWindow::onKey(QLineEdit *box, int key)
{
    // Keys from other boxes are left unhandled, as are keys other than Esc and Enter in this one.
    if (box != m_number) return false;
    if (key == Qt::Key_Escape) m_exit->setFocus();
    else if (ui::isEnter(key)) enter();
    else return false;
    return true;
}

void PodReprintWindow::showBooking(const QSqlRecord &row)
{
    m_destination->setText(row.value(QStringLiteral("Destination")).toString().trimmed());
    m_date->setDate(db::toDate(row.value(QStringLiteral("BookingDate"))));
    m_mode->setText(row.value(QStringLiteral("BookingMode")).toString());
    m_from->setText(row.value(QStringLiteral("FromAddress1")).toString());
    m_to->setText(row.value(QStringLiteral("ToAddress1")).toString());
    // Long names show from their start, not scrolled to their end.
    m_from->setCursorPosition(0);
    m_to->setCursorPosition(0);
}

void PodReprintWindow::enter()
{
    const QString typed = m_number->text().trimmed();
    if (typed.isEmpty()) {
        ui::showMessage(QStringLiteral("Enter Consignment No"), {}, ui::Icon::Information, ui::Buttons::Ok, this);
        m_number->setFocus();
        return;
    }
    QString digits = typed;
    // Removes the code wherever it occurs, matching case: with a code of "AB", "AB1234" leaves
    // "1234", while "ab1234" keeps its letters. The original text stays in typed for the status
    // line.
    digits.remove(session().gstrRegionCode, Qt::CaseSensitive);
    const qint64 number = typedNumber(digits);
    if (number <= 0) {
        ui::showMessage(QStringLiteral("Enter the correct Consignment No"), {}, ui::Icon::Information, ui::Buttons::Ok, this);
        // Selected, not cleared, so the text can be corrected or simply typed over.
        m_number->selectAll();
        m_number->setFocus();
        return;
    }
    const booking::PodOutcome o = booking::printPod(booking::PodContext::fromSession(booking::PodVariant::Reprint), number, booking::PodVariant::Reprint);
    if (o.kind == booking::PodOutcome::Kind::NotFound) {
        // A date field cannot be blank, so it goes back to today while the text boxes are emptied.
        for (QLineEdit *e : {m_destination, m_mode, m_from, m_to, m_number}) e->clear();
        m_date->setDate(appclock::today());
    } else if (o.row) {
        showBooking(*o.row);
    }
    // The fields are filled before the notice opens, so the user sees the booking while reading
    // the message.
    if (!o.status.isEmpty()) m_status->setText(o.status);
    if (!o.notice.message.isEmpty())
        ui::showMessage(o.notice.message, o.notice.title, ui::Icon::Information, ui::Buttons::Ok, this);
    if (o.kind == booking::PodOutcome::Kind::Printed) {
        // Replaces the outcome's own status with the number as typed, region code included, since
        // the box is emptied for the next one. Outcomes other than Printed and NotFound leave the
        // number in the box.
        m_status->setText(typed);
        m_number->clear();
    }
    m_number->setFocus();
}

}  // namespace reprint
