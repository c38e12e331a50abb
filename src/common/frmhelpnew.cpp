/*
 * Runs a modal pick list: a SELECT held in parts fills a grid, the search field narrows it, and
 * the chosen row's field values go back to the caller. pick() builds the window, load() stores the
 * query and runs it, and the dialog opens only if rows came back. Each search runs the statement
 * again with one more condition through the same runQuery(), which lays out the columns and
 * selects a row afresh. m_columnOf links the three query fields to model columns, both for that
 * layout and for reading the picked row. Only Ok on a current row fills m_picked.
 */
#include "common/controls.h"
#include "common/frmhelpnew.h"
#include "common/keyrouter.h"

#include "common/fields.h"
#include "common/message.h"
#include "data/database.h"
#include "data/transaction.h"

#include <algorithm>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// At 96 dpi a pixel is 15 twips (1440 / 96), so 1200 becomes 80. Integer division drops the
// remainder, and a negative width becomes 0.
int twipsToPixels(int twips)
{
    return qMax(0, twips / 15);
}

// A column name the program gave: plain or alias-qualified.
bool validField(const QString &name)
{
    // "p.City" is checked as two names, "p" and "City"; three parts are refused outright.
    const QStringList parts = name.trimmed().split(QLatin1Char('.'));
    if (parts.size() > 2) return false;
    for (const QString &p : parts)
        if (!db::isValidName(p)) return false;
    return true;
}

// "p.City" gives "City", and a name without a dot comes back whole. placeColumns() looks the
// result's columns up by this short form.
QString unqualified(const QString &name)
{
    return name.trimmed().section(QLatin1Char('.'), -1);
}

}  // namespace

namespace common {

QString LookupQuery::statement(const QString &extraCondition) const
{
    // The own condition in brackets, so an OR in it never lets the search slip past it.
    QStringList conditions;
    const QString own = where.trimmed();
    if (!own.isEmpty()) conditions << (extraCondition.isEmpty() ? own : QLatin1Char('(') + own + QLatin1Char(')'));
    // The extra condition goes last, so its "?" follows those of select and where, and the caller
    // can append its value to the end of the list.
    if (!extraCondition.isEmpty()) conditions << extraCondition;
    QString sql = select.trimmed();
    if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    if (!orderBy.trimmed().isEmpty()) sql += QStringLiteral(" ORDER BY ") + orderBy.trimmed();
    return sql;
}

// Fills only the three text parts; values, fields, headings, caption and widths are left for the
// caller to set.
LookupQuery LookupQuery::fromStatement(const QString &sql)
{
    LookupQuery q;
    const qsizetype w = sql.indexOf(QLatin1String("where"), 0, Qt::CaseInsensitive);
    const qsizetype o = sql.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
    // The head ends at whichever clause comes first, or at the end of the text if there is
    // neither. A "where" found after the "order by" is not split off and stays in the order text.
    const qsizetype headEnd = w >= 0 && (o < 0 || w < o) ? w : o;
    q.select = (headEnd >= 0 ? sql.left(headEnd) : sql).trimmed();
    // 5 and 8 are the lengths of the two keywords. In "SELECT a FROM t WHERE b=1 ORDER BY a" w is
    // 16 and o is 26, so mid(21, 5) gives " b=1 ", trimmed to "b=1". A length of -1 takes
    // everything to the end.
    if (w >= 0 && (o < 0 || w < o)) q.where = sql.mid(w + 5, o >= 0 ? o - w - 5 : -1).trimmed();
    if (o >= 0) q.orderBy = sql.mid(o + 8).trimmed();
    return q;
}

}  // namespace common

