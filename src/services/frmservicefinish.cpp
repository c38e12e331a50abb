/*
 * Finishes a consignment that is already booked: the clerk enters the booking number, it is looked
 * up, the variant's extra values are gathered, and Print produces and records the papers. One
 * window serves three variants, and a FinishVariant decides the captions and which optional fields
 * exist; the pointers of absent fields stay null. Control runs through the key handlers, where
 * Enter checks a field and then moves on or enables Print. onConNo puts the found number in
 * m_current, and the print methods work from that, not from the text box. For each kind,
 * cmdPrint_Click hands callbacks that do the printing to a finish function.
 */
#include "services/frmservicefinish.h"

#include "services/core/seasoncore.h"

#include "booking/prints/podroad.h"
#include "booking/prints/notedata.h"
#include "booking/prints/premiumprints.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "devices/scaleweight.h"
#include "print/printjob.h"
#include "print/rtfreport.h"
#include "session/session.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace services {

namespace {

// Shared by the season box labels, which resolve it through printerFor first, and the COD label,
// which passes it to printNote as it is.
const QString kLabelPrinter = QStringLiteral("Bar Code Printer TT033-50");

// Key filter for the booking number. The result is the character to enter, and 0 drops the key;
// entryChar may hand back a different character from the one typed, so its result is used and not
// the input.
int entryRule(int c)
{
    if (c < 32) return c;  // Enter, Esc, Backspace
    const std::optional<QChar> kept = entryChar(QChar(char16_t(c)));
    return kept ? kept->unicode() : 0;
}

// Prefers the host name held in the session and asks the database connection only when that is
// empty. The fallback can throw DbError, so callers wrap the call.
QString machine()
{
    const QString host = session().gstrHostName;
    return host.isEmpty() ? db::clientHostName(gcnMain()) : host;
}

// Collects the print settings of the session for the season papers. Empty font names and a laser
// font size of 0 or less are skipped, so the defaults of SeasonPrintStyle hold; margin, region and
// document weight are copied whatever their value.
SeasonPrintStyle seasonStyle()
{
    const Session &s = session();
    SeasonPrintStyle style;
    if (!s.gstrFontNormal.isEmpty()) style.font = s.gstrFontNormal;
    if (!s.gstrFontWide.isEmpty()) style.wideFont = s.gstrFontWide;
    style.margin = s.gstrLeftMargin;
    style.regionCode = s.gstrRegionCode;
    // The match is exact and case-sensitive: "Laser" or an empty setting gives a non-laser style.
    style.laser = s.gstrReportPrinterType == QLatin1String("LASER");
    if (s.gintLaserFontSize > 0) style.laserFontSize = s.gintLaserFontSize;
    style.docWeight = s.gdblDocWeight;
    return style;
}

}  // namespace

// The longest entry path: booking number, typed second number, flyer, then weight. Boxes and
// preview are left at their defaults.
FinishVariant FinishVariant::premium()
{
    FinishVariant v;
    v.objectName = QStringLiteral("frmOrvPremiumPrint");
    v.caption = QStringLiteral("Orvane Consignment Print");
    v.heading = QStringLiteral("Orvane Consignment print");
    v.kind = FinishKind::Premium;
    v.notFound = QStringLiteral("Enter Correct Orvane ConsignmentNo");
    // The names here become the object names of the fields and also serve as focus targets in
    // notices, so the two uses must stay the same string.
    v.secondName = QStringLiteral("txtOrvConNo");
    v.secondCaption = QStringLiteral("Orvane Con No.");
    v.secondTyped = true;
    v.lastName = QStringLiteral("txtBookedConNo");
    v.lastCaption = QStringLiteral("Last Booked Con. No.");
    v.lastSecondName = QStringLiteral("txtLastOrvConNo");
    v.lastSecondCaption = QStringLiteral("LastOrv Prem. Con No.");
    v.flyer = true;
    v.scale = true;
    return v;
}

