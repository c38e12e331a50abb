#include "booking/form/bookingform.h"

#include "booking/form/cashbulkblock.h"
#include "booking/form/codblock.h"
#include "booking/prints/mastercopies.h"
#include "booking/form/consigneeblock.h"
#include "booking/save/lookups.h"
#include "booking/form/manifestblock.h"
#include "booking/form/pickers.h"
#include "booking/form/pincodeblock.h"
#include "booking/form/senderblock.h"
#include "booking/form/typedsenderblock.h"
#include "booking/save/weightrules.h"
#include "common/datepicker.h"
#include "devices/scaleweight.h"
#include "booking/save/series.h"
#include "booking/save/seriesbymode.h"
#include "booking/form/volumetricblock.h"
#include "common/controls.h"
#include "common/fields.h"
#include "common/loadfailure.h"
#include "common/message.h"
#include "common/shellform.h"
#include "data/database.h"
#include "data/dberror.h"
#include "print/printjob.h"
#include "session/session.h"
#include "data/programclock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace booking {

void addBlockFields(BookingTraits &t)
{
    const BookingBlocks &b = t.blocks;
    const auto add = [&t](bool on, const BlockPlace &place, const fieldtable::Table &fields) {
        if (!on || fields.isEmpty()) return;
        for (const FieldDef &f : t.fields)
            if (f.name == fields.first().name) return;  // added by the member
        if (place.after.isEmpty()) t.fields += fields;
        else fieldtable::insertAfter(t.fields, place.after, fields);
    };
    add(b.cod, b.codAt, {CodBlock::field(b.codAt.row, b.codAt.column, b.codCaption)});
    add(b.cashBulk, b.cashBulkAt, {CashBulkBlock::hintField(b.cashBulkAt.row, b.cashBulkAt.column)});
    add(b.senderByMobile, b.senderAt, {SenderBlock::field(b.senderAt.row, b.senderAt.column)});
    add(b.volumetric, b.volumetricAt, VolumetricBlock::fields(b.volumetricAt.row, b.volumetricAt.column));
    fieldtable::Table manifest = ManifestBlock::fields(b.manifestAt.row, b.manifestAt.column);
    // A screen with close hints of its own by the city code (the older concession counter):
    // the block's hints by the destination take other names.
    if (std::any_of(t.fields.cbegin(), t.fields.cend(), [](const FieldDef &f) { return f.name == u"lblManifestKey"; }))
        for (FieldDef &f : manifest) {
            if (f.name == u"lblManifestKey") f.name = QStringLiteral("lblMFClose");
            else if (f.name == u"lblF3ManifestKey") f.name = QStringLiteral("lblMFCloseAll");
        }
    add(b.manifestDestination, b.manifestAt, manifest);
}

