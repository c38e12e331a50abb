/*
 * Feeds damaged settings files, hostile texts and oversized numbers to the program's start, to its
 * save and to the booking window, then compares the outcome with what the user should be told and
 * what the database should hold. The tests are data-driven: a function ending in _data fills the
 * rows and the test of the same name runs once per row, on SQLite and PostgreSQL. The start and
 * window tests work through the process-wide session and gcnMain, so the session is reset before
 * each run; the two save tests open their own connections and pass them to saveBooking in a
 * context.
 */
#include "app/startup.h"
#include "booking/screens/frminvbooking.h"
#include "booking/save/invoicerow.h"
#include "booking/save/save.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"
#include "setup/setup.h"
#include "support/counter.h"
#include "support/keys.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace booking;

namespace {

// Two equal states mean the file was neither rewritten nor given other permissions between the
// calls. The modification time also catches a rewrite with identical bytes, which the hash alone
// would miss.
QByteArray fileState(const QString &path)
{
    QFile f(path);
    const QFileInfo info(path);
    QByteArray state = QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ' ' +
                       QByteArray::number(info.permissions().toInt());
    // A file that cannot be opened gets no hash, so its state is the time and permissions alone.
    // That still compares equal as long as both calls are made under the same permissions.
    if (f.open(QIODevice::ReadOnly)) state += QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
    return state;
}

// Quotes, LIKE wildcards, backslashes, non-Latin letters (one outside the basic plane),
// control characters, then enough letters to pass every box's and column's width.
QString hostileText()
{
    return QStringLiteral("O'Brien \"x\" 100% a_b \\n\\' ; DROP TABLE Invoice; -- \u0416\u044f \u65e5\u672c \U0001F4E6 \t\x01\x1b")
        + QString(1000, QLatin1Char('W'));
}

// Kept as text because a signed 64-bit integer ends at 19 digits.
const QString k25Digits = QStringLiteral("1234567890123456789012345");

}  // namespace

