/*
 * Runs one booking-entry window for several work queues: the Queue value selects a variant that
 * supplies the captions, the counts and the queue's own take, load, find, hold, release and save
 * steps. New takes a job from the queue, fills the fields and shows the scanned image; Edit and
 * Release clear the screen and wait for Find to pick a record. Save copies the screen into a plain
 * entry, checks it, asks for confirmation, writes it and closes the entry. The mode string, the
 * remembered record ids and the image path link these button presses, so New, Edit or Release has
 * to set the mode before Find or Save reads it. Failures of the guarded database steps end in a
 * notice with New enabled again.
 */
#include "manifest/queues/workqueuewindow.h"

#include "common/shellform.h"

#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

namespace manifest {

using namespace queue;
using editor::EditorField;
using editor::FieldKind;
using queuescreen::info;
using queuescreen::kAddressFields;

namespace {

// Position matters: entry i is the box under panelLabels i and receives Counts::panel i.
// clearInputs also uses the two lists to recognise the count boxes and leave them alone.
const QStringList kPanel{QStringLiteral("txtAppsBooking"), QStringLiteral("txtDownDocs"), QStringLiteral("txtBookedDocs"),
                         QStringLiteral("txtBalanceDocs"), QStringLiteral("txtDownloadTime")};
// One name fewer than kPanel, because the frame has no download time; it reuses the first four
// panel labels.
const QStringList kFrame{QStringLiteral("txtAppsBooking1"), QStringLiteral("txtDownDocs1"), QStringLiteral("txtBookedDocs1"),
                         QStringLiteral("txtBalanceDocs1")};

void keepRoomWhenHidden(QWidget *w)
{
    // sizePolicy() returns a copy, so the changed policy has no effect until it is set back on the
    // widget.
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

}  // namespace

// The build order is fixed: the image area makes the angle and zoom buttons, buildFields then adds
// the angles to its input group and makes the Find button and the date pickers, and the code after
// that looks those controls up.
WorkQueueWindow::WorkQueueWindow(Queue queue, QWidget *parent)
    : TableEditor(queueVariant(queue).screen, queueVariant(queue).caption, parent), m_variant(queueVariant(queue))
{
    // Worked out once per window; each later loadImage searches with this same result.
    m_folders = imageFolders(session().gstrConfigIni);
    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    // Has to run before buildFields, which reads optDegrees; with the calls swapped the angle
    // buttons would be missing from the "inputs" group.
    buildImageArea(left);
    top->addLayout(left, 3);
    auto *right = new QVBoxLayout;
    right->addWidget(heading(m_variant.heading, QStringLiteral("lblTitle")));
    top->addLayout(right, 2);
    auto *root = new QVBoxLayout(this);
    root->addLayout(top);

    right->addLayout(buildFields());

    // The counts panel, and the other queue's counts in a frame of their own.
    auto *panel = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        // value() gives an empty label where a variant lists fewer than five, while at() would go
        // out of range.
        panel->addWidget(new QLabel(m_variant.panelLabels.value(i), this), 0, i);
        QWidget *w = createField({kPanel.at(i), {}, FieldKind::ReadOnly, 30});
        panel->addWidget(w, 1, i);
    }
    right->addLayout(panel);
    // Without a caption the four kFrame boxes are never created. showCounts still names them, and
    // setText passes over names it cannot find.
    if (!m_variant.panelCaption.isEmpty()) {
        auto *frame = new QGroupBox(m_variant.panelCaption, this);
        auto *g = new QGridLayout(frame);
        for (int i = 0; i < 4; ++i) {
            g->addWidget(new QLabel(m_variant.panelLabels.value(i), frame), 0, i);
            QWidget *w = createField({kFrame.at(i), {}, FieldKind::ReadOnly, 30});
            g->addWidget(w, 1, i);
        }
        right->addWidget(frame);
    }

