// The weight entries' controls, laid out in three columns: the entry, the pieces and the
// booking with its manifest destination.
#include "manifest/weights/weightentrywindow.h"

#include "booking/save/charges.h"
#include "common/controls.h"
#include "common/fields.h"
#include "common/shellform.h"
#include "data/programclock.h"
#include "devices/scaleweight.h"
#include "reprint/weighreprintframe.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace manifest {

using editor::EditorField;
using editor::FieldKind;
using namespace weight;

// Left: date, number, weight, the buttons, the packet frame, the switch.
void WeightEntryWindow::buildEntryColumn(QBoxLayout *left)
{
    // The flag decides which controls exist at all. On the branch screen dtpBookingDate,
    // optSingle, lblStatus, msgGrid and fraPiecesUpdate stay null and no field named txtWeight is
    // created, so code run for both kinds must test the kind or the pointer before it uses them.
    const bool apps = m_variant.kind == WeightEntryKind::Apps;
    auto *entry = new QGridLayout;
    int row = 0;
    if (apps) {
        // The cast is unchecked and relies on createField making a QDateEdit for FieldKind::Date;
        // a change of the kind here needs a change of the cast too.
        dtpBookingDate = static_cast<QDateEdit *>(createField({QStringLiteral("dtpBookingDate"), QStringLiteral("Bk Date"), FieldKind::Date}));
        // Set explicitly, since a QDateEdit left alone starts at its own default date and not at
        // the program's day.
        dtpBookingDate->setDate(appclock::today());
        entry->addWidget(new QLabel(QStringLiteral("Bk Date"), this), row, 0);
        // The row moves on only after the field is placed, so caption and field share it. On the
        // app screen the date takes row 0 and the number row 1; on the branch screen the number
        // takes row 0.
        entry->addWidget(dtpBookingDate, row++, 1);
        keys(dtpBookingDate)->on(Qt::Key_Return, [this] { focusControl(QStringLiteral("txtRefNo")); });
    }
    auto *ref = static_cast<QLineEdit *>(createField({QStringLiteral("txtRefNo"), m_variant.numberCaption, FieldKind::Code, 20}));
    entry->addWidget(new QLabel(m_variant.numberCaption, this), row, 0);
    entry->addWidget(ref, row++, 1);
    if (apps) {
        auto *w = static_cast<QLineEdit *>(createField({QStringLiteral("txtWeight"), QStringLiteral("Weight"), FieldKind::Weight, 10}));
        entry->addWidget(new QLabel(QStringLiteral("Weight"), this), row, 0);
        entry->addWidget(w, row++, 1);
        // Enter does one of two things by the weight's value: with 2.5 in the box it saves, with a
        // value of 0 it asks the scale for a reading and saves nothing. Without a scale m_scale is
        // null, and Enter on a zero weight does nothing. The pointer is read at the key press, so
        // the scale may be set up after the controls are built.
        keys(w)
            ->on(Qt::Key_Return, [this] {
                if (booking::charges::fieldValue(text(QStringLiteral("txtWeight"))) != 0) cmdSave_Click();
                else if (m_scale) m_scale->reader()->request();  // the scale once more; Enter again saves
            })
            ->on(Qt::Key_Up, [this] { focusControl(QStringLiteral("txtRefNo")); });
    }
    left->addLayout(entry);
    auto *buttons = new QGridLayout;
    QList<QWidget *> commands;
    // Captures the locals by reference, so it may be called only while this function runs. The
    // handlers passed to it are kept by the buttons and therefore capture this, not the locals.
    const auto add = [&](const QString &name, const QString &caption, std::function<void()> fn, int r, int c) {
        QPushButton *b = command(name, caption, std::move(fn));
        buttons->addWidget(b, r, c);
        commands << b;
    };
    add(QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); }, 0, 0);
    add(QStringLiteral("cmdSave"), QStringLiteral("&Save"), [this] { cmdSave_Click(); }, 0, 1);
    add(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); }, 0, 2);
    add(QStringLiteral("cmdAllMF_Close"), QStringLiteral("&All Manifest Close"), [this] { cmdAllMF_Close_Click(); }, 0, 3);
    // The frame is created further down; that works because m_reprint is read at the click and not
    // when the button is made.
    add(QStringLiteral("cmdReprint"), QStringLiteral("&Reprint"), [this] { m_reprint->cmdReprint_Click(); }, 1, 0);
    if (apps) add(QStringLiteral("cmdChangePcs"), QStringLiteral("Change No of Pcs"), [this] { cmdChangePcs_Click(); }, 1, 1);
    left->addLayout(buttons);
    // Defined after the last add, so the group holds Change No of Pcs on the app screen and goes
    // without it on the branch screen.
    defineGroup(QStringLiteral("buttons"), commands);
    // The reprint frame: the note or POD and the labels of a booked number; New after it.
    m_reprint = new reprint::WeighReprintFrame(apps ? booking::WeighReprintKind::App : booking::WeighReprintKind::Branch, this);
    // A hidden widget takes no room in the layout, so the packet frame sits right under the
    // buttons until the reprint frame is shown.
    m_reprint->hide();
    left->addWidget(m_reprint);
    connect(m_reprint, &reprint::WeighReprintFrame::closed, this, [this] { focusControl(QStringLiteral("cmdNew")); });

    // The doubled ampersand shows as a single one; alone it would be taken as the mark of a
    // shortcut key.
    auto *frame1 = new QGroupBox(QStringLiteral("Consignment No. && Manifest Details"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto *f1 = new QGridLayout(frame1);
    const QList<EditorField> packetFields{{QStringLiteral("txtConNo"), QStringLiteral("Prev Con. No."), FieldKind::ReadOnly, 20},
                                          {QStringLiteral("txtPktNo"), QStringLiteral("MF Pkt No."), FieldKind::ReadOnly, 10},
                                          {QStringLiteral("txtSlNo"), QStringLiteral("MF Sl No."), FieldKind::ReadOnly, 10}};
    addFields(f1, packetFields);
    left->addWidget(frame1);
    // The kind is captured by value because the click comes long after this function has returned.
    // The parent is fetched before the close, and the other screen is created with that parent, so
    // it does not hang on the window being closed.
    QLabel *sw = link(QStringLiteral("Label29"), m_variant.switchCaption, [this, apps] {
        QWidget *p = parentWidget();
        close();
        QWidget *other = apps ? frmBookingWgtEntry(p) : frmAppsWeightEntry(p);
        if (!other) return;  // its scale's port could not be opened (told)
        common::placeOverOwner(other);  // centred over the main window, as the menu opens it
        // open() shows the dialog window-modal and returns at once, so this handler ends without
        // waiting for the other screen to close.
        if (auto *d = qobject_cast<QDialog *>(other)) d->open();
    });
    left->addWidget(sw);
    lblDocType = new QLabel(QStringLiteral("****"), this);
    lblDocType->setObjectName(QStringLiteral("lblDocType"));
    lblDocType->setStyleSheet(QStringLiteral("color: red; font-size: 24pt"));
    left->addWidget(lblDocType);
    left->addStretch(1);
}

// Middle: the heading, the pieces frame and the pieces grid (app).
void WeightEntryWindow::buildPiecesColumn(QBoxLayout *middle)
{
    const bool apps = m_variant.kind == WeightEntryKind::Apps;
    middle->addWidget(heading(m_variant.heading, QStringLiteral("lblTitle")));
    if (apps) {
        auto *fra = new QGroupBox(QStringLiteral("No. Of Pieces Weight Entry"), this);
        fra->setObjectName(QStringLiteral("fraPieces"));
        auto *g = new QGridLayout(fra);
        lblStatus = new QLabel(QStringLiteral("****"), fra);
        lblStatus->setObjectName(QStringLiteral("lblStatus"));
        lblStatus->setStyleSheet(QStringLiteral("color: red"));
        // As wide as the longest POD type, whatever it shows: a booking taken moves nothing.
        const QFontMetrics m = lblStatus->fontMetrics();
        // Eight pixels of slack are added to the wider text: if the two types measured 70 and 90
        // pixels, the label would be 98 wide. The style sheet above changes only the colour, so
        // the measured font is the one shown.
        lblStatus->setFixedWidth(qMax(m.horizontalAdvance(kSinglePod), m.horizontalAdvance(kMultiplePod)) + 8);
        // The weighing mode, the frame's only option: the reference check selects it, so
        // every piece of an accepted booking is weighed one by one.
        optSingle = new QRadioButton(QStringLiteral("&One By One"), fra);
        optSingle->setObjectName(QStringLiteral("optSingle"));
        keys(optSingle)
            ->on(Qt::Key_Return, [this] { focusControl(QStringLiteral("txtWeight")); })
            ->on(Qt::Key_Escape, [this] {
                // Exit is enabled first because a disabled button cannot take the focus. It is
                // looked up by name at the key press, as it belongs to the entry column.
                control<QPushButton>(QStringLiteral("cmdExit"))->setEnabled(true);
                focusControl(QStringLiteral("cmdExit"));
            });
        g->addWidget(optSingle, 0, 0);
        g->addWidget(lblStatus, 1, 0);
        // Captions go to row 0 and fields to row 1, in columns 1 to 3, beside the option and the
        // status label in column 0.
        addUnderCaptions(g, 0, 1,
                         {{QStringLiteral("txtTotWgt"), QStringLiteral("Tot Wgt."), FieldKind::ReadOnly, 12},
                          {QStringLiteral("txtNoOfPcs"), QStringLiteral("Tot No Of Pcs"), FieldKind::ReadOnly, 12},
                          {QStringLiteral("txtScannedPcs"), QStringLiteral("Scanned Pcs."), FieldKind::ReadOnly, 12}});
        middle->addWidget(fra);
        auto *escape = new QLabel(QStringLiteral("  Esc - Cancel"), this);
        escape->setObjectName(QStringLiteral("lblGridStatus"));
        middle->addWidget(escape);
        msgGrid = new QTableWidget(1, 4, this);  // the headings over one empty row
        msgGrid->setObjectName(QStringLiteral("msgGrid"));
        msgGrid->setHorizontalHeaderLabels({QStringLiteral("SNo"), QStringLiteral("Ref No."), QStringLiteral("Consign No"), QStringLiteral("Weight")});
        msgGrid->verticalHeader()->hide();
        common::ReadOnlyGrid(msgGrid);
        // One width for each column, in pixels: 47 stands for 705 twips. A new column needs the
        // table's column count, the header list, this array and the loop bound changed together.
        const int widths[] = {47, 93, 120, 87};  // twips / 15
        for (int i = 0; i < 4; ++i) msgGrid->setColumnWidth(i, widths[i]);
        // Both the main Enter key and the keypad's lead back to the weight box, as does Escape.
        // True is returned just for these keys.
        onKeys(msgGrid, [this](QKeyEvent *e) {
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
                focusControl(QStringLiteral("txtWeight"));
                return true;
            }
            return false;
        });
        middle->addWidget(msgGrid, 1);
    } else {
        middle->addStretch(1);
    }
}

