/*
 * Checks the functions that edit a table of form fields by field name: insert, drop, replace,
 * change and direct access. Each data row carries an edit as a callable, which the test applies to
 * a fresh copy of a small four-field table before comparing the names in order. Known names must
 * change just the fields named, and an unknown name must throw and leave the order of names
 * untouched.
 */
#include "booking/form/bookingform.h"
#include "support/testmain.h"

#include <QtTest>

#include <functional>
#include <stdexcept>

using namespace booking;
using namespace booking::fieldtable;

namespace {

// Builds a new table at each call, so a test can edit one copy and compare it with another that is
// still unedited.
Table counter()
{
    return {field("txtConsignNo", "C.N. No :", 14, FieldKind::Digits, 0, 0), field("cboChoice", "Mode", 0, FieldKind::Combo, 1, 0),
            field("txtWeight", "Weight :", 9, FieldKind::Weight), field("txtAmount", "Amount :", 21, FieldKind::Amount)};
}

// Reduces a table to its names in order, which is enough to show where a field landed or that it
// is gone.
QStringList names(const Table &t)
{
    QStringList out;
    for (const FieldDef &f : t) out << f.name;
    return out;
}

using Edit = std::function<void(Table &)>;

}  // namespace

// Qt Test keeps its data in QVariant, which must know the type of the callable. The macro
// specializes a Qt template and so stands outside the namespace.
Q_DECLARE_METATYPE(Edit)

class TstFieldTable : public QObject {
    Q_OBJECT
private slots:
    // A member's table is the shared one edited by name: the fields land where named, in
    // the order given, and the fields not named stay as they were.
    void editsByName_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("order");
        // The lambdas capture this table by value, because they run after this slot has returned
        // and its locals are gone.
        const Table two{field("txtCODInvAmt", "COD", 8, FieldKind::Amount), field("lblCashBulk", "", 0, FieldKind::Label)};
        QTest::newRow("after a middle field")
            << Edit([two](Table &t) { insertAfter(t, QStringLiteral("cboChoice"), two); })
            << QStringList{"txtConsignNo", "cboChoice", "txtCODInvAmt", "lblCashBulk", "txtWeight", "txtAmount"};
        QTest::newRow("after the last")
            << Edit([two](Table &t) { insertAfter(t, QStringLiteral("txtAmount"), two); })
            << QStringList{"txtConsignNo", "cboChoice", "txtWeight", "txtAmount", "txtCODInvAmt", "lblCashBulk"};
        QTest::newRow("before the first")
            << Edit([two](Table &t) { insertBefore(t, QStringLiteral("txtConsignNo"), two); })
            << QStringList{"txtCODInvAmt", "lblCashBulk", "txtConsignNo", "cboChoice", "txtWeight", "txtAmount"};
        // The names are given in another order than the table's, so dropping must not depend on
        // their sequence.
        QTest::newRow("drop two") << Edit([](Table &t) { drop(t, {QStringLiteral("txtAmount"), QStringLiteral("cboChoice")}); })
                                  << QStringList{"txtConsignNo", "txtWeight"};
        QTest::newRow("replace keeps the place")
            << Edit([](Table &t) { replace(t, field("cboChoice", "Booking Mode", 0, FieldKind::Combo, 1, 4)); })
            << QStringList{"txtConsignNo", "cboChoice", "txtWeight", "txtAmount"};
    }
    void editsByName()
    {
        QFETCH(Edit, edit);
        QFETCH(QStringList, order);
        Table t = counter();
        edit(t);
        QCOMPARE(names(t), order);
        // cboChoice is left out of the comparison because the replace row gives it a new caption.
        // A dropped field finds no partner and is passed over.
        for (const FieldDef &f : counter())  // a field left alone is the shared one as it was
            for (const FieldDef &g : t)
                if (g.name == f.name && f.name != u"cboChoice")
                    QVERIFY2(g.caption == f.caption && g.maxLength == f.maxLength && g.row == f.row, qPrintable(f.name));
    }

    // A field changed or replaced by name changes there alone.
    void changesOnlyTheNamed()
    {
        Table t = counter();
        // The new field takes over index 1, so the checks below can go by position; the last
        // argument, 4, is its column.
        replace(t, text(field("cboChoice", "Booking Mode", 0, FieldKind::Combo, 1, 4), "Paid"));
        change(t, {QStringLiteral("txtWeight"), QStringLiteral("txtAmount")}, [](FieldDef &f) { f.helper = true; });
        // The result of at() is a reference into the table: writing 9 through it changes the
        // stored field, which had 14.
        at(t, QStringLiteral("txtConsignNo")).maxLength = 9;
        QCOMPARE(t[1].caption, QStringLiteral("Booking Mode"));
        QCOMPARE(t[1].column, 4);
        QCOMPARE(t[1].text, QStringLiteral("Paid"));
        QVERIFY(t[2].helper && t[3].helper && !t[0].helper && !t[1].helper);
        QCOMPARE(t[0].maxLength, 9);
    }

    // A name the table lacks is a fault of the screen, found at its construction: no field
    // is placed at the end or left out quietly, and the table is as it was.
    void unknownNameStops_data()
    {
        QTest::addColumn<Edit>("edit");
        const Table one{field("lblCost", "", 0, FieldKind::Label)};
        QTest::newRow("insert after") << Edit([one](Table &t) { insertAfter(t, QStringLiteral("txtPickup"), one); });
        // The name is in lower case here; it is missing from the table like the others and must
        // stop the edit in the same way.
        QTest::newRow("insert before") << Edit([one](Table &t) { insertBefore(t, QStringLiteral("txtpickup"), one); });
        QTest::newRow("replace") << Edit([](Table &t) { replace(t, field("txtPickup", "", 30, FieldKind::Upper)); });
        QTest::newRow("drop") << Edit([](Table &t) { drop(t, {QStringLiteral("txtPickup")}); });
        QTest::newRow("change") << Edit([](Table &t) { change(t, {QStringLiteral("txtPickup")}, [](FieldDef &) {}); });
        QTest::newRow("at") << Edit([](Table &t) { at(t, QStringLiteral("txtPickup")); });
    }
    void unknownNameStops()
    {
        QFETCH(Edit, edit);
        Table t = counter();
        // The edit works on t directly, so the comparison after the throw shows that no field was
        // added or removed before the name was found to be missing.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, edit(t));
        QCOMPARE(names(t), names(counter()));
    }
};

TAMSELL_TEST(TstFieldTable)
#include "tst_fieldtable.moc"