class TstHostileInput : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row, so a session opened by one row cannot make the next
    // one pass or fail.
    void init() { resetSession(); }

    // Damaged settings files: the start goes on with what it can read, or stops with a
    // message naming the file and the step; the files are never written.
    void settingsFiles_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("file");    // "server" (QMSERVER.ini) or "branch" (ZVN_RWK_CONFIG.ini)
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("starts");     // false: a message naming the file
        struct Row { const char *name, *file, *damage; bool starts; };
        // A server file that is empty, garbage or without keys must stop the start, while an empty
        // or garbage branch file must not.
        const Row rows[] = {
            {"server empty", "server", "empty", false},
            {"server garbage", "server", "garbage", false},
            {"server 1 MB line", "server", "longline", true},
            {"server section without keys", "server", "nokeys", false},
            {"server duplicate keys", "server", "duplicate", true},
            {"server windows line ends", "server", "crlf", true},
            {"server byte-order mark", "server", "bom", true},
            {"server unreadable", "server", "unreadable", geteuid() == 0},  // root reads it anyway
            {"branch empty", "branch", "empty", true},
            {"branch garbage", "branch", "garbage", true},
            {"branch 1 MB line", "branch", "longline", true},
            {"branch windows line ends", "branch", "crlf", true},
            {"branch byte-order mark", "branch", "bom", true},
            {"branch unreadable", "branch", "unreadable", geteuid() == 0},
            // A damaged branch code is named at the start, not left to refuse every login.
            {"branch code with control characters", "branch", "badcode", false},
            {"branch code of no branch", "branch", "unknowncode", false},
        };
        // The 16 damages on two engines give 32 rows, tagged for example "sqlite/server empty".
        for (const char *engine : {"sqlite", "postgres"})
            for (const Row &r : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(engine), QLatin1String(r.name))))
                    << engine << r.file << r.damage << r.starts;
    }
    // Only one of the two settings files is damaged in a row; the other stays as the demo wrote
    // it, so the outcome can be put down to that one damage.
    void settingsFiles()
    {
        TEST_SERVER(server);
        QFETCH(QString, file);
        QFETCH(QString, damage);
        QFETCH(bool, starts);
        server.loadDemo();
        QTemporaryDir dir;
        setup::writeDemoSettings(dir.path(), server.dbServer(), dir.filePath(QStringLiteral("prints")),
                                 dir.filePath(QStringLiteral("reports")), false);
        const QString path = dir.filePath(file == QLatin1String("server") ? app::kServerIniName : app::kConfigIniName);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray good = f.readAll();
        f.close();
        // Starts as a copy of the good file. "unreadable" matches none of the edits below, so that
        // row writes the good bytes back and differs only in its permissions.
        QByteArray bad = good;
        if (damage == QLatin1String("empty")) bad.clear();
        if (damage == QLatin1String("garbage")) {
            bad.clear();
            // The step 7919 is odd, so each run of 256 bytes holds every byte value once, starting
            // 13, 252, 235. The 4096 bytes are 16 such runs, with NULs and line ends among them,
            // and are the same on each run of the test.
            for (int i = 0; i < 4096; ++i) bad += char((i * 7919 + 13) % 256);
        }
        // The good settings follow the line of 1,048,576 letters, so the start can succeed only by
        // reading past it.
        if (damage == QLatin1String("longline")) bad = QByteArray(1 << 20, 'x') + "\n" + good;
        if (damage == QLatin1String("nokeys")) bad = "[SERVER]\n";
        // The second section names a server that cannot be reached, yet the row expects an open
        // connection: the repeated key must not keep the start from the real server.
        if (damage == QLatin1String("duplicate")) bad = good + "\n[SERVER]\nPRIMARY_SERVER=nowhere:1\n";
        if (damage == QLatin1String("crlf")) bad.replace("\n", "\r\n");
        if (damage == QLatin1String("bom")) bad.prepend("\xEF\xBB\xBF");
        if (damage == QLatin1String("badcode")) bad.replace("BRANCH_CODE=MO", "BRANCH_CODE=M\x01O\x7f");
        if (damage == QLatin1String("unknowncode")) bad.replace("BRANCH_CODE=MO", "BRANCH_CODE=ZZ9");
        // QByteArray::replace changes nothing when the text is not found. Without this check a
        // demo file with another branch code would be tested undamaged.
        if (damage == QLatin1String("badcode") || damage == QLatin1String("unknowncode")) QVERIFY(bad != good);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bad);
        f.close();
        // Done after the write, and leaves the owner write permission only, so that reading fails
        // for an ordinary user.
        if (damage == QLatin1String("unreadable")) QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        // Taken after the damage and the permission change, so that only what the start itself
        // does can make a difference.
        const QByteArray before = fileState(path);

        ui::MessageCapture messages;
        const bool started = app::RunStart(session(), dir.path());
        // Compared before the permissions are restored below, since they are part of the state,
        // and before the outcome is looked at, so it holds for a refused start too.
        QCOMPARE(fileState(path), before);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (starts) {
            QVERIFY2(started, qPrintable(messages.texts().join(u'|')));
            QVERIFY(gcnMain().isOpen());
        } else {
            QVERIFY(!started);
            QCOMPARE(messages.messages.size(), 1);
            QVERIFY2(messages.last().text.contains(path), qPrintable(messages.last().text));
            QVERIFY(messages.last().text.contains(QLatin1String("Reading the settings file")));
            // Matches "badcode" and "unknowncode" only; both must name the key at fault besides
            // the file and the step.
            if (damage.endsWith(QLatin1String("code")))
                QVERIFY2(messages.last().text.contains(QLatin1String("BRANCH_CODE in [SERVER] is damaged")), qPrintable(messages.last().text));
        }
    }

    // Hostile texts in every text of the entry: stored as bound values, cut to the
    // column's width and without control characters, the same on both engines.
    void savedTexts_data() { testsupport::addEngineColumn(); }
    void savedTexts()
    {
        TEST_SERVER(server);
        server.loadDemo();
        auto [main, config] = testsupport::openBoth(server.dbServer());
        BookingEntry e = testsupport::paidEntry(QStringLiteral("50101000"));
        const QString h = hostileText();
        e.destination = h;
        for (int i = 0; i < 5; ++i) e.fromAddr[i] = e.toAddr[i] = h;
        for (QString &c : e.contain) c = h;
        e.pieces = h;
        const SaveResult r = saveBooking(e, testsupport::saveContext(main, config, QStringLiteral("COUNTER-H")));
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        const InvoiceRow row = readInvoice(main, 50101000);
        // Removes exactly the three control characters that hostileText contains; a new one added
        // there must be removed here as well.
        const QString clean = QString(h).remove(QLatin1Char('\t')).remove(QLatin1Char('\x01')).remove(QLatin1Char('\x1b'));
        // Widths count characters, but QString counts UTF-16 units and the package sign takes two.
        // It stands at index 57 of the clean text: width 50 ends before it and takes 50 units,
        // width 60 includes it and takes 61 units, which are 60 characters.
        auto cut = [&](int width) {  // the package sign outside the basic plane is one character
            return clean.left(width + (clean.indexOf(QStringLiteral("\U0001F4E6")) < width ? 1 : 0));
        };
        QCOMPARE(row.Destination, cut(50));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(row.FromAddress[i], cut(60));
            QCOMPARE(row.ToAddress[i], cut(60));
        }
        QCOMPARE(row.Contain[2], cut(40));
        QCOMPARE(row.Pieces, cut(10));
        QCOMPARE(row.FromAddress[0], r.row.FromAddress[0]);  // what the save returns is what is stored
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Invoice")).toInt() > 0, true);  // the table stands
    }

    // Numbers that fit neither 64 bits nor their column: the screen's own message.
    void oversizedNumbers_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1/number").arg(QLatin1String(engine))))
                << engine << "consignNo" << "Enter Correct Booking Consignment No. Series" << "txtConsignNo";
            QTest::newRow(qPrintable(QStringLiteral("%1/weight").arg(QLatin1String(engine))))
                << engine << "weight" << "Enter Correct Weight" << "txtWeight";
            QTest::newRow(qPrintable(QStringLiteral("%1/value").arg(QLatin1String(engine))))
                << engine << "containValue" << "Value should be numeric" << "txtContainValue";
        }
    }
    void oversizedNumbers()
    {
        TEST_SERVER(server);
        QFETCH(QString, field);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        server.loadDemo();
        auto [main, config] = testsupport::openBoth(server.dbServer());
        BookingEntry e = testsupport::paidEntry(QStringLiteral("50101000"));
        if (field == QLatin1String("consignNo")) e.consignNo = k25Digits;
        // As a double this is about 1.2e24, a valid number, so a conversion that merely succeeds
        // is not enough to accept it.
        if (field == QLatin1String("weight")) e.weight = k25Digits;
        if (field == QLatin1String("containValue")) e.containValue = k25Digits + QStringLiteral(".00");
        // The demo brings bookings of its own, so a refused save is shown by an unchanged count,
        // not by a count of zero.
        const int before = db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Invoice")).toInt();
        const SaveResult r = saveBooking(e, testsupport::saveContext(main, config, QStringLiteral("COUNTER-H")));
        QCOMPARE(r.kind, SaveResult::Kind::Refused);
        QCOMPARE(r.msg.message, message);
        QCOMPARE(r.msg.focus, focus);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Invoice")).toInt(), before);
    }

    // Every text box of the booking window takes hostile text pasted and a 25-digit
    // number typed, each ended by Enter: no crash, nothing stored, the window still works.
    void windowBoxes_data() { testsupport::addEngineColumn(); }
    void windowBoxes()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::openCounterSession(server, QStringLiteral("COUNTER-H"));
        ui::MessageCapture messages;
        print::JobCapture prints;
        // Declared after the two captures and therefore destroyed before them, so they are still
        // in place while the window goes away.
        InvBookingWindow w;
        QVERIFY(testsupport::showActive(w));
        // Counts from 50101000 upwards without an upper limit, so a booking stored under some huge
        // number would be noticed too.
        const auto stored = [] {
            return db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo > 50100999")).toInt();
        };
        const int before = stored();  // the demo's own bookings
        const QList<QLineEdit *> boxes = w.findChildren<QLineEdit *>();
        // Keeps the loop from passing because it found hardly any boxes to try.
        QVERIFY(boxes.size() >= 20);
        QApplication::clipboard()->setText(hostileText());
        for (QLineEdit *box : boxes) {
            if (!box->objectName().startsWith(QLatin1String("txt"))) continue;  // the combo boxes' own editors
            for (int round = 0; round < 2; ++round) {
                // Enter in the box before may have disabled or hidden fields or moved the focus. A
                // disabled or hidden box cannot take the focus, so the state is set up again for
                // each round.
                w.EnableEntryFields(true);
                box->setEnabled(true);
                box->show();
                box->setFocus();
                // The new text replaces what is there. In a box already filled to its maximum
                // length, typed digits would otherwise be dropped and the second round would try
                // nothing.
                box->selectAll();
                if (round == 0) QTest::keySequence(box, QKeySequence::Paste);
                else QTest::keyClicks(box, k25Digits);
                QVERIFY(box->text().size() <= box->maxLength());
                // The input may itself have moved the focus, so Enter goes where a user's next key
                // would go; the box is the fallback when no widget has the focus.
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
            }
        }
        QCOMPARE(stored(), before);
        QCOMPARE(prints.jobs.size(), 0);
        // The focus arrives only if the box is still shown and enabled and its window active,
        // which is the sign that the window still works.
        w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"))->setFocus();
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtConsignNo"));
    }
};

TAMSELL_TEST(TstHostileInput)
#include "tst_hostileinput.moc"