// Right: the pieces-update frame (app), the booking and its manifest destination.
void WeightEntryWindow::buildBookingColumn(QBoxLayout *right)
{
    const bool apps = m_variant.kind == WeightEntryKind::Apps;
    if (apps) buildAppFrames(right);
    // Line by line: a field's caption before it, the fields of one line side by side (a
    // field without caption right after the one before it), the sender's lines each whole.
    auto *details = new QGridLayout;
    // Each inner list becomes one grid row, in this order, so moving a field here moves it on the
    // screen.
    const QList<QList<EditorField>> lines{
        {{QStringLiteral("txtBkDate"), QStringLiteral("Bk. Date"), FieldKind::ReadOnly, 12}},
        {{QStringLiteral("txtBKType"), QStringLiteral("Bk. Type"), FieldKind::ReadOnly, 20}},
        {{QStringLiteral("txtPCode"), QStringLiteral("Party Code"), FieldKind::ReadOnly, 20},
         {QStringLiteral("txtBCode"), QStringLiteral("Branch"), FieldKind::ReadOnly, 10}},
        {{QStringLiteral("txtPName"), {}, FieldKind::ReadOnly, 60}},
        {{QStringLiteral("txtFAddress1"), {}, FieldKind::ReadOnly, 60}},
        {{QStringLiteral("txtFAddress2"), {}, FieldKind::ReadOnly, 60}},
        {{QStringLiteral("txtFAddress3"), {}, FieldKind::ReadOnly, 60}},
        {{QStringLiteral("txtFAddress4"), {}, FieldKind::ReadOnly, 60}},
        {{QStringLiteral("txtECode"), QStringLiteral("Emp Code"), FieldKind::ReadOnly, 20},
         {QStringLiteral("txtEName"), QStringLiteral("Emp Name"), FieldKind::ReadOnly, 60}},
        {{QStringLiteral("txtNoOfPieces"), QStringLiteral("No.Of Pieces"), FieldKind::ReadOnly, 10},
         {QStringLiteral("txtHub"), QStringLiteral("Hub"), FieldKind::ReadOnly, 10},
         {QStringLiteral("txtRegion"), {}, FieldKind::ReadOnly, 20}},
        {{QStringLiteral("txtCityCode"), QStringLiteral("Destination"), FieldKind::ReadOnly, 10},
         {QStringLiteral("txtDestination"), {}, FieldKind::ReadOnly, 50}},
        {{QStringLiteral("txtMFCityCode"), QStringLiteral("MF Destination"), FieldKind::ReadOnly, 10},
         {QStringLiteral("txtMFDestination"), {}, FieldKind::ReadOnly, 50}},
        {{QStringLiteral("txtMFRemarks"), QStringLiteral("MF Remarks"), FieldKind::ReadOnly, 30}}};
    // The pieces line fills all five columns. The party line puts its captions in 0 and 2, the
    // code in 1 and the branch in 3 with a span of 5 - 3 = 2; a name without caption starts at 0
    // and spans 5. A longer line needs a larger number here, or its last span falls below 1.
    constexpr int kColumns = 5;  // the widest line: caption, field, caption, field, field
    int lineNo = 0;
    for (const QList<EditorField> &line : lines) {
        int column = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const EditorField &f = line.at(i);
            // Only a null caption, the {} above, is skipped. An empty literal is not null and
            // would still get a label and use up a column.
            if (!f.caption.isNull()) details->addWidget(new QLabel(f.caption, this), lineNo, column++);
            // the line's last field takes the room left
            const int span = i + 1 == line.size() ? kColumns - column : 1;
            QWidget *field = createField(f);
            // a short field shows its longest code whole (ten digits at most: the line's
            // room goes to the names)
            field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(std::min(f.maxLength, 10), u'0')) + 12);
            details->addWidget(field, lineNo, column, 1, span);
            column += span;
        }
        ++lineNo;
    }
    // The spare width goes to columns 1, 3 and 4; columns 0 and 2, where the captions stand, get
    // no stretch.
    for (const int c : {1, 3, 4}) details->setColumnStretch(c, 1);
    // The party's name whole (the longest the party lists show).
    auto *party = control<QLineEdit>(QStringLiteral("txtPName"));
    // Replaces the ten-digit minimum set in the loop, so it has to come after it.
    party->setMinimumWidth(party->fontMetrics().horizontalAdvance(QStringLiteral("KERALA STATE CO-OPERATIVE SOCIETY")) + 16);
    right->addLayout(details);
    if (apps) {
        auto *frame2 = new QGroupBox(QStringLiteral("Set Pieces Correction Log Details"), this);
        frame2->setObjectName(QStringLiteral("Frame2"));
        auto *g = new QGridLayout(frame2);
        addFields(g, {{QStringLiteral("txtAdd"), QStringLiteral("Count Add"), FieldKind::ReadOnly, 6},
                      {QStringLiteral("txtSubtract"), QStringLiteral("Count Subtract"), FieldKind::ReadOnly, 6}});
        QLabel *log = link(QStringLiteral("Label28"), QStringLiteral("Correction Log Report"), [this] { correctionLogReport(); });
        // The row count is read after addFields, which puts the link below the fields however many
        // rows they take; the span of -1 runs to the grid's right edge.
        g->addWidget(log, g->rowCount(), 0, 1, -1);
        right->addWidget(frame2);
    }
    right->addStretch(1);
}

