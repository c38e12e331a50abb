/*
 * Adds three print buttons to a booking screen and runs the frames they open: a POD run for one
 * machine, a reprint of one consignment, and a range of concession numbers. Each frame goes
 * through the same steps: an open method shows and resets it, a key handler checks the entry on
 * Enter and enables the frame's print button, and the button's slot prints and closes the frame.
 * Apart from these frames, two plan builders and printStored() turn a stored booking's
 * ConcessionResult into its documents, with saveValuesOf() supplying the values those prints read.
 * Database errors are caught next to the calls and told to the user.
 */
#include "booking/screens/frmconcessionprints.h"

#include "booking/form/podcontrols.h"
#include "booking/prints/cashnotes.h"
#include "booking/prints/noteprints.h"
#include "booking/prints/partybill.h"
#include "booking/prints/premiumprints.h"
#include "booking/save/concessionsave.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "common/shellform.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"
#include "data/programclock.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace booking {

namespace {

QPushButton *button(QWidget *parent, const char *caption, const char *name)
{
    QPushButton *b = common::makeFormButton(parent, QLatin1String(caption), QLatin1String(name));
    // In a QDialog an auto-default button can be pressed by Enter typed in another field. Here
    // Enter is the key that checks a box, so it must not also click a button.
    b->setAutoDefault(false);
    return b;
}

QLineEdit *box(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

// The row of the screen's buttons: the layout that holds New.
QBoxLayout *buttonRow(QWidget *form, QPushButton *cmdNew)
{
    // findChildren() searches nested layouts too, while indexOf() finds only a widget held
    // directly by that layout, so the match is the innermost row. A null result makes the
    // constructor leave its buttons out of any layout.
    for (QBoxLayout *l : form->findChildren<QBoxLayout *>())
        if (l->indexOf(cmdNew) >= 0) return l;
    return nullptr;
}

}  // namespace

// The form is also the QObject parent, so Qt deletes this object together with the screen. Buttons
// and frames are children of the form and are owned by it in the same way.
ConcessionPrintControls::ConcessionPrintControls(QWidget *form, QPushButton *newButton, QPushButton *exitButton, PodVariant podPage,
                                                 ConcessionRangeFrame rangeFrame)
    : QObject(form), m_form(form), cmdNew(newButton), cmdExit(exitButton), m_pod(podPage), m_range(std::move(rangeFrame))
{
    QPushButton *cmdPOD_Print = button(form, "Print POD", "cmdPOD_Print");
    QPushButton *cmdRprint = button(form, "&Laser Reprint", "cmdRprint");
    QPushButton *cmdPrint = button(form, "Concession &Print", "cmdPrint");
    if (QBoxLayout *row = buttonRow(form, cmdNew)) {
        if (m_range.afterExit) {
            int at = row->indexOf(cmdExit);
            // The index is raised before each insertion, so the buttons keep the list's order.
            // With Exit at 3, Print goes to 4, Reprint to 5 and POD to 6.
            for (QPushButton *b : {cmdPrint, cmdRprint, cmdPOD_Print}) row->insertWidget(++at, b);
        } else {
            const int at = row->indexOf(cmdNew);
            // The index stays fixed, so each insertion pushes the earlier ones to the right and
            // the list comes out reversed. With New at 2, the row ends as POD at 2, Reprint at 3,
            // Print at 4 and New at 5.
            for (QPushButton *b : {cmdPrint, cmdRprint, cmdPOD_Print}) row->insertWidget(at, b);
        }
    }
    connect(cmdPOD_Print, &QPushButton::clicked, this, &ConcessionPrintControls::podOpen);
    connect(cmdRprint, &QPushButton::clicked, this, &ConcessionPrintControls::reprintOpen);
    connect(cmdPrint, &QPushButton::clicked, this, &ConcessionPrintControls::rangeOpen);
    // The two buttons are created and connected in either case and only hidden here, so the code
    // above needs no second path.
    if (!m_range.podAndReprint) {
        cmdPOD_Print->hide();
        cmdRprint->hide();
    }

    fraPODPrint = frame(QStringLiteral("fraPODPrint"), QStringLiteral("POD Print"));
    cboSystem = new QComboBox(fraPODPrint);
    cboSystem->setObjectName(QStringLiteral("cboSystem"));
    lblPrintStatus = new QLabel(QStringLiteral("*"), fraPODPrint);
    lblPrintStatus->setObjectName(QStringLiteral("lblPrintStatus"));
    cmdPodPrint = button(fraPODPrint, "POD Print", "cmdPodPrint");
    cmdPODCancel = button(fraPODPrint, "&Cancel", "cmdPODCancel");
    // The cast holds because frame() gives every group box a QFormLayout. A change of layout type
    // there must be followed at the three casts in this constructor.
    auto *pod = static_cast<QFormLayout *>(fraPODPrint->layout());
    pod->addRow(QStringLiteral("System Name"), cboSystem);
    pod->addRow(lblPrintStatus);
    auto *podButtons = new QHBoxLayout;
    podButtons->addWidget(cmdPodPrint);
    podButtons->addWidget(cmdPODCancel);
    pod->addRow(podButtons);
    connect(cmdPodPrint, &QPushButton::clicked, this, &ConcessionPrintControls::podRun);
    connect(cmdPODCancel, &QPushButton::clicked, this, [this] { closeFrame(fraPODPrint, cmdNew); });

    fraReprint = frame(QStringLiteral("fraReprint"), QStringLiteral("Consignment Reprint"));
    txtReprintConNo = box(fraReprint, "txtReprintConNo");
    cmdReprint = button(fraReprint, "&RePrint", "cmdReprint");
    // Stays disabled until reprintKey() has found a number.
    cmdReprint->setEnabled(false);
    cmdReprintCancel = button(fraReprint, "&Cancel", "cmdReprintCancel");
    auto *re = static_cast<QFormLayout *>(fraReprint->layout());
    re->addRow(QStringLiteral("Consign. No."), txtReprintConNo);
    auto *reButtons = new QHBoxLayout;
    reButtons->addWidget(cmdReprint);
    reButtons->addWidget(cmdReprintCancel);
    re->addRow(reButtons);
    connect(cmdReprint, &QPushButton::clicked, this, &ConcessionPrintControls::reprint);
    connect(cmdReprintCancel, &QPushButton::clicked, this, [this] {
        txtReprintConNo->clear();
        closeFrame(fraReprint, cmdNew);
    });

    fraPrint = frame(QStringLiteral("fraPrint"), QString());  // untitled: a heading label instead
    auto *heading = new QLabel(QStringLiteral("Concession Print"), fraPrint);
    heading->setObjectName(QStringLiteral("lblConcessionPrint"));
    txtPCode = box(fraPrint, "txtPCode");
    txtSNo = box(fraPrint, "txtSNo");
    txtENo = box(fraPrint, "txtENo");
    cmdCPrint = button(fraPrint, "&Print", "cmdCPrint");
    cmdCancel = button(fraPrint, "&Cancel", "cmdCancel");
    auto *range = static_cast<QFormLayout *>(fraPrint->layout());
    range->addRow(heading);
    range->addRow(QStringLiteral("Party Code"), txtPCode);
    range->addRow(m_range.fromCaption, txtSNo);
    range->addRow(m_range.toCaption, txtENo);
    auto *rangeButtons = new QHBoxLayout;
    rangeButtons->addWidget(cmdCPrint);
    rangeButtons->addWidget(cmdCancel);
    range->addRow(rangeButtons);
    // Without a print of its own "&Print" gathers the range of the concession bill only.
    if (m_range.print) connect(cmdCPrint, &QPushButton::clicked, this, &ConcessionPrintControls::rangePrint);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { closeFrame(fraPrint, cmdExit); });