BookingForm::BookingForm(BookingTraits traits, QWidget *parent) : QWidget(parent, Qt::Window), m_traits(std::move(traits))
{
    addBlockFields(m_traits);
    setObjectName(m_traits.objectName);
    setWindowTitle(m_traits.windowTitle);
    if (m_traits.checks.empty()) m_traits.checks = withNumberChecks(baseSaveChecks(), m_traits.number);
    if (m_traits.columns.empty()) m_traits.columns = invoiceBaseColumnTable();
    build();

    connect(cmdNew, &QPushButton::clicked, this, &BookingForm::newEntry);
    connect(cmdSave, &QPushButton::clicked, this, &BookingForm::save);
    connect(cmdExit, &QPushButton::clicked, this, [this] {
        print::selectPrinterIfInstalled(kCreditNotePrinter);  // the note printer is current again after a receipt
        close();
    });
    if (QLabel *clock = label(QStringLiteral("lblTime"))) {
        tmrTime = new appclock::Timer(this, appclock::kScaleRole);
        tmrTime->setObjectName(QStringLiteral("tmrTime"));
        tmrTime->setInterval(m_traits.clockInterval);
        auto tick = [this, clock] {
            clock->setText(appclock::time().toString(QStringLiteral("HH:mm:ss")));
            if (m_scale) m_scale->tick();
        };
        connect(tmrTime, &appclock::Timer::timeout, this, tick);
        tmrTime->start();
        // A clock with a first text of its own ("-") shows it until the first tick.
        if (clock->text().isEmpty()) tick();
    }

    // The lists of the form and the proposed number; when the database could not be reached,
    // the operator may have them loaded again.
    const Session &s = session();
    m_workBranch = s.gstrWorkBranchCode;
    for (;;) {
        try {
            loadLists();
            break;
        } catch (const db::DbError &e) {
            if (!common::offerLoadAgain(e, s.gstrCompanyName)) break;
        }
    }
    if (QLabel *date = label(QStringLiteral("lbldate")))
        date->setText(appclock::today().toString(QStringLiteral("dd-MMM-yyyy")));
    EnableEntryFields(true);
    for (QWidget *w : findChildren<QListWidget *>()) w->hide();
    if (fraNonDocument) fraNonDocument->hide();
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(false);
    resize(1000, 680);
    common::SaveControlLayout(this);
    if (m_scale) setUpScale();  // the last step of the load
    if (!m_traits.storedNumberBars.isEmpty()) {
        m_bars = new QLabel(this);
        m_bars->setObjectName(m_traits.storedNumberBars);
        m_bars->setFixedHeight(60);
        layout()->addWidget(m_bars);
    }
}

// The scale port of the load: a settings text the port refuses is a load failure (the
// screen opens without the scale); a port that cannot be opened unloads the screen.
void BookingForm::setUpScale()
{
    switch (m_scale->setUpFromSession()) {
    case ScaleWeight::SetUp::Open:
        break;
    case ScaleWeight::SetUp::BadSettings:
        ui::showMessage(QStringLiteral("Scale port settings \"") + session().gstrScaleSettings +
                            QStringLiteral("\" are not valid    "),
                        session().gstrCompanyName, ui::Icon::Critical);
        break;
    case ScaleWeight::SetUp::NoPort:
        ui::showMessage(devices::comPortMessage(m_scale->port()), QStringLiteral(" Com-Port Error "), ui::Icon::Warning);
        m_loadRefused = !m_traits.scaleKeepsScreen;
        break;
    }
}

BookingForm::~BookingForm() = default;

// The control of a field with its router: Esc cancels the entry (unless the control's
// handler takes it), a list box keeps Enter to itself, a text field takes the characters
// of its kind.
QWidget *BookingForm::create(const FieldDef &f)
{
    QWidget *w = nullptr;
    if (f.kind == FieldKind::Label) {
        w = new QLabel(f.text, this);
    } else if (f.kind == FieldKind::Date) {
        auto *d = new common::DatePicker(appclock::today(), this);
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        ui::KeyRouter::install(d, f.kind);
        w = d;
    } else if (f.kind == FieldKind::Combo) {
        auto *c = new QComboBox(this);
        c->setEditable(false);
        ui::KeyRouter::install(c, f.kind)->on(Qt::Key_Return, [] {});
        w = c;
    } else {
        auto *e = new QLineEdit(f.text, this);
        e->setMaxLength(f.maxLength);
        ui::KeyRouter *keys = ui::KeyRouter::install(e, f.kind);
        if (f.lengthTypedOnly) keys->setTypedLength(f.maxLength);
        w = e;
    }
    if (!f.ownEscape && f.kind != FieldKind::Label) ui::KeyRouter::of(w)->on(Qt::Key_Escape, [this] { CancelEntry(); });
    if (f.large) w->setFont(largeType());
    // The party's name label is as wide as the longest name, whatever table gives it.
    const QString &fits = f.fits.isEmpty() && f.kind == FieldKind::Label && f.name == QLatin1String("lblname")
                              ? longestPartyName(m_traits.partyList)
                              : f.fits;
    if (!fits.isEmpty()) {
        const int width = w->fontMetrics().horizontalAdvance(fits) + 16;
        if (f.kind == FieldKind::Label) w->setFixedWidth(width);  // its texts never resize the grid
        else w->setMinimumWidth(width);
    }
    w->setObjectName(f.name);
    m_controls.insert(f.name, w);
    return w;
}