// Builds and wires the controls without running a query. The model is attached to the grid while
// still empty and stays the same object; later results only replace its query.
LookupWindow::LookupWindow(QWidget *parent) : QDialog(parent), m_model(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("frmHelpNew"));
    setWindowTitle(QStringLiteral("Help"));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setToolTip(QStringLiteral("Type the Code or Text  to Search"));
    Label1 = new QLabel(QStringLiteral("Type in your search"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Search on"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // These texts stand only until load() puts the query's headings in their place.
    const char *optionTexts[3] = {"Option", "Option1", "Option1"};
    for (int i = 0; i < 3; ++i) {
        OptSearch[i] = new QRadioButton(QString::fromLatin1(optionTexts[i]), this);
        OptSearch[i]->setObjectName(QStringLiteral("OptSearch%1").arg(i));
    }
    // One option is checked from the start, so a search has a field to work on. This comes before
    // the toggled signals are connected and so starts no search.
    OptSearch[0]->setChecked(true);
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(m_model);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    common::ReadOnlyGrid(Grid);
    Grid->verticalHeader()->setDefaultSectionSize(280 / 15);
    Grid->verticalHeader()->hide();
    cmd_ok = new QPushButton(QStringLiteral("&Ok"), this);
    cmd_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmd_ok->setObjectName(QStringLiteral("cmd_ok"));
    cmd_cancel->setObjectName(QStringLiteral("cmd_cancel"));
    cmd_ok->setDefault(true);

    auto *top = new QGridLayout;
    top->addWidget(Label1, 0, 0);
    top->addWidget(txtSearch, 0, 1, 1, 3);
    top->addWidget(Label2, 1, 0);
    for (int i = 0; i < 3; ++i) top->addWidget(OptSearch[i], 1, 1 + i);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmd_ok);
    buttons->addWidget(cmd_cancel);
    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(Grid, 1);
    main->addLayout(buttons);
    resize(560, 420);

    auto *filter = common::FieldFilter::install(txtSearch, common::FieldFilter::Kind::Search);
    filter->onKeyDown = [this](QKeyEvent *e) {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: cmd_ok_Click(); return true;
        case Qt::Key_Escape: cmd_cancel_Click(); return true;
        case Qt::Key_F2:
        case Qt::Key_F8: return true;
        case Qt::Key_Control:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Only the focus moves here, not the current row; the next arrow or page key then
            // reaches the grid itself.
            if (Grid->isEnabled() && Grid->isVisible()) Grid->setFocus();
            return true;
        default: return false;
        }
    };
    // Searches start from Qt signals, and an exception must not travel through Qt's signal
    // delivery, so a database error ends here as a message. In load() the same error goes on to
    // the caller.
    auto search = [this] {
        try {
            txtSearch_Change();
        } catch (const db::DbError &e) {
            ui::showMessage(e.message(), {}, ui::Icon::Critical);
        }
    };
    connect(txtSearch, &QLineEdit::textChanged, this, search);
    // Changing the option toggles two buttons, one off and one on; testing `on` makes that a
    // single query. With an empty search field the full list is already shown, so nothing has to
    // run.
    for (auto *opt : OptSearch)
        connect(opt, &QRadioButton::toggled, this, [this, search](bool on) {
            if (on && !txtSearch->text().isEmpty()) search();
        });
    // The grid moves by the arrows and pages; Esc cancels; other typing goes on in the
    // search field (Enter there chooses the row), else Enter chooses the row.
    ui::KeyRouter::install(Grid, ui::FieldKind::List)->onKeys([this](QKeyEvent *e) {
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return false;
        case Qt::Key_Escape: cmd_cancel_Click(); return true;
        default: break;
        }
        if (txtSearch->isEnabled() && txtSearch->isVisible()) {
            txtSearch->setFocus();
            // The key that left the grid is repeated for the search field, so the first character
            // typed is not lost. sendEvent() delivers at once, which is why an event on the stack
            // is enough.
            QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text());
            QApplication::sendEvent(txtSearch, &copy);
            return true;
        }
        // Reached only while the search field is disabled or hidden; otherwise Enter has already
        // been sent there.
        if (ui::isEnter(e)) {
            cmd_ok_Click();
            return true;
        }
        return false;
    });
    connect(Grid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        // The clicked cell itself must hold text; a blank cell picks nothing even if the rest of
        // its row is filled.
        if (!index.data().toString().trimmed().isEmpty()) cmd_ok_Click();
    });
    connect(cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(cmd_cancel, &QPushButton::clicked, this, [this] { cmd_cancel_Click(); });
}

// Needs m_cn, which load() sets. A failing prepare or exec throws before setQuery(), so the grid
// keeps its previous rows. A lost connection is reopened only outside a transaction, since a new
// connection could not carry on the uncommitted work.
void LookupWindow::runQuery(const QString &sql, const QVariantList &values)
{
    // A connection the server dropped is opened again first; while it cannot be, the
    // look-up says why (which server or file, in plain words).
    if (db::Transaction::depth(m_cn) == 0) db::reopenIfLost(m_cn.connectionName());
    db::requireOpen(m_cn);
    QSqlQuery q = db::newQuery(m_cn);
    // The model moves back and forth through the rows, which a forward-only result does not allow.
    q.setForwardOnly(false);
    if (!q.prepare(sql)) throw db::DbError::fromSqlError(q.lastError(), sql, m_cn);
    for (const QVariant &v : values) q.addBindValue(db::toSqlValue(m_cn, v));
    if (!q.exec()) throw db::DbError::fromSqlError(q.lastError(), sql, m_cn);
    // Where the driver cannot tell the size of a result, the model reads rows in portions. The
    // loop below fetches the rest, so rowCount() counts the whole result.
    m_model->setQuery(std::move(q));
    while (m_model->canFetchMore()) m_model->fetchMore();
    // The columns come first, because selectFirstRow() reads the m_columnOf that this call fills.
    placeColumns();
    selectFirstRow();
}