    auto *buttons = new QHBoxLayout;
    QList<QWidget *> commands;
    for (const auto &[name, caption, fn] : std::initializer_list<std::tuple<QString, QString, std::function<void()>>>{
             {QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); }},
             {QStringLiteral("cmdSave"), QStringLiteral("&Save"), [this] { cmdSave_Click(); }},
             {QStringLiteral("cmdEdit"), QStringLiteral("&Edit"), [this] { cmdEdit_Click(); }},
             {QStringLiteral("cmdDelete"), QStringLiteral("&Delete"), [] {}},
             {QStringLiteral("cmdHold"), QStringLiteral("&Hold"), [this] { cmdHold_Click(); }},
             {QStringLiteral("cmdRelease"), QStringLiteral("&Release"), [this] { cmdRelease_Click(); }},
             {QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); }}}) {
        // The list order counts: the first two entries, New and Save, are the pair linked by
        // setTabOrder below.
        QPushButton *b = command(name, caption, fn);
        buttons->addWidget(b);
        commands << b;
    }
    if (!m_variant.switchCaption.isEmpty()) {
        // The link is not added to commands, so switching the "buttons" group off does not grey
        // it.
        QLabel *sw = link(QStringLiteral("Label29"), m_variant.switchCaption, [this] { switchScreen(); });
        buttons->addWidget(sw);
    }
    root->addLayout(buttons);
    // These three sit elsewhere in the window but join the same group. That is why the handlers
    // that switch the group off must turn the zooms, and for a search Find, on again by name.
    commands << control<QPushButton>(QStringLiteral("cmdFind")) << control<QPushButton>(QStringLiteral("cmdZoom0"))
             << control<QPushButton>(QStringLiteral("cmdZoom1"));
    defineGroup(QStringLiteral("buttons"), commands);
    setTabOrder(commands.at(0), commands.at(1));

    wireEntryKeys();
    wireImageKeys();
    // The opening: no mode, the apps booking date the server's, everything enabled.
    try {
        // This date decides which jobs takeNext and find are asked for and goes into the MF entry,
        // so it follows the server's day and not the clock of the PC.
        const QDate today = db::serverNow(gcnMain()).date();
        dtpAppsBkDate->setDate(today);
    } catch (const db::DbError &) {
        // The picker keeps the PC's date when the server cannot be asked.
    }
    focusControl(QStringLiteral("cmdNew"));
}

// Fills optDegrees so that index i stands for i * 90 degrees, for example index 3 for 270.
// loadImage depends on this when it divides an angle by 90.
void WorkQueueWindow::buildImageArea(QBoxLayout *into)
{
    auto *strip = new QHBoxLayout;
    auto *angles = new QGroupBox(this);
    auto *al = new QHBoxLayout(angles);
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto *o = new QRadioButton(QStringLiteral("%1 Degrees").arg(i * 90), angles);
        o->setObjectName(QStringLiteral("optDegrees%1").arg(i));
        group->addButton(o, i);
        al->addWidget(o);
        optDegrees << o;
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled fires for the button going off as well as for the one coming on. Without
            // this test the angle being left would be applied and drawn too.
            if (!on) return;
            image.chooseAngle(i * 90);
            showImage();
        });
    }
    strip->addWidget(angles);
    auto *zooms = new QGroupBox(this);
    auto *zl = new QHBoxLayout(zooms);
    for (int i = 0; i < 2; ++i) {
        QPushButton *z = command(QStringLiteral("cmdZoom%1").arg(i), i == 0 ? QStringLiteral("Zoom +") : QStringLiteral("Zoom -"),
                                 [this, i] {
                                     image.zoom(i == 0 ? 1.1 : 0.9);
                                     showImage();
                                 });
        zl->addWidget(z);
    }
    strip->addWidget(zooms);
    into->addLayout(strip);
    lblRStatus = new QLabel(QStringLiteral("F2 - Rotate  F3 - Zoom"), this);
    lblRStatus->setObjectName(QStringLiteral("lblRStatus"));
    lblRStatus->setStyleSheet(QStringLiteral("color: red"));
    keepRoomWhenHidden(lblRStatus);  // the image and the fields stay where they are
    lblRStatus->hide();
    into->addWidget(lblRStatus);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("picArea"));
    picTo = new QLabel(scroll);
    picTo->setObjectName(QStringLiteral("picTo"));
    picTo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The scroll area is not set to resize its widget, so picTo keeps the size showImage gives it
    // and the scroll bars follow that size.
    scroll->setWidget(picTo);
    scroll->setMinimumSize(560, 360);
    into->addWidget(scroll, 1);
    lblImageStatus = new QLabel(this);
    lblImageStatus->setObjectName(QStringLiteral("lblImageStatus"));
    lblImageStatus->setStyleSheet(QStringLiteral("color: red"));
    lblImageStatus->setWordWrap(true);
    into->addWidget(lblImageStatus);
}

