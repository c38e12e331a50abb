// The weight registers without windows: the number rule, the booked pieces, the save
// (serials, duplicates, corrections, the date check, the manifests' weight), the delete
// with its renumbering, the sticker's row and layout, and eight counters on one date.
#include "common/message.h"
#include "data/database.h"
#include "manifest/weights/hotcsticker.h"
#include "manifest/core/weightregister.h"
#include "print/core/printfont.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/golden.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace manifest::registers;

namespace {

// Two machines of one user, branch and hub: a difference in the outcome between them comes from
// the machine alone. "PC-1" is what lands in a row's MachineId and "BLRH" in its HUB_CODE, as
// saveAndSerials reads back.
const Writer kPc1{QStringLiteral("CLERK"), QStringLiteral("PC-1"), QStringLiteral("MO"), QStringLiteral("BLRH")};
const Writer kPc2{QStringLiteral("CLERK"), QStringLiteral("PC-2"), QStringLiteral("MO"), QStringLiteral("BLRH")};

QSqlDatabase openMonth(const db::ServerSetting &server, const QString &suffix = {})
{
    // The session is process-wide, so it is emptied before the user and machine are set; otherwise
    // one test's values would carry over into the next.
    resetSession();
    Session &s = session();
    s.gstrLoginUser = QStringLiteral("CLERK");
    s.gstrHostName = QStringLiteral("PC-1");
    // The database is that of today's month, whatever dates the rows bear: the tests' rows of 2030
    // are stored there too. It has to be the name the test gave createEmpty. The suffix lets a
    // caller hold a connection under a name other than plain gcnMain.
    return db::open(QStringLiteral("gcnMain") + suffix, server, db::monthDatabaseName(testsupport::today()));
}

RegisterEntry entry(const QDate &date, const QString &origin, qint64 number, double weight = 1.5, int pieces = 2)
{
    // The last value is the city box, "BLR" unless a test overwrites it; the corrections test
    // relies on that to tell a kept city from a changed one.
    return {date, {origin, number}, weight, pieces, QStringLiteral("BOX"), QStringLiteral("BLR")};
}

QList<QPair<int, qint64>> serials(QSqlDatabase cn, const RegisterVariant &v, const QDate &date)
{
    QList<QPair<int, qint64>> out;
    // A table name cannot be bound as a parameter, so it is joined into the text while the date is
    // bound. Rows sharing a serial would both be returned, so a twin shows up in the comparison
    // instead of being hidden.
    QSqlQuery q = db::exec(cn, QStringLiteral("SELECT SerialNo, ConsignmentNo FROM ") + v.table
                                   + QStringLiteral(" WHERE ManifestDate = ? ORDER BY SerialNo"),
                           {date});
    while (q.next()) out.append({q.value(0).toInt(), q.value(1).toLongLong()});
    return out;
}

// A counter registers numbers of one date and deletes one now and then; prints nothing.
int registerWorker(const QStringList &args)
{
    // Argument 0 is the worker's index, argument 1 the server. Each failure has its own exit code:
    // 3 an unreadable server setting, 5 a save that did not insert, 6 a delete that found no row,
    // 7 a database error. The test compares the codes with 0, so the code tells which step broke.
    const auto server = db::ServerSetting::parse(args.value(1));
    if (!server) return 3;
    try {
        QSqlDatabase cn = openMonth(*server, QStringLiteral("w") + args.value(0));
        // Has to follow openMonth, which sets the machine to PC-1, and precede the Writer below,
        // which takes its machine from the session.
        session().gstrHostName = QStringLiteral("PC-W") + args.value(0);
        const Writer who{QStringLiteral("CLERK"), session().gstrHostName, QStringLiteral("MO"), QStringLiteral("BLRH")};
        // One fixed date for all workers, so that they compete for the same serials. The documents
        // register takes any date, so a day far from today is accepted.
        const QDate date(2030, 3, 9);
        // Gives each worker its own range: index 0 registers 1000 to 1024, index 7 registers 8000
        // to 8024. The ranges do not meet, so a save answering anything but Inserted is an error
        // and not a clash of numbers. The same value seeds the generator, which makes a worker's
        // choice of deletes repeatable.
        const qint64 base = (args.value(0).toLongLong() + 1) * 1000;
        QRandomGenerator random{quint32(base)};
        QList<qint64> mine;
        for (int i = 0; i < 25; ++i) {
            const SaveResult r = saveEntry(cn, bookingDocsRegister(), entry(date, QStringLiteral("RWK"), base + i), {},
                                           who, QDateTime(date, QTime(10, 0)));
            if (r.kind != SaveResult::Kind::Inserted) return 5;
            mine << base + i;
            // About one save in four is followed by a delete. The list holds at least the number
            // just added, so the bound passed for the index is never 0, and takeAt removes the
            // number so that it is not deleted twice.
            if (random.bounded(4) == 0) {
                const qint64 n = mine.takeAt(random.bounded(int(mine.size())));
                // The serial is passed as 0 because the worker cannot know it: deletes by other
                // counters keep moving the rows up. The row is found by its date and number.
                if (!deleteEntry(cn, bookingDocsRegister(), {date, 0, {QStringLiteral("RWK"), n}}, QDateTime::currentDateTime()))
                    return 6;
            }
        }
        return 0;
    } catch (const db::DbError &e) {
        qWarning("%s", qPrintable(e.message()));
        return 7;
    }
}
TAMSELL_WORKER("register", registerWorker)

}  // namespace

