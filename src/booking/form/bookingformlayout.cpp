// The booking window's build: its field table laid out in rows, the blocks over their
// controls, the pictures, and the places kept for controls that show later.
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

}  // namespace booking
