#include "common/message.h"
#include "data/statementwatch.h"
#include "reports/queries/frminvoicequery.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QThread>
#include <QtTest>

#include <atomic>

using namespace reports;

Q_DECLARE_METATYPE(reports::InvoiceFilter)

namespace {
// 1 and 2 (cancelled) of MO for P1 to KOCHI by "abc traders"; 3 of EKM for P2 to ALUVA by
// "ABX"; 4 a manual booking by "ABC"; 5 by "A%B_C\'"; 6 by a Malayalam name; 7 the next day.
void queryFixture(QSqlDatabase db)
{
    struct Row {
        qint64 n;
        const char *branch, *party, *destination, *sender;
        int cancel;
        const char *mode;
        int day;
    };
    const Row rows[] = {{1, "MO", "P1", "KOCHI", "abc traders", 0, "Computer", 0},
                        {2, "MO", "P1", "KOCHI", "ABC TRADERS", 1, "Computer", 0},
                        {3, "EKM", "P2", "ALUVA", "ABX", 0, "Computer", 0},
                        {4, "MO", "P1", "KOCHI", "ABC", 0, "Manual", 0},
                        {5, "MO", "P3", "KOCHI", "A%B_C\\'", 0, "Computer", 0},
                        {6, "MO", "P3", "THRISSUR", "കൊച്ചി സ്റ്റോഴ്സ്", 0, "Computer", 0},
                        {7, "MO", "P1", "KOCHI", "ABC TRADERS", 0, "Computer", 1}};
    for (const Row &r : rows) {
        FixtureBooking b;
        b.number = r.n;
        b.at = QDateTime(kDay.addDays(r.day), QTime(23, 59, 59));
        b.branch = QString::fromLatin1(r.branch);
        b.party = QString::fromLatin1(r.party);
        b.destination = QString::fromLatin1(r.destination);
        b.name = QString::fromUtf8(r.sender);
        b.cancel = r.cancel;
        b.bookingMode = QString::fromLatin1(r.mode);
        insertBooking(db, b);
    }
}

QString numbers(QSqlDatabase db, const ReportQuery &q)
{
    QStringList out;
    const ReportData d = run(db, invoiceQueryDefinition(), q);
    for (int r = 0; r < d.rowCount(); ++r) out << d.value(r, 1).toString();
    return out.join(QLatin1Char(','));
}
// A month of five bookings a day: two at the day's first second and one at its last (the
// runs' edges), numbers against the time order within the day, senders in mixed case,
// one in ten cancelled, a few manual ones.
void monthOfSenders(QSqlDatabase db, const QDate &first)
{
    const qint64 n = 5000000;
    for (int d = 0; d < 31; ++d)
        for (int i = 0; i < 5; ++i) {
            FixtureBooking b;
            b.number = n + (i * 37 + d * 11) % 97 + d * 100;  // against the time order within the day
            b.at = QDateTime(first.addDays(d), i < 2 ? QTime(0, 0) : i == 2 ? QTime(12, 0) : QTime(23, 59, 59));
            b.name = QString::fromLatin1(i == 0 ? "Malabar Traders" : i == 1 ? "MALABAR SPICES" : i == 2 ? "meera nair" : i == 3 ? "Kochi Stores" : "MALA");
            b.destination = i % 2 ? QStringLiteral("ALUVA") : QStringLiteral("KOCHI");
            b.cancel = i == 4 && d % 2;
            b.bookingMode = i == 3 && d % 3 == 0 ? QStringLiteral("Manual") : QStringLiteral("Computer");
            b.weight = 0.5 + d + i / 1000.0;
            insertBooking(db, b);
        }
}
}  // namespace