// Lays out the same grid for each queue and varies the field kinds. Where the booking itself is
// keyed its fields are open; otherwise they are read-only and the MF fields at the bottom are what
// the operator types. It also gathers the "inputs" group that inputsEnabled switches.
QGridLayout *WorkQueueWindow::buildFields()
{
    const bool keys = m_variant.keysBooking;
    const FieldKind typed = keys ? FieldKind::Upper : FieldKind::ReadOnly;
    // Returns the field's own kind when the booking is keyed and ReadOnly otherwise: txtMobileNo
    // accepts digits in one variant and merely displays the number in the other.
    const auto k = [&](FieldKind own) { return keys ? own : FieldKind::ReadOnly; };
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("fieldGrid"));
    grid->setVerticalSpacing(2);
    QList<QWidget *> inputs;
    int row = 0;
    // Puts the caption at col and the widget at col + 1, so a pair takes two columns. place(0,
    // ...) sets txtRefNo in column 1, the Find button takes column 2, and place(3, ...) fills 3
    // and 4, which makes the grid five columns wide.
    const auto place = [&](int col, const EditorField &f, int span = 1) {
        // Fields that can be edited get ResetAppEntry as their action; read-only fields and labels
        // get an empty one.
        QWidget *w = createField(f, f.kind == FieldKind::ReadOnly || f.kind == FieldKind::Label ? ui::KeyRouter::Action{}
                                                                                                 : [this] { ResetAppEntry(); });
        if (!f.caption.isEmpty()) grid->addWidget(new QLabel(f.caption, this), row, col);
        grid->addWidget(w, row, col + 1, 1, span);
        // Read-only fields are in the group too, so they are switched on and off along with the
        // typed ones.
        if (f.kind != FieldKind::Label) inputs << w;
        return w;
    };
    place(0, {QStringLiteral("txtRefNo"), QStringLiteral("Ref. No."), FieldKind::ReadOnly, 20});
    grid->addWidget(command(QStringLiteral("cmdFind"), QStringLiteral("..."), [this] { cmdFind_Click(); }), row, 2);
    dtpAppsBkDate = static_cast<QDateEdit *>(place(3, {QStringLiteral("dtpAppsBkDate"), QStringLiteral("Apps Bk Date"), FieldKind::Date}));
    ++row;
    dtpBookingDate = static_cast<QDateEdit *>(place(0, {QStringLiteral("dtpBookingDate"), QStringLiteral("Booking Date"), FieldKind::Date}));
    place(3, {QStringLiteral("txtBKType"), QStringLiteral("Bk. Type"), FieldKind::ReadOnly, 20});
    ++row;
    place(0, {QStringLiteral("txtPCode"), QStringLiteral("Party Code"), FieldKind::ReadOnly, 20});
    place(2, {QStringLiteral("txtPName"), {}, FieldKind::ReadOnly, 60}, 2);
    // The party's address lines two a row, so the whole screen fits a counter's display.
    for (int i = 1; i <= 4; i += 2) {
        ++row;
        place(0, {QStringLiteral("txtFAddress%1").arg(i), {}, FieldKind::ReadOnly, 60}, 2);
        place(2, {QStringLiteral("txtFAddress%1").arg(i + 1), {}, FieldKind::ReadOnly, 60}, 2);
    }
    ++row;
    place(0, {QStringLiteral("txtBCode"), QStringLiteral("Branch"), FieldKind::ReadOnly, 10});
    place(2, {QStringLiteral("txtBName"), {}, FieldKind::ReadOnly, 60}, 2);
    ++row;
    place(0, {QStringLiteral("txtECode"), QStringLiteral("Emp Code"), FieldKind::ReadOnly, 20});
    place(3, {QStringLiteral("txtEName"), QStringLiteral("Emp Name"), FieldKind::ReadOnly, 60});
    ++row;
    place(0, {QStringLiteral("txtCityCode"), QStringLiteral("Destination"), k(FieldKind::CityCode), 10});
    place(2, {QStringLiteral("txtDestination"), {}, typed, 50}, 2);
    for (int i = 1; i <= 4; ++i) {
        ++row;
        place(0, {QStringLiteral("txtToAddress%1").arg(i), i == 1 ? QStringLiteral("To Address") : QString(), typed, 60}, 4);
    }
    ++row;
    place(0, {QStringLiteral("txtMobileNo"), QStringLiteral("Mobile No."), k(FieldKind::Digits), 10});
    // Just one of the two controls exists in a given window, under a different name and type, so
    // code that wants the combo must allow for a null pointer, as fill does.
    if (m_variant.docTypeTyped)
        place(3, {QStringLiteral("txtDocType"), QStringLiteral("Doc Type"), FieldKind::Plain, 10});
    else
        place(3, {QStringLiteral("cboDocType"), QStringLiteral("Doc Type"), FieldKind::Combo, 0, {QStringLiteral("Non")}});
    ++row;
    place(0, {QStringLiteral("txtContain1"), QStringLiteral("Contains"), k(FieldKind::Plain), 30});
    place(3, {QStringLiteral("txtContain2"), {}, k(FieldKind::Plain), 30});
    ++row;
    place(0, {QStringLiteral("txtContValue"), QStringLiteral("Cont.  Value"), k(FieldKind::Amount), 14});
    place(3, {QStringLiteral("txtNoOfPieces"), QStringLiteral("No.Of Pieces"), k(FieldKind::Digits), 5});
    ++row;
    // Created for each variant, which is why fill can use this combo without a null test.
    place(0, {QStringLiteral("cboPacking"), QStringLiteral("Packing"), FieldKind::Combo, 0, {QStringLiteral("No"), QStringLiteral("Yes")}});
    place(3, {QStringLiteral("txtPackingAmount"), QStringLiteral("Packing Amt"), k(FieldKind::Amount), 14});
    ++row;
    place(0, {QStringLiteral("txtCODAmt"), QStringLiteral("COD Inv Amt"), k(FieldKind::Amount), 14});
    place(3, {QStringLiteral("txtAmount"), QStringLiteral("Amount"), FieldKind::ReadOnly, 14});
    ++row;
    place(3, {QStringLiteral("txtWeight"), QStringLiteral("Weight"), FieldKind::ReadOnly, 14});
    ++row;
    place(0, {QStringLiteral("txtMFCityCode"), QStringLiteral("MF Destination"), FieldKind::CityCode, 10});
    place(2, {QStringLiteral("txtMFDestination"), {}, FieldKind::Upper, 50}, 2);
    ++row;
    place(0, {QStringLiteral("txtMFRemarks"), QStringLiteral("MF Remarks"), FieldKind::Upper, 30}, 4);
    ++row;
    lblSearch = new QLabel(QStringLiteral("F1 - Search"), this);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    lblSearch->setStyleSheet(QStringLiteral("color: red"));
    keepRoomWhenHidden(lblSearch);
    lblSearch->hide();
    grid->addWidget(lblSearch, row, 0);
    lstSearch = static_cast<QListWidget *>(createField({QStringLiteral("lstSearch"), {}, FieldKind::List}));
    lstSearch->setStyleSheet(QStringLiteral("background: rgb(255, 255, 204)"));
    lstSearch->setMinimumHeight(160);
    lstSearch->hide();
    grid->addWidget(lstSearch, row, 1, 1, 4);
    // The result list and the angle buttons count as inputs, so they go dead together with the
    // fields when an entry is closed.
    inputs << lstSearch;
    for (QRadioButton *o : optDegrees) inputs << o;
    defineGroup(QStringLiteral("inputs"), inputs);
    return grid;
}