    ui::KeyRouter::install(cboSystem, ui::FieldKind::Combo)->onKeys([this](QKeyEvent *k) { return systemKey(k->key()); });
    ui::KeyRouter::install(txtReprintConNo)->onKeys([this](QKeyEvent *k) { return reprintKey(k->key()); });
    // The three boxes share one handler. The lambda captures b by value because the loop variable
    // is gone by the time a key arrives, and rangeKey() uses it to tell the boxes apart.
    for (QLineEdit *b : {txtPCode, txtSNo, txtENo})
        ui::KeyRouter::install(b)->onKeys([this, b](QKeyEvent *k) { return rangeKey(b, k->key()); });
}

// Builds an empty, hidden frame as a direct child of the form, outside the form's own layout, so
// that showFrame() can place it freely. The filled background keeps the entry fields beneath from
// showing through.
QGroupBox *ConcessionPrintControls::frame(const QString &name, const QString &title)
{
    auto *f = new QGroupBox(title, m_form);
    f->setObjectName(name);
    f->setAutoFillBackground(true);
    new QFormLayout(f);
    f->hide();
    return f;
}

// A frame is drawn over the middle of the screen, above the entry.
void ConcessionPrintControls::showFrame(QGroupBox *f)
{
    f->adjustSize();
    // The frame is at least 320 wide. On a form of 1000 by 700, a hint of 280 by 150 becomes 320
    // by 150, placed at x 340 and y 275. The position is worked out at each opening, so it follows
    // a resized form.
    const QSize size = f->sizeHint().expandedTo(QSize(320, 0));
    f->setGeometry((m_form->width() - size.width()) / 2, (m_form->height() - size.height()) / 2, size.width(), size.height());
    f->show();
    // The frame overlaps its sibling widgets, so it has to be brought to the top of the stacking
    // order.
    f->raise();
    f->setEnabled(true);
}