void BookingForm::onKey(QWidget *control, KeyHandler handler)
{
    if (!control) return;
    m_road.setKeys(control, std::move(handler));
}

void BookingForm::onKeyBefore(QWidget *control, KeyHandler handler)
{
    const KeyHandler road = m_road.keysOf(control->objectName());
    onKey(control, [own = std::move(handler), road](QKeyEvent *k) { return own(k) || (road && road(k)); });
}

void BookingForm::onKeyAfter(QWidget *control, std::function<void(QKeyEvent *, bool)> after)
{
    const KeyHandler road = m_road.keysOf(control->objectName());
    onKey(control, [after = std::move(after), road](QKeyEvent *k) {
        const bool taken = road && road(k);
        after(k, taken);
        return taken;
    });
}

QLineEdit *BookingForm::edit(const QString &name) const
{
    return qobject_cast<QLineEdit *>(m_controls.value(name));
}

QLineEdit *BookingForm::e(const char *name) const
{
    if (QLineEdit *box = edit(QLatin1String(name))) return box;
    throw std::logic_error(objectName().toStdString() + ": no line edit named " + name);
}

QComboBox *BookingForm::combo(const QString &name) const
{
    return qobject_cast<QComboBox *>(m_controls.value(name));
}

QLabel *BookingForm::label(const QString &name) const
{
    return qobject_cast<QLabel *>(m_controls.value(name));
}

bool BookingForm::cityKey(QKeyEvent *k, bool byName, const std::function<void()> &found)
{
    switch (m_city->key(k, byName)) {
    case CityPicker::Outcome::NotMine:
        return false;
    case CityPicker::Outcome::Found:
        found();
        return true;
    case CityPicker::Outcome::NotFound:
        edit(byName ? QStringLiteral("txtDestination") : QStringLiteral("txtDestinationCode"))->setFocus();
        return true;
    case CityPicker::Outcome::ToList:
        focus(findChild<QListWidget *>(QStringLiteral("lstCity")));
        return true;
    case CityPicker::Outcome::Handled:
    case CityPicker::Outcome::Failed:
        return true;
    }
    return true;
}

void BookingForm::searchConsignee()
{
    auto text = [this](const char *name) {
        const QLineEdit *e = edit(QLatin1String(name));
        return e ? e->text().trimmed() : QString();
    };
    const ConsigneeKeys keys{m_to->text(4).trimmed(), text("txtDestinationCode"), text("txtPartyCode"),
                             text("txtPostalCode")};
    if (keys.mobileNo.isEmpty()) {
        ui::showMessage(QStringLiteral("Enter To Customer Mobile No."), {}, ui::Icon::Information);
        focus(m_to->line(4));
        return;
    }
    std::optional<std::array<QString, 3>> lines;
    try {
        lines = ConsigneeBlock::pick(gcnConfig(), keys, this);
    } catch (const db::DbError &e) {
        showDbFailure(e.message());
    }
    if (!lines) {
        focus(m_to->line(0));
        return;
    }
    for (int i = 0; i < 3; ++i) m_to->line(i)->setText((*lines)[static_cast<size_t>(i)]);
    m_to->line(3)->setText(text("txtDestination"));
    focus(m_to->line(3));
}

void BookingForm::focus(QWidget *w)
{
    if (QWidget *frame = w->parentWidget(); frame && frame != this && !frame->isVisible()) frame->show();
    if (!w->isEnabled()) w->setEnabled(true);
    if (!w->isVisible()) w->show();
    w->setFocus(Qt::OtherFocusReason);
}