// Qt Test runs each private slot as a test, once for every row its "_data" partner adds. The
// database tests get their rows from addEngineColumn and build a new server and month database
// each time, so they do not depend on one another's rows; the rule and golden tests need no
// server.
class TstWeightRegister : public QObject {
    Q_OBJECT
private slots:
    // The number box's rule: origin letters or the region code, a number of at most
    // 14 digits, no letter after the first digit, never zero.
    void consignmentRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<qint64>("number");
        QTest::newRow("digits take the region") << "123" << "RWK" << qint64(123);
        QTest::newRow("letters are the origin") << " XYZ123 " << "XYZ" << qint64(123);
        // An empty origin with number 0 marks a text that must be refused. Zero can serve as the
        // mark because it is not a valid consignment number itself.
        QTest::newRow("letter after a digit") << "RWK12A4" << "" << qint64(0);
        QTest::newRow("zero") << "RWK0" << "" << qint64(0);
        // The longest number allowed. It is far beyond 32 bits, so the number has to stay a 64-bit
        // value all the way through.
        QTest::newRow("14 digits") << "12345678901234" << "RWK" << qint64(12345678901234);
        QTest::newRow("15 digits") << "123456789012345" << "" << qint64(0);
        QTest::newRow("no digit") << "RWK" << "" << qint64(0);
        QTest::newRow("slash after digits") << "RWK12/3" << "" << qint64(0);
    }
    void consignmentRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, origin);
        QFETCH(qint64, number);
        const auto key = splitConsignment(text, QStringLiteral("RWK"));
        if (number == 0) {
            QVERIFY(!key);
            return;
        }
        QVERIFY(key);
        QCOMPARE(key->origin, origin);
        QCOMPARE(key->number, number);
    }

    // A booked Pieces text: one count whole ("12" is twelve, not one), a set as its sum.
    void bookedPieces_data()
    {
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<int>("count");
        QTest::newRow("one digit") << "4" << 4;
        QTest::newRow("two digits") << "12" << 12;
        // A set is added up, 10 + 5 = 15, while the row above shows that digits standing together
        // are one number.
        QTest::newRow("set") << "10+5" << 15;
        QTest::newRow("set with blanks") << " 1 + 2" << 3;
        QTest::newRow("empty") << "" << 0;
    }
    void bookedPieces()
    {
        QFETCH(QString, pieces);
        QFETCH(int, count);
        // The full name is needed: inside this slot the plain name finds the slot itself, which
        // takes no arguments and hides the function under test.
        QCOMPARE(manifest::registers::bookedPieces(pieces), count);
    }

    // Serials over two machines, a duplicate, another origin, the HOTC date check, the
    // booking look-up of the date, and the weight carried into the date's manifest.
    void saveAndSerials_data() { testsupport::addEngineColumn(); }
    void saveAndSerials()
    {
        TEST_SERVER(server);
        // The month database has to exist before openMonth opens it, so both take its name from
        // the same date.
        server.createEmpty({db::monthDatabaseName(testsupport::today())});
        QSqlDatabase cn = openMonth(server.dbServer());
        // The HOTC register refuses other dates, so this test works on today. The time is fixed at
        // 11:30:05 so that the stored EntryTime can be compared exactly.
        const QDate day = testsupport::today();
        const QDateTime now(day, QTime(11, 30, 5));
        const RegisterVariant &hotc = hotcRegister();
        db::exec(cn, QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo,"
                                    " PacketNo, ManifestMode, Weight) VALUES (?, 'BLR', 501, 'RWK', 1, 1, 'HOTC', 0.5)"),
                 {day});
        // Weight 2.25 and 5 pieces differ from what is saved below and from the manifest's 0.5, so
        // a value taken from the wrong place shows. The booking carries a time of day, yet must be
        // found by its date alone, and the city's blanks must be gone when it is read.
        db::exec(cn, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, Weight, Pieces, CityCode)"
                                    " VALUES (501, ?, 2.25, '5', ' MAA ')"),
                 {QDateTime(day, QTime(9, 0))});

        // The empty argument after the entry means that no row was loaded, so this is a new
        // registration and not a correction.
        SaveResult r = saveEntry(cn, hotc, entry(day, QStringLiteral("RWK"), 501, 3.5), {}, kPc1, now);
        QCOMPARE(r.kind, SaveResult::Kind::Inserted);
        QCOMPARE(r.serialNo, 1);
        // PC-2 gets 2 although it is its first save: the serial runs over the date, not over the
        // machine.
        QCOMPARE(saveEntry(cn, hotc, entry(day, QStringLiteral("RWK"), 502), {}, kPc2, now).serialNo, 2);
        QCOMPARE(saveEntry(cn, hotc, entry(day, QStringLiteral("RWK"), 501), {}, kPc2, now).kind,
                 SaveResult::Kind::Registered);
        // The same number under another origin is a different consignment. Its serial 3 also shows
        // that the duplicate refused just before used none up.
        QCOMPARE(saveEntry(cn, hotc, entry(day, QStringLiteral("XYZ"), 501), {}, kPc2, now).serialNo, 3);
        // Not the server's date: refused, nothing written; the documents register takes any date.
        QCOMPARE(saveEntry(cn, hotc, entry(day.addDays(-1), QStringLiteral("RWK"), 503), {}, kPc1, now).kind,
                 SaveResult::Kind::WrongDate);
        // The serial is 1 because each register counts by itself, and by date.
        QCOMPARE(saveEntry(cn, bookingDocsRegister(), entry(day.addDays(-1), QStringLiteral("RWK"), 503), {}, kPc1, now)
                     .serialNo,
                 1);
        QCOMPARE(serials(cn, hotc, day.addDays(-1)).size(), 0);

        // Read after the XYZ save of the same number at 1.5 kg and the refused duplicate: the
        // manifest row belongs to RWK and must still show the 3.5 of the first save.
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT Weight FROM Manifest WHERE ConsignmentNo = 501")).toDouble(), 3.5);
        const auto row = db::firstRow(cn, QStringLiteral("SELECT EntryTime, MachineId, NoOfPcs, HUB_CODE, CityCode FROM"
                                                         " HotcWeight WHERE SerialNo = 1 AND ManifestDate = ?"),
                                      {day});
        QVERIFY(row);
        QCOMPARE(row->value(0).toString(), QStringLiteral("11:30:05"));
        QCOMPARE(row->value(1).toString(), QStringLiteral("PC-1"));
        // The count is the entry's own 2, not the 5 of the booking: the save does not look the
        // booking up in place of what was entered.
        QCOMPARE(row->value(2).toInt(), 2);
        QCOMPARE(row->value(3).toString(), QStringLiteral("BLRH"));

        // The booking of the date brings its weight, count and city; another date's does not.
        const auto booked = bookedOn(cn, 501, day);
        QVERIFY(booked);
        QCOMPARE(booked->weight, 2.25);
        QCOMPARE(booked->pieces, 5);
        QCOMPARE(booked->cityCode, QStringLiteral("MAA"));
        QVERIFY(!bookedOn(cn, 501, day.addDays(1)));

        // The grid lists this user's rows on this machine only; serials count every machine.
        const QList<RegisterRow> listed = listRows(cn, hotc, day, kPc1);
        // Three HOTC rows exist by now, but the other two were saved on PC-2.
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().key.number, qint64(501));
        // The documents register does list a row for another machine: PC-1 saved this one and PC-2
        // sees it.
        QCOMPARE(listRows(cn, bookingDocsRegister(), day.addDays(-1), kPc2).size(), 1);
    }

    // F2: the same number rewrites weight, remarks and pieces; a changed number keeps the
    // pieces and takes the city box; a changed number already registered writes nothing.
    void corrections_data() { testsupport::addEngineColumn(); }
    void corrections()
    {
        TEST_SERVER(server);
        server.createEmpty({db::monthDatabaseName(testsupport::today())});
        QSqlDatabase cn = openMonth(server.dbServer());
        const QDate day = testsupport::today();
        const QDateTime now(day, QTime(12, 0));
        const RegisterVariant &v = hotcRegister();
        saveEntry(cn, v, entry(day, QStringLiteral("RWK"), 601, 1.0, 3), {}, kPc1, now);
        saveEntry(cn, v, entry(day, QStringLiteral("RWK"), 602, 1.0, 3), {}, kPc1, now);
        // The row as the screen would have loaded it. Passing it to saveEntry turns the save into
        // a correction of that row.
        const LoadedRow first{day, 1, {QStringLiteral("RWK"), 601}};
        const auto stored = [&](const QString &column, qint64 number) {
            // The search is by number alone, without date or origin, so this test must keep each
            // number to a single row.
            return db::scalar(cn, QStringLiteral("SELECT %1 FROM HotcWeight WHERE ConsignmentNo = ?").arg(column), {number});
        };

        // The origin is in small letters on purpose: it must still count as the loaded RWK 601 and
        // be corrected in place. The city is changed to show that such a correction leaves it
        // alone.
        RegisterEntry same = entry(day, QStringLiteral("rwk"), 601, 4.0, 7);
        same.cityCode = QStringLiteral("DEL");
        QCOMPARE(saveEntry(cn, v, same, first, kPc1, now).kind, SaveResult::Kind::CorrectedInPlace);
        QCOMPARE(stored(QStringLiteral("NoOfPcs"), 601).toInt(), 7);
        QCOMPARE(stored(QStringLiteral("Weight"), 601).toDouble(), 4.0);
        QCOMPARE(stored(QStringLiteral("CityCode"), 601).toString(), QStringLiteral("BLR"));

        // The loaded row is 601 and the entry says 602, which has its own row, so the correction
        // would make a duplicate. Row 601 must survive this, as the next correction starts from
        // it.
        QCOMPARE(saveEntry(cn, v, entry(day, QStringLiteral("RWK"), 602), first, kPc1, now).kind,
                 SaveResult::Kind::Registered);
        RegisterEntry moved = entry(day, QStringLiteral("RWK"), 609, 2.0, 9);
        moved.cityCode = QStringLiteral("DEL");
        QCOMPARE(saveEntry(cn, v, moved, first, kPc1, now).kind, SaveResult::Kind::CorrectedNumber);
        // The entry asked for 9 pieces, but the row keeps the 7 of the correction before. The
        // serial stays 1 too, since the row is changed and not registered anew.
        QCOMPARE(stored(QStringLiteral("NoOfPcs"), 609).toInt(), 7);
        QCOMPARE(stored(QStringLiteral("CityCode"), 609).toString(), QStringLiteral("DEL"));
        QCOMPARE(stored(QStringLiteral("SerialNo"), 609).toInt(), 1);
        QVERIFY(stored(QStringLiteral("ModiUser"), 609).toString() == QStringLiteral("CLERK"));
        // The loaded row went meanwhile: nothing written.
        QCOMPARE(saveEntry(cn, v, same, first, kPc1, now).kind, SaveResult::Kind::Gone);
    }

    // Deleting serial 2 of 1..4 (rows of two machines) logs it and closes the serials up
    // in their order; the last serial renumbers nothing; an emptied date starts at 1 again.
    void deleteRenumbers_data() { testsupport::addEngineColumn(); }
    void deleteRenumbers()
    {
        TEST_SERVER(server);
        server.createEmpty({db::monthDatabaseName(testsupport::today())});
        QSqlDatabase cn = openMonth(server.dbServer());
        const QDate day(2030, 5, 2);
        const RegisterVariant &v = bookingDocsRegister();
        const QDateTime now(day, QTime(9, 0));
        // Odd numbers are saved on PC-1 and even ones on PC-2, giving 701 to 704 the serials 1 to
        // 4. Closing the gap therefore has to move rows of both machines.
        for (qint64 n = 701; n <= 704; ++n) saveEntry(cn, v, entry(day, QStringLiteral("RWK"), n), {}, n % 2 ? kPc1 : kPc2, now);

        QVERIFY(deleteEntry(cn, v, {day, 2, {QStringLiteral("RWK"), 702}}, QDateTime(day, QTime(15, 4, 5))));
        // With 702 gone, 703 moves from serial 3 to 2 and 704 from 4 to 3.
        QCOMPARE(serials(cn, v, day), (QList<QPair<int, qint64>>{{1, 701}, {2, 703}, {3, 704}}));
        const auto log = db::firstRow(cn, QStringLiteral("SELECT ConsignmentNo, EntryType, Remarks, Origin FROM tab_Deleted"));
        QVERIFY(log);
        QCOMPARE(log->value(0).toLongLong(), qint64(702));
        QCOMPARE(log->value(1).toString(), QStringLiteral("Booking Docs. Weight Entry"));
        QCOMPARE(log->value(2).toString(), QString());
        // Gone already: nothing logged.
        QVERIFY(!deleteEntry(cn, v, {day, 2, {QStringLiteral("RWK"), 702}}, QDateTime::currentDateTime()));
        // The repeated delete named serial 2, which is 703's by now. It must fail on the number
        // 702 and leave 703 standing, as the next list of serials confirms.
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM tab_Deleted")).toInt(), 1);

        QVERIFY(deleteEntry(cn, v, {day, 3, {QStringLiteral("RWK"), 704}}, QDateTime::currentDateTime()));
        QCOMPARE(serials(cn, v, day), (QList<QPair<int, qint64>>{{1, 701}, {2, 703}}));
        // Serial 0 stands for "not known" here: after 701 goes, 703 has moved to serial 1, and it
        // is still found by its number.
        for (qint64 n : {701, 703}) deleteEntry(cn, v, {day, 0, {QStringLiteral("RWK"), n}}, QDateTime::currentDateTime());
        QCOMPARE(nextSerialNo(cn, v, day), 1);
        QVERIFY(!dateHasRows(cn, v, day));
    }

    // The sticker's row: the latest manifest date of the number first, undated rows last;
    // a row without a hub prints the regional office.
    void stickerRowLatestFirst_data() { testsupport::addEngineColumn(); }
    void stickerRowLatestFirst()
    {
        TEST_SERVER(server);
        server.createEmpty({db::monthDatabaseName(testsupport::today())});
        QSqlDatabase cn = openMonth(server.dbServer());
        // This row has no ManifestDate. Database engines do not agree on where NULL sorts, so its
        // weight of 9 would show up at once if it came first.
        db::exec(cn, QStringLiteral("INSERT INTO HotcWeight (Origin, ConsignmentNo, Weight) VALUES ('RWK', 801, 9)"));
        const auto add = [&](const QDate &d, double w) {
            db::exec(cn, QStringLiteral("INSERT INTO HotcWeight (ManifestDate, SerialNo, Origin, ConsignmentNo, Weight,"
                                        " NoOfPcs, CityCode) VALUES (?, 1, 'RWK', 801, ?, 2, 'BLR')"),
                     {d, w});
        };
        // The latest date is added between two earlier ones, so neither the first nor the last row
        // inserted gives the expected 3.0.
        add(QDate(2030, 1, 20), 2.0);
        add(QDate(2030, 1, 21), 3.0);
        add(QDate(2030, 1, 19), 1.0);
        const auto row = stickerRow(cn, 801, QStringLiteral(" RWK "));
        QVERIFY(row);
        QCOMPARE(row->weight, 3.0);
        // The rows were inserted without a HUB_CODE. The code asked for had blanks around it,
        // which neither spoil the match nor appear in the result.
        QCOMPARE(row->hubCode, QStringLiteral("RWK"));
        QVERIFY(!stickerRow(cn, 801, QStringLiteral("XYZ")));
    }

    // Piece 2 of 5 at 2.5 kg: destination, weight in 8, "Pcs: 2 / 5 ", the Code 128 run, the
    // number and the hub.
    void stickerGolden()
    {
        // The row is built by hand, so the layout is tested without a database. The sticker is
        // compared as text with a stored one, and a deliberate change of layout needs that stored
        // text renewed.
        const StickerRow row{QStringLiteral("BANGALORE-SOUTH-HUB"), 2.5, 5, QStringLiteral("BLRH")};
        testsupport::compareGolden(QStringLiteral("manifest"), QStringLiteral("hotc_sticker"),
                                   hotcSticker(row, QStringLiteral("RWK"), 123456789, 2, {}).toText());
    }

    // The Code 39 layout (no path prints it): the count in 25 points, the "*RWK...*" bars,
    // the number and the company city.
    void sticker39Golden()
    {
        const StickerRow row{QStringLiteral("BLR"), 2.5, 5, QStringLiteral("BLRH")};
        testsupport::compareGolden(QStringLiteral("manifest"), QStringLiteral("hotc_sticker39"),
                                   hotcSticker39(row, QStringLiteral("RWK"), 123456789, {}, QStringLiteral("KOCHI")).toText());
    }

    // Its run: NoOfPcs stickers, one when NoOfPcs is Null (its count then empty), each whole on
    // the sticker's page.
    void sticker39Jobs_data() { testsupport::addEngineColumn(); }
    void sticker39Jobs()
    {
        TEST_SERVER(server);
        server.createEmpty({db::monthDatabaseName(testsupport::today())});
        QSqlDatabase cn = openMonth(server.dbServer());
        db::exec(cn, QStringLiteral("INSERT INTO HotcWeight (ManifestDate, SerialNo, Origin, ConsignmentNo, Weight,"
                                    " NoOfPcs, CityCode) VALUES (?, 1, 'RWK', 901, 1.25, 2, 'BLR')"),
                 {testsupport::today()});
        db::exec(cn, QStringLiteral("INSERT INTO HotcWeight (ManifestDate, SerialNo, Origin, ConsignmentNo, Weight,"
                                    " CityCode) VALUES (?, 2, 'RWK', 902, 1.25, 'BLR')"),
                 {testsupport::today()});
        // Must exist before the first print call, since it collects the jobs that the calls below
        // produce.
        print::JobCapture capture;
        QCOMPARE(printHotcStickers39(cn, 901, QStringLiteral("RWK")), 2);
        QCOMPARE(printHotcStickers39(cn, 902, QStringLiteral("RWK")), 1);
        QCOMPARE(printHotcStickers39(cn, 999, QStringLiteral("RWK")), 0);
        // Two jobs for 901, one for 902 and none for the unknown 999. Jobs 0 and 1 are thus 901's,
        // and job 2 is the one with the Null count.
        QCOMPARE(capture.jobs.size(), 3);
        QVERIFY(capture.jobs.at(0).toText().contains(QStringLiteral("No.Of Pcs:2")));
        QVERIFY(capture.jobs.at(2).toText().contains(QStringLiteral("No.Of Pcs:\n")));  // a Null count prints nothing
        const print::JobCapture::Job &job = capture.jobs.first();
        QCOMPARE(job.pageSize, QSizeF(4.0, 2.0));
        for (const print::PrintItem &item : job.pages.first().items)
            if (const auto *t = std::get_if<print::TextItem>(&item)) {
                // Positions and sizes are in inches, like the 4 by 2 page. Blanks at the ends are
                // left out of the width because they put nothing on the paper: a text starting at
                // 2.5 and 1.4 wide ends at 3.9 and fits.
                const double right = t->pos.x() + print::textWidth(t->font, t->text.trimmed());
                const double bottom = t->pos.y() + print::textHeight(t->font);
                QVERIFY2(right <= 4.0 && bottom <= 2.0,
                         qPrintable(QStringLiteral("%1 ends at %2, %3 in").arg(t->text).arg(right).arg(bottom)));
            }
    }

    // One job a piece; the printer failing at the first stops the rest with one message.
    void stickerJobs_data() { testsupport::addEngineColumn(); }
    void stickerJobs()
    {
        TEST_SERVER(server);
        server.createEmpty({db::monthDatabaseName(testsupport::today())});
        QSqlDatabase cn = openMonth(server.dbServer());
        db::exec(cn, QStringLiteral("INSERT INTO HotcWeight (ManifestDate, SerialNo, Origin, ConsignmentNo, Weight,"
                                    " NoOfPcs, CityCode) VALUES (?, 1, 'RWK', 901, 1.25, 3, 'BANGALORE-SOUTH')"),
                 {testsupport::today()});
        {
            // This capture lives in a block of its own, so it is gone before the failing one below
            // is set up.
            print::JobCapture capture;
            QCOMPARE(printHotcStickers(cn, 901, QStringLiteral("RWK")), 3);
            QCOMPARE(capture.jobs.size(), 3);
            // Jobs count from 0 and pieces from 1, so job 2 carries the last piece, 3 of 3.
            QVERIFY(capture.jobs.at(2).toText().contains(QStringLiteral("Pcs: 3 / 3 ")));
            // A sticker's page, not an A4 one, and the whole sticker on it.
            const print::JobCapture::Job &job = capture.jobs.first();
            QCOMPARE(job.pageSize, QSizeF(4.0, 2.0));
            QCOMPARE(job.pages.size(), 1);
            for (const print::PrintItem &item : job.pages.first().items)
                if (const auto *t = std::get_if<print::TextItem>(&item)) {
                    const double right = t->pos.x() + print::textWidth(t->font, t->text.trimmed());
                    const double bottom = t->pos.y() + print::textHeight(t->font);
                    QVERIFY2(right <= 4.0 && bottom <= 2.0,
                             qPrintable(QStringLiteral("%1 ends at %2, %3 in").arg(t->text).arg(right).arg(bottom)));
                }
            QCOMPARE(printHotcStickers(cn, 999, QStringLiteral("RWK")), 0);
            // Still three: the unknown number added no job, not even an empty one.
            QCOMPARE(capture.jobs.size(), 3);
        }
        print::JobCapture capture;
        capture.failFinish = true;
        ui::MessageCapture messages;
        // The result counts the stickers printed, not those wanted: the row has 3 pieces, but the
        // first job already fails. Going on would bring up the same message for each piece.
        QCOMPARE(printHotcStickers(cn, 901, QStringLiteral("RWK")), 0);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().title, QStringLiteral("Print Error"));
    }

    // Eight counters register one date and delete at random: serials 1..n, no gap, no twin.
    void eightCountersOneDate_data() { testsupport::addEngineColumn(); }
    void eightCountersOneDate()
    {
        TEST_SERVER(server);
        server.createEmpty({db::monthDatabaseName(testsupport::today())});
        // Each worker receives its index ahead of the server given here, which is the order
        // registerWorker reads them in.
        QList<int> codes = testsupport::runWorkers(QStringLiteral("register"), {server.dbServer().toString()}, 8);
        QCOMPARE(codes, QList<int>(8, 0));
        QSqlDatabase cn = openMonth(server.dbServer());
        const auto rows = serials(cn, bookingDocsRegister(), QDate(2030, 3, 9));
        // The workers insert 8 * 25 = 200 rows and delete roughly a quarter, so about 150 should
        // remain. The lower bound of 80 keeps the check below from passing on a nearly empty list.
        QVERIFY(rows.size() > 8 * 10);
        // The rows come sorted by serial, so comparing each with its place finds both faults: 1,
        // 2, 4 fails at the third row as a gap, and 1, 2, 2 fails there as a twin.
        for (int i = 0; i < rows.size(); ++i) QCOMPARE(rows.at(i).first, i + 1);
        // Each delete logs one row, so the log and the remaining rows must add up to the 200
        // inserted: 152 rows left would mean 48 logged. A delete logged twice or not at all breaks
        // the sum.
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM tab_Deleted")).toInt(), 8 * 25 - int(rows.size()));
    }
};

TAMSELL_TEST(TstWeightRegister)
#include "tst_weightregister.moc"
