#include "road/road.h"

#include "common/core/code39.h"
#include "data/database.h"
#include "data/programclock.h"
#include "data/sidebyside.h"
#include "print/core/printfont.h"
#include "print/printjob.h"
#include "road/sessionfields.h"
#include "road/workbook.h"
#include "common/gridexport.h"
#include "session/session.h"
#include "support/keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QDateTimeEdit>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSpinBox>
#include <QSqlRecord>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace testsupport {

namespace {

QHash<QString, RoadVerb> &extraVerbs()
{
    static QHash<QString, RoadVerb> verbs;
    return verbs;
}

QString quoted(const QString &value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QString iconName(ui::Icon icon)
{
    switch (icon) {
    case ui::Icon::Information: return QStringLiteral("Information");
    case ui::Icon::Warning: return QStringLiteral("Warning");
    case ui::Icon::Critical: return QStringLiteral("Critical");
    case ui::Icon::Question: return QStringLiteral("Question");
    case ui::Icon::None: break;
    }
    return QStringLiteral("None");
}

// "NAME=VALUE" split at the first '='.
std::pair<QString, QString> nameValue(const QString &arg)
{
    const qsizetype eq = arg.indexOf(QLatin1Char('='));
    if (eq < 0) return {arg.trimmed(), QString()};
    return {arg.left(eq).trimmed(), arg.mid(eq + 1)};
}

// Texts as the eye reads them: blanks at the end do not show (and a table line cannot end
// in one).
bool sameText(const QString &found, const QString &wanted)
{
    qsizetype a = found.size(), b = wanted.size();
    while (a > 0 && found.at(a - 1).isSpace()) --a;
    while (b > 0 && wanted.at(b - 1).isSpace()) --b;
    return QStringView(found).left(a) == QStringView(wanted).left(b);
}

bool sameValue(const QString &found, const QString &wanted)
{
    const QString f = found.trimmed(), w = wanted.trimmed();
    if (w == QLatin1String("NULL")) return f.isEmpty();
    if (f == w) return true;
    bool fn = false, wn = false;
    const double fv = f.toDouble(&fn), wv = w.toDouble(&wn);
    return fn && wn && std::abs(fv - wv) < 1e-6;
}

// The item model of a list or grid control.
QAbstractItemModel *modelOf(QWidget *w)
{
    if (auto *v = qobject_cast<QAbstractItemView *>(w)) return v->model();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->model();
    return nullptr;
}

QStringList entriesOf(QWidget *w)
{
    QStringList out;
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    if (QAbstractItemModel *m = modelOf(w))
        for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, 0).data().toString();
    return out;
}

// The column of a grid by its heading's text, or by its number from 1; -1 when none.
// A heading written with its exact capitals is found first (a grid may hold "SlNo" and
// "SLNO"); otherwise the capitals do not count.
int gridColumn(QAbstractItemModel *m, const QString &col)
{
    bool number = false;
    const int n = col.toInt(&number);
    if (number) return n >= 1 && n <= m->columnCount() ? n - 1 : -1;
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString().trimmed().compare(col.trimmed(), cs) == 0) return c;
    return -1;
}