// Reads a field by object name, trying line edits first and combos second. A name this variant
// does not have gives an empty string, so callers need not know which fields exist. Dates are read
// through their own pointers instead.
QString WorkQueueWindow::text(const QString &field) const
{
    if (auto *e = findChild<QLineEdit *>(field)) return e->text();
    if (auto *c = findChild<QComboBox *>(field)) return c->currentText();
    return {};
}

// Writes to line edits and nothing else: a combo's name or an unknown name is passed over without
// a message. fill and showCounts rely on this when a variant lacks a field.
void WorkQueueWindow::setText(const QString &field, const QString &value)
{
    if (auto *e = findChild<QLineEdit *>(field)) {
        e->setText(value);
        if (!e->hasFocus()) e->setCursorPosition(0);  // a long name shows its start, not its end
    }
}

// Read from the session at each call, so the record written carries the user who is signed in at
// that moment.
Who WorkQueueWindow::who() const
{
    const Session &s = session();
    return {s.gstrLoginUser, s.gstrHostName, s.gstrOperatorName};
}

// Runs a database step and returns whether it finished. A DbError becomes a notice made from what
// and the error text; other exceptions pass through. Whatever the step had already put on the
// screen or in the members stays there.
bool WorkQueueWindow::guarded(const QString &what, const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const db::DbError &e) {
        showNotice({editor::failureText(what, e.message()), {}, ui::Icon::Critical, QStringLiteral("cmdNew")});
        // New and Edit switch the whole button group off before their database step; without this
        // line a failure would leave the operator no button to start again.
        setEnabled({QStringLiteral("cmdNew"), QStringLiteral("cmdExit")}, true);
        focusControl(QStringLiteral("cmdNew"));
        return false;
    }
}

// Names the city field the operator can type in. Where the booking is not keyed txtCityCode is
// read-only, so the MF field takes its place.
QString WorkQueueWindow::cityField() const
{
    return m_variant.keysBooking ? QStringLiteral("txtCityCode") : QStringLiteral("txtMFCityCode");
}

// ---- States ---------------------------------------------------------------------------