class TstInvoiceQuery : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeReportScreens(); }

    // Filter combinations: the number overrides every other filter (live only, leading
    // zeros alike); the party name alone keeps cancelled bookings, any other filter
    // with it does not; the sender prefix ignores case and takes %, _, \ and ' literally.
    void filters_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<InvoiceFilter>("filter");
        QTest::addColumn<QString>("expected");
        for (const QString e : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
            const auto row = [&](const char *name, InvoiceFilter f, const char *expected) {
                f.from = kDay;
                f.to = kDay;
                QTest::newRow(qPrintable(e + QLatin1Char(' ') + QLatin1String(name))) << e << f << QString::fromLatin1(expected);
            };
            row("none", {}, "1,3,5,6");
            row("name alone keeps cancelled", {.partyName = "ab"}, "1,2,3");
            row("name with destination", {.destination = "kochi", .partyName = "AB"}, "1");
            row("number overrides", {.number = "0001", .destination = "ALUVA", .partyName = "ZZ"}, "1");
            row("cancelled number", {.number = "2"}, "");
            row("number too long", {.number = "99999999999999999999"}, "");
            row("branch and party", {.partyCode = "p1", .branchCode = "MO"}, "1");
            row("party and name", {.partyCode = "P1", .partyName = "ABC"}, "1");
            row("percent literal", {.partyName = "A%"}, "5");
            row("underscore literal", {.partyName = "A%B_C\\'"}, "5");
            row("underscore not a wildcard", {.partyName = "A%BXC"}, "");
            row("non-Latin", {.partyName = QString::fromUtf8("കൊച്ചി")}, "6");
            row("sixty characters", {.partyName = QString(60, QLatin1Char('A'))}, "");
        }
    }
    void filters()
    {
        QFETCH(InvoiceFilter, filter);
        QFETCH(QString, expected);
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("invoicequery"));
        queryFixture(db);
        QCOMPARE(numbers(db, invoiceQuery(filter, db::dialect(db))), expected);
    }

    // On SQLite the sender prefix is the index's range alone, without the LIKE of its
    // pattern: the same rows as the LIKE with the range, for senders in small letters,
    // "%", "_" and "!" in the name or the prefix, letters the engine's UPPER leaves as
    // they are (é, ß, ı) and capitals that differ from them only by case, a letter beyond
    // the first plane and the last code point after the prefix, a null and an empty sender.
    void senderPrefixAsLike_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const QString &prefix, const char *expected) {
            QTest::newRow(name) << QStringLiteral("sqlite") << prefix << QString::fromLatin1(expected);
        };
        row("one letter", QStringLiteral("a"), "1,2,3,4,5,6,7,13,17,18");
        row("two letters", QStringLiteral("AB"), "1,2,3,17,18");
        row("percent", QStringLiteral("A%"), "5");
        row("exclamation", QStringLiteral("a!"), "6");
        row("underscore literal", QStringLiteral("A_B"), "");
        row("whole odd name", QStringLiteral("A%B_C!"), "5");
        row("accented capital", QString::fromUtf8("é"), "9");
        row("sharp s", QString::fromUtf8("straße"), "11");
        row("dotless i", QString::fromUtf8("ı"), "");
        row("longer than the name", QStringLiteral("ABC TRADERS AND SONS"), "");
        row("non-Latin after Latin", QString::fromUtf8("abഒ"), "17");
    }
    void senderPrefixAsLike()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, expected);
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("invoiceprefix"));
        const char *const senders[] = {"abc traders", "ABC", "AB", "A", "A%B_C!", "A!B", "AXB", "élan", "ÉLAN", "straße",
                                       "STRASSE", "ıstanbul", "AB\U0010FFFF", nullptr, "", " AB", "abഒ", "AB\U0001D400"};
        qint64 n = 0;
        for (const char *sender : senders) {
            FixtureBooking b;
            b.number = ++n;
            b.at = QDateTime(kDay, QTime(10, 0));
            b.name = QString::fromUtf8(sender ? sender : "");
            insertBooking(db, b);
            if (!sender) db::exec(db, QStringLiteral("UPDATE Invoice SET FromAddress1 = NULL WHERE ConsignmentNo = ?"), {n});
        }
        const InvoiceFilter f{.from = kDay, .to = kDay, .partyName = prefix};
        const ReportQuery now = invoiceQuery(f, db::dialect(db));
        // The statement as it was: the LIKE of the prefix's pattern beside the range.
        ReportQuery before = now;
        for (Condition &c : before.conditions)
            if (c.sql.contains(QLatin1String(" LIKE "))) c.value = prefixPattern(prefix);
        QVERIFY(before.values().contains(prefixPattern(prefix)));
        QVERIFY(!now.values().contains(prefixPattern(prefix)));
        QCOMPARE(numbers(db, before), expected);
        QCOMPARE(numbers(db, now), expected);
    }

    // The number, and the live search finding few rows, over the month read in one
    // statement give the rows, values and order the runs of days side by side gave
    // (bookings at each day's first and last second, the runs' edges; numbers against the
    // time order; one moment for two numbers; cancelled and manual ones; senders in mixed
    // case); a search finding more than its bound is read in the runs of days.
    void wholeMonthAsParts_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<InvoiceFilter>("filter");
        QTest::addColumn<int>("upTo");  // the search's bound, -1 as the query sets it
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("whole");
        for (const QString e : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
            const auto row = [&](const char *name, InvoiceFilter f, int upTo, int rows, bool whole) {
                QTest::newRow(qPrintable(e + QLatin1Char(' ') + QLatin1String(name))) << e << f << upTo << rows << whole;
            };
            row("name alone", {.partyName = "m"}, -1, 124, true);
            row("name and destination", {.destination = "KOCHI", .partyName = "Ma"}, -1, 47, true);
            row("name and branch", {.branchCode = "MO", .partyName = "MALA"}, -1, 78, true);
            row("number", {.number = "5000037"}, -1, 1, true);
            row("as many as the bound", {.partyName = "m"}, 124, 124, true);
            row("one more than the bound", {.partyName = "m"}, 123, 124, false);
        }
    }
    void wholeMonthAsParts()
    {
        QFETCH(InvoiceFilter, filter);
        QFETCH(int, upTo);
        QFETCH(int, rows);
        QFETCH(bool, whole);
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("invoicewhole"));
        const QDate first(2026, 12, 1);
        monthOfSenders(db, first);
        filter.from = first;
        filter.to = first.addDays(30);
        ReportQuery query = invoiceQuery(filter, db::dialect(db));
        if (upTo >= 0) query.wholeUpTo = upTo;
        ReportQuery parts = query;
        parts.whole = false;
        parts.wholeUpTo = 0;
        const int runs = int(dayParts(db, parts, db::isSqlite(db) ? 8 : 4).size());  // as run() parts a grid held by column
        QVERIFY(runs > 1);
        const ReportDefinition def = invoiceQueryDefinition();
        // The reads of the rows (SQLite's count of a bounded search apart).
        std::atomic<int> reads = 0;  // the runs read on threads of their own
        db::setStatementWatch([&](const QString &sql, const QVariantList &) {
            if (sql.startsWith(QLatin1String("SELECT BookingDate"))) ++reads;
        });
        const ReportData got = run(db, def, query);
        db::setStatementWatch({});
        // On PostgreSQL a search over its bound read its first rows once before the runs.
        QCOMPARE(reads.load(), whole ? 1 : runs + (db::isSqlite(db) ? 0 : 1));
        const ReportData want = run(db, def, parts);
        QCOMPARE(got.rowCount(), rows);
        QCOMPARE(want.rowCount(), rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < def.columns.size(); ++c) {
                const QVariant a = got.value(r, c), b = want.value(r, c);
                QVERIFY2(a == b && a.isNull() == b.isNull() && cellText(def.columns[c], a, r + 1) == cellText(def.columns[c], b, r + 1),
                         qPrintable(QStringLiteral("row %1 column %2: %3 / %4").arg(r).arg(c).arg(a.toString(), b.toString())));
            }
    }

    // The month's Show, read in two runs of days a core on SQLite (at most eight), gives
    // the rows, values and order of its statement read whole: no day lost or read twice
    // at a run's edge, numbers against the time order within a day, one moment for two
    // numbers.
    void monthShowInRuns_data() { testsupport::addEngineColumn(); }
    void monthShowInRuns()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("invoiceruns"));
        const QDate first(2026, 12, 1);
        monthOfSenders(db, first);
        const ReportQuery month = invoiceQuery({first, first.addDays(30)}, db::dialect(db));
        std::atomic<int> reads = 0;  // the runs read on threads of their own
        db::setStatementWatch([&](const QString &sql, const QVariantList &) {
            if (sql.startsWith(QLatin1String("SELECT BookingDate"))) ++reads;
        });
        const ReportDefinition def = invoiceQueryDefinition();
        const ReportData got = run(db, def, month);
        db::setStatementWatch({});
        QCOMPARE(reads.load(), db::isSqlite(db) ? qBound(2, 2 * QThread::idealThreadCount(), 8) : 4);
        ReportQuery whole = month;
        whole.whole = true;
        const ReportData want = run(db, def, whole);
        QCOMPARE(want.rowCount(), 155 - 15 - 11);  // less the cancelled and the manual ones
        QCOMPARE(got.rowCount(), want.rowCount());
        for (int r = 0; r < want.rowCount(); ++r)
            for (int c = 0; c < def.columns.size(); ++c) {
                const QVariant a = got.value(r, c), b = want.value(r, c);
                QVERIFY2(a == b && a.isNull() == b.isNull(), qPrintable(QStringLiteral("row %1 column %2: %3 / %4").arg(r).arg(c).arg(a.toString(), b.toString())));
            }
    }

    // The cascade (cancelled bookings count, manual ones not); the screen's live search at
    // every key released, Show over it, and the amount shown as 0.00.
    void screen_data() { testsupport::addEngineColumn(); }
    void screen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, false);
        db::exec(gcnMain(), "DELETE FROM Invoice");
        queryFixture(gcnMain());
        InvoiceFilter f{kDay, kDay};
        QCOMPARE(listValues(gcnMain(), invoiceListQuery(f, "Destination")), (QStringList{"ALUVA", "KOCHI", "THRISSUR"}));
        f.destination = "KOCHI";
        QCOMPARE(listValues(gcnMain(), invoiceListQuery(f, "PartyCode")), (QStringList{"P1", "P3"}));
        f.partyCode = "P3";
        QCOMPARE(listValues(gcnMain(), invoiceListQuery(f, "BranchCode")), (QStringList{"MO"}));

        ui::MessageCapture messages;
        InvoiceQueryWindow w;
        w.dtpFromDate->setDate(kDay.addDays(1));
        w.dtpToDate->setDate(kDay);
        QTest::keyClick(w.dtpToDate, Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("From Date Should be Lessthan Or Equal to To Date"));
        QCOMPARE(messages.last().title, QStringLiteral("Invoice Query"));
        messages.clear();
        w.dtpFromDate->setDate(kDay);
        QTest::keyClick(w.txtConsignNo, Qt::Key_Return);
        QCOMPARE(w.cboDestination->count(), 3);
        QTest::keyClicks(w.txtPartyName, QStringLiteral("ab'c"));
        QCOMPARE(w.txtPartyName->text(), QStringLiteral("ABC"));
        QCOMPARE(w.grid()->rowCount(), 2);
        QCOMPARE(w.grid()->text(0, 15), QStringLiteral("0.00"));
        QCOMPARE(w.grid()->text(0, 0), QStringLiteral("10-12-2026"));
        w.cboDestination->setEditText(QStringLiteral("ALUVA"));
        w.cmdShow_Click();
        QCOMPARE(w.grid()->rowCount(), 2);  // Show over the last live search
        w.txtPartyName->clear();
        w.cboDestination->setEditText(QString());
        w.cmdShow_Click();
        QCOMPARE(w.grid()->rowCount(), 4);
        QCOMPARE(messages.messages.size(), 0);
    }

    // The keys: Up and Page Up back along the fields, letters typed into the lists in
    // upper case, F2 and Esc on the grid with its hint, and the head office's month check
    // on the To date (moved into the open month, the focus kept; the next Enter goes on).
    void keys_data() { testsupport::addEngineColumn(); }
    void keys()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        ui::MessageCapture messages;
        InvoiceQueryWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QList<std::tuple<QWidget *, Qt::Key, QWidget *>> back{
            {w.dtpToDate, Qt::Key_PageUp, w.dtpFromDate},      {w.txtConsignNo, Qt::Key_Up, w.dtpFromDate},
            {w.cboDestination, Qt::Key_PageUp, w.txtConsignNo}, {w.cboPartyCode, Qt::Key_PageUp, w.cboDestination},
            {w.cboBranchCode, Qt::Key_PageUp, w.cboPartyCode},  {w.txtPartyName, Qt::Key_Up, w.cboBranchCode}};
        for (const auto &[from, key, to] : back) {
            from->setFocus();
            QTest::keyClick(from, key);
            QVERIFY2(to->hasFocus(), qPrintable(from->objectName()));
        }

        QTest::keyClicks(w.cboDestination, QStringLiteral("ko'chi"));
        QCOMPARE(w.cboDestination->currentText(), QStringLiteral("KO'CHI"));

        w.dtpToDate->setFocus();  // the server's date on focus: the dates set afterwards
        w.dtpFromDate->setDate(kDay);
        w.dtpToDate->setDate(kDay.addMonths(1));
        QTest::keyClick(w.dtpToDate, Qt::Key_Return);
        QCOMPARE(w.dtpToDate->date(), kDay);
        QVERIFY(w.dtpToDate->hasFocus());
        QTest::keyClick(w.dtpToDate, Qt::Key_Return);
        QVERIFY(w.txtConsignNo->hasFocus());

        w.dtpFromDate->setDate(kDay);
        w.txtPartyName->clear();
        w.cboDestination->setEditText(QString());
        w.txtConsignNo->setText(QStringLiteral("7001"));
        w.cmdShow_Click();  // a filter set: the grid of the last live search, focused
        QVERIFY(w.msgReportPreview->hasFocus());
        QVERIFY(w.lblF2->isVisible());
        QTest::keyClick(w.msgReportPreview, Qt::Key_Escape);
        QVERIFY(w.msgReportPreview->isVisible());
        QVERIFY(!w.msgReportPreview->isEnabled());
        QVERIFY(w.dtpFromDate->hasFocus());
        QVERIFY(!w.lblF2->isVisible());
        QVERIFY(w.isVisible());
        w.cboPartyCode->setEditText(QStringLiteral("MO001"));
        w.cmdShow_Click();
        QVERIFY(w.msgReportPreview->isEnabled());
        QTest::keyClick(w.msgReportPreview, Qt::Key_F2);
        QVERIFY(w.txtConsignNo->text().isEmpty());
        QCOMPARE(w.cboPartyCode->currentText(), QStringLiteral("MO001"));
        QVERIFY(w.dtpFromDate->hasFocus());
        QCOMPARE(messages.messages.size(), 0);
    }
};

TAMSELL_TEST(TstInvoiceQuery)
#include "tst_invoicequery.moc"