// The text lines of a print job: the text items of one height form a line, each put at
// the column its position gives in its own font's pitch (10 an inch without one; a wide
// font's character counts one column: see printedLines).
// The Code 39 bar codes that a page draws as runs of thin filled boxes (one box a bar, the
// gaps between them the spaces), read back as their text: "*TEXT*" at the first bar. A
// run that does not read as Code 39 from its start to its end is no bar code.
QList<print::TextItem> barCodeTexts(const print::RecordedPage &page)
{
    QMap<std::pair<qint64, qint64>, QList<QRectF>> runs;  // by top and height, in thousandths
    for (const print::PrintItem &item : page.items)
        if (const auto *r = std::get_if<print::RectItem>(&item))
            if (!r->ellipse && r->fill.isValid() && r->rect.width() > 0 && r->rect.width() < 0.06)
                runs[{qRound64(r->rect.top() * 1000), qRound64(r->rect.height() * 1000)}].append(r->rect);
    static const QString alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*");
    QList<print::TextItem> found;
    for (QList<QRectF> bars : runs) {
        if (bars.size() < 15 || bars.size() % 5 != 0) continue;
        std::sort(bars.begin(), bars.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
        double unit = bars.first().width();
        for (const QRectF &b : bars) unit = std::min(unit, b.width());
        QString text;
        for (qsizetype c = 0; c + 5 <= bars.size() && text.size() == c / 5; c += 5) {
            QList<bool> pattern;
            for (qsizetype k = c; k < c + 5; ++k) {
                pattern << (bars.at(k).width() > 1.75 * unit);
                if (k + 1 < c + 5) pattern << (bars.at(k + 1).left() - bars.at(k).right() > 1.75 * unit);
            }
            for (const QChar ch : alphabet)
                if (common::code39Pattern(ch) == pattern) text += ch;
        }
        if (text.size() != bars.size() / 5 || !text.startsWith(u'*') || !text.endsWith(u'*')) continue;
        print::TextItem t;
        t.pos = bars.first().topLeft();
        t.font.name = QStringLiteral("Free 3 of 9");
        t.text = text;
        found << t;
    }
    // The bar codes a line print draws as a picture of bars: read across its middle row,
    // nine elements a character (a wide one over one and a half narrow), a gap between.
    for (const print::PrintItem &item : page.items) {
        const auto *im = std::get_if<print::ImageItem>(&item);
        if (!im || im->image.isNull() || im->image.width() < 15) continue;
        const int y = im->image.height() / 2;
        QList<int> runs;  // pixel widths, the first one a bar
        int firstBar = -1;
        for (int x = 0; x < im->image.width(); ++x) {
            const bool dark = qGray(im->image.pixel(x, y)) < 128;
            if (firstBar < 0) {
                if (!dark) continue;
                firstBar = x;
                runs << 0;
            }
            if (dark == (runs.size() % 2 == 1)) ++runs.last();
            else runs << 1;
        }
        if (runs.size() % 2 == 0) runs.removeLast();  // the quiet zone after the last bar
        if (runs.size() < 19 || (runs.size() + 1) % 10 != 0) continue;
        const int unit = *std::min_element(runs.cbegin(), runs.cend());
        QString text;
        for (qsizetype c = 0; c + 9 <= runs.size() && text.size() == c / 10; c += 10) {
            QList<bool> pattern;
            for (qsizetype k = c; k < c + 9; ++k) pattern << (runs.at(k) > 1.5 * unit);
            for (const QChar ch : alphabet)
                if (common::code39Pattern(ch) == pattern) text += ch;
        }
        if (text.size() != (runs.size() + 1) / 10 || !text.startsWith(u'*') || !text.endsWith(u'*')) continue;
        print::TextItem t;
        t.pos = QPointF(im->rect.left() + firstBar * im->rect.width() / im->image.width(), im->rect.top());
        t.font.name = QStringLiteral("Free 3 of 9");
        t.text = text;
        found << t;
    }
    return found;
}

QStringList printedLines(const print::JobCapture::Job &job)
{
    QStringList lines;
    for (const print::RecordedPage &page : job.pages) {
        QMap<qint64, QList<const print::TextItem *>> byHeight;
        const QList<print::TextItem> barCodes = barCodeTexts(page);
        for (const print::TextItem &t : barCodes) byHeight[qRound64(t.pos.y() * 50)].append(&t);
        for (const print::PrintItem &item : page.items)
            if (const auto *t = std::get_if<print::TextItem>(&item))
                byHeight[qRound64(t->pos.y() * 50)].append(t);  // a fiftieth of an inch
        for (auto it = byHeight.begin(); it != byHeight.end(); ++it) {
            QList<const print::TextItem *> items = it.value();
            std::stable_sort(items.begin(), items.end(),
                             [](const print::TextItem *a, const print::TextItem *b) { return a->pos.x() < b->pos.x(); });
            QString line;
            // A wide font's character (fewer than ten an inch) counts one column, as the
            // layout's statements count it: the texts after it on the line stand past it by
            // their gap from where it ends, its extra width not counted.
            double shift = 0;  // inches of the wide texts before, not counted
            for (const print::TextItem *t : items) {
                const double own = print::cellsPerInch(t->font.name);
                const bool wide = own > 0 && own < 10;
                const double cpi = own > 0 && !wide ? own : 10.0;
                const qsizetype col = qRound64((t->pos.x() - shift) * cpi);
                if (col > line.size()) line += QString(col - line.size(), QLatin1Char(' '));
                line += t->text;
                if (wide) shift += t->text.size() * (1 / own - 1 / 10.0);
            }
            lines << line;
        }
    }
    return lines;
}

// The first item of the job that does not lie whole on its page, described; empty when
// every text, line, box and picture does.
QString outsideItem(const print::JobCapture::Job &job)
{
    const QRectF page(QPointF(0, 0), job.pageSize);
    for (int n = 0; n < job.pages.size(); ++n)
        for (const print::PrintItem &item : job.pages.at(n).items) {
            QRectF r;
            if (const auto *t = std::get_if<print::TextItem>(&item)) {
                if (t->text.trimmed().isEmpty()) continue;
                QString marked = t->text;  // blanks at a text's end mark nothing
                while (marked.back().isSpace()) marked.chop(1);
                r = QRectF(t->pos, QSizeF(print::textWidth(t->font, marked), print::textHeight(t->font)));
            } else if (const auto *l = std::get_if<print::LineItem>(&item)) {
                r = QRectF(l->from, l->to).normalized();
            } else if (const auto *b = std::get_if<print::RectItem>(&item)) {
                r = b->rect;
            } else if (const auto *im = std::get_if<print::ImageItem>(&item)) {
                r = im->rect;
            }
            if (r.left() < -1e-3 || r.top() < -1e-3 || r.right() > page.right() + 1e-3 || r.bottom() > page.bottom() + 1e-3)
                return QStringLiteral("page %1 (%2 x %3 in): %4").arg(n + 1).arg(job.pageSize.width()).arg(job.pageSize.height())
                    .arg(print::describeItem(item));
        }
    return {};
}

// The job the print steps read: the one "job N" chose, else the last.
// The jobs sent to a printer (a print preview shown is none), or the previews.
QList<const print::JobCapture::Job *> capturedJobs(const RoadState &s, bool previews = false)
{
    QList<const print::JobCapture::Job *> jobs;
    if (s.prints)
        for (const print::JobCapture::Job &j : s.prints->jobs)
            if (j.request.preview == previews) jobs << &j;
    return jobs;
}

const print::JobCapture::Job *lastJob(const RoadState &s)
{
    const QList<const print::JobCapture::Job *> jobs = capturedJobs(s);
    if (jobs.isEmpty()) return nullptr;
    if (s.job > 0) return s.job <= jobs.size() ? jobs.at(s.job - 1) : nullptr;
    return jobs.last();
}

// "TABLE | KEY=VALUE [& KEY2=VALUE2] | COLUMN=VALUE | ...": the row's check.
// `database`: another database of the month connection's server (the inventory), by name.
QString storedCheck(QSqlDatabase cn, const QString &arg, bool wantNone, const QString &database = {})
{
    // The parts end at "|"; "\|" (or "\\|", as a list entry writes it) is a bar inside a value.
    QStringList parts;
    for (const QString &part : arg.split(QRegularExpression(QStringLiteral("(?<!\\\\)\\|"))))
        parts << QString(part).replace(QStringLiteral("\\\\|"), QStringLiteral("|")).replace(QStringLiteral("\\|"), QStringLiteral("|"));
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // a table of another database of the server is named with its database (RWKMOB_APPS.tbl_x)
    static const QRegularExpression tableName(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*\\.)?[A-Za-z_][A-Za-z0-9_]*$"));
    QString table = parts.value(0).trimmed();
    if (!tableName.match(table).hasMatch() || parts.size() < 2) return QStringLiteral("<bad step>");
    if (!database.isEmpty()) table = db::qualified(cn, database, table);
    QStringList where;
    QVariantList values;
    for (const QString &key : parts.at(1).split(QLatin1Char('&'))) {
        const auto [k, v] = nameValue(key);
        if (!ident.match(k).hasMatch()) return QStringLiteral("<bad key %1>").arg(k);
        where << k + QStringLiteral(" = ?");
        values << v.trimmed();
    }
    const QString condition = where.join(QStringLiteral(" AND "));
    if (wantNone) {
        const int n = db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") + condition, values).toInt();
        return n == 0 ? QString() : QStringLiteral("%1 rows").arg(n);
    }
    QStringList columns, wanted;
    for (qsizetype i = 2; i < parts.size(); ++i) {
        const auto [c, v] = nameValue(parts.at(i));
        if (!ident.match(c).hasMatch()) return QStringLiteral("<bad column %1>").arg(c);
        columns << c;
        wanted << v;
    }
    const int n = db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") + condition, values).toInt();
    if (n == 0) return QStringLiteral("no row");
    if (columns.isEmpty()) return {};
    const auto row = db::firstRow(cn, QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + table
                                          + QStringLiteral(" WHERE ") + condition,
                                  values);
    QStringList misses;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QVariant v = row->value(int(i));
        const QString text = v.isNull() ? QString() : v.toString();
        if (!sameValue(text, wanted.at(i))) misses << columns.at(i) + QLatin1Char('=') + quoted(text);
    }
    return misses.join(QStringLiteral(", "));
}