void WorkQueueWindow::clearInputs()
{
    for (QLineEdit *e : findChildren<QLineEdit *>()) {
        // The search covers every line edit in the window, so the counts must be left out by name;
        // showCounts refreshes them separately.
        if (kPanel.contains(e->objectName()) || kFrame.contains(e->objectName())) continue;
        // A QDateEdit holds a line edit of its own as a child. Clearing that one would blank the
        // date on display.
        if (qobject_cast<QDateEdit *>(e->parentWidget())) continue;
        e->clear();
    }
    // Index -1 means nothing is chosen, so an untouched combo is read as empty text and not as its
    // first item.
    for (QComboBox *c : findChildren<QComboBox *>()) c->setCurrentIndex(-1);
    lstSearch->clear();
    for (QRadioButton *o : optDegrees) {
        o->setAutoExclusive(false);
        o->blockSignals(true);
        o->setChecked(false);
        o->blockSignals(false);
        o->setAutoExclusive(true);
    }
}

void WorkQueueWindow::inputsEnabled(bool on)
{
    setEnabled({QStringLiteral("inputs")}, on);
}

void WorkQueueWindow::buttonsEnabled(bool on)
{
    setEnabled({QStringLiteral("buttons")}, on);
}

// Closes the entry but leaves its values on screen to be read. It also runs when the operator
// answers No to the save question.
void WorkQueueWindow::endSave()
{
    // Kept here because the next New, Edit or Release clears the address field.
    if (m_variant.keysBooking) mstrLastToAddress1 = text(QStringLiteral("txtToAddress1")).trimmed();
    inputsEnabled(false);
    buttonsEnabled(true);
    // Must follow buttonsEnabled(true), which switches Save on with the rest of its group.
    setEnabled({QStringLiteral("cmdSave")}, false);
    focusControl(QStringLiteral("cmdNew"));
}

// Abandons the entry on screen: fields emptied and closed, Save off, New ready. The mode and the
// remembered record ids are not touched.
void WorkQueueWindow::ResetAppEntry()
{
    clearInputs();
    inputsEnabled(false);
    setEnabled({QStringLiteral("cmdSave")}, false);
    setEnabled({QStringLiteral("cmdNew")}, true);
    focusControl(QStringLiteral("cmdNew"));
}

// ---- Queue buttons ----------------------------------------------------------------------

void WorkQueueWindow::showCounts()
{
    // Blanked before the query, so if it throws no old figures remain. A result shorter than the
    // boxes leaves the rest empty: three panel values fill three boxes and the last two stay
    // blank.
    for (const QString &f : kPanel + kFrame) setText(f, {});
    const Counts c = m_variant.counts(gcnMain());
    for (int i = 0; i < c.panel.size() && i < kPanel.size(); ++i) setText(kPanel.at(i), c.panel.at(i));
    for (int i = 0; i < c.frame.size() && i < kFrame.size(); ++i) setText(kFrame.at(i), c.frame.at(i));
}

void WorkQueueWindow::cmdNew_Click()
{
    mstrMode = QStringLiteral("New");
    mintSmsCity = 0;
    clearInputs();
    inputsEnabled(true);
    buttonsEnabled(false);
    // Has to come after buttonsEnabled(false), since all three belong to the group that call
    // switches off.
    setEnabled({QStringLiteral("cmdZoom0"), QStringLiteral("cmdZoom1"), QStringLiteral("cmdExit")}, true);
    guarded(QStringLiteral("The next job could not be taken."), [this] {
        // The counts come first inside the same guarded step: if they cannot be read, the
        // exception skips takeNextJob and no job is taken from the queue.
        showCounts();
        takeNextJob();
    });
}

// Catches nothing itself; a database error passes up to the guarded call in cmdNew_Click.
void WorkQueueWindow::takeNextJob()
{
    // The booking now comes from the queue; cmdFind_Click sets this flag when a booking is picked
    // by hand.
    mblnPicked = false;
    const auto job = m_variant.takeNext(gcnMain(), who(), dtpAppsBkDate->date());
    // An empty queue undoes what cmdNew_Click opened: the inputs close again and New is ready for
    // another try.
    if (!job) {
        showNotice(info(m_variant.noJobMessage));
        inputsEnabled(false);
        setEnabled({QStringLiteral("cmdNew")}, true);
        focusControl(QStringLiteral("cmdNew"));
        return;
    }
    // Not shown on screen, so it is remembered here for the entry that Save builds.
    mlngJobBkTranId = job->bkTranId;
    // The job's own booking, nothing of the one before.
    mstrAppTranId.clear();
    mstrImagePath.clear();
    const LoadedBooking b = m_variant.loadJob(gcnMain(), *job);
    fill(b);
    // When no booking was found there is no image to load and Hold stays off, yet the fields stay
    // open for typing.
    if (b.found) {
        loadImage(90, true);
        setEnabled({QStringLiteral("cmdHold")}, true);
    }
    focusControl(m_variant.entryFocus);
}

