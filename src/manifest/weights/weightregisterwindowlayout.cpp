// The weight registers' controls: the entry fields with their keys, the frames under them
// (the key legend, the edit date, the grid), the buttons with the sticker reprint, the layout.
#include "manifest/weights/weightregisterwindow.h"

#include "common/controls.h"
#include "common/datepicker.h"
#include "common/fields.h"
#include "common/keyrouter.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace manifest {

using namespace registers;

// The order matters: layOutControls comes last because it places the widgets that the earlier
// steps create, and the reprint frame must exist by then to get its place.
void WeightRegisterWindow::buildControls()
{
    buildEntryFields();
    buildFrames();
    cmdNew = command(QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); });
    cmdEdit = command(QStringLiteral("cmdEdit"), QStringLiteral("E&dit"), [this] { cmdEdit_Click(); });
    cmdView = command(QStringLiteral("cmdView"), QStringLiteral("&View"), [this] { cmdView_Click(); });
    cmdReturn = command(QStringLiteral("cmdReturn"), QStringLiteral("E&xit"), [this] { close(); });
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdNew, cmdEdit, cmdView, cmdReturn}) buttons->addWidget(b);
    // Without stickers the reprint pointers stay null, which is why the shared methods test
    // fraReprint and txtReprintConNo before use.
    if (m_screen.stickers) buildReprintFrame(buttons);
    layOutControls(buttons);
}

// The date, the number, the register's own fields and the serial number, with their keys.
void WeightRegisterWindow::buildEntryFields()
{
    lblTitle = heading(m_variant.title, QStringLiteral("lblTitle"));
    // The handler's result says whether the key was dealt with; keys that onDateKey turns down are
    // left to the date box.
    dtpManifestDate = serverDatePicker(QStringLiteral("dtpManifestDate"), [this](QKeyEvent *e) { return onDateKey(e); });
    txtConsignmentNo = m_screen.numberKeys ? textField(QStringLiteral("txtConsignmentNo"), 20, m_screen.numberKeys)
                                           : textField(QStringLiteral("txtConsignmentNo"), 20, ui::FieldKind::Upper);
    keys(txtConsignmentNo)
        ->on(Qt::Key_Return, [this] { consignmentEntered(); })
        ->on(Qt::Key_Escape, [this] { CancelWeightEntry(); })
        ->on(Qt::Key_F1,
             [this] {
                 // F1 starts the entry over much like New, but keeps m_mode: pressed while
                 // correcting in Edit, the window stays in Edit.
                 fraIndicator->hide();
                 ClearWeightEntry();
                 EnableWeightEntry(true);
                 cmdNew->setEnabled(false);
                 m_loaded.reset();
                 focusControl(dtpManifestDate);
             })
        ->on(Qt::Key_F3, [this] { toGrid(); })
        ->on(Qt::Key_Up, [this] {
            fraIndicator->hide();
            // Enter on the date disabled it, so it has to be enabled before it can take the focus.
            // m_key and a pending correction are kept.
            dtpManifestDate->setEnabled(true);
            focusControl(dtpManifestDate);
        });
    // Shared by the weight and pieces boxes. Lighter than CancelWeightEntry: the legend frame
    // stays visible and m_loaded is kept until New resets it.
    const auto weightEsc = [this] {
        EnableWeightEntry(false);
        cmdNew->setEnabled(true);
        focusControl(cmdNew);
    };
    txtWeight = textField(QStringLiteral("txtWeight"), 10, ui::FieldKind::Weight);
    keys(txtWeight)
        ->on(Qt::Key_Return, [this] { weightEntered(); })
        ->on(Qt::Key_Up, [this] { focusControl(txtConsignmentNo); })
        ->on(Qt::Key_Escape, weightEsc);
    if (m_variant.has(RegisterField::Pieces)) {
        // The count box's decimal filter with no decimals: digits and one point with no
        // digit after it (3. counts 3).
        txtNoOfPcs = textField(QStringLiteral("txtNoOfPcs"), 5, [this](int c) {
            // Codes below 32 are control keys such as Backspace (8) and pass unfiltered. The box
            // is reached through this when a key arrives, because txtNoOfPcs is not yet assigned
            // while the rule is being made.
            return c < 32 ? c : common::filterDecimalKey(c, txtNoOfPcs->text(), txtNoOfPcs->hasSelectedText(), 0);
        });
        keys(txtNoOfPcs)
            ->on(Qt::Key_Return, [this] { piecesEntered(); })
            ->on(Qt::Key_Up, [this] { focusControl(txtWeight); })
            ->on(Qt::Key_Escape, weightEsc);
    }
    // The weight and remarks boxes are made for each register, whatever its fields, because save
    // and resetBoxes use them without a null test.
    txtRemarks = textField(QStringLiteral("txtRemarks"), 100, ui::FieldKind::UpperText);
    // The last box of the Enter chain, so Enter saves here. Up goes to the weight and passes over
    // the pieces.
    keys(txtRemarks)
        ->on(Qt::Key_Return, [this] { save(); })
        ->on(Qt::Key_Up, [this] { focusControl(txtWeight); })
        ->on(Qt::Key_Escape, [this] { CancelWeightEntry(); });
    // The city code: filled from the booking row, or typed for a consignment without one (no
    // keys of its own: it takes any key, and the save trims it).
    if (m_variant.has(RegisterField::City)) txtCityCode = textField(QStringLiteral("txtCityCode"), 10, ui::FieldKind::Plain);
    lblSerialNoValue = new QLabel(this);
    lblSerialNoValue->setObjectName(QStringLiteral("lblSerialNoValue"));
    // Made just for registers with a look-up; the code that writes to it tests for null. The "*"
    // stands until a number is accepted or the boxes are reset.
    if (m_variant.lookUp) {  // the number's notice line
        lblMessage = new QLabel(QStringLiteral("*"), this);
        lblMessage->setObjectName(QStringLiteral("lblMessage"));
        lblMessage->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    }
}