// A modal window that no step answers (one the messages do not capture) is closed after a
// while, so a case fails instead of waiting for ever; its name is the case's failure.
QString g_stuckModal;
RoadState *g_stepState = nullptr;  // the state of the step being run, for the lookup answers
bool g_lookupAnswered = false;     // a lookup list was answered during the step

// A lookup list (its grid "Grid" and its Ok and Cancel buttons) answered by the next
// queued "pick": row N (from 1) is taken, or "none" cancels the list.
bool answerLookup(QWidget *m)
{
    if (!g_stepState || g_stepState->picks.isEmpty()) return false;
    auto *grid = m->findChild<QAbstractItemView *>(QStringLiteral("Grid"));
    QAbstractButton *ok = nullptr, *cancel = nullptr;
    for (QAbstractButton *b : m->findChildren<QAbstractButton *>()) {
        const QString text = b->text().remove(QLatin1Char('&'));
        if (b->objectName() == QLatin1String("cmd_ok") || text == QLatin1String("Ok")) ok = b;
        if (b->objectName() == QLatin1String("cmd_cancel") || text == QLatin1String("Cancel")) cancel = b;
    }
    if (!grid || !ok || !cancel || !grid->model()) return false;
    const QString pick = g_stepState->picks.takeFirst();
    g_lookupAnswered = true;
    if (pick == QLatin1String("none")) {
        cancel->click();
        return true;
    }
    grid->setCurrentIndex(grid->model()->index(pick.toInt() - 1, 0));
    ok->click();
    return true;
}

void watchModals()
{
    static QTimer *timer = nullptr;
    static QPointer<QWidget> seen;
    static int ticks = 0;
    if (timer) return;
    timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget *m = QApplication::activeModalWidget();
        if (m && answerLookup(m)) return;
        if (m != seen) {
            seen = m;
            ticks = 0;
            return;
        }
        if (m && ++ticks >= 30) {  // three seconds
            g_stuckModal = m->objectName().isEmpty() ? QString::fromLatin1(m->metaObject()->className()) : m->objectName();
            m->close();
            if (auto *d = qobject_cast<QDialog *>(m)) d->reject();
            ticks = 0;
        }
    });
    timer->start(100);
}

// The real-dialog mode (useRealDialogs): why the last box could not be answered by keys.
QString g_realFailure;

// Answers a real box by the keys an operator presses, once the window manager has made it
// the active window: the answer's key (its button's letter, Esc for Cancel, Enter for OK),
// or the input box's text and Enter (Esc: Cancel).
void answerByKeys(const ui::MessageCapture::Shown &shown)
{
    QPointer<QWidget> box = shown.box;
    auto *poll = new QTimer(box);
    auto waited = std::make_shared<QDeadlineTimer>(5000);
    QObject::connect(poll, &QTimer::timeout, box, [box, poll, waited, shown] {
        if (!box) return;
        if (!box->isActiveWindow() || QApplication::activeModalWidget() != box) {
            // as the operator clicks a box the window manager left without the focus
            if (waited->remainingTime() < 4500 && QApplication::activeModalWidget() == box) box->activateWindow();
            if (!waited->hasExpired()) return;
            poll->stop();
            g_realFailure = QStringLiteral("the box \"%1\" never became the active window").arg(box->windowTitle());
            if (auto *d = qobject_cast<QDialog *>(box.data())) d->reject();
            return;
        }
        poll->stop();
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : box.data();
        if (shown.isInput) {
            if (shown.input) {
                QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(focus, *shown.input);
                QTest::keyClick(focus, Qt::Key_Return);
            } else {
                QTest::keyClick(focus, Qt::Key_Escape);
            }
            return;
        }
        switch (shown.wanted) {
        case ui::Answer::Yes: QTest::keyClick(focus, Qt::Key_Y); break;
        case ui::Answer::No: QTest::keyClick(focus, Qt::Key_N); break;
        case ui::Answer::Retry: QTest::keyClick(focus, Qt::Key_R); break;
        case ui::Answer::Cancel: QTest::keyClick(focus, Qt::Key_Escape); break;
        case ui::Answer::Ok: QTest::keyClick(focus, Qt::Key_Return); break;
        }
    });
    poll->start(5);
}