// Has a box count in place of flyer and weight. The second number can be typed, but onConNo first
// proposes the booking number itself.
FinishVariant FinishVariant::season()
{
    FinishVariant v;
    v.objectName = QStringLiteral("frmSeasonBookingPrint");
    v.caption = QStringLiteral("Season Booking Consignment Print.");
    v.heading = QStringLiteral("Season Booking Consignment print");
    v.kind = FinishKind::Season;
    v.notFound = QStringLiteral("Enter Correct Season Booking ConsignmentNo");
    v.secondName = QStringLiteral("txtOrvConNo");
    v.secondCaption = QStringLiteral("Season Con No.");
    v.secondTyped = true;
    v.lastName = QStringLiteral("txtBookedConNo");
    v.lastCaption = QStringLiteral("Last Booked Con. No.");
    v.lastSecondName = QStringLiteral("txtLastOrvConNo");
    v.lastSecondCaption = QStringLiteral("Last Season Con No.");
    v.boxes = true;
    return v;
}

// secondTyped is not set, so the receipt number is a read-only field that printCod fills; the only
// entry is the booking number.
FinishVariant FinishVariant::cod()
{
    FinishVariant v;
    v.objectName = QStringLiteral("frmCODPrint");
    v.caption = QStringLiteral("COD Consignment Receipt Print");
    v.heading = QStringLiteral("COD Consignment Receipt print");
    v.kind = FinishKind::Cod;
    v.notFound = QStringLiteral("Enter Correct COD ConsignmentNo");
    v.secondName = QStringLiteral("txtReceiptNo");
    v.secondCaption = QStringLiteral("COD Receipt No.");
    v.lastName = QStringLiteral("txtLastConNo");
    v.lastCaption = QStringLiteral("Last Booked Con. No.");
    v.lastSecondName = QStringLiteral("txtLastReceiptNo");
    v.lastSecondCaption = QStringLiteral("Last COD Receipt No.");
    v.preview = true;
    return v;
}

