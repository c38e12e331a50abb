// The program's look: the focus is always drawn, and only on the control that has it.
#include "common/programstyle.h"
#include "support/testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

class TstProgramStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(common::programStyle()); }

    void focusDrawnWithoutTab_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("button") << QStringLiteral("button");
        QTest::newRow("drop-down list") << QStringLiteral("list");
        QTest::newRow("check box") << QStringLiteral("check");
    }
    // Focus given by the program (not by a Tab) changes how the control looks.
    void focusDrawnWithoutTab()
    {
        QFETCH(QString, kind);
        QWidget window;  // not a dialog: no button becomes the default one on focus
        auto *row = new QHBoxLayout(&window);
        auto *edit = new QLineEdit(&window);
        QWidget *control = nullptr;
        if (kind == QLatin1String("button")) control = new QPushButton(QStringLiteral("&Print"), &window);
        else if (kind == QLatin1String("list")) {
            auto *list = new QComboBox(&window);
            list->addItems({QStringLiteral("Doc"), QStringLiteral("Non")});
            control = list;
        } else control = new QCheckBox(QStringLiteral("Weight"), &window);
        row->addWidget(edit);
        row->addWidget(control);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        const QImage without = control->grab().toImage();
        control->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(control->hasFocus());
        QVERIFY(!window.testAttribute(Qt::WA_KeyboardFocusChange));
        QVERIFY(control->grab().toImage() != without);
    }

    // In a dialog whose text box has the focus, the default button looks like any button.
    void oneControlLooksFocused()
    {
        QDialog dialog;
        auto *row = new QHBoxLayout(&dialog);
        auto *edit = new QLineEdit(&dialog);
        auto *save = new QPushButton(QStringLiteral("Save"), &dialog);
        auto *other = new QPushButton(QStringLiteral("Save"), &dialog);
        save->setDefault(true);
        other->setAutoDefault(false);
        row->addWidget(edit);
        row->addWidget(save);
        row->addWidget(other);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(save->size(), other->size());
        QCOMPARE(save->grab().toImage(), other->grab().toImage());
    }
};

TAMSELL_TEST(TstProgramStyle)
#include "tst_programstyle.moc"
