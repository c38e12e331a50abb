/*
 * Checks which documents bookingPrints() asks for, and in what sequence, using a table of sixteen
 * cases. Each row gives the booking mode, type and print settings, and the expected result as a
 * short string of letters. The test turns the returned kinds into the same letters and compares
 * the two strings, so a missing, extra or reordered print fails the row.
 */
#include "booking/save/printchoice.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;

// The prints after a concession save, by mode, type and print settings, as letters:
// B cash bill, C concession bill, N premium note, L premium label, T TVS note, P POD.
class TstPrintChoice : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before choice() and then calls choice() once per row. The values streamed
    // into a row must follow the order of the addColumn calls.
    void choice_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("orvPrint");
        QTest::addColumn<QString>("printerType");
        QTest::addColumn<QString>("pod");
        QTest::addColumn<bool>("billDue");
        QTest::addColumn<QString>("prints");
        QTest::newRow("paid normal dot-matrix") << "Paid" << "Normal" << false << "DMP" << "NO" << false << "BT";
        QTest::newRow("paid normal laser pod") << "Paid" << "Normal" << false << "LASER" << "YES" << false << "BP";
        QTest::newRow("paid normal laser no pod") << "Paid" << "Normal" << false << "LASER" << "NO" << false << "B";
        // The blanks around the mode must not matter: " Paid " gives BT, just like the trimmed
        // "Paid" in the first row.
        QTest::newRow("paid international") << " Paid " << "International" << false << "DMP" << "" << false << "BT";
        QTest::newRow("paid concession run open") << "Paid" << "Concession" << false << "DMP" << "" << false << "T";
        QTest::newRow("paid concession bill due") << "Paid" << "Concession" << false << "LASER" << "YES" << true << "CP";
        QTest::newRow("paid bulk party") << "Paid" << "Bulk Party" << false << "DMP" << "" << false << "T";
        // The premium flag alone does not bring the note and label: this type still gets only P,
        // while "Orvane" with the same flag gets NL.
        QTest::newRow("paid orv economic") << "Paid" << "Orv Economic" << true << "LASER" << "YES" << false << "P";
        QTest::newRow("paid orvane premium pc") << "Paid" << "Orvane" << true << "DMP" << "" << false << "NL";
        QTest::newRow("paid orvane other pc") << "Paid" << "Orvane" << false << "DMP" << "" << false << "BT";
        QTest::newRow("paid cod nothing") << "Paid" << "COD" << false << "DMP" << "" << false << "";
        QTest::newRow("acct normal dot-matrix") << "Acct. Party" << "Normal" << false << "DMP" << "" << false << "T";
        QTest::newRow("acct laser pod off") << "Acct. Party" << "Normal" << false << "LASER" << "NO" << false << "";
        QTest::newRow("to pay orvane premium pc") << "To Pay" << "Orvane" << true << "LASER" << "YES" << false << "NL";
        QTest::newRow("ioc cod") << "I.O.C." << "COD" << false << "LASER" << "YES" << false << "P";
        // Compare "paid concession bill due": there billDue adds C, here the mode is not "Paid",
        // so only T remains.
        QTest::newRow("concession bill only paid") << "Acct. Party" << "Concession" << false << "DMP" << "" << true << "T";
    }
    void choice()
    {
        QFETCH(QString, mode);
        QFETCH(QString, type);
        QFETCH(bool, orvPrint);
        QFETCH(QString, printerType);
        QFETCH(QString, pod);
        QFETCH(bool, billDue);
        QFETCH(QString, prints);
        QString letters;
        // The numeric value of a kind picks its letter, 0 giving B and 5 giving P. Reordering or
        // extending BookingPrintKind means changing this string too.
        for (BookingPrintKind k : bookingPrints({.mode = mode, .bookingType = type, .orvPrint = orvPrint,
                                                 .bookingPrinterType = printerType, .podPrint = pod,
                                                 .concessionBillDue = billDue}))
            letters += QStringLiteral("BCNLTP").at(int(k));
        QCOMPARE(letters, prints);
    }
};

TAMSELL_TEST(TstPrintChoice)
#include "tst_printchoice.moc"
