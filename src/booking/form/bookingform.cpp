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

namespace {

QListWidget *makeList(QWidget *parent, const QString &name)
{
    auto *l = new QListWidget(parent);
    l->setObjectName(name);
    l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return l;
}

}  // namespace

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

void BookingForm::build()
{
    auto *grid = new QGridLayout;
    auto *strip = new QHBoxLayout;
    auto *captioned = new QGridLayout;  // the strip's fields that stand under their captions
    int captionedAt = 0;
    const BookingTraits::Rows &shape = m_traits.rows;
    struct Placed {
        FieldDef f;
        QLabel *caption;
        QWidget *w;
    };
    QList<Placed> over, under, beside, bottom;  // the grid rows over the blocks and under the charges
    for (const FieldDef &f : m_traits.fields) {
        QWidget *w = create(f);
        QLabel *caption = f.caption.isEmpty() ? nullptr : new QLabel(f.caption, this);
        if (caption) m_captions.insert(f.name, caption);
        if (caption && !f.captionName.isEmpty()) {
            caption->setObjectName(f.captionName);
            m_controls.insert(f.captionName, caption);
        }
        if (f.row == kChargeRow && f.captionAbove) {
            if (caption) captioned->addWidget(caption, 0, captionedAt);
            captioned->addWidget(w, 1, captionedAt++);
            continue;
        }
        if (f.row == kChargeRow) {
            if (caption) strip->addWidget(caption);
            strip->addWidget(w);
            if (!f.unit.isEmpty()) strip->addWidget(new QLabel(f.unit, this));
            continue;
        }
        QList<Placed> &to = f.row == kButtonRow        ? bottom
                            : f.row == kBesideAddresses ? beside
                            : shape.belowCharges >= 0 && f.row >= shape.belowCharges ? under
                                                                                      : over;
        to << Placed{f, caption, w};
    }
    // A run of grid rows from grid row `at` (its first field row `from`): in the shared
    // columns, or each row a line of its own; the grid rows it takes.
    const auto placeRows = [&](QList<Placed> list, int at, int from) {
        int rows = 0;
        if (!shape.lines) {
            // The cells whose fields stand in a column (`stacked`).
            QHash<QPair<int, int>, QVBoxLayout *> columns;
            for (const Placed &p : list)
                if (p.f.stacked) columns.insert({p.f.row, p.f.column}, nullptr);
            for (const Placed &p : list) {
                const int row = at + p.f.row - from;
                if (p.caption) grid->addWidget(p.caption, row, p.f.column);
                const int column = p.f.column + (p.caption ? 1 : 0);
                if (const auto cell = columns.find({p.f.row, p.f.column}); cell != columns.end()) {
                    if (!*cell) {
                        *cell = new QVBoxLayout;
                        (*cell)->setSpacing(0);
                        grid->addLayout(*cell, row, column, 1, p.f.span);
                    }
                    (*cell)->addWidget(p.w);
                } else {
                    grid->addWidget(p.w, row, column, 1, p.f.span);
                }
                rows = std::max(rows, p.f.row - from + 1);
            }
            return rows;
        }
        std::stable_sort(list.begin(), list.end(), [](const Placed &a, const Placed &b) {
            return a.f.row != b.f.row ? a.f.row < b.f.row : a.f.column < b.f.column;
        });
        QHBoxLayout *line = nullptr;
        int lineRow = -1;
        for (const Placed &p : list) {
            if (!line || p.f.row != lineRow) {
                if (line) line->addStretch();
                line = new QHBoxLayout;
                lineRow = p.f.row;
                if (shape.rightAligned.contains(lineRow)) line->addStretch(1);
                grid->addLayout(line, at + lineRow - from, 0, 1, -1);  // across every column
                rows = std::max(rows, lineRow - from + 1);
            }
            if (p.caption) line->addWidget(p.caption);
            // A box as wide as its longest text (at most 20 characters), growing no line.
            if (auto *box = qobject_cast<QLineEdit *>(p.w)) {
                const int typed = box->fontMetrics().horizontalAdvance(QString(std::clamp(p.f.maxLength, 3, 20), u'0')) + 16;
                box->setFixedWidth(std::max(typed, box->minimumWidth()));
            }
            line->addWidget(p.w);
            if (!p.f.unit.isEmpty()) line->addWidget(new QLabel(p.f.unit, this));
        }
        if (line && !shape.rightAligned.contains(lineRow)) line->addStretch();
        return rows;
    };
    int rows = placeRows(over, 0, 0);
    // The rows of lines leave the grid's columns to the address blocks.
    if (shape.lines)
        for (int column = 0; column < 6; ++column) grid->setColumnStretch(column, 1);
    const int blocksAt = rows;
    buildBlocks(grid, rows);
    // Right of the consignee's block, a caption over its field.
    for (const Placed &p : beside) {
        const int row = blocksAt + p.f.column;
        if (p.caption) grid->addWidget(p.caption, row, 6);
        grid->addWidget(p.w, row + (p.caption ? 1 : 0), 6);
    }
    grid->addLayout(strip, rows++, 0, 1, -1);  // across every column: it never widens the window alone
    if (m_traits.blocks.contents) {
        const QString heading = QStringLiteral("Non Doc. Contains");
        fraNonDocument = new QGroupBox(m_traits.blocks.contentsHeadingLabel ? QString() : heading, this);
        fraNonDocument->setObjectName(QStringLiteral("fraNonDocument"));
        auto *contents = new QGridLayout(fraNonDocument);
        int line = 0;
        if (m_traits.blocks.contentsHeadingLabel) {
            auto *label = new QLabel(heading, fraNonDocument);
            label->setObjectName(QStringLiteral("lblNonDocContains"));
            contents->addWidget(label, line++, 0, 1, -1);
        }
        FieldDef field = fieldDef(QString(), QString(), 20, FieldKind::UpperText);  // letters upper-cased, an apostrophe taken
        for (int i = 0; i < 3; ++i) {
            field.name = QStringLiteral("txtContain%1").arg(i + 1);
            txtContain[i] = static_cast<QLineEdit *>(create(field));
            txtContain[i]->setParent(fraNonDocument);
            auto *caption = new QLabel(m_traits.blocks.contentsCaptions[static_cast<size_t>(i)], fraNonDocument);
            caption->setObjectName(QStringLiteral("lblContain%1").arg(i + 1));
            contents->addWidget(caption, line, 2 * i);
            contents->addWidget(txtContain[i], line, 2 * i + 1);
        }
        FieldDef value = fieldDef(QStringLiteral("txtContainValue"), QString(), 21, FieldKind::Amount);
        value.text = QStringLiteral("0.00");
        txtContainValue = static_cast<QLineEdit *>(create(value));
        txtContainValue->setParent(fraNonDocument);
        contents->addWidget(new QLabel(QStringLiteral("Value"), fraNonDocument), line, 6);
        contents->addWidget(txtContainValue, line, 7);
        grid->addWidget(fraNonDocument, rows++, 0, 1, -1);
    }
    if (captioned->isEmpty()) delete captioned;
    else grid->addLayout(captioned, rows++, 0, 1, -1);  // the search list right under it
    rows += placeRows(under, rows, shape.belowCharges);
    auto *lstCity = makeList(this, QStringLiteral("lstCity"));
    auto *lstSearch = makeList(this, QStringLiteral("lstSearch"));
    // The look-up lists and the pincode grids show one at a time below the entry, in one
    // shared row (the one shown last on top), so the window stays within the screen.
    grid->addWidget(lstCity, rows, 0, 1, 3);
    grid->addWidget(lstSearch, rows, 3, 1, 3);
    if (m_traits.blocks.pincodeAreas) {
        m_areas = std::make_unique<PincodeAreaBlock>(this);
        grid->addWidget(m_areas->areaGrid(), rows, 0, 1, 3);
        grid->addWidget(m_areas->pickFrame(), rows, 3, 1, 3);
    }
    ++rows;
    m_city = new CityPicker(edit(QStringLiteral("txtDestinationCode")), edit(QStringLiteral("txtDestination")), lstCity,
                            label(QStringLiteral("lblF1")), this);
    if (m_traits.blocks.pincode)
        m_postOffice = new PostOfficePicker(m_city, edit(QStringLiteral("txtPostalCode")), edit(QStringLiteral("txtPostalName")),
                                            edit(QStringLiteral("txtPinCode")), edit(QStringLiteral("txtSortingCode")),
                                            lstSearch,
                                            m_traits.blocks.postalCaptionStays ? nullptr : label(QStringLiteral("lblPostal")), this);

    cmdNew = common::makeFormButton(this, QStringLiteral("&New"), QStringLiteral("cmdNew"));
    cmdSave = common::makeFormButton(this, QStringLiteral("&Save"), QStringLiteral("cmdSave"));
    cmdExit = common::makeFormButton(this, QStringLiteral("E&xit"), QStringLiteral("cmdExit"));
    for (QPushButton *b : {cmdNew, cmdSave, cmdExit}) {
        b->setAutoDefault(false);
        ui::KeyRouter::install(b)->on(Qt::Key_Return, [b] { b->click(); });
    }
    ui::KeyRouter::of(cmdSave)->on(Qt::Key_Escape, [this] { CancelEntry(); });
    auto *buttons = new QHBoxLayout;
    if (m_traits.blocks.consigneeSearch) {
        cmdSearch = common::makeFormButton(this, QStringLiteral("Searc&h"), QStringLiteral("cmdSearch"));
        cmdSearch->setAutoDefault(false);
        cmdSearch->setEnabled(false);
        connect(cmdSearch, &QPushButton::clicked, this, &BookingForm::searchConsignee);
        if (m_traits.blocks.mobileLineBesideSearch) {  // right of the consignee's mobile line
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(grid->indexOf(m_to->line(4)), &row, &column, &rowSpan, &columnSpan);
            grid->addWidget(cmdSearch, row, column + columnSpan, Qt::AlignLeft);
        } else {
            buttons->addWidget(cmdSearch);
        }
    }
    buttons->addStretch();
    for (QPushButton *b : {cmdNew, cmdSave, cmdExit}) buttons->addWidget(b);
    for (const Placed &p : bottom) {
        if (p.caption) buttons->addWidget(p.caption);
        buttons->addWidget(p.w);
    }
    auto *outer = new QVBoxLayout(this);
    QLabel *title = common::makeFormTitle(this, m_traits.title, 8, QStringLiteral("picTitle"));
    outer->addWidget(title);
    loadPictures(title);
    outer->addLayout(grid);
    outer->addStretch();
    outer->addLayout(buttons);
    lblPreConNo = label(QStringLiteral("lblPreConNo"));
    if (m_traits.blocks.scaleWeight) {
        QComboBox *type = combo(QStringLiteral("cboType"));  // a document's weight is typed
        m_scale = new ScaleWeight(edit(QStringLiteral("txtWeight")),
                                  [type] { return type && type->currentText().trimmed() == QLatin1String("Doc"); }, this);
        m_scale->setFollowing(m_traits.scaleFollows);
        m_scale->setNoWeightUntilRead(true);  // a parcel's Enter takes only what the scale said
        if (m_traits.scaleByType) m_scale->setReadingRule(1000, devices::scaleRuleForType(session().gstrScaleType));
        // A weight the scale reads is not typed.
        ui::KeyRouter::of(edit(QStringLiteral("txtWeight")))->setCharRule([scale = m_scale](int c) {
            const QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(char16_t(c))));
            return scale->dropsKey(&typed) ? 0 : c;
        });
    }
    buildOptionalBlocks();
}