// The screen (or the modal window over it) is the active window again, as the operator
// waits to see it before the next key, and the events of its activation have run.
void waitUntilActive(const RoadState &s)
{
    if (!s.window || !s.window->isVisible()) return;
    const auto active = [&s] {
        QWidget *a = QApplication::activeWindow();
        if (!a) return false;
        if (QWidget *m = QApplication::activeModalWidget()) return a == m;
        return a == s.window.data() || a->isAncestorOf(s.window) || s.window->isAncestorOf(a);
    };
    // A window manager may leave the focus elsewhere (a new window mapped as another one
    // closes): the operator then clicks the window, as here.
    if (!QTest::qWaitFor(active, 500)) {
        QWidget *w = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : s.window.data();
        w->activateWindow();
        if (!QTest::qWaitFor(active, 10000)) qWarning("The screen did not become the active window again");
    }
    // a cell's editor that the box closed is gone before the next key
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A date as a case writes it: dd/MM/yyyy, or today[+-N] (the day the case began, N days on
// or back); invalid when it does not read so.
QDate dayValue(const QString &text)
{
    static const QRegularExpression relative(QStringLiteral("^today([+-]\\d+)?$"));
    if (const auto m = relative.match(text.trimmed()); m.hasMatch()) return QDate::currentDate().addDays(m.captured(1).toInt());
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// "clock DATE TIME": DATE as dayValue reads it, TIME HH:mm[:ss[.zzz]]; invalid when it
// does not read so.
QDateTime clockValue(const QString &arg)
{
    const QStringList parts = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2) return {};
    const QDate day = dayValue(parts.at(0));
    QTime time;
    for (const char *f : {"HH:mm", "HH:mm:ss", "HH:mm:ss.zzz"})
        if (!time.isValid()) time = QTime::fromString(parts.at(1), QLatin1String(f));
    return day.isValid() && time.isValid() ? QDateTime(day, time) : QDateTime();
}

QWidget *keyTarget(const RoadState &s)
{
    if (QWidget *f = QApplication::focusWidget()) return f;
    // a window the window manager has not made active yet: its own focused control
    if (s.window && s.window->focusWidget()) return s.window->focusWidget();
    return s.window;
}

// A control of a grid: the grid itself or its cell's editor.
bool inGrid(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(w)) return true;
    return false;
}

// Text typed into a grid: its first key opens the cell's editor, which takes the rest, so
// each key goes to the control that has the focus when it is pressed (as a keyboard's do).
// Elsewhere the keys go to the focused control as one run.
void typeKeys(const RoadState &s, const QString &text)
{
    if (!qobject_cast<QAbstractItemView *>(keyTarget(s))) {
        QTest::keyClicks(keyTarget(s), text);
        return;
    }
    for (const QChar c : text) QTest::keyClicks(keyTarget(s), QString(c));
}

// One key to the focused control, released where the focus is then (as a keyboard's key:
// an Enter that moves the focus is released in the next control). A cell editor hands
// its Enter to the grid's model only once the events posted meanwhile have run: they run
// before the next step looks.
void pressKey(const RoadState &s, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QPointer<QWidget> target = keyTarget(s);
    const bool grid = inGrid(target);
    QTest::keyPress(target, Qt::Key(key), modifiers);
    QPointer<QWidget> released = QApplication::focusWidget();
    if (!released) released = target;
    if (released) QTest::keyRelease(released, Qt::Key(key), modifiers);
    if (grid) QCoreApplication::processEvents();
    // An access key clicks its button as the button shows it, a tenth of a second later; on
    // a busy machine the click's timer may run late: wait while a button is still held down.
    if (modifiers & Qt::AltModifier) {
        QTest::qWait(150);
        const auto held = [] {
            const QWidgetList all = QApplication::allWidgets();
            return std::any_of(all.cbegin(), all.cend(), [](QWidget *w) {
                const auto *b = qobject_cast<QAbstractButton *>(w);
                return b && b->isDown();
            });
        };
        QDeadlineTimer until(5000);
        while (held() && !until.hasExpired()) QTest::qWait(10);
    }
}

}  // namespace

void useRealDialogs(ui::MessageCapture &messages)
{
    messages.answerShown = answerByKeys;
}

void addRoadVerb(const QString &verb, RoadVerb run)
{
    extraVerbs().insert(verb, std::move(run));
}

QWidget *findControl(QWidget *window, const QString &name)
{
    if (window) {
        if (window->objectName() == name) return window;
        if (auto *w = window->findChild<QWidget *>(name)) return w;
    }
    // (a window on show holds the screens it owns, the main window every screen: a control
    // of a hidden one is not on show)
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top == window || !top->isVisible()) continue;
        if (top->objectName() == name) return top;
        for (QWidget *w : top->findChildren<QWidget *>(name))
            if (w->window()->isVisible()) return w;
    }
    return nullptr;
}

QString shownText(QWidget *o)
{
    if (!o) return QStringLiteral("<no control>");
    if (auto *e = qobject_cast<QLineEdit *>(o)) return e->text();
    if (auto *l = qobject_cast<QLabel *>(o)) return l->text();
    if (auto *c = qobject_cast<QComboBox *>(o)) return c->currentText();
    if (auto *d = qobject_cast<QDateTimeEdit *>(o)) return d->date().toString(QStringLiteral("dd/MM/yyyy"));
    if (auto *sp = qobject_cast<QAbstractSpinBox *>(o)) return sp->text();
    if (auto *b = qobject_cast<QAbstractButton *>(o)) return b->isCheckable() ? QString::number(b->isChecked() ? 1 : 0) : b->text();
    if (auto *p = qobject_cast<QPlainTextEdit *>(o)) return p->toPlainText();
    if (auto *t = qobject_cast<QTextEdit *>(o)) return t->toPlainText();
    if (auto *lw = qobject_cast<QListWidget *>(o)) return lw->currentItem() ? lw->currentItem()->text() : QString();
    if (auto *g = qobject_cast<QGroupBox *>(o)) {
        // the title as the frame draws it: "&&" shows one "&", a lone "&" marks the access key
        QString shown;
        const QString title = g->title();
        for (qsizetype i = 0; i < title.size(); ++i) {
            if (title.at(i) == u'&' && i + 1 < title.size()) ++i;
            else if (title.at(i) == u'&') continue;
            shown += title.at(i);
        }
        return shown;
    }
    if (o->isWindow()) return o->windowTitle();
    return QStringLiteral("<%1 shows no text>").arg(QString::fromLatin1(o->metaObject()->className()));
}