// The key legend, the edit date's frame and the day's grid.
void WeightRegisterWindow::buildFrames()
{
    // Two levels of visibility: the frame shows or hides the legend as a whole, while legend()
    // chooses the labels within it.
    fraIndicator = new QFrame(this);
    fraIndicator->setObjectName(QStringLiteral("fraIndicator"));
    auto *legendRow = new QHBoxLayout(fraIndicator);
    const auto legendLabel = [&](const QString &name, const QString &text) {
        auto *l = new QLabel(text, fraIndicator);
        l->setObjectName(name);
        legendRow->addWidget(l);
        return l;
    };
    lblEsc = legendLabel(QStringLiteral("lblEsc"), QStringLiteral("Esc - Cancel"));
    lblF2 = legendLabel(QStringLiteral("lblF2"), QStringLiteral("F2 - Edit"));
    lblF5 = legendLabel(QStringLiteral("lblF5"), QStringLiteral("F5 - Delete"));
    lblF3 = legendLabel(QStringLiteral("lblF3"), QStringLiteral("F3 - Select Grid"));

    fraEdit = new QGroupBox(this);
    fraEdit->setObjectName(QStringLiteral("fraEdit"));
    // A child of the frame, so hiding fraEdit hides the date box and its caption together.
    dtpEditDate = new common::DatePicker(fraEdit);
    dtpEditDate->setObjectName(QStringLiteral("dtpEditDate"));
    dtpEditDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    // Enter here is what lists the chosen day, for Edit and View alike.
    onKeys(dtpEditDate, [this](QKeyEvent *e) { return onEditDateKey(e); });
    auto *editRow = new QHBoxLayout(fraEdit);
    editRow->addWidget(new QLabel(m_variant.editDateCaption, fraEdit));
    editRow->addWidget(dtpEditDate);

    msgGrid = new QTableWidget(this);
    msgGrid->setObjectName(QStringLiteral("msgGrid"));
    common::ReadOnlyGrid(msgGrid);
    // The grid keys act on the current row as a whole, so a single full row is selected at a time.
    msgGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The S.No column already numbers the entries; the table's own row numbers would also count
    // the blank last row.
    msgGrid->verticalHeader()->hide();
    onKeys(msgGrid, [this](QKeyEvent *e) { return onGridKey(e); });
}

