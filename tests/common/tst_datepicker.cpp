#include "common/datepicker.h"
#include "common/keyrouter.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

// The screens' date picker: Tab and Shift+Tab leave it along the window's tab order, the
// arrow keys walk its day, month and year, and a screen's own key handler comes first.
class TstDatePicker : public QObject {
    Q_OBJECT

    struct Window {
        QWidget window;
        QLineEdit *before = new QLineEdit(&window);
        common::DatePicker *picker = new common::DatePicker(QDate(2026, 12, 5), &window);
        QLineEdit *after = new QLineEdit(&window);
        Window()
        {
            picker->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
            auto *column = new QVBoxLayout(&window);
            for (QWidget *w : {static_cast<QWidget *>(before), static_cast<QWidget *>(picker), static_cast<QWidget *>(after)})
                column->addWidget(w);
        }
        bool show()
        {
            window.show();
            QApplication::setActiveWindow(&window);
            return QTest::qWaitForWindowActive(&window);
        }
    };

private slots:
    // From any of the three parts, Tab goes on and Shift+Tab goes back.
    void tabLeaves_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("back");
        for (int section = 0; section < 3; ++section) {
            QTest::addRow("part %d, Tab", section) << section << false;
            QTest::addRow("part %d, Shift+Tab", section) << section << true;
        }
    }
    void tabLeaves()
    {
        QFETCH(int, section);
        QFETCH(bool, back);
        Window w;
        QVERIFY(w.show());
        w.picker->setFocus();
        w.picker->setCurrentSectionIndex(section);
        QTest::keyClick(w.picker, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), back ? w.before : w.after);
        QCOMPARE(w.picker->date(), QDate(2026, 12, 5));
    }

    // Right and Left move a whole part at a time and stop at the ends; digits then replace
    // the part the arrows reached.
    void arrowsWalkTheParts()
    {
        Window w;
        QVERIFY(w.show());
        w.picker->setFocus();
        w.picker->setCurrentSectionIndex(0);
        QTest::keyClick(w.picker, Qt::Key_Right);
        QCOMPARE(w.picker->currentSection(), QDateTimeEdit::MonthSection);
        QTest::keyClick(w.picker, Qt::Key_Right);
        QCOMPARE(w.picker->currentSection(), QDateTimeEdit::YearSection);
        QTest::keyClick(w.picker, Qt::Key_Right);
        QCOMPARE(w.picker->currentSection(), QDateTimeEdit::YearSection);
        QCOMPARE(QApplication::focusWidget(), w.picker);
        QTest::keyClicks(w.picker, QStringLiteral("2025"));
        QCOMPARE(w.picker->date(), QDate(2025, 12, 5));
        QTest::keyClick(w.picker, Qt::Key_Left);
        QTest::keyClick(w.picker, Qt::Key_Left);
        QCOMPARE(w.picker->currentSection(), QDateTimeEdit::DaySection);
        QTest::keyClick(w.picker, Qt::Key_Left);
        QCOMPARE(w.picker->currentSection(), QDateTimeEdit::DaySection);
        QTest::keyClicks(w.picker, QStringLiteral("17"));
        QCOMPARE(w.picker->date(), QDate(2025, 12, 17));
        QCOMPARE(QApplication::focusWidget(), w.picker);
    }

    // A screen's own Tab handler on the picker takes the key before the picker does.
    void ownTabHandlerFirst()
    {
        Window w;
        QVERIFY(w.show());
        int handled = 0;
        ui::KeyRouter::install(w.picker, ui::FieldKind::Date)->on(Qt::Key_Tab, [&] { ++handled; });
        w.picker->setFocus();
        QTest::keyClick(w.picker, Qt::Key_Tab);
        QCOMPARE(handled, 1);
        QCOMPARE(QApplication::focusWidget(), w.picker);
    }
};

TAMSELL_TEST(TstDatePicker)
#include "tst_datepicker.moc"