QString focusedName()
{
    QWidget *w = QApplication::focusWidget();
    if (!w) return QStringLiteral("<none>");
    while (w->parentWidget() && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
    return w->objectName();
}

namespace {
QString runStepUnguarded(RoadState &s, const QString &stepText)
{
    watchModals();
    const QString step = stepText.trimmed();
    if (step.isEmpty()) return {};
    const qsizetype blank = step.indexOf(QLatin1Char(' '));
    const QString verb = blank < 0 ? step : step.left(blank);
    const QString arg = blank < 0 ? QString() : step.mid(blank + 1);
    ui::MessageCapture &messages = *s.messages;
    QString found;
    const auto expect = [&found](const QString &value, bool holds) {
        if (!holds) found = quoted(value);
    };
    const auto control = [&](const QString &name) -> QWidget * {
        QWidget *w = findControl(s.window, name);
        if (!w) found = QStringLiteral("<no control %1>").arg(name);
        return w;
    };
    const auto action = [&] { s.actionFrom = messages.messages.size(); };
    // The first message box the last action showed; an input box's prompt only when it
    // showed nothing else.
    const auto firstOfAction = [&]() -> const ui::CapturedMessage * {
        for (qsizetype i = s.actionFrom; i < messages.messages.size(); ++i)
            if (!messages.messages.at(i).isInput) return &messages.messages.at(i);
        return s.actionFrom < messages.messages.size() ? &messages.messages.at(s.actionFrom) : nullptr;
    };
    g_stuckModal.clear();
    g_stepState = &s;
    const auto leaveStep = qScopeGuard([] { g_stepState = nullptr; });
    static const QStringList needsWindow{QStringLiteral("type"), QStringLiteral("keys"), QStringLiteral("key")};
    static const QStringList actions{QStringLiteral("type"),  QStringLiteral("keys"), QStringLiteral("key"),
                                     QStringLiteral("click"), QStringLiteral("press"), QStringLiteral("set"),
                                     QStringLiteral("wait"),  QStringLiteral("clock"), QStringLiteral("tick"),
                                     QStringLiteral("reopen")};
    // the operator looks at the screen before each key: it is the active window
    if (messages.answerShown && actions.contains(verb)) waitUntilActive(s);
    if (needsWindow.contains(verb) && !QApplication::focusWidget() && !s.window)
        return step + QStringLiteral(" -> <the screen did not open>");

    if (verb == QLatin1String("type")) {
        action();
        if (auto *e = qobject_cast<QLineEdit *>(keyTarget(s))) {
            e->selectAll();  // typed over, as the focus leaves it
            if (arg.isEmpty()) pressKey(s, Qt::Key_Delete);  // nothing typed over it: the box is emptied
        }
        typeKeys(s, arg);
        pressKey(s, Qt::Key_Return);
    } else if (verb == QLatin1String("keys")) {
        action();
        typeKeys(s, arg);
    } else if (verb == QLatin1String("key")) {
        action();
        const QKeyCombination k = QKeySequence::fromString(arg)[0];
        pressKey(s, k.key(), k.keyboardModifiers());
    } else if (verb == QLatin1String("click")) {
        action();
        if (QWidget *w = control(arg)) w->setFocus();
    } else if (verb == QLatin1String("press")) {
        action();
        if (QWidget *w = control(arg)) {
            // A check box or option takes the click on its box and caption only, which a
            // layout may leave far narrower than the widget: click there.
            QPoint at = w->rect().center();
            if (auto *b = qobject_cast<QCheckBox *>(w)) {
                QStyleOptionButton o;
                o.initFrom(b);
                o.text = b->text();
                at = b->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &o, b).center();
            } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
                QStyleOptionButton o;
                o.initFrom(r);
                o.text = r->text();
                at = r->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &o, r).center();
            }
            QTest::mouseClick(w, Qt::LeftButton, {}, at);
        }
    } else if (verb == QLatin1String("set")) {
        action();
        const auto [name, value] = nameValue(arg);
        if (QWidget *w = control(name)) {
            if (auto *e = qobject_cast<QLineEdit *>(w)) e->setText(value);
            else if (auto *c = qobject_cast<QComboBox *>(w)) {
                int i = c->findText(value);
                if (i < 0) i = c->findText(value, Qt::MatchFixedString);
                for (int j = 0; i < 0 && j < c->count(); ++j)  // an entry padded with blanks at its end
                    if (sameText(c->itemText(j), value)) i = j;
                if (i >= 0) c->setCurrentIndex(i);
                else if (c->isEditable()) c->setEditText(value);
                else found = QStringLiteral("<no entry %1>").arg(value);
            } else if (auto *d = qobject_cast<QDateTimeEdit *>(w)) d->setDate(dayValue(value));
            else if (auto *sp = qobject_cast<QSpinBox *>(w)) sp->setValue(value.toInt());
            else if (auto *b = qobject_cast<QAbstractButton *>(w)) b->setChecked(value == QLatin1String("1"));
            else if (auto *lw = qobject_cast<QListWidget *>(w)) {
                QListWidgetItem *item = nullptr;
                for (int i = 0; i < lw->count() && !item; ++i)
                    if (sameText(lw->item(i)->text(), value)) item = lw->item(i);
                if (!item) found = QStringLiteral("<no entry %1>").arg(value);
                // A list of check boxes: the entry ticked, and current. (Every item of a
                // QListWidget may be checked by its flags; one that shows a box has a state.)
                else if (item->data(Qt::CheckStateRole).isValid()) {
                    item->setCheckState(Qt::Checked);
                    lw->setCurrentItem(item);
                } else if (lw->selectionMode() == QAbstractItemView::SingleSelection) lw->setCurrentItem(item);
                else {
                    item->setSelected(true);  // joins the entries already chosen
                    lw->setCurrentItem(item, QItemSelectionModel::NoUpdate);
                }
            } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) p->setPlainText(value);
            else if (auto *t = qobject_cast<QTextEdit *>(w)) t->setPlainText(value);
            else found = QStringLiteral("<cannot set a %1>").arg(QString::fromLatin1(w->metaObject()->className()));
        }
    } else if (verb == QLatin1String("answer")) {
        ui::Answer a = ui::Answer::Yes;
        if (arg == QLatin1String("No")) a = ui::Answer::No;
        else if (arg == QLatin1String("Cancel")) a = ui::Answer::Cancel;
        else if (arg == QLatin1String("Ok")) a = ui::Answer::Ok;
        messages.queueAnswer(a);
    } else if (verb == QLatin1String("input")) {
        messages.queueInput(arg);
    } else if (verb == QLatin1String("pick")) {
        s.picks << arg;
    } else if (verb == QLatin1String("wait")) {
        // The program's clock moves on, and its timers that fall due run; real time passes
        // only where the clock is the machine's (a road test of its own).
        if (appclock::isFixed()) {
            appclock::advance(arg.toInt());
            QCoreApplication::processEvents();
        } else {
            QTest::qWait(arg.toInt());
        }
    } else if (verb == QLatin1String("clock")) {
        const QDateTime at = clockValue(arg);
        if (!at.isValid()) found = QStringLiteral("<not a date and time>");
        else {
            appclock::fix(at);
            QCoreApplication::processEvents();
        }
    } else if (verb == QLatin1String("printerfails")) {
        // From here every print job fails at its end, as a printer that is not connected drops it.
        if (!s.prints) found = QStringLiteral("<no print capture>");
        else s.prints->failFinish = true;
    } else if (verb == QLatin1String("mark")) {
        s.countFrom = messages.messages.size();
    } else if (verb == QLatin1String("session")) {
        const auto [name, value] = nameValue(arg);
        found = setSessionField(name, value);
    } else if (verb == QLatin1String("sessionis")) {
        const auto [name, value] = nameValue(arg);
        if (const auto text = sessionFieldText(name)) expect(*text, sameValue(*text, value));
        else found = QStringLiteral("<no session field %1>").arg(name);
    } else if (verb == QLatin1String("sql")) {
        db::exec(gcnMain(), arg);
    } else if (verb == QLatin1String("configsql")) {
        db::exec(gcnConfig(), arg);
    } else if (verb == QLatin1String("said") || verb == QLatin1String("title")) {
        const ui::CapturedMessage *m = firstOfAction();
        if (!m) found = QStringLiteral("<no message>");
        else if (verb == QLatin1String("said")) expect(m->text, sameText(m->text, arg));
        else expect(m->title, sameText(m->title, arg));
    } else if (verb == QLatin1String("icon")) {
        // the icon the first message of the last action shows: Information, Warning,
        // Critical, Question or None
        const ui::CapturedMessage *m = firstOfAction();
        if (!m) found = QStringLiteral("<no message>");
        else {
            const QString shown = iconName(m->icon);
            expect(shown, shown.compare(arg, Qt::CaseInsensitive) == 0);
        }
    } else if (verb == QLatin1String("silent")) {
        if (const ui::CapturedMessage *m = firstOfAction()) found = quoted(m->text);
    } else if (verb == QLatin1String("message")) {
        const QString text = messages.last().text;
        expect(text, sameText(text, arg));
    } else if (verb == QLatin1String("starts")) {
        const QString text = messages.last().text;
        expect(text, text.startsWith(arg));
    } else if (verb == QLatin1String("messages")) {
        const qsizetype n = messages.messages.size() - s.countFrom;
        QStringList texts;
        for (qsizetype i = s.countFrom; i < messages.messages.size(); ++i) texts << messages.messages.at(i).text;
        expect(QString::number(n) + QLatin1Char(' ') + texts.join(QLatin1Char('|')), n == arg.toInt());
    } else if (verb == QLatin1String("focus")) {
        // with real boxes, the operator looks once the window manager has made the screen
        // the active window (opened over another screen, or again after a box): before that
        // the focus is still elsewhere, or nowhere
        if (messages.answerShown) waitUntilActive(s);
        const QString name = focusedName();
        expect(name, name == arg);
    } else if (verb == QLatin1String("text")) {
        // A count the last step started beside the entry (a save's) is shown before the
        // text is looked at, as it is before the operator's next look.
        if (db::waitForBesideReads()) QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
        const auto [name, value] = nameValue(arg);
        if (QWidget *w = control(name)) {
            const QString shown = shownText(w);
            // a date box's day may be written today[+-N]
            const bool day = qobject_cast<QDateTimeEdit *>(w) && value.startsWith(QLatin1String("today"));
            expect(shown, sameText(shown, day ? dayValue(value).toString(QStringLiteral("dd/MM/yyyy")) : value));
        }
    } else if (verb == QLatin1String("caption")) {
        // A button's, check box's or option's caption as written, its "&" included.
        const auto [name, value] = nameValue(arg);
        if (QWidget *w = control(name)) {
            const auto *b = qobject_cast<QAbstractButton *>(w);
            const QString shown = b ? b->text() : QStringLiteral("<%1 has no caption>").arg(QString::fromLatin1(w->metaObject()->className()));
            expect(shown, b && sameText(shown, value));
        }
    } else if (verb == QLatin1String("shown") || verb == QLatin1String("hidden")) {
        if (QWidget *w = control(arg))
            if (w->isVisible() != (verb == QLatin1String("shown"))) found = w->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
    } else if (verb == QLatin1String("enabled") || verb == QLatin1String("disabled")) {
        if (QWidget *w = control(arg)) {
            const bool on = w->isEnabled() && !(qobject_cast<QLineEdit *>(w) && static_cast<QLineEdit *>(w)->isReadOnly());
            if (on != (verb == QLatin1String("enabled"))) found = on ? QStringLiteral("enabled") : QStringLiteral("disabled");
        }
    } else if (verb == QLatin1String("list") || verb == QLatin1String("listhas")) {
        const auto [name, value] = nameValue(arg);
        if (QWidget *w = control(name)) {
            const QStringList entries = entriesOf(w);
            // Entries part at "|"; "\|" (or "\\|") is a bar inside an entry.
            QStringList wanted;
            for (const QString &part : value.split(QRegularExpression(QStringLiteral("(?<!\\\\)\\|"))))
                wanted << QString(part).replace(QStringLiteral("\\\\|"), QStringLiteral("|")).replace(QStringLiteral("\\|"), QStringLiteral("|"));
            bool holds = verb == QLatin1String("list") ? (value.isEmpty() ? entries.isEmpty() : entries.size() == wanted.size()) : false;
            if (verb == QLatin1String("list") && !value.isEmpty())
                for (qsizetype i = 0; holds && i < entries.size(); ++i) holds = sameText(entries.at(i), wanted.at(i));
            if (verb == QLatin1String("listhas"))
                for (const QString &entry : entries)
                    holds = holds || sameText(entry, QString(value).replace(QStringLiteral("\\\\|"), QStringLiteral("|")).replace(QStringLiteral("\\|"), QStringLiteral("|")));
            expect(entries.join(QLatin1Char('|')), holds);
        }
    } else if (verb == QLatin1String("cell")) {
        const auto [where, value] = nameValue(arg);
        const QStringList w = where.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.size() < 3) return step + QStringLiteral(" -> <bad step>");
        if (QWidget *g = control(w.at(0))) {
            QAbstractItemModel *m = modelOf(g);
            const int row = w.at(1).toInt() - 1;
            const int col = m ? gridColumn(m, w.mid(2).join(QLatin1Char(' '))) : -1;
            if (!m) found = QStringLiteral("<not a grid>");
            else if (col < 0) found = QStringLiteral("<no column %1>").arg(w.mid(2).join(QLatin1Char(' ')));
            else if (row < 0 || row >= m->rowCount()) found = QStringLiteral("<%1 rows>").arg(m->rowCount());
            else {
                const QString text = m->index(row, col).data().toString();
                expect(text, text.trimmed() == value.trimmed() || sameValue(text, value));
            }
        }
    } else if (verb == QLatin1String("gridrows")) {
        const auto [name, value] = nameValue(arg);
        if (QWidget *g = control(name)) {
            QAbstractItemModel *m = modelOf(g);
            const int n = m ? m->rowCount() : -1;
            expect(QString::number(n), n == value.toInt());
        }
    } else if (verb == QLatin1String("stored") || verb == QLatin1String("storedconfig") || verb == QLatin1String("none")) {
        found = storedCheck(verb == QLatin1String("storedconfig") ? gcnConfig() : gcnMain(), arg, verb == QLatin1String("none"));
    } else if (verb == QLatin1String("storedinventory")) {
        found = storedCheck(gcnMain(), arg, false, db::kInventoryDb);
    } else if (verb == QLatin1String("rows")) {
        const auto [table, value] = nameValue(arg);
        const QString count = db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(*) FROM ") + table).toString();
        expect(count, count == value);
    } else if (verb == QLatin1String("jobs")) {
        const qsizetype n = capturedJobs(s).size();
        expect(QString::number(n), n == arg.toInt());
    } else if (verb == QLatin1String("fits")) {
        const print::JobCapture::Job *job = lastJob(s);
        if (!job) found = QStringLiteral("<no print>");
        else if (const QString out = outsideItem(*job); !out.isEmpty()) found = out;
    } else if (verb == QLatin1String("previews")) {
        const qsizetype n = capturedJobs(s, true).size();
        expect(QString::number(n), n == arg.toInt());
    } else if (verb == QLatin1String("pages") || verb == QLatin1String("form")) {
        const print::JobCapture::Job *job = lastJob(s);
        if (!job) found = QStringLiteral("<no print>");
        else if (verb == QLatin1String("pages")) expect(QString::number(job->pages.size()), job->pages.size() == arg.toInt());
        else expect(job->request.paperForm, job->request.paperForm == arg);
    } else if (verb == QLatin1String("printedrange")) {
        // "A..B": each whole number from A to B shows as a word of some line.
        const print::JobCapture::Job *job = lastJob(s);
        if (!job) return step + QStringLiteral(" -> <no print>");
        const QStringList ends = arg.split(QStringLiteral(".."));
        const qint64 a = ends.value(0).trimmed().toLongLong(), b = ends.value(1).trimmed().toLongLong();
        if (ends.size() != 2 || a > b) return step + QStringLiteral(" -> <bad step>");
        QSet<qint64> words;
        static const QRegularExpression number(QStringLiteral("\\b\\d+\\b"));
        for (const QString &line : printedLines(*job))
            for (auto m = number.globalMatch(line); m.hasNext();) words.insert(m.next().captured().toLongLong());
        QStringList missing;
        for (qint64 n = a; n <= b; ++n)
            if (!words.contains(n)) missing << QString::number(n);
        if (!missing.isEmpty()) found = QStringLiteral("<not printed: %1>").arg(missing.join(QLatin1Char(' ')));
    } else if (verb == QLatin1String("onsheets")) {
        // Every text of the job stands on its sheet: none drawn past the sheet's bottom,
        // where the paper ends and the text is lost.
        const print::JobCapture::Job *job = lastJob(s);
        if (!job) return step + QStringLiteral(" -> <no print>");
        for (qsizetype p = 0; p < job->pages.size() && found.isEmpty(); ++p)
            for (const print::PrintItem &item : job->pages.at(p).items)
                if (const auto *t = std::get_if<print::TextItem>(&item);
                    t && found.isEmpty() && t->pos.y() + print::textHeight(t->font) > job->pageSize.height() + 1e-3)
                    found = QStringLiteral("<sheet %1 ends at %2 in; %3 at %4 in>")
                                .arg(p + 1)
                                .arg(job->pageSize.height(), 0, 'f', 2)
                                .arg(quoted(t->text.trimmed()))
                                .arg(t->pos.y(), 0, 'f', 2);
    } else if (verb == QLatin1String("job")) {
        s.job = arg.toInt();
        if (!lastJob(s)) found = QStringLiteral("<%1 jobs>").arg(capturedJobs(s).size());
    } else if (verb == QLatin1String("notprinted")) {
        const print::JobCapture::Job *job = lastJob(s);
        if (!job) return step + QStringLiteral(" -> <no print>");
        for (const QString &line : printedLines(*job))
            if (line.contains(arg)) found = quoted(line);
    } else if (verb == QLatin1String("printed") || verb.startsWith(QLatin1String("printed@"))) {
        const print::JobCapture::Job *job = lastJob(s);
        if (!job) return step + QStringLiteral(" -> <no print>");
        const QStringList lines = printedLines(*job);
        const int col = verb.startsWith(QLatin1String("printed@")) ? verb.mid(8).toInt() : 0;
        bool hit = false;
        for (const QString &line : lines)
            if (col ? line.mid(col - 1, arg.size()) == arg : line.contains(arg)) hit = true;
        if (!hit) found = QStringLiteral("<not printed; the lines: %1>").arg(lines.join(QStringLiteral(" / ")));
    } else if (verb == QLatin1String("line")) {
        const print::JobCapture::Job *job = lastJob(s);
        if (!job) return step + QStringLiteral(" -> <no print>");
        const auto [where, value] = nameValue(arg);
        const QStringList w = where.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList lines = printedLines(*job);
        const int n = w.value(0).toInt(), col = w.value(1).toInt();
        if (n < 1 || n > lines.size()) found = QStringLiteral("<%1 lines>").arg(lines.size());
        else expect(lines.at(n - 1), lines.at(n - 1).mid(col - 1, value.size()) == value);
    } else if (verb == QLatin1String("accesskeys")) {
        // No access key ("&x" of a caption) given twice by the controls shown in the window.
        if (!s.window) return step + QStringLiteral(" -> <the screen did not open>");
        QMap<QChar, QStringList> owners;
        const auto keyOf = [](const QString &caption) {
            for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
                if (caption.at(i) != u'&') continue;
                if (caption.at(i + 1) == u'&') {
                    ++i;
                    continue;
                }
                return caption.at(i + 1).toUpper();
            }
            return QChar();
        };
        for (QWidget *w : s.window->findChildren<QWidget *>()) {
            if (!w->isVisible()) continue;
            QString caption;
            if (auto *b = qobject_cast<QAbstractButton *>(w)) caption = b->text();
            else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy()) caption = l->text();
            else if (auto *g = qobject_cast<QGroupBox *>(w)) caption = g->title();
            if (const QChar k = keyOf(caption); !k.isNull()) owners[k] << (w->objectName().isEmpty() ? caption : w->objectName());
        }
        QStringList twice;
        for (auto it = owners.cbegin(); it != owners.cend(); ++it)
            if (it.value().size() > 1) twice << QStringLiteral("Alt+%1: %2").arg(it.key()).arg(it.value().join(QLatin1Char(',')));
        if (!twice.isEmpty()) found = twice.join(QStringLiteral("; "));
    } else if (verb == QLatin1String("closed")) {
        if (!s.ended && s.window && s.window->isVisible()) found = QStringLiteral("open");
    } else if (verb == QLatin1String("ended")) {
        if (!s.ended) found = QStringLiteral("the program goes on");
    } else if (verb == QLatin1String("exported")) {
        // The newest workbook of that name below the export root (its day folder included).
        s.workbook = newestWorkbook(common::exportRoot(), arg.trimmed());
        if (s.workbook.isEmpty()) {
            QStringList written;
            QDirIterator it(common::exportRoot(), {QStringLiteral("*.xlsx")}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) written << QFileInfo(it.next()).completeBaseName();
            found = QStringLiteral("<no workbook; written: %1>").arg(written.join(QStringLiteral(", ")));
        }
    } else if (verb == QLatin1String("exportrow")) {
        const auto [n, value] = nameValue(arg);
        QString error;
        const QList<QStringList> rows = s.workbook.isEmpty() ? QList<QStringList>{} : workbookRows(s.workbook, &error);
        if (s.workbook.isEmpty()) found = QStringLiteral("<no exported step before>");
        else if (!error.isEmpty()) found = error;
        else {
            QStringList cells = rows.value(n.toInt() - 1);
            while (!cells.isEmpty() && cells.last().trimmed().isEmpty()) cells.removeLast();
            QStringList wanted;
            if (!value.isEmpty())
                for (const QString &part : value.split(QRegularExpression(QStringLiteral("(?<!\\\\)\\|"))))
                    wanted << QString(part).replace(QStringLiteral("\\|"), QStringLiteral("|"));
            bool holds = cells.size() == wanted.size();
            for (qsizetype i = 0; holds && i < cells.size(); ++i) holds = sameText(cells.at(i), wanted.at(i)) || sameValue(cells.at(i), wanted.at(i));
            expect(cells.join(QLatin1Char('|')), holds);
        }
    } else if (extraVerbs().contains(verb)) {
        found = extraVerbs().value(verb)(s, arg);
    } else {
        found = QStringLiteral("<unknown step>");
    }
    if (!g_stuckModal.isEmpty()) found = QStringLiteral("<the window %1 waited for an answer no step gave>").arg(g_stuckModal);
    if (!g_realFailure.isEmpty()) {
        found = QLatin1Char('<') + g_realFailure + QLatin1Char('>');
        g_realFailure.clear();
    }
    if (messages.answerShown && actions.contains(verb)) waitUntilActive(s);
    if (g_lookupAnswered) {
        // The screen is active again once its lookup list has closed, as on the desktop,
        // so the focus it gave meanwhile takes effect.
        g_lookupAnswered = false;
        if (s.window && s.window->isVisible() && !QApplication::activeModalWidget()) {
            s.window->activateWindow();
            (void)QTest::qWaitForWindowActive(s.window, 1000);  // a window that stays inactive fails the next step
        }
    }
    return found.isEmpty() ? QString() : step + QStringLiteral(" -> ") + found;
}

}  // namespace

QString runStep(RoadState &s, const QString &step)
{
    try {
        return runStepUnguarded(s, step);
    } catch (const db::DbError &e) {
        return step.trimmed() + QStringLiteral(" -> <database error: %1>").arg(e.message());
    } catch (const std::exception &e) {
        return step.trimmed() + QStringLiteral(" -> <exception: %1>").arg(QString::fromLocal8Bit(e.what()));
    }
}

QString runRoad(RoadState &state, const QStringList &steps)
{
    for (const QString &step : steps)
        if (QString failed = runStep(state, step); !failed.isEmpty()) return failed;
    return {};
}

QString runRoad(QWidget *window, ui::MessageCapture &messages, const QStringList &steps)
{
    RoadState state;
    state.window = window;
    state.messages = &messages;
    state.countFrom = state.actionFrom = messages.messages.size();
    return runRoad(state, steps);
}

}  // namespace testsupport