// Builds the fields the variant asks for, then the buttons, the scale and the tab order. The
// handlers outlive the variant argument, so they read the copy in m_variant.
ServiceFinishWindow::ServiceFinishWindow(const FinishVariant &variant, QWidget *parent)
    : TableEditor(variant.objectName, variant.caption, parent), m_variant(variant)
{
    // printCod calls this factory for each receipt. As a replaceable member it lets a caller
    // supply another way of making the report after construction.
    rtfReport = [] { return std::make_unique<print::RtfReport>(); };
    auto *v = new QVBoxLayout(this);
    v->addWidget(heading(variant.heading));
    auto *grid = new QGridLayout;
    int row = 0;
    // The row advances only when a field is really placed, so a variant without boxes or flyer
    // shows no gap in the grid.
    auto place = [&](const QString &caption, QWidget *w) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(w, row++, 1);
    };
    txtConNo = textField(QStringLiteral("txtConNo"), 20, entryRule, [this](QKeyEvent *k) { return onConNo(k); });
    place(QStringLiteral("Booked Consignment No."), txtConNo);
    if (variant.boxes) {
        txtBoxes = textField(QStringLiteral("txtBoxes"), 6, editor::FieldKind::Plain);
        place(QStringLiteral("No. of Boxes"), txtBoxes);
    }
    // A typed number takes digits and the slash, and codes below 32 pass so that Enter, Escape and
    // Backspace work. For example '7' (55) is kept while 'A' (65) gives 0 and is dropped.
    if (variant.secondTyped) {
        txtSecond = textField(variant.secondName, 14,
                              [](int c) { return c < 32 || c == '/' || (c >= '0' && c <= '9') ? c : 0; },
                              [this](QKeyEvent *k) { return onSecond(k); });
    } else {
        txtSecond = textField(variant.secondName, 20, editor::FieldKind::ReadOnly);
    }
    place(variant.secondCaption, txtSecond);
    if (variant.flyer) {
        // Letters are raised as they are typed, so 'a' (97) enters as 'A' (65); control codes have
        // no upper case and pass unchanged.
        txtFlyerNo = textField(QStringLiteral("txtFlyerNo"), 20, [](int c) { return int(QChar(char16_t(c)).toUpper().unicode()); },
                               [this](QKeyEvent *k) { return onFlyer(k); });
        place(QStringLiteral("Flyer No."), txtFlyerNo);
    }
    if (variant.scale) {
        // The weight comes from the scale alone.
        txtWeight = textField(QStringLiteral("txtWeight"), 10, [](int c) { return c < 32 ? c : 0; },
                              [this](QKeyEvent *k) { return onWeight(k); });
        place(QStringLiteral("Weight"), txtWeight);
    }
    txtLast = textField(variant.lastName, 20, editor::FieldKind::ReadOnly);
    place(variant.lastCaption, txtLast);
    txtLastSecond = textField(variant.lastSecondName, 20, editor::FieldKind::ReadOnly);
    place(variant.lastSecondCaption, txtLastSecond);
    if (variant.preview) {
        chkPreview = new QCheckBox(QStringLiteral("&Receipt Preview"), this);
        chkPreview->setObjectName(QStringLiteral("chkPreview"));
        // Returning true marks Enter and Escape as used. Other keys return false and are left to
        // the check box.
        onKeys(chkPreview, [this](QKeyEvent *k) {
            if (ui::isEnter(k)) focusControl(QStringLiteral("cmdPrint"));
            else if (k->key() == Qt::Key_Escape) focusControl(QStringLiteral("cmdExit"));
            else return false;
            return true;
        });
        grid->addWidget(chkPreview, row++, 1);
    }
    v->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(command(QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); }));
    buttons->addWidget(command(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), [this] { cmdPrint_Click(); }));
    buttons->addWidget(command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); }));
    v->addLayout(buttons);
    // Print stays off until the last check of the variant's entry path enables it; the print
    // methods rely on that order and test few of the values themselves.
    setEnabled({QStringLiteral("cmdPrint")}, false);

    // m_scale exists only when both the variant and the session ask for a scale. Elsewhere a null
    // m_scale means there is none, so each use tests it.
    if (variant.scale && session().gblnScaleWeight) {
        m_scale = new devices::ScaleWeight(txtWeight, {}, this);
        m_scale->setReadingRule(devices::kScaleWaitMs, devices::ScaleRule::SevenAfterReturn);
        switch (m_scale->setUpFromSession()) {
        case devices::ScaleWeight::SetUp::Open:
        case devices::ScaleWeight::SetUp::BadSettings:  // the port stays closed: weight 0
            break;
        case devices::ScaleWeight::SetUp::NoPort:
            ui::showMessage(devices::comPortMessage(m_scale->port()), QStringLiteral(" Com-Port Error "), ui::Icon::Warning);
            // A constructor cannot call off its own window, so the refusal is only recorded here
            // and the rest of the window is still built.
            m_loadRefused = true;
            break;
        }
    }
    // Without a scale the box shows a zero weight on focus. Only an empty box is filled, so a
    // value already there is kept.
    if (txtWeight && !m_scale) {
        keys(txtWeight)->onFocus([this] {
            if (txtWeight->text().trimmed().isEmpty()) txtWeight->setText(QStringLiteral("0.000"));
        });
    }
    // Tab: the premium and season screens run the buttons, the number, the second number
    // and the last-printed pair, then the flyer and weight (premium) or the boxes (season);
    // the receipt screen runs New, its four boxes, Print, Exit and the preview box.
    QList<QWidget *> tabs;
    // The buttons are not kept as members, so they are found by the object names given to
    // command() above.
    QWidget *cmdNew = findChild<QWidget *>(QStringLiteral("cmdNew"));
    QWidget *cmdPrint = findChild<QWidget *>(QStringLiteral("cmdPrint"));
    QWidget *cmdExit = findChild<QWidget *>(QStringLiteral("cmdExit"));
    if (variant.preview) tabs = {cmdNew, txtConNo, txtSecond, txtLast, txtLastSecond, cmdPrint, cmdExit, chkPreview};
    else tabs = {cmdNew, cmdPrint, cmdExit, txtConNo, txtSecond, txtLast, txtLastSecond, txtFlyerNo, txtWeight, txtBoxes};
    // Fields the variant lacks are null in the list and must go before the pairs are linked.
    // Premium drops the boxes and keeps nine of ten widgets; season drops flyer and weight and
    // keeps eight.
    tabs.removeAll(nullptr);
    // Links each widget to the one before it, hence the start at 1: nine widgets make eight links.
    for (qsizetype i = 1; i < tabs.size(); ++i) setTabOrder(tabs.at(i - 1), tabs.at(i));
    focusControl(QStringLiteral("cmdNew"));
}