bool BookingForm::chain(QKeyEvent *k, QWidget *next)
{
    if (!isEnter(k)) return false;
    if (next == cmdSave) cmdSave->setEnabled(true);
    focus(next);
    return true;
}

bool BookingForm::back(QKeyEvent *k, QWidget *before)
{
    if (k->key() != Qt::Key_Up) return false;
    focus(before);
    return true;
}

bool BookingForm::toExit(QKeyEvent *k)
{
    if (k->key() != Qt::Key_Escape) return false;
    cmdExit->setFocus();
    return true;
}

QString BookingForm::mode() const
{
    const QComboBox *c = combo(QStringLiteral("cboChoice"));
    return c ? c->currentText().trimmed() : QString();
}

void BookingForm::loadLists()
{
    const Session &s = session();
    proposeNumber();
    if (QLineEdit *n = edit(QStringLiteral("txtConsignNo")))
        n->setText(mdblNextConsignNo ? QString::number(mdblNextConsignNo) : QStringLiteral("0"));
    if (QComboBox *type = combo(QStringLiteral("cboType"))) {
        type->clear();
        type->addItems({QStringLiteral("Doc"), QStringLiteral("Non")});
    }
    if (QComboBox *branch = combo(QStringLiteral("cboBranch"))) {
        branch->clear();
        for (const BranchName &b : branches(gcnConfig())) branch->addItem(b.name, b.code);  // the code is the value
        branch->setCurrentIndex(std::max(0, static_cast<int>(branch->findText(s.gstrBranchName))));
    }
    fillModes(true);
    if (QComboBox *region = combo(QStringLiteral("cboRegion"))) {
        region->clear();
        region->addItems(regionNames(gcnMain()));
        region->setCurrentIndex(-1);
    }
}

void BookingForm::fillModes(bool allModes)
{
    QComboBox *choice = combo(QStringLiteral("cboChoice"));
    if (!choice) return;
    const Session &s = session();
    choice->clear();
    for (const ModeRight &m : m_traits.modes)
        if ((allModes || m.otherBranch) && (!m.right || s.*(m.right)) && modeOffered(m.mode)) choice->addItem(m.mode);
    if (choice->count()) choice->setCurrentIndex(0);
}

void BookingForm::proposeNumber()
{
    const NumberSource &n = m_traits.number;
    mdblNextConsignNo = n.propose ? n.propose(NumberQuery::fromSession(mode())) : 0;
}

void BookingForm::showDbFailure(const QString &what) const
{
    ui::showMessage(QStringLiteral("The database did not answer: ") + what, kCounterBooking, ui::Icon::Critical);
}

void BookingForm::cacheMasters(bool withPincodes)
{
    try {
        const QString failed = cacheMastersInXmlFolder(gcnMain(), db::serverNow(gcnMain()).date(), withPincodes);
        if (!failed.isEmpty())
            ui::showMessage(QStringLiteral("The local copy ") + failed + QStringLiteral(" could not be written."),
                            session().gstrCompanyName, ui::Icon::Critical);
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
}

void BookingForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QWidget *first = findChild<QWidget *>(m_traits.openingFocus)) first->setFocus();  // Form_Activate
}

bool BookingForm::event(QEvent *event)
{
    // Before the first show lays the window out (every control of the member made by then):
    // a control shown or hidden later never moves another one.
    if (event->type() == QEvent::Polish) keepPlaces();
    if (m_scale && event->type() == QEvent::WindowActivate && !m_scale->activate())
        ui::showMessage(devices::comPortMessage(m_scale->port()), QStringLiteral(" Com-Port Error "), ui::Icon::Warning);
    else if (m_scale && event->type() == QEvent::WindowDeactivate)
        m_scale->deactivate();
    return QWidget::event(event);
}

void BookingForm::closeEvent(QCloseEvent *event)
{
    if (m_scale) m_scale->close();
    QWidget::closeEvent(event);
}

// ---- Entry operations ---------------------------------------------------------------