// The sticker registers' Reprint link and its frame.
void WeightRegisterWindow::buildReprintFrame(QHBoxLayout *buttons)
{
    // The link's action uses widgets that are created further down; that works because it runs on
    // a click, after building is done. The number box is enabled here since EnableWeightEntry may
    // have disabled it, and RePrint stays off until reprintEntered accepts a number.
    Label2 = link(QStringLiteral("Label2"), QStringLiteral("Reprint"), [this] {
        fraReprint->show();
        cmdReprint->setEnabled(false);
        txtReprintConNo->clear();
        txtReprintConNo->setEnabled(true);
        focusControl(txtReprintConNo);
    });
    buttons->addWidget(Label2);
    fraReprint = new QGroupBox(QStringLiteral("Consignment Label Print"), this);
    fraReprint->setObjectName(QStringLiteral("fraReprint"));
    txtReprintConNo = textField(QStringLiteral("txtReprintConNo"), 20, ui::FieldKind::Plain);
    // Puts the box in the frame so that it hides with it, and so that ClearWeightEntry, which
    // compares parents, still clears it.
    txtReprintConNo->setParent(fraReprint);
    keys(txtReprintConNo)->on(Qt::Key_Return, [this] { reprintEntered(); })->on(Qt::Key_Escape, [this] {
        closeReprint();
    });
    cmdReprint = command(QStringLiteral("cmdReprint"), QStringLiteral("&RePrint"), [this] { reprintClicked(); });
    cmdCancel = command(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), [this] { closeReprint(); });
    auto *reprintRow = new QHBoxLayout(fraReprint);
    reprintRow->addWidget(new QLabel(QStringLiteral("Consign. No."), fraReprint));
    reprintRow->addWidget(txtReprintConNo);
    // Taking a widget into the frame's layout also makes it the frame's child, so the buttons
    // appear and vanish with the frame.
    reprintRow->addWidget(cmdReprint);
    reprintRow->addWidget(cmdCancel);
}

// The fields under their captions in the register's order, then the frames, the buttons and
// the grid.
void WeightRegisterWindow::layOutControls(QHBoxLayout *buttons)
{
    auto *fields = new QGridLayout;
    int row = 0;
    // The row number moves on after the widget, so caption and box share a row: the date gets row
    // 0, the number row 1 and the register's own fields start at row 2.
    const auto place = [&](const QString &caption, QWidget *w) {
        fields->addWidget(new QLabel(caption, this), row, 0);
        fields->addWidget(w, row++, 1);
    };
    place(m_variant.dateCaption, dtpManifestDate);
    place(QStringLiteral("Con. No."), txtConsignmentNo);
    // The same list orders the grid's columns, so boxes and columns follow one sequence. Each
    // field listed must have its box from buildEntryFields, as the pointer is placed untested.
    for (const RegisterField f : m_variant.fields) {
        switch (f) {
        case RegisterField::Weight: place(QStringLiteral("Weight"), txtWeight); break;
        case RegisterField::Pieces: place(QStringLiteral("No.Of Pcs"), txtNoOfPcs); break;
        case RegisterField::Remarks: place(QStringLiteral("Remarks"), txtRemarks); break;
        case RegisterField::City: place(QStringLiteral("City Code"), txtCityCode); break;
        }
    }
    place(QStringLiteral("Serial No."), lblSerialNoValue);
    // Spans both columns, as the notice has no caption of its own.
    if (lblMessage) fields->addWidget(lblMessage, row++, 0, 1, 2);

    auto *v = new QVBoxLayout(this);
    v->addWidget(lblTitle);
    v->addLayout(fields);
    // Hidden frames take no room in the layout, so the rows below close up until a frame is shown.
    v->addWidget(fraIndicator);
    v->addWidget(fraEdit);
    if (fraReprint) v->addWidget(fraReprint);
    v->addLayout(buttons);
    // The one row with a stretch factor, so extra window height goes to the grid.
    v->addWidget(msgGrid, 1);
    resize(m_screen.width, 620);
    // Needs the grid and the four legend labels, so it cannot run before buildFrames.
    GridHeading();
}

}  // namespace manifest