ServiceFinishWindow::~ServiceFinishWindow() = default;

// The scale is taken up when the window becomes active and let go when it loses activation.
// activate() sits last in the condition, so it runs only for an activation event, and a false
// result brings the port message. The base class gets the event in every case.
bool ServiceFinishWindow::event(QEvent *e)
{
    if (m_scale && e->type() == QEvent::WindowActivate && !m_scale->activate())
        ui::showMessage(devices::comPortMessage(m_scale->port()), QStringLiteral(" Com-Port Error "), ui::Icon::Warning);
    else if (m_scale && e->type() == QEvent::WindowDeactivate)
        m_scale->deactivate();
    return TableEditor::event(e);
}

// The scale is closed before the base class handles the close.
void ServiceFinishWindow::closeEvent(QCloseEvent *e)
{
    if (m_scale) m_scale->close();
    TableEditor::closeEvent(e);
}

// Starts a new round. The loop tests for null because flyer and weight exist only in some
// variants, and New is switched off until an escape or a print turns it on again.
void ServiceFinishWindow::cmdNew_Click()
{
    for (QLineEdit *e : {txtConNo, txtSecond, txtFlyerNo, txtWeight})
        if (e) e->clear();
    // The premium and season screens keep the last second number (and the boxes); the COD
    // screen clears both.
    if (m_variant.kind == FinishKind::Cod) txtLastSecond->clear();
    txtLast->clear();
    setEnabled({QStringLiteral("cmdNew")}, false);
    focusControl(txtConNo);
}

// Gives up the current entry. The state lists the controls to enable, those to disable, and the
// one to focus; the typed texts are not cleared here.
void ServiceFinishWindow::escape()
{
    applyState({{QStringLiteral("cmdNew")}, {QStringLiteral("cmdPrint")}, QStringLiteral("cmdExit")});
}

// First gate of every variant. Returning true means the key was used. Empty, unreadable and
// unknown numbers each end here with the focus back on the field, while a database failure is
// shown and leaves the typed text for another try.
bool ServiceFinishWindow::onConNo(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        escape();
        return true;
    }
    if (!ui::isEnter(k)) return false;
    if (txtConNo->text().trimmed().isEmpty()) {
        showNotice({QStringLiteral("Enter Consignment No"), {}, ui::Icon::Information, QStringLiteral("txtConNo")});
        return true;
    }
    // Text that yields no number is cleared without a message, unlike a well-formed number that
    // has no booking.
    const std::optional<qint64> number = entryNumber(txtConNo->text());
    if (!number) {
        txtConNo->clear();
        focusControl(txtConNo);
        return true;
    }
    try {
        if (!bookingFound(gcnMain(), m_variant.kind, *number)) {
            txtConNo->clear();
            showNotice({m_variant.notFound, {}, ui::Icon::Information, QStringLiteral("txtConNo")});
            return true;
        }
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), session().gstrCompanyName);
        return true;
    }
    // Set only once the booking is found, so the print methods never receive a number straight
    // from the keyboard.
    m_current = *number;
    txtSecond->clear();
    if (m_variant.kind == FinishKind::Season) {
        // The boxes and the proposed season number (the booking's own), checked at once.
        try {
            // A failed read is reported but does not stop the entry: the box count stays as it was
            // and the season number is still proposed.
            txtBoxes->setText(seasonBoxes(gcnMain(), m_current));
        } catch (const db::DbError &e) {
            ui::showFailure(e.message(), session().gstrCompanyName);
        }
        // No key is pressed for the proposed number, so the check is called directly. Booking 5012
        // proposes 5012: if that is free, Print is enabled at once; if it is taken, the box is
        // cleared for another number.
        txtSecond->setText(QString::number(m_current));
        checkSecond();
    } else if (m_variant.secondTyped) {
        focusControl(txtSecond);
    } else {
        // The receipt variant has nothing more to enter, so Print opens straight away.
        applyState({{QStringLiteral("cmdPrint")}, {}, QStringLiteral("cmdPrint")});
    }
    return true;
}

