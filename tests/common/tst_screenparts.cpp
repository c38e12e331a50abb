/*
 * Checks the helpers that screens share: control groups, layout scaling, window placement, paper
 * forms, bitmap pixels and the local XML copy of parties. Tests build their own widgets, images or
 * files and call the helpers directly. The session and the label paper size outlive a single test,
 * so the first is reset before each test and the second is set again where it was changed. Inside
 * a test the order of steps matters, since later steps reuse what earlier ones saved, placed or
 * wrote.
 */
#include "common/core/bitmappixels.h"
#include "common/controls.h"
#include "common/message.h"
#include "common/paperforms.h"
#include "common/partycopy.h"
#include "common/shellform.h"
#include "session/session.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// The parent owns the new widget and deletes it with itself, so tests keep plain pointers and must
// not use them after the parent is gone.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
}  // namespace

class TstScreenParts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() before each test function, so the folder and file that partyCopy() puts
    // into the session do not reach a later test.
    void init() { resetSession(); }

    // Inputs first get a value unlike their cleared state, so one that ClearInputs() misses fails
    // its check: the combo box goes to entry 1 and must end at -1.
    void controlGroups()
    {
        QWidget screen;
        auto *txt = named<QLineEdit>(&screen, "txtName");
        auto *cbo = named<QComboBox>(&screen, "cboCity");
        cbo->addItems({"Kochi", "Aluva"});
        cbo->setCurrentIndex(1);
        auto *lst = named<QListWidget>(&screen, "lstItems");
        lst->addItem("x");
        auto *opt = named<QRadioButton>(&screen, "optPaid");
        opt->setChecked(true);
        auto *chk = named<QCheckBox>(&screen, "chkCod");
        chk->setChecked(true);
        auto *dtp = named<QDateEdit>(&screen, "dtpDate");
        dtp->setDate(QDate(2026, 12, 16));
        auto *cmd = named<QPushButton>(&screen, "cmdSave");
        auto *lbl = named<QLabel>(&screen, "lblTitle");
        txt->setText("abc");
        common::ClearInputs(&screen);
        QCOMPARE(txt->text(), QString());
        QCOMPARE(cbo->currentIndex(), -1);
        QCOMPARE(cbo->count(), 2);
        QCOMPARE(lst->count(), 0);
        QVERIFY(!opt->isChecked());
        QVERIFY(!chk->isChecked());
        QCOMPARE(dtp->date(), QDate(2026, 12, 16));  // the picker keeps its date
        common::EnableInputs(&screen, false);
        for (QWidget *w : std::initializer_list<QWidget *>{txt, cbo, lst, opt, chk, dtp}) QVERIFY(!w->isEnabled());
        // isEnabled() is also false when a parent is disabled, so this shows that the inputs were
        // switched off one by one and not through the screen itself.
        QVERIFY(cmd->isEnabled() && lbl->isEnabled());
        common::EnableButtons(&screen, false);
        QVERIFY(!cmd->isEnabled());
        QVERIFY(lbl->isEnabled());
    }

    // SaveControlLayout() must run before the first resize, because ResizeControls() scales by the
    // present size over the saved one. From 400 x 300 to 800 x 600 both factors are 2, so (10, 20,
    // 100, 30) becomes (20, 40, 200, 60).
    void proportionalResize()
    {
        QWidget screen;
        screen.resize(400, 300);
        auto *txt = named<QLineEdit>(&screen, "txtWeight");
        txt->setGeometry(10, 20, 100, 30);
        QFont f = txt->font();
        f.setPointSizeF(10);
        txt->setFont(f);
        auto *cbo = named<QComboBox>(&screen, "cboMode");
        cbo->setGeometry(50, 100, 120, 24);
        common::SaveControlLayout(&screen);
        screen.resize(800, 600);
        common::ResizeControls(&screen);
        QCOMPARE(txt->geometry(), QRect(20, 40, 200, 60));
        QCOMPARE(txt->font().pointSizeF(), 20.0);
        QCOMPARE(cbo->geometry(), QRect(100, 200, 240, 24));  // a drop-down list keeps its height
        screen.resize(800, 300);
        common::ResizeControls(&screen);
        QCOMPARE(txt->geometry(), QRect(20, 20, 200, 30));
        QCOMPARE(txt->font().pointSizeF(), 10.0);  // fonts follow the height only
        screen.resize(400, 300);
        common::ResizeControls(&screen);
        QCOMPARE(txt->geometry(), QRect(10, 20, 100, 30));
        // Each screen keeps its own layout.
        QWidget other;
        other.resize(100, 100);
        auto *btn = named<QPushButton>(&other, "cmdOk");
        btn->setGeometry(10, 10, 50, 20);
        // This second save, at 100 x 100, must not replace the first. With one shared base size
        // the next resize would scale by 800/100 = 8 and 600/100 = 6 instead of 2.
        common::SaveControlLayout(&other);
        screen.resize(800, 600);
        common::ResizeControls(&screen);
        QCOMPARE(txt->geometry(), QRect(20, 40, 200, 60));
        QCOMPARE(btn->geometry(), QRect(10, 10, 50, 20));
    }

    // A screen's window opens centred over the window it opens from, whole inside the
    // screen's free area, and stays above it; a window placed once keeps its place when
    // shown again.
    void placeOverOwner()
    {
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget owner;
        owner.setGeometry(free.left() + 40, free.top() + 40, free.width() - 80, free.height() - 80);
        owner.show();
        auto *w = new QWidget(&owner, Qt::Window);
        w->resize(300, 200);
        common::placeOverOwner(w);
        // kept above its owner by the window manager, as a dialog of it, with its own buttons
        QCOMPARE(w->windowType(), Qt::Dialog);
        QVERIFY(w->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
        QCOMPARE(w->size(), QSize(300, 200));
        // pos() is the corner of the frame, not of the contents, so the frame is counted in: (300
        // + 16) / 2 = 158 across and (200 + 38) / 2 = 119 down. The 2 pixels of tolerance cover
        // halves lost in whole-number division.
        const QPoint centre = w->pos() + QPoint(150 + 8, (200 + 30 + 8) / 2);
        QVERIFY2((centre - owner.frameGeometry().center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(w->x()).arg(w->y())));
        w->move(free.topLeft() + QPoint(5, 5));
        common::placeOverOwner(w);
        QCOMPARE(w->pos(), free.topLeft() + QPoint(5, 5));  // placed already

        // Larger than the screen: made to fit, its frame inside the free area.
        auto *big = new QWidget(&owner, Qt::Window);
        big->resize(free.width() + 300, free.height() + 300);
        common::placeOverOwner(big);
        // The same frame is allowed for here, 16 across and 38 down; fitting the contents alone
        // could leave a border or the title bar outside.
        QVERIFY(big->width() + 16 <= free.width() && big->height() + 38 <= free.height());
        QVERIFY(big->x() >= free.left() && big->y() >= free.top());

        // Controls that need more height than the screen gives at the layouts' usual room
        // but fit with less: the room is narrowed and every control is whole inside the
        // window, which is whole on the screen, in its order.
        const int room = free.height() - 38;
        // With a free height of 1040, room is 1002 and rows is 994 / 24 = 41. At 6 pixels apart
        // the sum below is 820 + 240 + 22 = 1082, too much; at 2 apart, rows and gaps take 820 +
        // 80 = 900.
        const int rows = (room - 8) / 24;  // 20-pixel rows: fit at 2 pixels apart, not at 6
        // Checks the test's own premise: if the rows fitted at the wider spacing, nothing would
        // have to be narrowed and the checks below would prove little.
        QVERIFY(rows * 20 + (rows - 1) * 6 + 22 > room);
        auto *tall = new QWidget(&owner, Qt::Window);
        auto *column = new QVBoxLayout(tall);
        auto *grid = new QGridLayout;
        column->addLayout(grid);
        QList<QWidget *> boxes;
        for (int i = 0; i < rows; ++i) {
            auto *box = new QWidget(tall);
            // A fixed size keeps the layout from squeezing the boxes, so only the room around them
            // can give way.
            box->setFixedSize(200, 20);
            grid->addWidget(box, i, 0);
            boxes << box;
        }
        common::placeOverOwner(tall);
        tall->show();
        QVERIFY(QTest::qWaitForWindowExposed(tall));
        QVERIFY2(tall->height() <= room, qPrintable(QStringLiteral("%1 > %2").arg(tall->height()).arg(room)));
        QVERIFY(tall->y() >= free.top());
        for (int i = 0; i < rows; ++i) {
            QVERIFY2(tall->rect().contains(boxes[i]->geometry()), qPrintable(QString::number(i)));
            if (i) QVERIFY(boxes[i]->y() >= boxes[i - 1]->geometry().bottom());
        }
    }

    // Form names match in either case: "zvn1" finds the form that the printer later reports as
    // ZVN1. The size pointer may be left out.
    void paperForms()
    {
        QSizeF size;
        QVERIFY(common::FindPaperForm("zvn1", &size));
        QCOMPARE(size, QSizeF(254.0, 101.6));
        QVERIFY(!common::FindPaperForm("ZVN9"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        QTemporaryDir dir;
        printer.setOutputFileName(dir.filePath("x.pdf"));
        QVERIFY(common::SelectPaperForm(printer, "ZVN3"));
        QCOMPARE(printer.pageLayout().fullRect(QPageLayout::Millimeter).size().toSize(), QSize(254, 305));
        QCOMPARE(printer.pageLayout().pageSize().name(), QStringLiteral("ZVN3"));
        QVERIFY(common::SelectPaperForm(printer, "ZVN1"));
        const QSizeF zvn1 = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
        QVERIFY2(qAbs(zvn1.width() - 254.0) < 0.5 && qAbs(zvn1.height() - 101.6) < 0.5,
                 qPrintable(QString("%1 x %2").arg(zvn1.width()).arg(zvn1.height())));
        // An unknown form leaves the printer's paper as it was.
        QVERIFY(!common::SelectPaperForm(printer, "NOPE"));
        QCOMPARE(printer.pageLayout().pageSize().name(), QStringLiteral("ZVN1"));
        // The label printer's form takes the installation's size.
        common::setLabelPaperFormSize(100.0, 75.0);
        QVERIFY(common::SelectPaperForm(printer, "zvna"));
        QCOMPARE(printer.pageLayout().fullRect(QPageLayout::Millimeter).size().toSize(), QSize(100, 75));
        // The label size is held outside the printer, so it stays in force until set again;
        // without this line later callers would get 100 x 75.
        common::setLabelPaperFormSize(101.6, 50.8);
    }

    void bitmapDepths()
    {
        // Rows are padded to an even number of bytes, not to a multiple of four: 5 * 3 = 15
        // becomes 16, 5 * 1 = 5 becomes 6, and 5 * 2 = 10 stays 10.
        QCOMPARE(common::bitmapRowBytes(5, 24), 16);
        QCOMPARE(common::bitmapRowBytes(5, 8), 6);
        QCOMPARE(common::bitmapRowBytes(5, 16), 10);
        // 24 and 32 bits: an unchanged array writes the same colours back.
        for (QImage::Format format : {QImage::Format_BGR888, QImage::Format_RGB32}) {
            QImage img(5, 3, format);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 5; ++x) img.setPixelColor(x, y, QColor(10 * x, 20 * y, 30 + x + y));
            common::PixelArray px;
            int bits = 0;
            common::GetBitmapPixels(img, px, bits);
            QCOMPARE(bits, format == QImage::Format_RGB32 ? 32 : 24);
            QCOMPARE(px.at(4, 2), (std::array<quint8, 3>{36, 40, 40}));  // blue, green, red
            QImage back = img;
            common::SetBitmapPixels(back, px, bits);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 5; ++x) QCOMPARE(back.pixelColor(x, y), img.pixelColor(x, y));
            // pixelColor() ignores this byte in RGB32, so the comparison above cannot notice the
            // change and the byte is read directly.
            if (bits == 32) QCOMPARE(back.constScanLine(0)[3], uchar(0));  // the fourth byte becomes 0
        }
        // 16 bits: raw fields, limited on writing.
        QImage img16(2, 1, QImage::Format_RGB16);
        common::PixelArray px;
        px.resize(2, 1);
        // Blue, green and red have 5, 6 and 5 bits, so their highest values are 31, 63 and 31: 70
        // is cut to 63 and 40 to 31. Reading returns these fields unscaled.
        px.at(0, 0) = {1, 70, 40};
        px.at(1, 0) = {31, 63, 31};
        common::SetBitmapPixels(img16, px, 16);
        common::PixelArray read;
        int bits = 0;
        common::GetBitmapPixels(img16, read, bits);
        QCOMPARE(bits, 16);
        QCOMPARE(read.at(0, 0), (std::array<quint8, 3>{1, 63, 31}));
        QCOMPARE(read.at(1, 0), (std::array<quint8, 3>{31, 63, 31}));
        // QImage::depth() gives 16 for this format too, so the depth of 15 cannot come from there.
        // Green has 5 bits here, so 40 becomes 31.
        QImage img15(1, 1, QImage::Format_RGB555);
        px.resize(1, 1);
        px.at(0, 0) = {3, 40, 9};
        common::SetBitmapPixels(img15, px, 15);
        common::GetBitmapPixels(img15, read, bits);
        QCOMPARE(bits, 15);
        QCOMPARE(read.at(0, 0), (std::array<quint8, 3>{3, 31, 9}));
        // 8 bits through the picture's palette.
        QImage img8(2, 1, QImage::Format_Indexed8);
        img8.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)});
        px.resize(2, 1);
        px.at(0, 0) = {250, 5, 0};  // nearly blue
        px.at(1, 0) = {0, 0, 200};  // nearly red
        // Only the index of the nearest palette colour is stored, so the exact value is lost: red
        // 200 goes to entry 1 and reads back as 255.
        common::SetBitmapPixels(img8, px, 8);
        QCOMPARE(img8.pixelIndex(0, 0), 2);
        QCOMPARE(img8.pixelIndex(1, 0), 1);
        common::GetBitmapPixels(img8, read, bits);
        QCOMPARE(read.at(1, 0), (std::array<quint8, 3>{0, 0, 255}));
    }

    // QFAIL() records the failure and returns instead of throwing, so the catch blocks see nothing
    // but what the bitmap functions throw.
    void bitmapErrors()
    {
        common::PixelArray px;
        int bits = 0;
        try {
            common::GetBitmapPixels(QImage(4, 4, QImage::Format_Mono), px, bits);
            QFAIL("a 1-bit picture was read");
        } catch (const common::BitmapError &e) {
            QCOMPARE(e.number, common::kErrInvalidBitsPerPixel);
            QCOMPARE(e.source, QStringLiteral("DDBHelper.GetBitmapPixels"));
            QCOMPARE(e.description, QStringLiteral("Invalid number of bits per pixel: 1"));
        }
        QImage target;
        px.resize(1, 1);
        QVERIFY_THROWS_EXCEPTION(common::BitmapError, common::SetBitmapPixels(target, px, 4));
        QImage noPalette(2, 2, QImage::Format_Indexed8);
        noPalette.setColorTable({});
        try {
            common::GetBitmapPixels(noPalette, px, bits);
            QFAIL("an 8-bit picture without palette was read");
        } catch (const common::BitmapError &e) {
            QCOMPARE(e.number, common::kErrPaletteMatch);
            QCOMPARE(e.description, QStringLiteral("Error matching bitmap palette"));
        }
    }

    void partyCopy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("PARTYMASTER.XML");
        // The rows hold what a text file can easily lose: &, < and > need escaping in XML, an
        // empty text stands beside a NULL, and one code is in lower case.
        const QList<QVariantList> rows = {
            {"MO", "AB100", "Abraham & Sons <Kochi>", "", QVariant(), "Line 3", "", "C1"},
            {"MO", "ab200", "Abel", QVariant(), "", "", "", QVariant()},
            {"MO", "AC300", "Acme", "", "", "", "", ""},
        };
        QVERIFY(common::writePartyCopy(path, rows));
        const auto back = common::readPartyCopy(path);
        QVERIFY(back.has_value());
        QCOMPARE(back->size(), 3);
        QCOMPARE(back->at(0).at(2).toString(), QStringLiteral("Abraham & Sons <Kochi>"));
        QVERIFY(back->at(0).at(4).isNull());   // NULL stays NULL
        QVERIFY(!back->at(0).at(3).isNull());  // an empty text stays an empty text
        QCOMPARE(back->at(0).at(3).toString(), QString());
        QCOMPARE(common::searchPartyCopy(path, "AB"), QStringList{"AB100|Abraham & Sons <Kochi>"});  // case-sensitive
        // An empty search matches every row, a leading blank is not trimmed and so matches none,
        // and a missing file gives an empty list.
        QCOMPARE(common::searchPartyCopy(path, "").size(), 3);
        QCOMPARE(common::searchPartyCopy(path, " AB").size(), 0);
        QCOMPARE(common::searchPartyCopy(dir.filePath("missing.xml"), "").size(), 0);

        // The window: the copy is written to the XML folder; without an archive the old copy is used.
        session().gstrXmlFolder = dir.path();
        session().gstrPartySearchFile = path;
        PartyCopyWindow window;
        ui::MessageCapture capture;
        // A default QSqlDatabase is not a valid connection, so it plays the missing archive, and
        // the three entries can only come from the copy written above.
        window.Form_Load(QSqlDatabase());
        QCOMPARE(window.cboPCode->count(), 3);
        QCOMPARE(window.cboPCode->itemText(2), QStringLiteral("AC300-Acme"));
        QTest::keyClicks(window.txtPCode, "AC");
        QCOMPARE(window.lstPCode->count(), 1);
        QVERIFY(capture.messages.isEmpty());
        QFile::remove(path);
        // With neither archive nor copy the load reports the missing file, and the entries of the
        // first load must go rather than stay as old choices.
        window.Form_Load(QSqlDatabase());
        QCOMPARE(capture.last().text, QStringLiteral("File not found"));
        QCOMPARE(window.cboPCode->count(), 0);
    }
};

TAMSELL_TEST(TstScreenParts)
#include "tst_screenparts.moc"
