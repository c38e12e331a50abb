#include "common/core/sheetread.h"
#include "support/testmain.h"

#include <QtTest>

namespace {

QString fixture(const char *name)
{
    return qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/tests/fixtures/sheets/") + QLatin1String(name);
}

}  // namespace

class TstSheetRead : public QObject {
    Q_OBJECT
private slots:
    // The first worksheet's used range as the sheet shows it: a range starting at C3 lands
    // at row 0, column 0; a heading row is a row like any other; numbers, dates and text
    // as displayed.
    void usedRange()
    {
        const common::Sheet s = common::readSheet(fixture("cells.xls"));
        QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
        QCOMPARE(s.columns, 4);
        QCOMPARE(s.rows.size(), 4);
        QCOMPARE(s.rows.at(0), (QStringList{"CRefNo", "Weight", "CNo.", "Bk_Date"}));
        QCOMPARE(s.rows.at(1), (QStringList{"R1", "12.5", "1234567890123", "05-12-2026"}));
        QCOMPARE(s.rows.at(2), (QStringList{"R2", "3", "-2.25", "x\ty"}));  // a tab stays inside its cell
        QCOMPARE(s.rows.at(3).at(0), QStringLiteral("line\nbreak"));
        QCOMPARE(s.rows.at(3).at(1), QStringLiteral("0.3"));  // 15 significant digits
        QCOMPARE(s.rows.at(3).at(2), QStringLiteral("100000000000000000000"));  // no exponent
        QCOMPARE(s.rows.at(3).at(3), QString());
    }

    // A formula cell reads as the result the file keeps beside it (a number, a text); one
    // whose result is not kept reads empty and is listed as unread.
    void formulas()
    {
        const common::Sheet credit = common::readSheet(fixture("credit_faults.xls"));
        QVERIFY2(credit.error.isEmpty(), qPrintable(credit.error));
        QCOMPARE(credit.rows.at(5).at(7), QStringLiteral("3"));
        QCOMPARE(credit.rows.at(4).at(7), QString());
        QCOMPARE(credit.rows.at(6).at(4).size(), 10000);
        QCOMPARE(credit.unreadFormulas, (QSet<QPoint>{{7, 4}}));
        const common::Sheet corporate = common::readSheet(fixture("new_faults.xls"));
        QCOMPARE(corporate.rows.at(6).at(1), QStringLiteral("RAJ TRADERS"));
        QCOMPARE(corporate.rows.at(6).at(2), QString());
        QCOMPARE(corporate.rows.at(4).at(11), QStringLiteral("3"));
        QCOMPARE(corporate.unreadFormulas, (QSet<QPoint>{{11, 3}}));
        const common::Sheet update = common::readSheet(fixture("update_faults.xls"));
        QCOMPARE(update.rows.at(4).at(2), QStringLiteral("4"));
        QCOMPARE(update.unreadFormulas, (QSet<QPoint>{{1, 3}}));
        QCOMPARE(update.columns, 4);
        // A sheet without formulas lists none.
        QVERIFY(common::readSheet(fixture("credit.xls")).unreadFormulas.isEmpty());
    }

    void oneRow()
    {
        const common::Sheet s = common::readSheet(fixture("one_row.xls"));
        QCOMPARE(s.rows, (QList<QStringList>{{"ONE", "1"}}));
    }

    // A sheet used to its last row reads every row, the empty ones between as empty cells.
    void lastRowOfTheFormat()
    {
        const common::Sheet s = common::readSheet(fixture("rows_65536.xls"));
        QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
        QCOMPARE(s.rows.size(), 65536);
        QCOMPARE(s.columns, 11);  // the last column (Region) is empty throughout
        QCOMPARE(s.rows.first().at(1), QStringLiteral("60100001"));
        QCOMPARE(s.rows.last().at(1), QStringLiteral("60100002"));
        QCOMPARE(s.rows.at(30000), QStringList(11));
    }

    // What is no readable workbook gives a reason and no rows, never a crash.
    void brokenFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("zero bytes") << "empty.xls" << "The file is not a readable .xls workbook.";
        QTest::newRow("truncated") << "truncated.xls" << "The file is not a readable .xls workbook.";
        QTest::newRow("a text file named .xls") << "text.xls" << "The file is not a readable .xls workbook.";
        QTest::newRow("a newer workbook named .xls") << "workbook.xls" << "The file is not a readable .xls workbook.";
        QTest::newRow("protected by a password") << "protected.xls" << "The workbook is protected by a password.";
        QTest::newRow("no such file") << "missing.xls" << "The file was not found.";
        QTest::newRow("the Browse pattern left in the box") << "*.xls" << "The file was not found.";
    }
    void brokenFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, error);
        const common::Sheet s = common::readSheet(fixture(file.toLatin1().constData()));
        QVERIFY(s.rows.isEmpty());
        QCOMPARE(s.error, error);
    }

    void numberTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 1234567890123.0 << "1234567890123";
        QTest::newRow("half") << 12.5 << "12.5";
        QTest::newRow("negative") << -0.25 << "-0.25";
        QTest::newRow("binary noise") << 0.1 + 0.2 << "0.3";
        QTest::newRow("tiny") << 0.000001 << "0.000001";
        QTest::newRow("beyond 64 bits") << 1e20 << "100000000000000000000";
    }
    void numberTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(common::sheetNumberText(value), text);
    }
};

TAMSELL_TEST(TstSheetRead)
#include "tst_sheetread.moc"