bool ServiceFinishWindow::onSecond(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        escape();
        return true;
    }
    if (!ui::isEnter(k)) return false;
    checkSecond();
    return true;
}

// Reached by Enter in the field or directly from onConNo for a season booking. A number of 0
// counts as missing, so typing "0" brings the same notice as an empty box. After a database
// failure the number stays and Print is not enabled.
void ServiceFinishWindow::checkSecond()
{
    const qint64 second = editor::leadingWhole(txtSecond->text());
    if (txtSecond->text().trimmed().isEmpty() || second == 0) {
        showNotice({QStringLiteral("Enter Orvane  ConsignmentNo"), {}, ui::Icon::Information, m_variant.secondName});
        return;
    }
    try {
        // Only the check of the window's own kind is asked. The receipt variant never gets here,
        // because its read-only field has no key handler.
        const bool inUse = m_variant.kind == FinishKind::Season ? seasonNumberInUse(gcnMain(), second)
                                                                : premiumNumberInUse(gcnMain(), second);
        if (inUse) {
            txtSecond->clear();
            showNotice({QStringLiteral("This Consignment No. Already Exist"), {}, ui::Icon::Information, m_variant.secondName});
            return;
        }
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), session().gstrCompanyName);
        return;
    }
    // For a season booking this is the last check, so Print opens; a premium one still needs flyer
    // and weight.
    if (m_variant.kind == FinishKind::Season) applyState({{QStringLiteral("cmdPrint")}, {}, QStringLiteral("cmdPrint")});
    else focusControl(txtFlyerNo);
}

// Only emptiness is tested. Escape here moves to Exit without changing which buttons are enabled,
// unlike escape().
bool ServiceFinishWindow::onFlyer(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        focusControl(QStringLiteral("cmdExit"));
        return true;
    }
    if (!ui::isEnter(k)) return false;
    if (txtFlyerNo->text().trimmed().isEmpty()) {
        showNotice({QStringLiteral("Enter Flyer Number"), {}, ui::Icon::Information, QStringLiteral("txtFlyerNo")});
        return true;
    }
    focusControl(txtWeight);
    return true;
}

// Last step of the premium entry. Up returns to the booking number for a correction, and Escape is
// not handled here.
bool ServiceFinishWindow::onWeight(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        focusControl(txtConNo);
        return true;
    }
    if (!ui::isEnter(k)) return false;
    // Any weight other than zero opens Print, so 0.350 does and 0.000 does not. With a scale,
    // Enter on zero asks for another reading instead.
    if (editor::leadingNumber(txtWeight->text()) != 0) {
        applyState({{QStringLiteral("cmdPrint")}, {}, QStringLiteral("cmdPrint")});
    } else if (m_scale) {
        m_scale->reader()->request();  // a new reading; the focus stays
    }
    return true;
}

void ServiceFinishWindow::cmdPrint_Click()
{
    switch (m_variant.kind) {
    case FinishKind::Premium: printPremium(); break;
    case FinishKind::Season: printSeason(); break;
    case FinishKind::Cod: printCod(); break;
    }
}