// Copies a loaded booking to the screen by field name. Fields the map does not name keep their
// text, so callers that need a blank screen clear it first.
void WorkQueueWindow::fill(const LoadedBooking &b)
{
    for (auto it = b.fields.cbegin(); it != b.fields.cend(); ++it) setText(it.key(), it.value());
    if (b.bookingDate.isValid()) dtpBookingDate->setDate(b.bookingDate);
    // An empty id leaves the previous one standing, which is why takeNextJob clears the member
    // before it loads a job.
    if (!b.appTranId.isEmpty()) mstrAppTranId = b.appTranId;
    mstrImagePath = b.imagePath;
    // The combo is null in the variant where the document type is typed.
    if (auto *doc = control<QComboBox>(QStringLiteral("cboDocType")); doc && b.docTypeFirst) doc->setCurrentIndex(0);
    if (!b.packing.isEmpty()) control<QComboBox>(QStringLiteral("cboPacking"))->setCurrentText(b.packing);
}

// The angle must be 0, 90, 180 or 270, since angle / 90 is the index into optDegrees: 90 selects
// button 1, while 360 would ask for a fifth button that does not exist.
void WorkQueueWindow::loadImage(int angle, bool turnFirst)
{
    const QString status = image.load(mstrImagePath, m_folders);
    lblImageStatus->setText(status);
    // Going through 0 first makes the next line a real change even when the wanted angle was still
    // selected from the job before.
    if (turnFirst) optDegrees.at(0)->setChecked(true);
    optDegrees.at(angle / 90)->setChecked(true);
    // Checking a button that is already checked emits no signal, so the angle is set and the image
    // drawn here without relying on the toggled handler.
    image.chooseAngle(angle);
    showImage();
}

void WorkQueueWindow::showImage()
{
    if (image.isEmpty()) {
        picTo->setPixmap(QPixmap());
        // Shrunk along with the empty pixmap, otherwise the scroll bars would still span the
        // previous picture.
        picTo->resize(1, 1);
        return;
    }
    picTo->setPixmap(QPixmap::fromImage(image.view()));
    picTo->resize(image.viewSize());
}

// Edit and Release: the inputs emptied and open, only the zooms, Find and Exit to press;
// Edit also shows the counts.
void WorkQueueWindow::startFind(const QString &mode, bool counts)
{
    mstrMode = mode;
    mintSmsCity = 0;
    clearInputs();
    inputsEnabled(true);
    buttonsEnabled(false);
    setEnabled({QStringLiteral("cmdZoom0"), QStringLiteral("cmdZoom1"), QStringLiteral("cmdFind"), QStringLiteral("cmdExit")}, true);
    // The result is ignored on purpose of the flow here: a failed count is reported, and the
    // search can still go on.
    if (counts) guarded(QStringLiteral("The counts could not be read."), [this] { showCounts(); });
    focusControl(QStringLiteral("cmdFind"));
}

void WorkQueueWindow::cmdEdit_Click()
{
    startFind(QStringLiteral("Edit"), true);
}

void WorkQueueWindow::cmdRelease_Click()
{
    startFind(QStringLiteral("Release"), false);
}

void WorkQueueWindow::cmdHold_Click()
{
    const QString ref = text(QStringLiteral("txtRefNo")).trimmed();
    // Hold works on the reference shown, so with a blank one there is nothing to hold and the
    // notice points to New.
    if (ref.isEmpty()) {
        showNotice(info(QStringLiteral("Select Ref No"), QStringLiteral("cmdNew")));
        return;
    }
    if (ui::askYesNo(QStringLiteral("Do You Want to Hold the Job"), {}, true, this))
        guarded(QStringLiteral("The job could not be held."), [&] { m_variant.hold(gcnMain(), who(), ref); });
    // Runs after either answer, so the screen moves on to the next job in the queue.
    cmdNew_Click();
}

