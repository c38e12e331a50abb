/*
 * Switches the running program to another month's database and work branch, and shows the dialog
 * that asks for them. changeMonthDatabase does the switch without touching a widget: it reopens
 * the shared gcnMain connection, updates the session, and puts both back on failure. The dialog
 * leads from branch to month to year with Return and enables Change only at the end of that path.
 * It then passes the choices on and reports the outcome to the main window.
 */
#include "app/changebranch.h"
#include "common/shellform.h"

#include "app/mainwindow.h"
#include "app/menutree.h"
#include "app/screenregistry.h"
#include "app/shell.h"
#include "app/startup.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/programclock.h"
#include "session/session.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace app {

using common::layoutShellForm;
using common::makeFormButton;
using common::makeFormTitle;
using common::setBackScreen;

// The order matters, since the dialog selects an entry by month number minus one. The text chosen
// also becomes part of the database name, so these are fixed strings and not the locale's month
// names.
QStringList monthAbbreviations()
{
    return {QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"), QStringLiteral("APR"),
            QStringLiteral("MAY"), QStringLiteral("JUN"), QStringLiteral("JUL"), QStringLiteral("AUG"),
            QStringLiteral("SEP"), QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")};
}

MonthChange changeMonthDatabase(Session &s, const QString &branchName, const QString &branchCode,
                                const QString &monthIn, const QString &yearIn)
{
    MonthChange r;
    // Checked before anything changes, so a refusal leaves session and connection as they were.
    for (const QString &item : ScreenRegistry::instance().openItems()) {
        if (isBookingOrManifestItem(item)) {
            r.message = QStringLiteral("Close the open booking and manifest screens before you change the database.");
            return r;
        }
    }
    const QString month = monthIn.trimmed(), year = yearIn.trimmed();
    // Kept for the catch block: these are the two session fields that change before the switch is
    // known to work.
    const QString oldDb = s.gstrMonthDb, oldGst = s.gstrGstStatus;
    // Region code, month and the year without its first two digits: "KL", "MAR" and "2024" give
    // "KLMAR24". The year therefore has to be typed with four digits.
    const QString newDb = s.gstrRegionCode + month + year.mid(2);
    const QString failure = QStringLiteral("Your Selected Month and Year : ") + monthIn + QLatin1Char('\'') + yearIn
        + QStringLiteral(" Database Not Available. Please Choose Correct Month and Year");
    try {
        if (!db::isMonthDatabaseName(newDb)) throw db::DbError(db::ErrorKind::DatabaseNotFound, newDb);
        // LoadGstStatus is handed nothing but the session, so the new name has to be in place
        // before the call.
        s.gstrMonthDb = newDb;
        LoadGstStatus(s);
        // The connection name is reused for the new database, so the old connection is closed
        // first.
        db::close(QStringLiteral("gcnMain"));
        db::open(QStringLiteral("gcnMain"), serverSetting(), newDb);
        // Bookings go only into the current month's database of the current year.
        const QDate today = GetServerDate().date();
        // The date is fetched inside the try, so a failure to get it undoes the switch too.
        r.monthItemsEnabled = newDb == db::monthDatabaseName(today, s.gstrRegionCode);
    } catch (const std::exception &) {
        // Whatever was thrown, the user sees the same text. The session goes back first, then the
        // connection; if the old database can't be reopened, that error is added to the message.
        r.message = failure;
        s.gstrMonthDb = oldDb;
        s.gstrGstStatus = oldGst;
        try {
            db::close(QStringLiteral("gcnMain"));
            db::open(QStringLiteral("gcnMain"), serverSetting(), oldDb);
        } catch (const db::DbError &e) {
            r.message += QStringLiteral("\n\nThe previous database %1 could not be opened again: %2").arg(oldDb, e.message());
        }
        return r;
    }
    // The work branch changes only once the new database is open, so a failed attempt needs no
    // undo here.
    s.gstrWorkBranchName = branchName.trimmed();
    if (!branchCode.isEmpty()) s.gstrWorkBranchCode = branchCode;
    r.ok = true;
    // The caption shows the year as typed, unlike the database name: MAR and 2024 give "MAR-2024".
    r.caption = QStringLiteral("TESSALY") + QString(55, QLatin1Char(' ')) + s.gstrWorkBranchName
        + QStringLiteral(" CENTER - ") + (month + QLatin1Char('-') + year).toUpper();
    return r;
}

ChangeBranchWindow::ChangeBranchWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmChangeBranch"));
    setWindowTitle(QStringLiteral("Zavonex - Change Branch,Month & Year "));
    setMinimumWidth(420);
    auto *title = makeFormTitle(this, QStringLiteral("Change Branch"), 6);
    m_branch = new QComboBox(this);
    m_branch->setObjectName(QStringLiteral("cboBranchName"));
    m_month = new QComboBox(this);
    m_month->setObjectName(QStringLiteral("cboMonth"));
    m_year = new QLineEdit(this);
    m_year->setObjectName(QStringLiteral("txtYear"));
    m_year->setMaxLength(4);
    m_year->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), m_year));
    m_change = makeFormButton(this, QStringLiteral("&Change"), QStringLiteral("cmdChange"));
    m_exit = makeFormButton(this, QStringLiteral("E&xit"), QStringLiteral("cmdExit"));

    layoutShellForm(this, title,
                    {{QStringLiteral("Branch  :"), m_branch, {}},
                     {QStringLiteral("Month   :"), m_month, {}},
                     {QStringLiteral("Year      :"), m_year, {}}},
                    {m_change, m_exit});
    setBackScreen(this);

    const Session &s = session();
    try {
        // Head office can choose among all branches; other users get just the branch of their own
        // code.
        QSqlQuery q = s.gblnHeadOffice
            ? db::exec(gcnConfig(), QStringLiteral("SELECT BranchName FROM BranchMaster ORDER BY BranchName"))
            : db::exec(gcnConfig(),
                       QStringLiteral("SELECT BranchName FROM BranchMaster WHERE BranchCode = ? ORDER BY BranchName"),
                       {s.gstrUserBranchCode});
        int selected = 0;
        while (q.next()) {
            m_branch->addItem(q.value(0).toString());
            // The item was just appended, so its index is the count minus one. Without a match the
            // first branch is selected, and an empty list selects none.
            if (q.value(0).toString() == s.gstrBranchName) selected = m_branch->count() - 1;
        }
        m_branch->setCurrentIndex(m_branch->count() ? selected : -1);
    } catch (const db::DbError &e) {
        if (e.kind() == db::ErrorKind::ServerUnreachable) {
            ui::showMessage(QStringLiteral("There is No Connection to Server. Please Contact Your Administrator"),
                            QStringLiteral("Database Not Found"), ui::Icon::Critical);
            endProgram({QStringLiteral("gcnConfig"), QStringLiteral("gcnMain")});
        } else {
            ui::showMessage(QStringLiteral("Error ") + e.nativeCode() + QLatin1Char(' ') + e.message(), {},
                            ui::Icon::Warning);
        }
    }
    m_month->addItems(monthAbbreviations());
    m_month->setCurrentIndex(appclock::today().month() - 1);
    // Stays disabled until yearEnter() has seen a year.
    m_change->setEnabled(false);
    setTabOrder(m_branch, m_month);
    setTabOrder(m_month, m_year);
    setTabOrder(m_year, m_change);
    setTabOrder(m_change, m_exit);
    m_branch->setFocus();

    using ui::KeyRouter;
    KeyRouter::install(m_branch, ui::FieldKind::Combo)
        ->on(Qt::Key_Return, [this] { branchEnter(); })
        ->on(Qt::Key_Escape, [this] { m_exit->setFocus(); });
    KeyRouter::install(m_month, ui::FieldKind::Combo)->on(Qt::Key_Return, [this] { monthEnter(); })->on(Qt::Key_Escape, [] {});
    KeyRouter::install(m_year)->on(Qt::Key_Return, [this] { yearEnter(); })->on(Qt::Key_Up, [this] { m_month->setFocus(); });
    // A code looked up for the previous branch must not survive a new selection; change() looks it
    // up again when it is empty.
    connect(m_branch, &QComboBox::currentIndexChanged, this, [this] { m_chosenBranchCode.clear(); });
    connect(m_change, &QPushButton::clicked, this, &ChangeBranchWindow::change);
    connect(m_exit, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

// QDialog calls reject() on Esc. Leaving out the base call keeps the dialog open, so real exits go
// through done() or accept().
void ChangeBranchWindow::reject()
{
    m_exit->setFocus();  // Esc goes to Exit
}

// QDialog's own handler would call reject(), which here only moves the focus, and the window would
// not close.
void ChangeBranchWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    done(QDialog::Rejected);
}