// Gathers the entry and supplies the note and label printing as callbacks; finishPremium decides
// whether and when they run. The outcome's flags are then applied one by one, since a note can be
// printed without the booking being stored.
void ServiceFinishWindow::printPremium()
{
    // QSqlDatabase is a handle, so the copies captured by the callbacks share this same
    // connection.
    QSqlDatabase main = gcnMain();
    PremiumEntry entry{m_current, editor::leadingWhole(txtSecond->text()), txtFlyerNo->text().trimmed(),
                       editor::leadingNumber(txtWeight->text())};
    PremiumContext context;
    context.user = session().gstrLoginUser;
    try {
        // A failure here is passed over: the machine name stays at its default and printing goes
        // on, whereas printCod stops for the same failure.
        context.machine = machine();
    } catch (const db::DbError &) {
    }
    // Reads the booking again at print time and reports one of three results. Database errors are
    // shown and turned into Failed, so they do not escape into finishPremium.
    context.note = [main](const PremiumEntry &e) {
        try {
            const std::optional<booking::PremiumBooking> b = booking::readPremiumBooking(main, e.consignmentNo);
            if (!b) return NotePrint::NoBooking;
            // The time comes from the database server and not the workstation clock, with
            // milliseconds, as in 14:05:09.250.
            const booking::PremiumFinishValues values{e.flyer, e.weight,
                                                      db::serverNow(main).time().toString(QStringLiteral("HH:mm:ss.zzz"))};
            return booking::printNote(booking::premiumNoteLayout(*b, values), booking::kNotePrinter, QStringLiteral("ZVN2"),
                                      QStringLiteral("Orvane Note ") + QString::number(e.consignmentNo))
                       ? NotePrint::Printed
                       : NotePrint::Failed;
        } catch (const db::DbError &err) {
            ui::showFailure(err.message(), session().gstrCompanyName);
            return NotePrint::Failed;
        }
    };
    // Returns nothing, so finishPremium cannot tell a failed label from a printed one, and a
    // missing booking is skipped silently.
    context.label = [main](qint64 consignmentNo, qint64 premiumNo) {
        try {
            const std::optional<booking::PremiumBooking> b = booking::readPremiumBooking(main, consignmentNo);
            if (b)
                booking::printNote(booking::premiumLabelLayout(*b, premiumNo, true), booking::kPremiumLabelPrinter,
                                   QStringLiteral("ZVNL"), QStringLiteral("Orvane Label ") + QString::number(consignmentNo));
        } catch (const db::DbError &err) {
            ui::showFailure(err.message(), session().gstrCompanyName);
        }
    };
    const PremiumOutcome out = finishPremium(main, entry, context);
    // a note not found leaves no number of an earlier note on view as if it were this one's
    if (out.notFound) txtLast->clear();
    // The last-printed pair must be filled before the stored branch below, which clears txtSecond.
    if (out.noted) {
        txtLast->setText(QString::number(entry.consignmentNo));
        txtLastSecond->setText(txtSecond->text().trimmed());
    }
    // Resetting m_current stops a later print from using the finished number. Flyer and weight
    // stay visible until New clears them.
    if (out.stored) {
        m_current = 0;
        txtConNo->clear();
        txtSecond->clear();
    }
    if (!out.notice.isEmpty()) showNotice(out.notice);
    // The decision hangs on the exact message text, so rewording it in finishPremium would break
    // this return. Leaving early keeps Print enabled, and the clerk can add the flyer and print
    // again.
    if (out.notice.message == QLatin1String("Enter Flyer No")) return;  // nothing else on an empty flyer
    if (out.notice.message.isEmpty() && !out.notice.focus.isEmpty()) focusControl(out.notice.focus);
    applyState({{QStringLiteral("cmdNew")}, {QStringLiteral("cmdPrint")}, QStringLiteral("cmdNew")});
}