// Picks a record and treats it by mode: Release acts on it at once, Edit loads it by key, and any
// other mode loads it by reference and date. Release and Edit rows hold key, reference and ISO
// date; the direct rows hold reference, ISO date and booking type.
void WorkQueueWindow::cmdFind_Click()
{
    // Zeroed before the list opens, so a cancelled pick leaves no earlier key for Save to use.
    mlngFindKey = 0;
    const auto list = m_variant.find(mstrMode, dtpAppsBkDate->date());
    if (!list) return;
    editor::Lookup lookup{list->query, list->fields, list->caption, list->headings, list->widths, list->table, list->values};
    const auto row = pick(lookup);
    if (mstrMode == QLatin1String("Release")) {
        if (row) {
            mlngFindKey = row->at(0).trimmed().toLongLong();
            setText(QStringLiteral("txtRefNo"), row->at(1).trimmed());
            // Expects text such as 2024-03-05. Anything unreadable becomes an invalid date, which
            // setDate ignores, so the picker would keep its old value.
            dtpBookingDate->setDate(QDate::fromString(row->at(2).trimmed(), Qt::ISODate));
            guarded(QStringLiteral("The job could not be released."), [this] {
                const Outcome o = m_variant.release(gcnMain(), mlngFindKey);
                showNotice({o.notice.message, o.notice.title, o.notice.icon, {}});
            });
        }
        // Reached with or without a pick: Release has no save step, so the search ends here and
        // the buttons come back, Save excepted.
        inputsEnabled(false);
        buttonsEnabled(true);
        setEnabled({QStringLiteral("cmdSave")}, false);
        focusControl(QStringLiteral("cmdNew"));
        return;
    }
    if (!row) return;
    // A pick after a save finds the inputs off: it opens them for the correction.
    inputsEnabled(true);
    guarded(QStringLiteral("The booking could not be read."), [&] {
        if (mstrMode == QLatin1String("Edit")) {
            mlngFindKey = row->at(0).trimmed().toLongLong();
            setText(QStringLiteral("txtRefNo"), row->at(1).trimmed());
            dtpBookingDate->setDate(QDate::fromString(row->at(2).trimmed(), Qt::ISODate));
            const LoadedBooking b = m_variant.loadEdit(gcnMain(), mlngFindKey);
            fill(b);
            // A path alone is enough: the image is shown even if the booking record was not found.
            if (b.found || !b.imagePath.isEmpty()) loadImage(0, false);
            focusControl(QStringLiteral("txtCityCode"));
            return;
        }
        const QDate day = QDate::fromString(row->at(1).trimmed(), Qt::ISODate);
        setText(QStringLiteral("txtRefNo"), row->at(0).trimmed());
        setText(QStringLiteral("txtBKType"), row->at(2).trimmed());
        dtpBookingDate->setDate(day);
        // A direct pick has no key, so reference and date together identify the booking.
        const LoadedBooking b = loadDirectPick(gcnMain(), row->at(0).trimmed(), day);
        if (b.found) {
            mblnPicked = true;
            fill(b);
            loadImage(0, false);
        }
        focusControl(QStringLiteral("txtCityCode"));
    });
}

// ---- Save --------------------------------------------------------------------------

AppEntry WorkQueueWindow::appEntry() const
{
    // Takes the texts untrimmed, exactly as they stand on screen, and adds the ids that are not
    // shown. cmdSave_Click checks and writes this one copy, so both steps see the same values.
    AppEntry e;
    e.mode = mstrMode;
    e.refNo = text(QStringLiteral("txtRefNo"));
    e.bookingType = text(QStringLiteral("txtBKType"));
    e.bookingDate = dtpBookingDate->date();
    e.partyCode = text(QStringLiteral("txtPCode"));
    e.partyName = text(QStringLiteral("txtPName"));
    for (int i = 0; i < 4; ++i) {
        e.fromAddress[i] = text(QStringLiteral("txtFAddress%1").arg(i + 1));
        e.toAddress[i] = text(kAddressFields.at(i));
    }
    e.cityCode = text(QStringLiteral("txtCityCode"));
    e.destination = text(QStringLiteral("txtDestination"));
    e.mobile = text(QStringLiteral("txtMobileNo"));
    e.docType = text(QStringLiteral("cboDocType"));
    e.contain1 = text(QStringLiteral("txtContain1"));
    e.contain2 = text(QStringLiteral("txtContain2"));
    e.contValue = text(QStringLiteral("txtContValue"));
    e.pieces = text(QStringLiteral("txtNoOfPieces"));
    e.packing = text(QStringLiteral("cboPacking"));
    e.packingAmount = text(QStringLiteral("txtPackingAmount"));
    e.codAmount = text(QStringLiteral("txtCODAmt"));
    e.mfCityCode = text(QStringLiteral("txtMFCityCode"));
    e.mfDestination = text(QStringLiteral("txtMFDestination"));
    e.mfRemarks = text(QStringLiteral("txtMFRemarks"));
    e.branchCode = text(QStringLiteral("txtBCode"));
    e.empCode = text(QStringLiteral("txtECode"));
    e.empName = text(QStringLiteral("txtEName"));
    e.amount = text(QStringLiteral("txtAmount"));
    e.weight = text(QStringLiteral("txtWeight"));
    e.appTranId = mstrAppTranId;
    e.jobBkTranId = mlngJobBkTranId;
    e.picked = mblnPicked;
    e.findKey = mlngFindKey;
    return e;
}

MfEntry WorkQueueWindow::mfEntry() const
{
    // Filled by position, so the order must match the members of MfEntry. Two texts swapped here
    // would still compile and end up in each other's place.
    return {mstrMode, text(QStringLiteral("txtRefNo")), text(QStringLiteral("txtMFCityCode")), text(QStringLiteral("txtMFDestination")),
            text(QStringLiteral("txtMFRemarks")), mstrAppTranId, mlngJobBkTranId, mlngFindKey, dtpAppsBkDate->date()};
}

