/*
 * Runs the entry window for a day's cash count as a small state machine driven by buttons and the
 * Enter key. New, Edit and View go through start, which clears the boxes and puts the operator on
 * the date; Enter there (dateEnter) looks the day up and opens the counts, shows the stored day or
 * reports why not. Typing in a count box recalculates the amounts, Enter walks down the boxes, and
 * Enter in the last one switches Save on. Saving hands the raw texts, the mode and the version
 * read with the day to saveDay, which does the checking.
 */
#include "cash/frmdenomination.h"

#include "cash/denominationprint.h"
#include "common/fields.h"
#include "data/dberror.h"
#include "data/programclock.h"
#include "session/session.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cash {

DenominationWindow::DenominationWindow(QWidget *parent)
    : TableEditor(QStringLiteral("frmDenomination"), QStringLiteral("Denomination Entry"), parent)
{
    const auto cancel = [this] { CancelDenomination(); };
    dtpDate = serverDatePicker(QStringLiteral("dtpDate"));
    keys(dtpDate)->on(Qt::Key_Escape, cancel)->on(Qt::Key_Return, [this] { dateEnter(); });
    auto *grid = new QGridLayout;
    const auto caption = [this](const QString &text, const QString &name) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    // The denominations' caption labels, in entry order.
    static const char *const captionNames[kDenominations] = {"lbl1000", "lbl500", "lbl100", "lbl50", "lbl20",
                                                             "lbl10",   "lbl5",   "lbl2",   "lbl1",  "lblP50",
                                                             "lblP25",  "lblP20", "lblP10", "lblP5"};
    grid->addWidget(caption(QStringLiteral("Date :"), QStringLiteral("lblDate")), 0, 0);
    grid->addWidget(dtpDate, 0, 1);
    for (int i = 0; i < kDenominations; ++i) {
        const Denomination &d = denominations()[i];
        // No key filter: what is typed stays as typed, and its leading number counts.
        countBoxes[i] = textField(QString::fromLatin1(d.box), 12, editor::FieldKind::Plain);
        // The index is captured by value, so each box keeps its own neighbours: Up from box 0 goes
        // to the date, from box 5 to box 4.
        keys(countBoxes[i])
            ->on(Qt::Key_Escape, cancel)
            ->on(Qt::Key_Up, [this, i] { focusControl(i == 0 ? static_cast<QWidget *>(dtpDate) : countBoxes[i - 1]); })
            ->on(Qt::Key_Return, [this, i] { countEnter(i); });
        // textEdited fires for the operator's typing and not for setText or clear. A stored day
        // can thus be shown with its stored total, and a cleared window keeps an empty total box,
        // without recompute overwriting them.
        connect(countBoxes[i], &QLineEdit::textEdited, this, [this] { recompute(); });
        amountLabels[i] = new QLabel(QStringLiteral("0.00"), this);
        amountLabels[i]->setObjectName(QString::fromLatin1(d.amountLabel));
        amountLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amountLabels[i]->setMinimumWidth(110);
        grid->addWidget(caption(QString::fromLatin1(d.caption), QLatin1String(captionNames[i])), i + 1, 0, Qt::AlignRight);
        grid->addWidget(countBoxes[i], i + 1, 1);
        grid->addWidget(amountLabels[i], i + 1, 2);
    }
    // Enabled with the count boxes by New and Edit, disabled by Enter in the last box; it
    // shows the total of the counts as they are typed, which is what Save stores.
    txtTotal = textField(QStringLiteral("txtTotal"), 16, editor::FieldKind::Plain);
    grid->addWidget(caption(QStringLiteral("Total Amount"), QStringLiteral("lblTotalAmount")), kDenominations + 1, 0);
    grid->addWidget(txtTotal, kDenominations + 1, 1, 1, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(command(QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); }));
    buttons->addWidget(command(QStringLiteral("cmdEdit"), QStringLiteral("&Edit"), [this] { cmdEdit_Click(); }));
    buttons->addWidget(command(QStringLiteral("cmdView"), QStringLiteral("&View"), [this] { cmdView_Click(); }));
    auto *save = command(QStringLiteral("cmdSave"), QStringLiteral("&Save"), [this] { cmdSave_Click(); });
    keys(save)->on(Qt::Key_Up, [this] { focusControl(countBoxes.back()); });
    buttons->addWidget(save);
    buttons->addWidget(command(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), [this] { cmdPrint_Click(); }));
    buttons->addWidget(command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); }));
    auto *v = new QVBoxLayout(this);
    v->addWidget(heading(QStringLiteral("Denomination Entry"), QStringLiteral("Label1")));
    v->addLayout(grid);
    v->addLayout(buttons);

    // The date belongs to this group too, so switching the fields off also locks the date; start
    // has to switch it on again for View.
    QList<QWidget *> fields{dtpDate, txtTotal};
    for (QLineEdit *b : countBoxes) fields << b;
    defineGroup(QStringLiteral("fields"), fields);
    // Exit is left out, so it stays usable while an entry is open. Save is in the group, so
    // switching the group on also switches Save on. The buttons are looked up by object name,
    // which must match the names given to command above, or the entry is null.
    defineGroup(QStringLiteral("buttons"), {findChild<QPushButton *>(QStringLiteral("cmdNew")), save,
                                            findChild<QPushButton *>(QStringLiteral("cmdEdit")),
                                            findChild<QPushButton *>(QStringLiteral("cmdPrint")),
                                            findChild<QPushButton *>(QStringLiteral("cmdView"))});
    // The open month's day of today's day of the month (its last day when the month is shorter).
    dtpDate->setDate(common::pickerDateForMonth(appclock::today(), session().gstrMonthDb));
    // The order matters: the group call enables Save as well, so Save is switched off after it.
    EnableDenominationFields(false);
    EnableDenominationButtons(true);
    setEnabled({QStringLiteral("cmdSave")}, false);
    focusControl(QStringLiteral("cmdNew"));
}