// The callbacks do the screen updates and messages themselves, so the result of finishSeason is
// not needed here. Their bool tells it whether each print went through.
void ServiceFinishWindow::printSeason()
{
    QSqlDatabase main = gcnMain();
    SeasonContext context;
    // The context starts from the session and then gets the season number. The last-printed pair
    // changes only after a real print; any other outcome returns false.
    context.pod = [this](qint64 number, qint64 seasonNo) {
        booking::PodContext ctx = booking::PodContext::fromSession(booking::PodVariant::Season);
        ctx.seasonNumber = seasonNo;
        const booking::PodOutcome o = booking::printPod(ctx, number, booking::PodVariant::Season);
        if (!o.notice.isEmpty()) showNotice(o.notice);
        if (o.kind != booking::PodOutcome::Kind::Printed) return false;
        txtLast->setText(QString::number(number));
        txtLastSecond->setText(txtSecond->text().trimmed());
        return true;
    };
    context.boxLabels = [main](qint64 number, qint64 seasonNo) {
        try {
            const std::optional<SeasonBooking> b = readSeasonBooking(main, number);
            // A booking that can no longer be read counts as success: no labels are printed and no
            // failure is reported.
            if (!b) return true;
            const SeasonPrintStyle style = seasonStyle();
            const QString printer = print::printerFor(kLabelPrinter);
            // Both labels are laid out before the first is printed. The consignee label carries
            // the season number and the sender label does not. If the first fails, the second is
            // not tried.
            for (const auto &[doc, name] : {std::pair{seasonConsigneeLabel(*b, seasonNo, style), QStringLiteral("Season Label To ")},
                                            std::pair{seasonSenderLabel(*b, style), QStringLiteral("Season Label From ")}}) {
                if (!print::printLines(doc, {.printerName = printer, .paperForm = QStringLiteral("ZVNL2"), .orientation = 2,
                                             .documentName = name + QString::number(number),
                                             .failureText = booking::kNotePrinterErrorText,
                                             .failureTitle = booking::kNotePrinterErrorTitle}))
                    return false;
            }
            return true;
        } catch (const db::DbError &e) {
            ui::showFailure(e.message(), session().gstrCompanyName);
            return false;
        }
    };
    finishSeason(m_current, editor::leadingWhole(txtSecond->text()), boxCount(txtBoxes->text()), context);
    // The empty second list leaves Print as it was, and m_current is kept too, so another press of
    // Print acts on the same booking.
    applyState({{QStringLiteral("cmdNew")}, {}, QStringLiteral("cmdNew")});
}

// Reads, prints, then stores, so the number is written only for a note that printed. Every failure
// returns before the reset at the end, which keeps m_current for another try.
void ServiceFinishWindow::PrintSeasonNote()
{
    QSqlDatabase main = gcnMain();
    try {
        const std::optional<SeasonBooking> b = readSeasonBooking(main, m_current);
        if (!b) {
            txtLast->clear();
            showNotice({QStringLiteral("Enter Correct Orvane Consignment No."), {}, ui::Icon::Information, m_variant.lastName});
            return;
        }
        if (!booking::printNote(seasonNote(*b, seasonStyle()), booking::kNotePrinter, QStringLiteral("ZVN2"),
                                QStringLiteral("Season Note ") + QString::number(m_current))) {
            focusControl(QStringLiteral("cmdExit"));  // the printer message has been shown
            return;
        }
        txtLast->setText(QString::number(m_current));
        txtLastSecond->setText(txtSecond->text().trimmed());
        // Comes after the last-printed pair is filled: if storing fails, the pair still shows the
        // note that left the printer.
        storeSeasonNoteNumber(main, m_current, editor::leadingWhole(txtSecond->text()));
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), session().gstrCompanyName);
        focusControl(QStringLiteral("cmdExit"));
        return;
    }
    m_current = 0;
    txtConNo->clear();
    txtSecond->clear();
    setEnabled({QStringLiteral("cmdPrint")}, false);
    focusControl(txtConNo);
}

