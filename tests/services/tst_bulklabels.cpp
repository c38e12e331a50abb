#include "common/core/code39.h"
#include "data/database.h"
#include "print/printjob.h"
#include "services/core/bulkcore.h"
#include "support/golden.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace services;

namespace {

void compareGolden(const QString &name, const QString &text)
{
    testsupport::compareGolden(QStringLiteral("services"), name, text);
}

BulkLabel sampleLabel(BulkLabel::Kind kind)
{
    BulkLabel l;
    l.kind = kind;
    l.to[0] = QStringLiteral("ASHA MENON");
    l.to[1] = QString(61, QLatin1Char('A'));
    l.to[2] = QString();
    l.to[3] = QStringLiteral("NEAR TEMPLE");
    l.destination = QStringLiteral("KOCHI");
    l.state = QStringLiteral("KERALA");
    l.pincode = QStringLiteral("682001");
    l.cityCode = kind == BulkLabel::Kind::Print ? QStringLiteral("COK") : QString();
    l.mobile = QStringLiteral("9847000001");
    l.telephone = kind == BulkLabel::Kind::Print ? QStringLiteral("0484222333") : QString();
    l.number = kind == BulkLabel::Kind::NonBooking ? QStringLiteral("0") : QStringLiteral("50990001");
    l.regionCode = QStringLiteral("RWK");
    l.pieces = 3;
    l.reference = QStringLiteral("ORDER-2026-0000012345");  // cut to its field
    return l;
}

void addressRow(QSqlDatabase db, const QString &table, const QDateTime &when, const QString &ref, const QString &consign,
                const QString &state, const QString &pin, int printed = 0, int processed = 0)
{
    db::exec(db,
             QStringLiteral("INSERT INTO %1 (TRANDate, CUSTREF, TOADDRESS1, STATE, DESTINATION, PINCODE, MOBILE, WEIGHT, NOOFRUNDRA, "
                            "CONSIGNNO, CourierName, PRINT_STATUS, PROCESSSTATUS) VALUES (?, ?, 'ASHA', ?, 'KOCHI', ?, '98470', 1.5, "
                            "'2', ?, 'ZAV', ?, ?)")
                 .arg(table),
             {when, ref, state, pin, consign, printed, processed});
}

}  // namespace