void BookingForm::EnableEntryFields(bool enabled)
{
    for (const FieldDef &f : m_traits.fields)
        if (!f.helper && f.kind != FieldKind::Label) m_controls.value(f.name)->setEnabled(enabled);
    if (m_party) findChild<QListWidget *>(QStringLiteral("lstAcctParty"))->setEnabled(enabled);
    if (fraNonDocument) fraNonDocument->setEnabled(enabled);
    if (cmdSearch) cmdSearch->setEnabled(enabled);
    for (const BookingTraits::OwnList &l : m_traits.ownLists)
        if (auto *list = findChild<QListWidget *>(l.name); list && l.followsEntry) list->setEnabled(enabled);
    m_from->setEnabled(enabled);
    m_to->setEnabled(enabled);
}

void BookingForm::ResetEntry()
{
    for (const FieldDef &f : m_traits.fields) {
        if (f.keep) continue;
        QWidget *w = m_controls.value(f.name);
        const QString &text = f.resetText ? *f.resetText : f.text;
        if (auto *e = qobject_cast<QLineEdit *>(w)) e->setText(text);
        else if (auto *c = qobject_cast<QComboBox *>(w)) c->setCurrentIndex(c->count() ? f.resetIndex : -1);
        else if (auto *l = qobject_cast<QLabel *>(w)) l->setText(text);
    }
    m_from->clear();
    if (m_traits.resetEnablesSender) m_from->setEnabled(true);
    m_to->clear();
    for (QLineEdit *c : txtContain)
        if (c) c->clear();
    if (txtContainValue) txtContainValue->setText(QStringLiteral("0.00"));
    if (m_party) m_party->clear();
    if (m_postOffice) m_postOffice->clear();
    m_city->clearCity();  // a new entry never inherits the last destination's hub and region
    if (m_scale) m_scale->resetLimit();
    if (m_areas) {
        m_areas->hideAreas();
        m_areas->hidePick();
    }
    mdblAmount = mdblMinimumRate = 0;  // no amount of a cancelled entry is stored
    mdblDocWeightLimit = 0;
    mstrNoDailyService.clear();
    mblnConsignNoChecked = false;
    mintSmsCity = 0;
    for (const BookingTraits::OwnList &l : m_traits.ownLists)
        if (auto *list = findChild<QListWidget *>(l.name)) list->clear();
}

void BookingForm::CancelEntry()
{
    ResetEntry();
    if (lblPreConNo) lblPreConNo->clear();
    // New takes the focus before the entry closes: a box disabled while it has the focus
    // hands it on through the boxes after it, each taking it (and its focus steps: the
    // weight's empties the amounts, a size box formats its text) on the way.
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
    EnableEntryFields(false);
    if (fraNonDocument && !m_traits.cancelKeepsContents) fraNonDocument->hide();  // as at the load: shown again by a parcel's type
    cmdSave->setEnabled(false);
    for (QWidget *w : findChildren<QListWidget *>())
        if (!m_traits.cancelKeepsLists.contains(w->objectName())) w->hide();
    m_city->closeList();
}

void BookingForm::newEntry()
{
    m_storedSinceNew = false;
    mstrLastPartyCode.clear();  // the next account party asks its employee code again
    cmdNew->setEnabled(false);
    if (fraNonDocument) fraNonDocument->hide();
    ResetEntry();
    EnableEntryFields(true);
    QLineEdit *number = edit(QStringLiteral("txtConsignNo"));
    if (m_traits.number.proposedAtMode) {  // the running series' next number, or a new series offered
        proposeOrOfferSeries();
        focus(number);
        return;
    }
    try {
        proposeNumber();
    } catch (const db::DbError &e) {
        showDbFailure(e.message());
        mdblNextConsignNo = 0;
    }
    if (number && m_traits.number.shownAtNew) number->setText(mdblNextConsignNo ? QString::number(mdblNextConsignNo) : QString());
    focus(number);
}

}  // namespace booking