void ConcessionPrintControls::closeFrame(QGroupBox *f, QPushButton *next)
{
    f->hide();
    // Only a close towards New enables that button, and it must happen before the focus call
    // because Qt gives no focus to a disabled widget. A close towards Exit leaves both buttons'
    // states alone.
    if (next == cmdNew) cmdNew->setEnabled(true);
    next->setFocus();
}

// Only tells the error. Where the focus goes and whether the frame stays open is left to each
// caller.
void ConcessionPrintControls::failed(const QString &what) const
{
    ui::showMessage(QStringLiteral("The database did not answer: ") + what, kCounterBooking, ui::Icon::Critical);
}

// ---- POD run of one machine ---------------------------------------------------------------

void ConcessionPrintControls::podOpen()
{
    showFrame(fraPODPrint);
    // Disabled before the look-up, so that the early returns below leave nothing to print.
    // systemKey() enables it once a system name is confirmed with Enter.
    cmdPodPrint->setEnabled(false);
    lblPrintStatus->clear();
    cboSystem->clear();
    QStringList machines;
    try {
        // The day comes from the database server, not from the PC's clock. podRun() asks for it
        // again, so list and run are both based on the server's day.
        machines = podMachines(gcnMain(), session().gstrBranchCode, db::serverDay(gcnMain()));
    } catch (const db::DbError &err) {
        failed(err.message());
        // After a failure or an empty list the frame stays open with Cancel focused, so a single
        // key press leaves it.
        cmdPODCancel->setFocus();
        return;
    }
    if (machines.isEmpty()) {
        ui::showNotice({QStringLiteral("There is No POD to Print"), {}});
        cmdPODCancel->setFocus();
        return;
    }
    cboSystem->addItems(machines);
    cboSystem->setCurrentIndex(0);
    cboSystem->setFocus();
}

void ConcessionPrintControls::podRun()
{
    const Session &s = session();
    PodRunResult r;
    try {
        lblPrintStatus->setText(QStringLiteral("Please wait POD Printing!..."));
        r = runMachinePods(PodContext::fromSession(m_pod), cboSystem->currentText(), s.gstrBranchCode, db::serverDay(gcnMain()));
    } catch (const db::DbError &err) {
        failed(err.message());
    }
    // This outcome is recognised by its exact text, so the wording here must match the notice that
    // runMachinePods() returns. It is the one case that keeps the frame open, for the user to
    // choose a system.
    if (r.notice.message == u"Select Booking System Name") {
        ui::showNotice(r.notice);
        cboSystem->setFocus();
        return;
    }
    ui::showNotice(r.notice);
    ui::showNotice(r.failure);
    if (!r.status.isEmpty()) {
        QString status = r.status;
        // The counts are added only when something did not print. With 5 printed, 1 skipped and 0
        // failed, the status gains " (5 printed, 1 skipped, 0 failed)"; a run without skips or
        // failures shows the bare status.
        if (r.skipped || r.failed)
            status += QStringLiteral(" (%1 printed, %2 skipped, %3 failed)").arg(r.printed).arg(r.skipped).arg(r.failed);
        lblPrintStatus->setText(status);
    }
    closeFrame(fraPODPrint, cmdNew);
}