class TstBulkLabels : public QObject {
    Q_OBJECT
private slots:
    void addressLines_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("last");
        QTest::newRow("empty") << 0 << 1 << "  ";
        QTest::newRow("60") << 60 << 1 << QString(QStringLiteral("  ") + QString(60, QLatin1Char('x')));
        QTest::newRow("61") << 61 << 2 << "  -x";
        QTest::newRow("120") << 120 << 2 << QString(QStringLiteral("  -") + QString(60, QLatin1Char('x')));
        QTest::newRow("121") << 121 << 3 << "  -x";
    }
    void addressLines()
    {
        QFETCH(int, length);
        QFETCH(int, lines);
        QFETCH(QString, last);
        const QStringList out = services::addressLines(QString(length, QLatin1Char('x')), false);
        QCOMPARE(out.size(), lines);
        QCOMPARE(out.last(), last);
    }

    void destinationLine_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("line");
        QTest::newRow("all") << "KOCHI" << "KERALA" << "682001" << "  KOCHI - 682001  KERALA - COK";
        QTest::newRow("destination only") << "KOCHI" << "" << "682001" << "  KOCHI - 682001";
        QTest::newRow("state, no pincode") << "" << "KERALA" << "" << "  KERALA - COK";
        QTest::newRow("state and pincode") << "" << "KERALA" << "682001" << "  KERALA - 682001 - COK";
        QTest::newRow("none") << "" << "" << "682001" << "";
    }
    void destinationLine()
    {
        QFETCH(QString, d);
        QFETCH(QString, s);
        QFETCH(QString, p);
        QFETCH(QString, line);
        QCOMPARE(services::destinationLine(d, s, p, QStringLiteral("COK")), line);
    }

    void labelGoldens()
    {
        compareGolden(QStringLiteral("bulk_label_print"), bulkLabelLayout(sampleLabel(BulkLabel::Kind::Print)).toText());
        compareGolden(QStringLiteral("bulk_label_reprint"), bulkLabelLayout(sampleLabel(BulkLabel::Kind::Reprint)).toText());
        compareGolden(QStringLiteral("bulk_label_nonbooking"), bulkLabelLayout(sampleLabel(BulkLabel::Kind::NonBooking)).toText());
        QVERIFY(!common::code128Image(common::code128(QStringLiteral("0"))).isNull());
        QCOMPARE(pieceCount(QString()), 0);
        QCOMPARE(pieceCount(QStringLiteral("2.6")), 3);
    }

    void exportName()
    {
        const QDateTime at(QDate(2025, 12, 16), QTime(14, 30, 5));
        QCOMPARE(services::exportName(QStringLiteral("Non_Booking_Label_Print"), QString(), at),
                 QStringLiteral("Non_Booking_Label_Print_16Dec25_143005"));
        QCOMPARE(services::exportName(QStringLiteral("Non_Booking_Label_Print"), QStringLiteral(" KERALA "), at),
                 QStringLiteral("Non_Booking_Label_Print_KERALA_16Dec25_143005"));
    }

    // A label from a grid row of either listing: every field from its own column (the
    // cells numbered c0, c1, ...; the pieces and the booked number from numbers).
    void labelsFromGridRows_data()
    {
        QTest::addColumn<bool>("booked");
        QTest::addColumn<int>("first");  // the column of the first address line
        QTest::newRow("booked") << true << 3;
        QTest::newRow("non-booking") << false << 1;
    }
    void labelsFromGridRows()
    {
        QFETCH(bool, booked);
        QFETCH(int, first);
        QStringList row;
        for (int i = 0; i < 16; ++i) row << QStringLiteral(" c%1 ").arg(i);
        row[first + 10] = QStringLiteral("4");
        if (booked) row[1] = QStringLiteral("50990007");
        const BulkLabel l = booked ? bookedLabel(row, QStringLiteral("RWK")) : nonBookingLabel(row);
        for (int i = 0; i < 4; ++i) QCOMPARE(l.to[i], QStringLiteral("c%1").arg(first + i));
        QCOMPARE(l.destination, row.at(first + 4));
        QCOMPARE(l.state, row.at(first + 5));
        QCOMPARE(l.telephone, row.at(first + 6));
        QCOMPARE(l.mobile, row.at(first + 7));
        QCOMPARE(l.pincode, row.at(first + 9));
        QCOMPARE(l.pieces, 4);
        QCOMPARE(l.number, booked ? QStringLiteral("50990007") : QStringLiteral("c13"));
        QCOMPARE(l.cityCode, booked ? row.at(2) : QString());
        QCOMPARE(l.reference, booked ? QStringLiteral("c0") : QString());
    }

    void listings_data() { testsupport::addEngineColumn(); }
    // The filters, the status boxes, the partner mark, the count and the order; the
    // marks land in the month listed even when another month is open.
    void listings()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            const QDate today = QDate::currentDate();
            const QDate earlier = today.addMonths(-1);
            QSqlDatabase main = db::open(QStringLiteral("bulkMain"), server.dbServer(), db::monthDatabaseName(today));
            const QString month = monthOf(earlier, QStringLiteral("RWK"));
            const QString table = db::qualified(main, month, QStringLiteral("TBL_BULK_BOOKING_ADDRESS_DET"));
            const QString pins = db::qualified(main, month, QStringLiteral("TBL_VELMORA_PINCODE"));
            db::exec(main, QStringLiteral("DELETE FROM %1 WHERE CUSTREF LIKE 'T-%'").arg(table));
            const QDate day(earlier.year(), earlier.month(), 3);
            const QDateTime at = day.startOfDay().addSecs(3600);
            for (int i = 1; i <= 5; ++i)
                addressRow(main, table, at, QStringLiteral("T-%1").arg(i), i <= 3 ? QStringLiteral("0") : QString::number(500 + i),
                           i % 2 ? QStringLiteral("KERALA") : QStringLiteral("GOA"), QStringLiteral("68200%1").arg(i));
            addressRow(main, table, at, QStringLiteral("T-6"), QStringLiteral("0"), QStringLiteral("KERALA"), QStringLiteral("682009"), 1);
            addressRow(main, table, at, QStringLiteral("T-7"), QStringLiteral("0"), QStringLiteral("KERALA"), QStringLiteral("682009"), 0, 1);
            addressRow(main, table, at.addDays(1), QStringLiteral("T-8"), QStringLiteral("0"), QStringLiteral("KERALA"),
                       QStringLiteral("682009"));
            db::exec(main, QStringLiteral("INSERT INTO %1 (PINCODE) VALUES ('682001'), ('682001')").arg(pins));

            auto refs = [](const Listing &l) {
                QStringList out;
                for (const QStringList &r : l.rows)
                    if (r.value(0).startsWith(QLatin1String("T-"))) out << r.value(0);
                return out;
            };
            NonBookingFilter f;
            f.day = day;
            Listing l = listNonBooking(main, QStringLiteral("RWK"), f);
            QCOMPARE(l.monthDb, month);
            QCOMPARE(refs(l), (QStringList{"T-1", "T-2", "T-3", "T-4", "T-5"}));
            QCOMPARE(l.rows.first().value(15), QStringLiteral("VELMORA SERVICE AVAILABLE"));
            QCOMPARE(l.rows.first().value(9), QStringLiteral("1.500"));
            f.order = QStringLiteral("TranId DESC");
            f.limit = 2;
            QCOMPARE(refs(listNonBooking(main, QStringLiteral("RWK"), f)), (QStringList{"T-5", "T-4"}));
            f = {};
            f.day = day;
            f.state = QStringLiteral("KERALA");
            f.nonBooking = true;
            QCOMPARE(refs(listNonBooking(main, QStringLiteral("RWK"), f)), (QStringList{"T-1", "T-3"}));
            f = {};
            f.day = day;
            f.velmora = true;
            QCOMPARE(refs(listNonBooking(main, QStringLiteral("RWK"), f)), QStringList{"T-1"});
            f = {};
            f.day = day;
            f.printed = true;
            QCOMPARE(refs(listNonBooking(main, QStringLiteral("RWK"), f)), QStringList{"T-6"});
            f.printed = false;
            f.processed = true;
            QCOMPARE(refs(listNonBooking(main, QStringLiteral("RWK"), f)), QStringList{"T-7"});

            // The mark goes to the listed month, not the open one.
            f = {};
            f.day = day;
            l = listNonBooking(main, QStringLiteral("RWK"), f);
            markRowPrinted(main, l.monthDb, l.rows.first().value(12).toLongLong());
            QCOMPARE(refs(listNonBooking(main, QStringLiteral("RWK"), f)).size(), 4);
            QCOMPARE(nonBookingLabel(l.rows.first()).number, QStringLiteral("0"));
            const auto stored = nonBookingReprintLabel(main, month, QStringLiteral("504"));
            QVERIFY(stored.has_value());
            QCOMPARE((QStringList{stored->to[0], stored->to[1], stored->destination, stored->state, stored->pincode,
                                  stored->mobile, stored->telephone, stored->number}),
                     (QStringList{"ASHA", "", "KOCHI", "GOA", "682004", "98470", "", "504"}));
            QCOMPARE(stored->pieces, 2);
            QVERIFY(!nonBookingReprintLabel(main, month, QStringLiteral("999")).has_value());
        }
        db::close(QStringLiteral("bulkMain"));
    }
};

TAMSELL_TEST(TstBulkLabels)
#include "tst_bulklabels.moc"
