#include "common/datepicker.h"
#include "common/keyrouter.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

// The screens' date and time pickers: Tab and Shift+Tab leave them along the window's tab
// order, the arrow keys walk their fields, and a screen's own key handler comes first.
class TstDatePicker : public QObject {
    Q_OBJECT

    struct Window {
        QWidget window;
        QLineEdit *before = new QLineEdit(&window);
        QDateTimeEdit *picker;
        QLineEdit *after;
        explicit Window(bool time = false)
        {
            if (time) {
                picker = new common::TimePicker(&window);
                picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
                picker->setTime(QTime(9, 30, 15));
            } else {
                picker = new common::DatePicker(QDate(2026, 12, 5), &window);
                picker->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
            }
            after = new QLineEdit(&window);  // after the picker in the focus chain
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
    // From any of the three fields of a date or a time, Tab goes on and Shift+Tab goes back.
    void tabLeaves_data()
    {
        QTest::addColumn<bool>("time");
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("back");
        for (const bool time : {false, true})
            for (int section = 0; section < 3; ++section) {
                const char *kind = time ? "time" : "date";
                QTest::addRow("%s field %d, Tab", kind, section) << time << section << false;
                QTest::addRow("%s field %d, Shift+Tab", kind, section) << time << section << true;
            }
    }
    void tabLeaves()
    {
        QFETCH(bool, time);
        QFETCH(int, section);
        QFETCH(bool, back);
        Window w(time);
        QVERIFY(w.show());
        const QDateTime shown = w.picker->dateTime();
        w.picker->setFocus();
        w.picker->setCurrentSectionIndex(section);
        QTest::keyClick(w.picker, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), back ? w.before : w.after);
        QCOMPARE(w.picker->dateTime(), shown);
    }

    // Right and Left move a whole field at a time and stop at the ends; digits then replace
    // the field the arrows reached.
    void arrowsWalkTheFields()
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

    // Digits typed into a full day (typed to its end, or left so when a message took the
    // focus away and gave it back) start the day over, the second digit joining the first.
    void digitsOverAFullDay_data()
    {
        QTest::addColumn<bool>("away");
        QTest::newRow("typed on") << false;
        QTest::newRow("the focus away and back") << true;
    }
    void digitsOverAFullDay()
    {
        QFETCH(bool, away);
        Window w;
        QVERIFY(w.show());
        w.picker->setFocus();
        w.picker->setCurrentSectionIndex(0);
        w.picker->setSelectedSection(w.picker->sectionAt(0));
        QTest::keyClicks(w.picker, QStringLiteral("15"));
        if (away) {
            QWidget other;
            other.show();
            QApplication::setActiveWindow(&other);
            QVERIFY(QTest::qWaitForWindowActive(&other));
            other.close();
            QVERIFY(w.show());
            QCOMPARE(QApplication::focusWidget(), w.picker);
        }
        QTest::keyClicks(w.picker, QStringLiteral("1"));
        QCOMPARE(w.picker->currentSection(), QDateTimeEdit::DaySection);
        QTest::keyClicks(w.picker, QStringLiteral("6"));
        QCOMPARE(w.picker->date(), QDate(2026, 12, 16));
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