// ---- Reprint of a booking of the day ---------------------------------------------------------

void ConcessionPrintControls::reprintOpen()
{
    showFrame(fraReprint);
    // Forgets the number of an earlier opening, so that reprint() asks for a new one instead of
    // printing the old one again.
    m_reprintNo = 0;
    txtReprintConNo->clear();
    txtReprintConNo->setFocus();
}

// Returns true for the keys it has acted on, Escape and both Enter keys, and false for the rest,
// which leaves ordinary typing to the box. rangeKey() follows the same pattern.
bool ConcessionPrintControls::reprintKey(int key)
{
    if (key == Qt::Key_Escape) {
        txtReprintConNo->clear();
        fraReprint->hide();
        cmdNew->setFocus();
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    ReprintCheck c;
    try {
        c = checkReprintNumber(gcnMain(), txtReprintConNo->text(), db::serverDay(gcnMain()));
    } catch (const db::DbError &err) {
        failed(err.message());
        // The text is kept after a database error, so Enter can simply be pressed again.
        return true;
    }
    if (!c.found) {
        m_reprintNo = 0;
        ui::showNotice(c.notice);
        // A nonzero number here was read from the box but not found, and the button is disabled.
        // With zero the button keeps its state, and reprint() still refuses because m_reprintNo
        // has been reset.
        if (c.number) cmdReprint->setEnabled(false);
        txtReprintConNo->clear();
        txtReprintConNo->setFocus();
        return true;
    }
    // The checked number is stored and reprint() uses it instead of the box's text, so a number
    // typed later counts only after another Enter.
    m_reprintNo = c.number;
    cmdReprint->setEnabled(true);
    cmdReprint->setFocus();
    return true;
}

// The number the box's check found is reprinted; without one (the frame opened again
// with "&RePrint" still enabled) the number is asked for.
void ConcessionPrintControls::reprint()
{
    if (m_reprintNo <= 0) {
        ui::showNotice({QStringLiteral("Enter Reprint Consignment No"), {}});
        txtReprintConNo->setFocus();
        return;
    }
    {
        try {
            const PodOutcome o = printPod(PodContext::fromSession(m_pod), m_reprintNo, m_pod, true);
            ui::showNotice(o.notice);
        } catch (const db::DbError &err) {
            // A failure is told and control then falls through to the close below, so the frame
            // closes whether or not the print worked.
            failed(err.message());
        }
    }
    closeFrame(fraReprint, cmdNew);
}

// ---- Concession range ---------------------------------------------------------------------------

void ConcessionPrintControls::rangeOpen()
{
    showFrame(fraPrint);
    // Printing has to wait until the end number passes its check in rangeKey().
    cmdCPrint->setEnabled(false);
    for (QLineEdit *e : {txtPCode, txtSNo, txtENo}) e->clear();
    txtPCode->setFocus();
}

// Walks the boxes in order: party code, start number, end number, then the print button. Each
// branch sets the notice of its check and the widget that follows; the shared end of the method
// shows the one and picks the focus.
bool ConcessionPrintControls::rangeKey(QLineEdit *b, int key)
{
    if (key == Qt::Key_Escape) {
        // Escape only moves to Cancel here and keeps the typed range; the frame closes when Cancel
        // is pressed.
        cmdCancel->setFocus();
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    Notice n;
    QWidget *next = nullptr;
    if (b == txtPCode) {
        try {
            // The flag changes two things together: the check runs for the PC's own day instead of
            // the server's, and the same flag is passed on to checkConcessionParty().
            n = checkConcessionParty(gcnMain(), txtPCode->text(), m_range.anyPartyOfPcDay ? appclock::today() : db::serverDay(gcnMain()),
                                     m_range.anyPartyOfPcDay);
        } catch (const db::DbError &err) {
            failed(err.message());
            return true;
        }
        // A refused code is cleared for retyping. A box holding nothing but blanks has no code to
        // remove and is left as it is.
        if (!n.message.isEmpty() && !txtPCode->text().trimmed().isEmpty()) txtPCode->clear();
        next = txtSNo;
    } else if (b == txtSNo) {
        n = checkConcessionStart(txtSNo->text());
        next = txtENo;
    } else {
        // The end is checked against the start, so both texts are passed. Only the end box is
        // cleared on refusal, and the start number stays.
        n = checkConcessionEnd(txtSNo->text(), txtENo->text());
        if (!n.message.isEmpty() && !txtENo->text().trimmed().isEmpty()) txtENo->clear();
        if (n.message.isEmpty()) cmdCPrint->setEnabled(true);
        next = cmdCPrint;
    }
    // An empty message means the check passed. The focus then moves to the next widget; otherwise
    // it returns to the box whose entry was refused.
    ui::showNotice(n);
    (n.message.isEmpty() ? next : static_cast<QWidget *>(b))->setFocus();
    return true;
}

// The bill of the range as the boxes hold it, then the frame closed towards Exit.
void ConcessionPrintControls::rangePrint()
{
    // The callback is called without a test because the constructor connects this slot only when
    // one was supplied. Calling an empty std::function would throw.
    m_range.print(static_cast<qint64>(numericValue(txtSNo->text())), static_cast<qint64>(numericValue(txtENo->text())),
                  txtPCode->text().trimmed());
    cmdCPrint->setEnabled(false);
    closeFrame(fraPrint, cmdExit);
}

bool ConcessionPrintControls::systemKey(int key)
{
    if (key == Qt::Key_Escape) {
        cmdPODCancel->setFocus();
        return true;
    }
    // With a blank system name Enter falls through to the false return, so the POD button stays
    // disabled.
    if (ui::isEnter(key) && !cboSystem->currentText().trimmed().isEmpty()) {
        cmdPodPrint->setEnabled(true);
        cmdPodPrint->setFocus();
        return true;
    }
    return false;
}

// ---- The prints of a stored booking ------------------------------------------------------------

SaveValues ConcessionPrintControls::saveValuesOf(const ConcessionResult &r, qint64 runFirst, qint64 runLast,
                                                 const QString &sortingCode)
{
    // Copies only what the prints read from an already stored booking; nothing is looked up or
    // calculated again.
    SaveValues v;
    v.mdtBookingDate = r.bookingDate;
    v.mstrBookingTime = r.row.BookingTime.left(8);  // "HH:MM:SS"
    v.mlngCustomerId = r.customerId;
    // Any status other than 1 counts as no POD party.
    v.mblnPodParty = r.podParty == 1;
    v.mdblIgstAmount = r.gst.split.IGST_AMT;
    v.mdblCgstAmount = r.gst.split.CGST_AMT;
    v.mdblSgstAmount = r.gst.split.SGST_AMT;
    v.mintIgstStatus = r.gst.split.IGST_STATUS;
    v.mintBookingGtaStatus = r.gst.gtaStatus;
    // SaveValues holds the run as doubles, which represent whole numbers exactly up to 2 to the
    // power of 53.
    v.mdblConcessionFirstNo = static_cast<double>(runFirst);
    v.mdblConcessionLastNo = static_cast<double>(runLast);
    v.sortingCode = sortingCode;
    // The save's sorting code: its sector as the save looked it up (a failed look-up prints none).
    if (!r.sortingCode.isEmpty() && sortingCode.trimmed() == r.sortingCode) v.sector = r.sector;
    v.workBranch = r.workBranch;
    return v;
}

PrintPlan concessionPrintPlan(PodVariant pod, bool noteOnly)
{
    return [pod, noteOnly](const StoredForPrint &stored) -> QList<PlannedPrint> {
        // A copy, not a reference: the planned print below captures it and can therefore run after
        // the StoredForPrint has gone. std::get throws if the booking is not a ConcessionResult,
        // so this plan fits concession bookings only.
        const ConcessionResult r = std::get<ConcessionResult>(stored.stored);
        // The list holds one planned print that covers all the documents, because printStored()
        // runs them together. olderConcessionPrintPlan() makes one entry for each document
        // instead.
        return {[r, pod, noteOnly] {
            const SaveValues values = ConcessionPrintControls::saveValuesOf(r, r.run.first, r.run.last, r.sortingCode);
            PrintChoice choice = printChoiceFromSession(r.row.TransactionMode, r.row.BOOKING_TYPE, r.runBillDue);
            choice.noteOnly = noteOnly;
            ConcessionPrintControls::printStored(r, values, choice, pod);
            return true;  // each document told its own outcome
        }};
    };
}

PrintPlan olderConcessionPrintPlan()
{
    return [](const StoredForPrint &stored) {
        // A reference is enough here, since the entries below capture their own copies of the
        // values they need and none of them keeps r.
        const ConcessionResult &r = std::get<ConcessionResult>(stored.stored);
        const QList<OlderPrint> prints =
            olderConcessionPrints(r.row.TransactionMode, r.row.BOOKING_TYPE, session().gblnOrvPrint, r.runBillDue);
        NotePrintData d = stored.note();
        // Must be set before the loop, because the receipt and note entries copy d as they are
        // built.
        d.bookingType = r.row.BOOKING_TYPE;  // the note's "Orvane" line
        const qint64 n = r.row.ConsignmentNo;
        QList<PlannedPrint> planned;
        // The entries are added in the order olderConcessionPrints() gives, so that list decides
        // the sequence of the documents.
        for (OlderPrint p : prints) {
            switch (p) {
            case OlderPrint::CashReceipt:
                planned << [d] {
                    return printNote(cashReceiptLayoutWith(d, kOlderConcessionReceipt), kCashPrinter, QString(),
                                     QStringLiteral("Cash Receipt ") + d.consignNo);
                };
                break;
            case OlderPrint::CreditNote:
                planned << [d] {
                    return printNote(noteLayout(noteForm(NoteVariant::OlderZvnn), d), kCreditNotePrinter, QStringLiteral("ZVNN"),
                                     QStringLiteral("Consignment Note ") + d.consignNo);
                };
                break;
            case OlderPrint::ConcessionBill:
                // The bill's values are copied out under names of their own, as r refers into the
                // StoredForPrint passed to this plan. The time is cut to its first eight
                // characters, as in saveValuesOf().
                planned << [run = r.run, party = r.row.PartyCode, time = r.row.BookingTime.left(8), branch = d.workBranch] {
                    return printRangeBill(gcnMain(), run.first, run.last, party, time, branch);
                };
                break;
            case OlderPrint::OrvNote:
                planned << [n] { return printOrvNote(gcnMain(), n, PremiumForm::OlderConcession); };
                break;
            case OlderPrint::OrvLabel:
                planned << [n] { return printOrvLabel(gcnMain(), n, PremiumForm::OlderConcession); };
                break;
            }
        }
        return planned;
    };
}

QList<BookingPrintOutcome> ConcessionPrintControls::printStored(const ConcessionResult &r, const SaveValues &values,
                                                                const PrintChoice &choice, PodVariant pod)
{
    const qint64 n = r.row.ConsignmentNo;
    if (values.sector && !r.sectorFailure.isEmpty())  // the prints go on without the sector
        ui::showMessage(QStringLiteral("The database did not answer: ") + r.sectorFailure, kCounterBooking, ui::Icon::Critical);
    QList<BookingPrintOutcome> out;
    try {
        out = printAfterSave(gcnMain(), n, values, choice, pod);
    } catch (const db::DbError &err) {
        // The booking is already stored at this point, so the error is reported as a failure of
        // the prints. The caller gets an empty list and no exception from the database.
        tellAfterCommitFailure(n, QStringLiteral("the prints failed: ") + err.message());
        return {};
    }
    // Notices are shown after printAfterSave() has returned, so this loop never holds up a
    // document that is still to print.
    for (const BookingPrintOutcome &o : out) ui::showNotice(o.notice);
    return out;
}

}  // namespace booking