// Follows the same order as PrintSeasonNote, printing before storing, but a missing booking ends
// it without a message and m_current and the entry fields are kept afterwards.
void ServiceFinishWindow::PrintSeasonCreditNote()
{
    QSqlDatabase main = gcnMain();
    print::selectPrinterIfInstalled(booking::kCreditNotePrinter);  // else the current printer stays
    try {
        const std::optional<SeasonBooking> b = readSeasonBooking(main, m_current);
        if (!b) return;
        if (!booking::printNote(seasonCreditNote(*b, seasonStyle()), booking::kCreditNotePrinter, QStringLiteral("ZVNN"),
                                QStringLiteral("Season Credit Note ") + QString::number(m_current))) {
            focusControl(QStringLiteral("cmdExit"));  // told by the printer message; nothing written
            return;
        }
        txtLast->setText(QString::number(m_current));
        txtLastSecond->setText(txtSecond->text().trimmed());
        // Reached only after a successful print; the region code of the session is stored along
        // with the number.
        storeSeasonNumber(main, m_current, editor::leadingWhole(txtSecond->text()), session().gstrRegionCode);
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), session().gstrCompanyName);
        focusControl(QStringLiteral("cmdExit"));
    }
}

// Prints the receipt and label through callbacks that finishCod runs. User, machine and server
// time are fetched first, so a database failure there ends the job before finishCod is called.
void ServiceFinishWindow::printCod()
{
    QSqlDatabase main = gcnMain();
    const Session &s = session();
    CodContext context;
    context.user = s.gstrLoginUser;
    context.regionCode = s.gstrRegionCode;
    try {
        context.machine = machine();
        context.serverDateTime = db::serverNow(main).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), session().gstrCompanyName);
        return;
    }
    const bool preview = chkPreview->isChecked();
    // The receipt callback writes this local by reference, which holds only because finishCod runs
    // the callback before this method returns.
    bool refused = false;  // the report control refused a setting: the screen closes
    context.receipt = [this, preview, &refused](const QList<RtfSectionFill> &sections) {
        const Session &s = session();
        std::unique_ptr<print::RtfReport> report = rtfReport();
        try {
            report->setup(QDir(s.gstrReportPath).filePath(QStringLiteral("COD_Receipt.rtf")),
                          QDir(s.gstrPrtPath).filePath(QStringLiteral("COD_Receipt.prt")), 90);
            for (const RtfSectionFill &f : sections) report->addSection(f.name, f.values);
            report->setPrinterName(s.gstrManifestPrinter);
            // A preview returns true without printing, so finishCod sees the same result as for a
            // printed receipt.
            if (preview) {
                report->preview();
                return true;
            }
            return report->print(1);
        } catch (const print::RtfError &e) {
            ui::showMessage(e.message() + QStringLiteral(",dataextraction"), {}, ui::Icon::None);
            // The window is not closed inside the callback, while finishCod is still running; the
            // flag puts that off until it has returned.
            refused = true;
            return false;
        }
    };
    // Works from the booking finishCod passes in, so it reads nothing from the database. The print
    // result is dropped, and a failed label does not change the outcome.
    context.label = [](const CodBooking &b) {
        const Session &s = session();
        booking::printNote(codLabelLayout(b, {s.gstrLeftMargin, s.gstrRegionCode, s.gstrCompanyCity}), kLabelPrinter,
                           QStringLiteral("ZVNL"), QStringLiteral("COD Label ") + QString::number(b.consignmentNo));
    };
    const CodOutcome out = finishCod(main, m_current, context);
    // A refused report closes the window at once, and the rest of the outcome is not shown.
    if (refused) {
        close();
        return;
    }
    // An outcome can carry a receipt number even when none was issued in this run. txtSecond is
    // cleared again further down, so txtLastSecond is where the number stays readable.
    if (!out.receiptNo.isEmpty()) {
        if (!out.issued) txtSecond->setText(out.receiptNo);
        txtLast->setText(QString::number(m_current));
        txtLastSecond->setText(out.receiptNo);
    }
    if (!out.notice.message.isEmpty()) {
        txtConNo->clear();
        showNotice(out.notice);
    }
    // An unprinted job keeps its number in m_current, but Print is disabled below, so the booking
    // number has to be entered again.
    if (out.printed) m_current = 0;
    txtConNo->clear();
    txtSecond->clear();
    setEnabled({QStringLiteral("cmdPrint")}, false);
    // The notice may name the control to go to; without one the focus returns to the booking
    // number for the next job.
    focusControl(out.notice.focus.isEmpty() ? QStringLiteral("txtConNo") : out.notice.focus);
}

}  // namespace services