// Builds the frame for changing a piece count. Enter in the number runs updateRefEnter and Enter
// in the new count runs newPiecesEnter, while Escape in either only moves the focus to Cancel and
// does not run it. It is called for the app screen alone.
void WeightEntryWindow::buildAppFrames(QBoxLayout *into)
{
    fraPiecesUpdate = new QGroupBox(QStringLiteral("No. of Pieces Update"), this);
    fraPiecesUpdate->setObjectName(QStringLiteral("fraPiecesUpdate"));
    auto *g = new QGridLayout(fraPiecesUpdate);
    // Carries the same caption as the main number field but must keep its own name, because
    // controls are looked up by name.
    auto *upRef = static_cast<QLineEdit *>(createField({QStringLiteral("txtUpdateRefNo"), QStringLiteral("Ref. No."), FieldKind::Code, 20}));
    g->addWidget(new QLabel(QStringLiteral("Ref. No."), fraPiecesUpdate), 0, 0);
    g->addWidget(upRef, 0, 1, 1, 3);
    auto *con = new QLabel(fraPiecesUpdate);
    con->setObjectName(QStringLiteral("lblCONNO"));
    g->addWidget(con, 0, 4, 1, 2);
    // the counts side by side, each after its caption
    int column = 0;
    // Each pass uses two columns: Existing takes 0 and 1, New Pcs. 2 and 3, Scanned 4 and 5. Only
    // the new count can be typed.
    for (const EditorField &f : {EditorField{QStringLiteral("txtEPcs"), QStringLiteral("Existing"), FieldKind::ReadOnly, 5},
                                 EditorField{QStringLiteral("txtNPcs"), QStringLiteral("New Pcs."), FieldKind::Digits, 5},
                                 EditorField{QStringLiteral("txtUpdateScanned"), QStringLiteral("Scanned"), FieldKind::ReadOnly, 5}}) {
        g->addWidget(new QLabel(f.caption, fraPiecesUpdate), 1, column++);
        // Adding the field to the layout makes the group box its parent, so it is hidden or shown
        // along with the frame.
        g->addWidget(createField(f), 1, column++);
    }
    g->addWidget(command(QStringLiteral("cmdUpdate"), QStringLiteral("&Update"), [this] { cmdUpdate_Click(); }), 2, 0, 1, 2);
    g->addWidget(command(QStringLiteral("cmdUpdateCancel"), QStringLiteral("&Cancel"), [this] { cmdUpdateCancel_Click(); }), 2, 2, 1, 2);
    keys(upRef)
        ->on(Qt::Key_Return, [this] { updateRefEnter(); })
        ->on(Qt::Key_Escape, [this] { focusControl(QStringLiteral("cmdUpdateCancel")); });
    // The loop keeps no pointer to this field, so it is fetched by name, which works only once the
    // loop has created it.
    keys(QStringLiteral("txtNPcs"))
        ->on(Qt::Key_Return, [this] { newPiecesEnter(); })
        ->on(Qt::Key_Escape, [this] { focusControl(QStringLiteral("cmdUpdateCancel")); });
    into->addWidget(fraPiecesUpdate);
}

// Fields side by side, each under its caption: the captions on `row`, the fields on the
// row below, from `column` on.
void WeightEntryWindow::addUnderCaptions(QGridLayout *grid, int row, int column, const QList<EditorField> &fields)
{
    for (const EditorField &f : fields) {
        // The label's parent is the widget the grid is installed on, so pass a grid that already
        // belongs to its frame. The column advances after the field is placed: from row 0, column
        // 1, three fields give captions at (0,1) to (0,3) and fields at (1,1) to (1,3).
        grid->addWidget(new QLabel(f.caption, grid->parentWidget()), row, column);
        grid->addWidget(createField(f), row + 1, column++);
    }
}

}  // namespace manifest