// The focus moves on even when the lookup fails, after the error is shown.
void ChangeBranchWindow::branchEnter()
{
    try {
        const QVariant code = db::scalar(gcnConfig(), QStringLiteral("SELECT BranchCode FROM BranchMaster WHERE BranchName = ?"),
                                         {m_branch->currentText().trimmed()});
        m_chosenBranchCode = code.isValid() ? code.toString() : QString();
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), {}, ui::Icon::Warning, ui::Buttons::Ok, this);
    }
    m_month->setFocus();
}

void ChangeBranchWindow::monthEnter()
{
    // Replaces whatever year was there with the current one, selected so that typing overwrites
    // it.
    m_year->setText(QString::number(appclock::today().year()));
    m_year->setFocus();
    m_year->selectAll();
}

void ChangeBranchWindow::yearEnter()
{
    // A blank year keeps the user in the field. The validator lets shorter years such as "20"
    // through, so the length isn't checked at this point.
    if (m_year->text().trimmed().isEmpty()) return;
    m_change->setEnabled(true);
    m_change->setFocus();
}

// A failed change leaves the dialog open for another try; a successful one updates the main window
// and closes with Accepted.
void ChangeBranchWindow::change()
{
    // The code of the branch shown, applied only together with the change.
    if (m_chosenBranchCode.isEmpty()) {
        try {
            m_chosenBranchCode = db::scalar(gcnConfig(),
                                            QStringLiteral("SELECT BranchCode FROM BranchMaster WHERE BranchName = ?"),
                                            {m_branch->currentText().trimmed()})
                                     .toString();
        } catch (const db::DbError &) {
        }
    }
    const MonthChange r = changeMonthDatabase(session(), m_branch->currentText(), m_chosenBranchCode,
                                              m_month->currentText(), m_year->text());
    if (!r.ok) {
        ui::showMessage(r.message, QStringLiteral("Database Change"), ui::Icon::Information, ui::Buttons::Ok, this);
        // The unavailable-month message is recognised by its opening words, so keep them in step
        // with the text in changeMonthDatabase. A refusal because of open screens keeps the year,
        // which may well be right.
        if (r.message.startsWith(QLatin1String("Your Selected"))) m_year->clear();
        m_month->setFocus();
        return;
    }
    m_change->setEnabled(false);
    // With no main window the title and menu items are skipped, but the session change stands.
    if (MainWindow *mw = MainWindow::instance()) {
        mw->setMonthItemsEnabled(r.monthItemsEnabled);
        mw->setWindowTitle(r.caption);
    }
    accept();
}

}  // namespace app
