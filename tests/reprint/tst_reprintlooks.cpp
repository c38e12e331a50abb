#include "common/shellform.h"
#include "reprint/frmwhiteslipprint.h"
#include "session/session.h"
#include "support/keys.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

using namespace reprint;

// The reprint screens as the program places them over the main window, at the size their
// layout asks: a box shows what it holds whole.
class TstReprintLooks : public QObject {
    Q_OBJECT

    // The room a box draws its text in: its contents less its text margins and the two
    // pixels it keeps at either side.
    static int room(QLineEdit *e)
    {
        QStyleOptionFrame option;
        option.initFrom(e);
        option.rect = e->rect();
        option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
        const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e);
        return contents.marginsRemoved(e->textMargins()).width() - 2 * 2;
    }

private slots:
    void cleanup() { resetSession(); }

    // The white slip's start and end boxes each show a number of 14 digits whole (the end
    // box stood in the grid's narrow last column, showing half of an 8-digit number).
    void whiteSlipNumberBoxes()
    {
        resetSession();
        QWidget main;
        main.resize(1366, 700);
        main.show();
        auto *w = new WhiteSlipWindow(&main);
        common::placeOverOwner(w);
        QVERIFY(testsupport::showActive(*w));
        for (const char *name : {"txtSNo", "txtENo"}) {
            auto *box = w->findChild<QLineEdit *>(QLatin1String(name));
            QVERIFY(box);
            box->setText(QString(14, QLatin1Char('8')));
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= room(box),
                     qPrintable(QStringLiteral("%1: %2 px of text in %3 px").arg(QLatin1String(name))
                                    .arg(box->fontMetrics().horizontalAdvance(box->text())).arg(room(box))));
        }
    }
};

TAMSELL_TEST(TstReprintLooks)
#include "tst_reprintlooks.moc"
