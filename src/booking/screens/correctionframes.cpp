/*
 * Builds the grid and hidden frames of the correction screens and supplies the steps that open,
 * fill, key and close them. Controls are made first, laid out through the frame's own layout, then
 * given their keys as callbacks, which run later on key presses. No state is held here: widgets
 * come in as pointers and belong to their Qt parents. Opening ends by focusing a control in the
 * frame, and closing gives the focus back to the grid.
 */
#include "booking/screens/correctionframes.h"

#include "booking/screens/correctiondates.h"
#include "common/core/check.h"
#include "common/fields.h"
#include "common/message.h"
#include "data/dberror.h"
#include "data/programclock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace booking {

QTableView *correctionGrid(QWidget *parent, QAbstractItemModel *model, int columns, const std::function<int(int)> &twipsOf,
                           int dateColumn)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(QStringLiteral("dbgConSign"));
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    // The model is set before this loop because a width also depends on the column's heading.
    // `twipsOf` is called only here and is not kept.
    for (int c = 0; c < columns; ++c) setCorrectionColumnWidth(grid, c, twipsOf(c), c == dateColumn);
    return grid;
}

QGroupBox *correctionFrame(QWidget *parent, const char *name, const QString &title)
{
    auto *f = new QGroupBox(title, parent);
    f->setObjectName(QLatin1String(name));
    // The layout installs itself on the box; addToFrame relies on it and would meet a null layout
    // without it.
    new QHBoxLayout(f);
    f->hide();
    return f;
}

void addToFrame(QGroupBox *frame, std::initializer_list<QWidget *> controls)
{
    for (QWidget *w : controls) frame->layout()->addWidget(w);
}

void addCaptioned(QGroupBox *frame, std::initializer_list<std::pair<const char *, QWidget *>> controls)
{
    for (const auto &[caption, w] : controls) addToFrame(frame, {new QLabel(QLatin1String(caption), frame), w});
}

QLineEdit *correctionLine(QWidget *parent, const char *name)
{
    auto *l = new QLineEdit(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QComboBox *correctionList(QWidget *parent, const char *name, bool typed)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(typed);
    return c;
}

// Exactly one of `list` and `day` is set in the result, by `n.day`; the other stays null, so
// callers must test before using it.
ChangeFrame changeFrame(QWidget *parent, const ChangeFrameNames &n)
{
    ChangeFrame f;
    f.frame = correctionFrame(parent, n.frame, n.title);
    QWidget *value = nullptr;
    if (n.day) value = f.day = correctionPicker(f.frame, n.value);
    else value = f.list = correctionList(f.frame, n.value);
    f.action = correctionButton(f.frame, n.actionCaption, n.action);
    f.cancel = correctionButton(f.frame, n.cancelCaption, n.cancel);
    addToFrame(f.frame, {value, f.action, f.cancel});
    return f;
}

// Returning 0 drops the character: "A" (65) and "." (46) give 0, while "/" (47) and "7" (55) come
// back unchanged. Control codes below 32, such as backspace (8), pass too.
int correctionNumberChar(int c) { return (c >= 33 && c <= 46) || (c >= 58 && c <= 126) ? 0 : c; }

ui::KeyRouter *wireFrameKeys(QWidget *control, ui::FieldKind kind, FrameKeys keys)
{
    return ui::KeyRouter::install(control, kind)->onKeys([keys = std::move(keys)](QKeyEvent *k) {
        if (keys.escape && k->key() == Qt::Key_Escape) {
            keys.escape();
            return true;
        }
        // The `back` keys are tested before Enter, so a key listed there wins. Enter is taken even
        // when `enter` is empty.
        for (const auto &[key, to] : keys.back)
            if (k->key() == key) {
                to->setFocus();
                return true;
            }
        if (!ui::isEnter(k)) return false;
        if (keys.enter) keys.enter();
        return true;
    });
}

std::function<void()> focusOn(QWidget *to)
{
    // The pointer is captured as it is, so the control must outlive the returned callback.
    return [to] { to->setFocus(); };
}

std::function<void()> enableAndFocus(QPushButton *action)
{
    return [action] {
        // Enabled first, since Qt gives no focus to a disabled widget.
        action->setEnabled(true);
        action->setFocus();
    };
}

void replaceItems(QComboBox *list, const QStringList &items)
{
    list->clear();
    list->addItems(items);
    // Qt may select the first entry when an empty list is filled, so the choice is cleared last.
    list->setCurrentIndex(-1);
}

namespace {

void chooseOrLast(QComboBox *list, const QString &current)
{
    const int at = list->findText(current);
    // With three entries and no match the index is 2; with an empty list it is -1, which chooses
    // nothing. The match is exact and case-sensitive.
    list->setCurrentIndex(at >= 0 ? at : list->count() - 1);
}

}  // namespace

void offerChoices(QComboBox *list, const QStringList &items, const QString &current)
{
    list->clear();
    list->addItems(items);
    chooseOrLast(list, current);
}

void offerParties(QComboBox *list, const QStringList &parties, const QString &current, const ui::Notice &none)
{
    if (parties.isEmpty()) {
        ui::showNotice(none);
        // The old entries stay, but the choice still moves to the row's value or the last of them.
        chooseOrLast(list, current);
    } else {
        offerChoices(list, parties, current);
    }
}

void showCorrectionFrame(QGroupBox *frame, QWidget *focus, QPushButton *action)
{
    if (action) action->setEnabled(false);
    frame->setEnabled(true);
    frame->show();
    focus->setFocus();
}

void closeCorrectionFrame(QTableView *grid, QGroupBox *frame)
{
    grid->setFocus();
    frame->hide();
}

void openCorrectionFind(QGroupBox *frame, QPushButton *find, QDateEdit *from, QDateEdit *to, const QString &monthDb)
{
    frame->show();
    find->setEnabled(false);
    from->setDate(common::pickerDateForMonth(appclock::today(), monthDb));
    // Copied from the first picker, so both hold the same day, including any limit that picker
    // applied.
    to->setDate(from->date());
    from->setFocus();
}

void clearCorrectionFind(QLineEdit *number, QLineEdit *name, QComboBox *destination, QComboBox *partyCode)
{
    number->clear();
    name->clear();
    destination->setCurrentIndex(-1);
    partyCode->setCurrentIndex(-1);
}

void showCorrectionFailure(const db::DbError &e)
{
    ui::showMessage(e.message(), QStringLiteral("Consignment Entry"), ui::Icon::Critical);
}

bool confirmRangeDelete()
{
    return ui::askYesNo(QStringLiteral("Are You Sure To Delete?"), QStringLiteral("Consignment No. Deletion"));
}

}  // namespace booking