void LookupWindow::placeColumns()
{
    const QSqlRecord rec = m_model->record();
    m_columnOf.clear();
    // The list gets three entries on each call; a field absent from the result is stored as -1,
    // which later code skips.
    for (int i = 0; i < 3; ++i) m_columnOf << int(rec.indexOf(unqualified(m_query.fields.value(i))));
    // Columns selected but not named in the fields are hidden, though still in the model. Setting
    // every column both ways also shows again what an earlier result had hidden.
    for (int c = 0; c < rec.count(); ++c) Grid->setColumnHidden(c, !m_columnOf.contains(c));
    QHeaderView *h = Grid->horizontalHeader();
    for (int i = 0; i < 3; ++i) {
        const int col = m_columnOf[i];
        if (col < 0) continue;
        // Each move shifts other sections, so the visual position is asked for anew. With fields
        // in model columns 2, 0 and 1, moving column 2 to the front already gives the order 2, 0,
        // 1, and the next two moves change nothing.
        h->moveSection(h->visualIndex(col), i);
        m_model->setHeaderData(col, Qt::Horizontal, m_headings.value(i));
        // A column is never narrower than its heading, so every heading reads whole.
        const int headingWidth = h->fontMetrics().horizontalAdvance(m_headings.value(i)) + 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
        // 1200 twips ask for 80 pixels; a heading 100 pixels wide with a header margin of 4 needs
        // 100 + 8 + 8 = 116, so 116 is used.
        Grid->setColumnWidth(col, std::max(twipsToPixels(m_query.widthsTwips.value(i)), headingWidth));
    }
}

// Gives Ok a current row without a click, in the first field's column because that one is shown.
void LookupWindow::selectFirstRow()
{
    if (m_model->rowCount() > 0 && !m_columnOf.isEmpty() && m_columnOf[0] >= 0)
        Grid->setCurrentIndex(m_model->index(0, m_columnOf[0]));
}

bool LookupWindow::load(QSqlDatabase cn, const common::LookupQuery &query)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor on each way out, including an exception from runQuery().
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    m_cn = cn;
    m_query = query;
    // Drops an earlier choice, so a window loaded again cannot hand it back.
    m_picked.reset();
    for (int i = 0; i < 3; ++i) OptSearch[i]->setText(query.headings.value(i));
    m_headings.clear();
    for (int i = 0; i < 3; ++i) {
        const QString h = query.headings.value(i);
        m_headings << (h.isEmpty() ? h : h.trimmed() + QLatin1Char(' '));
    }
    runQuery(m_query.statement(), m_query.values);
    if (m_model->rowCount() == 0) return false;
    setWindowTitle(query.caption + QStringLiteral(" - Help "));
    return true;
}

int LookupWindow::rowCount() const
{
    return m_model->rowCount();
}

void LookupWindow::txtSearch_Change()
{
    const QString text = txtSearch->text();
    if (text.isEmpty()) {
        runQuery(m_query.statement(), m_query.values);
        return;
    }
    int option = -1;
    for (int i = 0; i < 3; ++i)
        if (OptSearch[i]->isChecked()) option = i;
    if (option < 0) return;
    const QString field = m_query.fields.value(option).trimmed();
    // The field becomes part of the SQL text, where no bound value can stand, so only a valid name
    // may pass. Otherwise the list stays as it is.
    if (!validField(field)) return;
    // The leading characters of the column, compared without regard to case as
    // the firm's server compared codes; the text is a bound value.
    const QString cond = QStringLiteral("UPPER(SUBSTR(CAST(%1 AS VARCHAR(255)), 1, %2)) = ?")
                             .arg(field)
                             .arg(text.size());
    // A copy, so each search starts from the stored values. Typing "ab" compares the first two
    // characters, in upper case, with "AB"; because this is an equality and not a LIKE, "%" and
    // "_" stand for themselves.
    QVariantList values = m_query.values;
    values << text.toUpper();
    runQuery(m_query.statement(cond), values);
}

void LookupWindow::cmd_ok_Click()
{
    const QModelIndex current = Grid->currentIndex();
    // A search that matched nothing also ends here: the message appears and the window closes
    // without a pick.
    if (!current.isValid() || m_model->rowCount() == 0) {
        m_picked.reset();
        ui::showMessage(QStringLiteral("Invalid Search Code"), {}, ui::Icon::Critical);
        reject();
        return;
    }
    QStringList values;
    for (int i = 0; i < 3; ++i) {
        const int col = m_columnOf.value(i, -1);
        // A missing field yields an empty string, so position i in the result still belongs to
        // field i.
        values << (col < 0 ? QString() : m_model->index(current.row(), col).data().toString());
    }
    m_picked = values;
    accept();
}

void LookupWindow::cmd_cancel_Click()
{
    m_picked.reset();
    reject();
}


void LookupWindow::keyPressEvent(QKeyEvent *event)
{
    // Sends a plain Esc through cmd_cancel_Click(), which also clears m_picked; other keys keep
    // QDialog's handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmd_cancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// An empty list and a cancelled one both return nothing, so a caller cannot tell them apart here.
// The dialog lives on the stack, and the picked values are copied out before it goes.
std::optional<QStringList> LookupWindow::pick(const common::LookupQuery &query, QSqlDatabase cn, QWidget *parent)
{
    LookupWindow dialog(parent ? parent : QApplication::activeWindow());
    if (!dialog.load(cn, query)) return std::nullopt;
    dialog.exec();
    return dialog.picked();
}