void DenominationWindow::ClearDenomination()
{
    for (int i = 0; i < kDenominations; ++i) {
        countBoxes[i]->clear();
        amountLabels[i]->setText(QStringLiteral("0.00"));
    }
    txtTotal->clear();
}

void DenominationWindow::EnableDenominationButtons(bool enabled)
{
    setEnabled({QStringLiteral("buttons")}, enabled);
}

void DenominationWindow::EnableDenominationFields(bool enabled)
{
    setEnabled({QStringLiteral("fields")}, enabled);
}

// Common opening of the three modes. The buttons go off as a group, Save included, so another mode
// cannot be started from them until the entry is saved or cancelled, or a viewed day is shown.
// m_version keeps its old value here; ShowDenomination replaces it once a day has been read.
void DenominationWindow::start(const QString &mode, bool countsEnabled)
{
    mstrEntryMode = mode;
    ClearDenomination();
    EnableDenominationFields(countsEnabled);
    EnableDenominationButtons(false);
    // View has just disabled the whole field group, and the date is still needed to choose the
    // day.
    dtpDate->setEnabled(true);
    focusControl(dtpDate);
}

void DenominationWindow::cmdNew_Click() { start(QStringLiteral("New"), true); }
void DenominationWindow::cmdEdit_Click() { start(QStringLiteral("Edit"), true); }
void DenominationWindow::cmdView_Click() { start(QStringLiteral("View"), false); }

// Enter on the date decides how the entry goes on. New needs a day without a row, Edit and View
// need one with a row; in the opposite case a notice is shown and the date can be changed. A
// failed read leaves mode and fields as they were, so Enter can be pressed again.
void DenominationWindow::dateEnter()
{
    if (movedToOpenMonth(dtpDate) || mstrEntryMode.isEmpty()) return;
    std::optional<CountedDay> day;
    try {
        day = findDay(gcnMain(), dtpDate->date());
    } catch (const db::DbError &err) {
        showNotice({editor::failureText(QStringLiteral("The day could not be read."), err.message()), kTitle,
                    ui::Icon::Critical, {}});
        return;
    }
    if (mstrEntryMode == QLatin1String("New")) {
        // This check spares the operator typing a count for a day that is already there. The date
        // stays enabled in New and may still change, so saveDay tests for a second row again when
        // it inserts.
        if (day) showNotice({alreadyMadeText(dtpDate->date()), kTitle, ui::Icon::Information, QStringLiteral("dtpDate")});
        else focusControl(countBoxes[0]);
        return;
    }
    // The date is locked while a stored day is shown, because Save takes the date from the picker
    // and must pair it with the counts and version read for that same day. It is unlocked again
    // when no row was found.
    dtpDate->setEnabled(false);
    if (!day) {
        dtpDate->setEnabled(true);
        showNotice({noEntryText(dtpDate->date()), kTitle, ui::Icon::Information, QStringLiteral("dtpDate")});
        return;
    }
    ShowDenomination(*day);
    if (mstrEntryMode == QLatin1String("Edit")) {
        focusControl(countBoxes[0]);
    } else {
        EnableDenominationButtons(true);
        focusControl(QStringLiteral("cmdNew"));
    }
}