// The blocks over controls of the field table (each block's fields() placed by the screen).
void BookingForm::buildOptionalBlocks()
{
    const BookingBlocks &b = m_traits.blocks;
    if (b.cod) m_cod = std::make_unique<CodBlock>(edit(QStringLiteral("txtCODInvAmt")), label(QStringLiteral("lblCODInvAmt")));
    if (b.volumetric)
        m_volumetric = std::make_unique<VolumetricBlock>(
            combo(QStringLiteral("cboVol")),
            std::array<QLineEdit *, 3>{edit(QStringLiteral("txtVolume")), edit(QStringLiteral("txtWidth")),
                                       edit(QStringLiteral("txtHeight"))},
            edit(QStringLiteral("txtVolWgt")), edit(QStringLiteral("txtTotWgt")));
    if (b.cashBulk) m_cashBulk = new CashBulkBlock(label(QStringLiteral("lblCashBulk")), combo(QStringLiteral("cboChoice")), this);
    if (b.senderByMobile) m_sender = std::make_unique<SenderBlock>(edit(QStringLiteral("txtMobileNo")), m_from);
    if (b.typedSender)
        m_typedSender = std::make_unique<TypedSenderBlock>(
            this, m_postOffice, m_city, m_from, m_sender.get(),
            TypedSenderHooks{[this] { return mode(); }, [this](QWidget *w) { focus(w); },
                             [this](const QString &what) { showDbFailure(what); }});
    if (b.manifestDestination)
        m_manifest = std::make_unique<ManifestBlock>(
            edit(QStringLiteral("txtMFDest")), label(QStringLiteral("lblMF")),
            // the block's hints by the names the screen left them
            label(QStringLiteral("lblMFClose")) ? label(QStringLiteral("lblMFClose")) : label(QStringLiteral("lblManifestKey")),
            label(QStringLiteral("lblMFCloseAll")) ? label(QStringLiteral("lblMFCloseAll")) : label(QStringLiteral("lblF3ManifestKey")));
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

// The consignor and consignee blocks, with the party list over the consignor's lines.
void BookingForm::buildBlocks(QGridLayout *grid, int &row)
{
    for (const auto &[name, text, column] : {std::tuple{"lblConsignorAddr", "Consignor Address :", 0},
                                              std::tuple{"lblConsigneeAddr", "Consignee Address :", 3}}) {
        auto *caption = new QLabel(QLatin1String(text), this);
        caption->setObjectName(QLatin1String(name));
        grid->addWidget(caption, row, column, 1, 3);
    }
    ++row;
    std::array<QLineEdit *, 5> from{}, to{};
    for (int i = 0; i < 5; ++i, ++row) {
        from[static_cast<size_t>(i)] =
            static_cast<QLineEdit *>(create(fieldDef(QStringLiteral("txtFAddr%1").arg(i + 1), QString(), 30, m_traits.blocks.addressKind)));
        to[static_cast<size_t>(i)] =
            static_cast<QLineEdit *>(create(fieldDef(QStringLiteral("txtTAddr%1").arg(i + 1), QString(), 30, m_traits.blocks.addressKind)));
        grid->addWidget(from[static_cast<size_t>(i)], row, 0, 1, 3);
        // the consignee's mobile line first where it is entered before the lines
        const int place = !m_traits.blocks.consigneeMobileFirst ? i : i == 4 ? 0 : i + 1;
        // a mobile line with its hint left of it: the hint's column its own
        const bool narrow = i == 4 && m_traits.blocks.mobileLineBesideSearch;
        grid->addWidget(to[static_cast<size_t>(i)], row - i + place, narrow ? 4 : 3, 1, narrow ? 2 : 3);
    }
    if (m_traits.blocks.senderPhoneCaption) {
        auto *caption = new QLabel(QStringLiteral("Mobile No."), this);
        caption->setObjectName(QStringLiteral("lblFAddr5"));
        grid->removeWidget(from[4]);
        grid->addWidget(caption, row - 1, 0);
        grid->addWidget(from[4], row - 1, 1, 1, 2);
    }
    m_from = new AddressBlock(from);
    m_to = new AddressBlock(to);
    if (m_traits.blocks.party) {
        QListWidget *list = makeList(this, QStringLiteral("lstAcctParty"));
        grid->addWidget(list, row - 5, 0, 5, 3);
        m_party = new PartyPicker(edit(QStringLiteral("txtPartyCode")), label(QStringLiteral("lblname")),
                                  edit(QStringLiteral("txtList")), list, this);
        m_party->shape = m_traits.partyList;
        m_party->noMatchEmpties = m_traits.partySearchEmpties;
        m_party->trimsSearch = m_traits.partySearchTrimmed;
    }
}

// The title picture and the background picture from the program's folder; a missing one
// is reported and the window opens without it.
void BookingForm::loadPictures(QLabel *title)
{
    const auto missing = [] {
        ui::showMessage(QStringLiteral("Background Image File Not Found"), QStringLiteral("Image File Not Found"),
                        ui::Icon::Information);
    };
    const QString titlePicture = common::pictureFolder() + QLatin1Char('/') + m_traits.titlePicture;
    QPixmap picture;
    if (m_traits.titlePicture.isEmpty()) {
        // no picture: the heading is the title's own text
    } else if (QFile::exists(titlePicture) && picture.load(titlePicture)) {
        title->setPixmap(picture);
        title->setScaledContents(false);
    } else {
        missing();
    }
    if (!common::setBackScreen(this, QStringLiteral("QWidget"))) missing();
}

void BookingForm::keepPlaces()
{
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->window() != this) continue;  // a popup of its own (a drop-down list's) and what it holds
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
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