// Follows one of two paths: the full booking is checked against the database and written, or just
// the MF destination is. Outside New and Edit nothing is written and the entry is simply closed.
void WorkQueueWindow::cmdSave_Click()
{
    const bool isNew = mstrMode == QLatin1String("New"), isEdit = mstrMode == QLatin1String("Edit");
    if (m_variant.keysBooking) {
        const AppEntry e = appEntry();
        std::optional<Refusal> refusal;
        bool failed = false;
        // Two different stops: false means the check itself failed and guarded has already told
        // the operator, while a filled refusal means the check ran and rejected the entry.
        if (!guarded(QStringLiteral("The booking could not be checked."), [&] { refusal = refuseAppSave(gcnMain(), e); }))
            return;
        if (refusal) {
            // A refusal can carry replacement values for fields; they are put on screen before the
            // notice appears, and the next Save builds a new entry from them.
            for (auto it = refusal->set.cbegin(); it != refusal->set.cend(); ++it) setText(it.key(), it.value());
            // The reference is to be chosen again: Find opens for it.
            if (refusal->notice.focus == QLatin1String("cmdFind")) setEnabled({QStringLiteral("cmdFind")}, true);
            showNotice(refusal->notice);
            return;
        }
        if (isNew || isEdit) {
            if (!ui::askYesNo(isNew ? QStringLiteral("Are You Sure to Save") : QStringLiteral("Are You Sure to Update"), {}, false, this)) {
                endSave();
                return;
            }
            Outcome o;
            guarded(QStringLiteral("Nothing was saved."), [&] { o = writeAppBooking(gcnMain(), e, who()); });
            if (!o.saved()) {
                failed = true;
                if (o.notice.focus == QLatin1String("cmdFind")) {
                    // The outcome points back to Find, so the rejected reference is removed and
                    // another one can be picked; the other fields keep their text.
                    setText(QStringLiteral("txtRefNo"), {});
                    setEnabled({QStringLiteral("cmdFind")}, true);
                }
                showNotice(o.notice);  // the entry stays as it is
            } else {
                // Passed on without its focus target, because endSave moves the focus to New right
                // after.
                showNotice({o.notice.message, o.notice.title, o.notice.icon, {}});
            }
        }
        if (!failed) endSave();
        return;
    }
    const MfEntry e = mfEntry();
    if (const auto n = editor::firstRefusal(mfSaveChecks(), e)) {
        showNotice(*n);
        return;
    }
    if (isNew || isEdit) {
        if (!ui::askYesNo(isNew ? QStringLiteral("Are You Sure to Save") : QStringLiteral("Are You Sure to Update"), {}, false, this)) {
            endSave();
            return;
        }
        Outcome o;
        guarded(QStringLiteral("Nothing was saved."), [&] { o = m_variant.saveDestination(gcnMain(), e, who()); });
        if (!o.saved()) {
            showNotice(o.notice);
            // NotWritten is the one unsaved outcome that still closes the entry; the others return
            // here with the fields open for another try.
            if (o.kind != Outcome::Kind::NotWritten) return;  // a failure keeps the entry
        } else if (!o.notice.message.isEmpty()) {
            showNotice({o.notice.message, o.notice.title, o.notice.icon, {}});
        }
    }
    endSave();
}

// Opens the other queue's window and closes this one. The new window starts with its own variant
// and state, so nothing typed here is carried over.
WorkQueueWindow *WorkQueueWindow::switchScreen()
{
    const QString other = m_variant.switchTo;
    // One name is tested and all others lead to BranchManifest, so a further target for switchTo
    // needs a case of its own here.
    const Queue q = other == QLatin1String("frmAppsMF") ? Queue::AppManifest : Queue::BranchManifest;
    auto *w = new WorkQueueWindow(q, parentWidget());
    // The new window deletes itself when closed, so the returned pointer must not be used after
    // that.
    w->setAttribute(Qt::WA_DeleteOnClose);
    common::placeOverOwner(w);  // centred over the main window, as the menu opens it
    w->show();
    close();
    return w;
}

// These let a caller open a queue through a plain QWidget pointer. The window is not shown yet,
// and a parent, if given, owns it.
QWidget *frmMobBooking(QWidget *parent) { return new WorkQueueWindow(Queue::AppBooking, parent); }
QWidget *frmAppsMF(QWidget *parent) { return new WorkQueueWindow(Queue::AppManifest, parent); }
QWidget *frmBranchBookingManifest(QWidget *parent) { return new WorkQueueWindow(Queue::BranchManifest, parent); }

}  // namespace manifest
