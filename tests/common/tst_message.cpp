// Message and input boxes as the operator sees them (not captured).
#include "common/message.h"
#include "common/screendialog.h"
#include "support/testmain.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Runs `answer` on the modal box that `show` opens, once it is on the screen.
void onModal(const std::function<void(QWidget *)> &answer, const std::function<void()> &show)
{
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->isVisible()) return;
        poll.stop();
        answer(box);
    });
    poll.start();
    show();
}

}  // namespace

class TstMessage : public QObject {
    Q_OBJECT
private slots:
    void titleNeverElided_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("kind");  // 0 message, 1 question, 2 input box
        const QString longTitle = QStringLiteral("Outgoing Manifest Details Text File Conversion - Zevana Couriers");
        QTest::newRow("message, program title") << QString() << 0;
        QTest::newRow("message, long title, short text") << longTitle << 0;
        QTest::newRow("question, long title") << longTitle << 1;
        QTest::newRow("input box, long title") << longTitle << 2;
    }
    // A database failure's reason as the whole text opens the box with a capital, shown and
    // captured alike; a text that opens otherwise stays as it is.
    void reasonOpensWithCapital_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the server's reason") << QStringLiteral("the database server db1 (database tamsell) does not answer: it is starting up.")
                                             << QStringLiteral("The database server db1 (database tamsell) does not answer: it is starting up.");
        QTest::newRow("the program's own text") << QStringLiteral("Do You Want to Print") << QStringLiteral("Do You Want to Print");
        QTest::newRow("opening with a blank") << QStringLiteral(" Use Comport - 1") << QStringLiteral(" Use Comport - 1");
        QTest::newRow("a numbered error") << QStringLiteral("23505 : duplicate key") << QStringLiteral("23505 : duplicate key");
    }
    void reasonOpensWithCapital()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QString seen;
        onModal(
            [&](QWidget *box) {
                seen = qobject_cast<QMessageBox *>(box)->text();
                QTest::keyClick(box, Qt::Key_Return);
            },
            [&] { ui::showMessage(text, {}, ui::Icon::Critical); });
        QCOMPARE(seen, shown);
        ui::MessageCapture messages;
        ui::showFailure(text, QStringLiteral("Zavonex Couriers"));
        QCOMPARE(messages.last().text, shown + QStringLiteral("    "));
    }

    // A short text under a long title: the box is as wide as its title needs.
    void titleNeverElided()
    {
        QFETCH(QString, title);
        QFETCH(int, kind);
        const QString shown = title.isEmpty() ? ui::kProgramTitle : title;
        int width = 0;
        QString seen;
        bool defaultNo = false;
        onModal(
            [&](QWidget *box) {
                width = box->width();
                seen = box->windowTitle();
                if (auto *m = qobject_cast<QMessageBox *>(box)) {
                    defaultNo = m->button(QMessageBox::No) && m->defaultButton() == m->button(QMessageBox::No);
                    m->defaultButton() ? m->defaultButton()->click() : m->buttons().constFirst()->click();
                } else {
                    qobject_cast<QDialog *>(box)->reject();
                }
            },
            [&] {
                if (kind == 0) ui::showMessage(QStringLiteral("Done."), title);
                else if (kind == 1) QVERIFY(!ui::askYesNo(QStringLiteral("Cancel?"), title, true));
                else QCOMPARE(ui::inputBox(QStringLiteral("Number"), title, QStringLiteral("12")), QString());
            });
        QCOMPARE(seen, shown);
        // The title in the bold face of a title bar, and room for the window's icon and buttons.
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int needed = QFontMetrics(bold).horizontalAdvance(shown) + 120;
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
        QCOMPARE(defaultNo, kind == 1);
    }

    // A screen's window is as wide as its title needs (the cash bill reprint: one number
    // box) and as its controls need, whichever is more, the title set before or after
    // the controls are laid out (the app weight entry: its buttons and grid whole).
    void screenWindowWideEnough_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("titleFirst");
        QTest::newRow("one box, a long title") << QStringLiteral("Cash Consignment Reprint") << 0 << false;
        QTest::newRow("wide controls, a short title set first") << QStringLiteral("Weight") << 12 << true;
        QTest::newRow("wide controls, a short title set after") << QStringLiteral("Weight") << 12 << false;
    }
    void screenWindowWideEnough()
    {
        QFETCH(QString, title);
        QFETCH(int, buttons);
        QFETCH(bool, titleFirst);
        common::ScreenDialog w;
        if (titleFirst) w.setWindowTitle(title);
        auto *row = new QHBoxLayout(&w);
        row->addWidget(new QLineEdit(&w));
        for (int i = 0; i < buttons; ++i) row->addWidget(new QPushButton(QStringLiteral("All Manifest Close"), &w));
        if (!titleFirst) w.setWindowTitle(title);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int needed = qMax(QFontMetrics(bold).horizontalAdvance(w.windowTitle()) + 120, row->totalMinimumSize().width());
        QVERIFY2(w.width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(w.width()).arg(needed)));
        for (QPushButton *b : w.findChildren<QPushButton *>()) QVERIFY(b->width() >= b->sizeHint().width());
    }
};

TAMSELL_TEST(TstMessage)
#include "tst_message.moc"