// Fills the window from a stored day and remembers its version for a later save. The amounts are
// worked out from the counts, while the total is the stored figure: 4 pieces of 1000 rupees give
// the label 4000.00, and a stored total of 400000 paise reads 4000 until a count is edited.
void DenominationWindow::ShowDenomination(const CountedDay &day)
{
    m_version = day.version;
    for (int i = 0; i < kDenominations; ++i) {
        countBoxes[i]->setText(QString::number(day.counts[i]));
        amountLabels[i]->setText(amountText(lineAmount(i, day.counts[i])));
    }
    txtTotal->setText(storedAmountText(day.totalPaise));  // as stored: 4100, not 4100.00
}

// Every amount and the total follow the counts as they are typed, so what is
// saved (the counts and the total of the counts) is always what is shown.
void DenominationWindow::recompute()
{
    // Sums whole paise, so no rounding builds up over the lines. The leading number of a text
    // counts: "12abc" in the 1000 rupee box is 12 times 100000 paise, shown as 12000.00. A
    // fraction such as 2.5 also gets an amount here, although saveDay refuses it as a count.
    qint64 total = 0;
    for (int i = 0; i < kDenominations; ++i) {
        const qint64 amount = shownAmount(i, countBoxes[i]->text());
        amountLabels[i]->setText(amountText(amount));
        total += amount;
    }
    txtTotal->setText(amountText(total));
}

// Enter moves to the next box; in the last one (index 13) it ends the typing by locking the total
// and going to Save. In New and Edit this is the step that makes Save available.
void DenominationWindow::countEnter(int i)
{
    recompute();
    if (i + 1 < kDenominations) {
        focusControl(countBoxes[i + 1]);
        return;
    }
    txtTotal->setEnabled(false);
    applyState({{QStringLiteral("cmdSave")}, {}, QStringLiteral("cmdSave")});
}

void DenominationWindow::cmdSave_Click()
{
    // The texts go over as typed, since saveDay parses them and can point at the first bad box.
    // The version matters for Edit, where it shows whether the day was changed elsewhere after it
    // was read.
    DenominationEntry entry{mstrEntryMode, dtpDate->date(), {}, m_version};
    for (int i = 0; i < kDenominations; ++i) entry.texts[i] = countBoxes[i]->text();
    const editor::Outcome out = saveDay(gcnMain(), entry);
    if (out.kind == editor::Outcome::Kind::Refused || out.kind == editor::Outcome::Kind::Failed) {
        showNotice(out.notice);  // the entry stays as it was for another try
        return;
    }
    if (!out.notice.message.isEmpty())
        ui::showMessage(out.notice.message, out.notice.title, ui::Icon::Information, ui::Buttons::Ok, this);
    // Brings the amounts and total into the screen's two-decimal form, so an edited day whose
    // total still reads 4100 becomes 4100.00.
    if (out.saved()) recompute();
    EnableDenominationFields(false);
    EnableDenominationButtons(true);
    setEnabled({QStringLiteral("cmdSave")}, false);
    focusControl(QStringLiteral("cmdPrint"));
}

// Reached with Esc from the date and the count boxes. It drops what was typed without asking and
// writes nothing to the database. The mode text stays set, but the date is disabled, so dateEnter
// cannot run until start is called again.
void DenominationWindow::CancelDenomination()
{
    ClearDenomination();
    EnableDenominationFields(false);
    EnableDenominationButtons(true);
    setEnabled({QStringLiteral("cmdSave")}, false);
    focusControl(QStringLiteral("cmdExit"));
}

// Prints the day in the picker as it is stored, whatever the boxes show.
void DenominationWindow::cmdPrint_Click()
{
    if (printDenomination(gcnMain(), dtpDate->date(), this) == PrintResult::NoRow) focusControl(QStringLiteral("cmdExit"));
}

}  // namespace cash
