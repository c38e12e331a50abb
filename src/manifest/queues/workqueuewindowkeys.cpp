/*
 * Handles the keyboard on the work-queue screens, deciding from the window's state what each key
 * does. F1 in a city box opens the search list, key releases in the box refill it, Enter moves
 * into it, and a picked line is written to the boxes and then looked up like a typed code.
 * mblnSearchOpen and mstrSearchFor carry the search from one handler to the next; the flag has to
 * be down before a look-up, or Enter only leads back to the list. On the screen that keys
 * bookings, Enter also walks through the entry fields, and the booking type decides which may be
 * passed over.
 */
#include "manifest/queues/workqueuewindow.h"

#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The work-queue screens' keys: the city look-up, the search list, the entry road and
// the image keys.
namespace manifest {

using namespace queue;
using editor::EditorField;
using editor::FieldKind;
using queuescreen::info;
using queuescreen::kAddressFields;

// ---- Entry keys ----------------------------------------------------------------------

void WorkQueueWindow::wireCityKeys(const QString &field, const QString &target)
{
    auto *box = control<QLineEdit>(field);
    // Both city boxes get the same keys. field is the box the handlers read and fill; target is
    // the word that later tells searchPicked which box the list was opened for.
    keys(box)
        ->on(Qt::Key_Return, [this, field] { cityEnter(field); })
        ->on(Qt::Key_F1, [this, target] { openSearch(target); })
        ->on(Qt::Key_F2, [this] { focusControl(optDegrees.at(0)); })
        ->on(Qt::Key_F3, [this] { focusControl(QStringLiteral("cmdZoom0")); })
        ->on(Qt::Key_Escape, [] {})
        ->onFocus([this, field, target] {
            lblSearch->show();
            if (field == QLatin1String("txtCityCode")) lblRStatus->show();
            // The manifest box records itself as the search's target as soon as it has the focus;
            // the booking box is recorded only when F1 opens the list.
            if (target == QLatin1String("Manifest")) mstrSearchFor = target;
        });
    // While the search is open every key released in the box refills the list, the
    // release of F1 too; the destination's box on the manifest screens is read-only, so
    // only its keys, never a change of its text, can run the search.
    keys(box)->onRelease([this, field] {
        if (mblnSearchOpen)
            guarded(QStringLiteral("The places could not be read."), [&] { refillSearch(field); });
    });
    // The box is the connection's context object, so the connection ends with it. Leaving for
    // anywhere but the list ends the search, and later key releases in the box no longer query the
    // database.
    connect(qApp, &QApplication::focusChanged, box, [this, box](QWidget *old, QWidget *now) {
        if (old != box) return;
        if (now != lstSearch) mblnSearchOpen = false;
        lblSearch->hide();
        // The rotate and zoom controls show their own hints in lblRStatus, so the label stays up
        // when the focus goes to one of them.
        if (now != optDegrees.at(0) && now != control<QPushButton>(QStringLiteral("cmdZoom0"))) lblRStatus->hide();
    });
}

// Opens the list empty and leaves the focus in the city box. No query runs here: the flag is
// raised on the key press, so the release of the same key already finds it set and fills the list
// from the text in the box.
void WorkQueueWindow::openSearch(const QString &target)
{
    mblnSearchOpen = true;
    mstrSearchFor = target;
    lstSearch->clear();
    lstSearch->setEnabled(true);
    lstSearch->show();
}

void WorkQueueWindow::refillSearch(const QString &field)
{
    // Clearing deletes the old items, and it comes before the query, so a failed read leaves an
    // empty list and not places that match an earlier text.
    lstSearch->clear();
    const QStringList lines = searchCities(gcnMain(), text(field));
    for (const QString &l : lines) {
        // Giving the list as parent both appends the item and makes the list its owner. The code
        // and the name are stored under their own roles, so searchPicked can take them without
        // splitting the shown line again.
        auto *item = new QListWidgetItem(l, lstSearch);
        const auto [code, name] = searchLineValues(l);
        item->setData(kCodeRole, code);
        item->setData(kNameRole, name);
    }
    if (!lines.isEmpty()) lstSearch->setCurrentRow(0);
}

// Enter in a city box has two meanings. While the search is open it only moves into the list, and
// with an empty list it does nothing; otherwise the typed code is looked up and the fields that
// depend on it are filled.
void WorkQueueWindow::cityEnter(const QString &field)
{
    const QString typed = text(field).trimmed();
    if (mblnSearchOpen) {
        if (lstSearch->count() > 0) {
            // The flag goes down before the focus moves: the search in the box is over, and the
            // cityEnter call that follows a pick must reach the look-up below.
            mblnSearchOpen = false;
            lstSearch->show();
            lstSearch->setEnabled(true);
            lstSearch->setCurrentRow(0);
            lstSearch->setFocus();
        }
        return;
    }
    if (typed.isEmpty()) {
        showNotice(info(QStringLiteral("Enter Or Select City Code"), field));
        return;
    }
    // A return inside this step leaves only the step, so each refusal below ends the look-up with
    // the focus where the notice put it.
    guarded(QStringLiteral("The city could not be read."), [&] {
        // The manifest box needs only the name of its city. An unknown code is announced and
        // emptied; a known one stays as typed, its name is filled in and the focus goes to the
        // remarks.
        if (field == QLatin1String("txtMFCityCode")) {
            const auto name = manifestCityName(gcnMain(), typed);
            if (!name) {
                showNotice({QStringLiteral("There is No such City Code."), QStringLiteral("Apps Booking"), ui::Icon::Information, field});
                setText(field, {});
                return;
            }
            setText(QStringLiteral("txtMFDestination"), *name);
            focusControl(QStringLiteral("txtMFRemarks"));
            return;
        }
        const CityLookup c = lookupCity(gcnMain(), typed, isCod(text(QStringLiteral("txtBKType"))));
        // Three outcomes are possible. With clearField set, nothing is filled and the typed code
        // is emptied; refusal is read without a test here, so lookupCity must set it whenever it
        // sets clearField. A refusal alone still fills the booking and manifest cities, but stops
        // before mintSmsCity and the move to the address. With neither, the entry goes on.
        if (c.clearField) {
            showNotice(*c.refusal);
            setText(field, {});
            return;
        }
        setText(QStringLiteral("txtCityCode"), c.code);
        setText(QStringLiteral("txtDestination"), c.name);
        setText(QStringLiteral("txtMFCityCode"), c.code);
        setText(QStringLiteral("txtMFDestination"), c.name);
        if (c.refusal) {
            showNotice(*c.refusal);
            return;
        }
        mintSmsCity = c.smsCity;
        focusControl(QStringLiteral("txtToAddress1"));
    });
}

// Closes the list and hands the picked line to the box the search was opened for. The list is
// hidden but not cleared, so item stays valid until its code and name have been read.
void WorkQueueWindow::searchPicked()
{
    QListWidgetItem *item = lstSearch->currentItem();
    if (!item) return;
    // Copied first because mstrSearchFor is emptied below, while the choice of the box still
    // depends on it.
    const QString served = mstrSearchFor;
    const bool appScreen = m_variant.keysBooking;
    lstSearch->setEnabled(false);
    lstSearch->hide();
    mblnSearchOpen = false;
    mstrSearchFor.clear();
    QString field;
    // For "Booking" the box is txtCityCode, but only where the variant keys bookings; for
    // "Manifest" it is txtMFCityCode on any of the screens. In other cases field stays empty and
    // the list just closes.
    if (served == QLatin1String("Booking") && appScreen) field = QStringLiteral("txtCityCode");
    if (served == QLatin1String("Manifest")) field = QStringLiteral("txtMFCityCode");
    if (field.isEmpty()) return;  // the manifest screens fill nothing for the destination's list
    setText(field, item->data(kCodeRole).toString());
    setText(field == QLatin1String("txtCityCode") ? QStringLiteral("txtDestination") : QStringLiteral("txtMFDestination"),
            item->data(kNameRole).toString());
    // Reads the code of the booking city even when the pick was for the manifest box.
    if (appScreen)
        guarded(QStringLiteral("The city could not be read."), [this] { mintSmsCity = smsCity(gcnMain(), text(QStringLiteral("txtCityCode"))); });
    focusControl(field);
    // The pick goes through the same look-up as a typed code, so the refusals hold for it too and
    // the focus moves on from there.
    cityEnter(field);
}

// Gives up the search without touching the text in the city boxes.
void WorkQueueWindow::searchEscape()
{
    mblnSearchOpen = false;
    lstSearch->setEnabled(false);
    lstSearch->hide();
    focusControl(cityField());
}

// Enter on the booking date. A date equal to the server's is accepted without a question and the
// focus stays; for another date, No puts the server's date back, and either answer leads to
// cmdNew.
void WorkQueueWindow::appsDateEnter()
{
    guarded(QStringLiteral("The server's date could not be read."), [this] {
        const QDate today = db::serverNow(gcnMain()).date();
        if (dtpAppsBkDate->date() == today) return;
        if (!ui::askYesNo(QStringLiteral("Do You Want to Change Apps Booking Date"), {}, true, this)) dtpAppsBkDate->setDate(today);
        focusControl(QStringLiteral("cmdNew"));
    });
}

// Sets up the keys in two parts: those above the keysBooking test are for every variant, those
// below it only for the screen where a booking is typed in.
void WorkQueueWindow::wireEntryKeys()
{
    keys(dtpAppsBkDate)->on(Qt::Key_Return, [this] { appsDateEnter(); });
    keys(lstSearch)->on(Qt::Key_Return, [this] { searchPicked(); })->on(Qt::Key_Escape, [this] { searchEscape(); });
    wireCityKeys(QStringLiteral("txtMFCityCode"), QStringLiteral("Manifest"));
    keys(QStringLiteral("txtMFRemarks"))->on(Qt::Key_Return, [this] {
        // Enabled first, since a disabled widget does not take the focus.
        setEnabled({QStringLiteral("cmdSave")}, true);
        focusControl(QStringLiteral("cmdSave"));
    });
    // The destination's box takes no typing on the manifest screens, yet its keys work
    // there as on the app booking screen: Enter looks the booked city up again and puts it
    // into the manifest destination too.
    wireCityKeys(QStringLiteral("txtCityCode"), QStringLiteral("Booking"));
    // The apps manifest keeps the keying screen's F2 in the first To Address line: the last
    // saved first line, which this screen never records, so the line is emptied on the
    // screen (nothing is saved).
    if (m_variant.queue == Queue::AppManifest)
        keys(kAddressFields.at(0))->on(Qt::Key_F2, [this] {
            setText(kAddressFields.at(0), mstrLastToAddress1);
            focusControl(kAddressFields.at(1));
        });
    if (!m_variant.keysBooking) return;
    // Asks for the booking type at each key press, so a type changed later counts at once. The
    // handlers hold copies of these lambdas because they run long after this method has returned.
    const auto type = [this] { return text(QStringLiteral("txtBKType")); };
    const auto refuse = [this](const QString &message, const QString &focus) { showNotice(info(message, focus)); };
    keys(kAddressFields.at(0))
        ->on(Qt::Key_Return, [=, this] {
            if (text(kAddressFields.at(0)).trimmed().isEmpty()) refuse(QStringLiteral("Enter To Address1"), kAddressFields.at(0));
            else focusControl(kAddressFields.at(1));
        })
        ->on(Qt::Key_Up, [this] { focusControl(QStringLiteral("txtCityCode")); })
        ->on(Qt::Key_F2, [this] {
            setText(kAddressFields.at(0), mstrLastToAddress1);
            focusControl(kAddressFields.at(1));
        });
    // The empty first entry keeps the messages in step with kAddressFields: index 1 is the second
    // line. The first line has its own check above.
    const QStringList lineMessages{{}, QStringLiteral("Enter To Address2"), QStringLiteral("Enter To Address3"),
                                   QStringLiteral("Enter To Address 4")};
    for (int i = 1; i < 4; ++i) {
        const QString f = kAddressFields.at(i);
        keys(f)
            ->on(Qt::Key_Return, [=, this] {
                // Unless isCodOrOrvane accepts the type, Enter goes straight to the mobile number
                // and the line may stay blank. Otherwise each line must be filled: from index 1
                // the focus goes to index 2, and from index 3 to txtMobileNo.
                if (!isCodOrOrvane(type())) return focusControl(QStringLiteral("txtMobileNo"));
                if (text(f).trimmed().isEmpty()) return refuse(lineMessages.at(i), f);
                focusControl(i < 3 ? kAddressFields.at(i + 1) : QStringLiteral("txtMobileNo"));
            })
            ->on(Qt::Key_Up, [=, this] { focusControl(kAddressFields.at(i - 1)); });
    }
    keys(kAddressFields.at(1))->on(Qt::Key_F4, [this] { setText(kAddressFields.at(1), text(QStringLiteral("txtDestination")).trimmed()); });
    keys(QStringLiteral("txtMobileNo"))->on(Qt::Key_Return, [=, this] {
        auto *packing = control<QComboBox>(QStringLiteral("cboPacking"));
        switch (mobileStep(text(QStringLiteral("txtMobileNo")), type())) {
        case MobileStep::Refuse: return refuse(QStringLiteral("Enter Mobile No"), QStringLiteral("txtMobileNo"));
        case MobileStep::Wrong:
            setText(QStringLiteral("txtMobileNo"), {});
            return refuse(QStringLiteral("Enter Correct Mobile No"), QStringLiteral("txtMobileNo"));
        // Declining to give a number skips the document type and the contents and goes straight to
        // packing; an accepted number takes the road through those fields.
        case MobileStep::Ask:
            if (ui::askYesNo(QStringLiteral("Do You Want to Enter Mobile No."), {}, true, this))
                return focusControl(QStringLiteral("txtMobileNo"));
            packing->setCurrentIndex(0);
            return focusControl(packing);
        case MobileStep::Accept:
            control<QComboBox>(QStringLiteral("cboDocType"))->setCurrentIndex(0);
            return focusControl(QStringLiteral("cboDocType"));
        }
    });
    keys(QStringLiteral("cboDocType"))->on(Qt::Key_Return, [=, this] {
        if (text(QStringLiteral("cboDocType")).isEmpty()) refuse(QStringLiteral("Select Document Type"), QStringLiteral("cboDocType"));
        else focusControl(QStringLiteral("txtContain1"));
    });
    keys(QStringLiteral("txtContain1"))->on(Qt::Key_Return, [=, this] {
        if (text(QStringLiteral("txtContain1")).trimmed().isEmpty()) refuse(QStringLiteral("Enter Contain1 value"), QStringLiteral("txtContain1"));
        else focusControl(QStringLiteral("txtContain2"));
    });
    keys(QStringLiteral("txtContain2"))->on(Qt::Key_Return, [this] { focusControl(QStringLiteral("txtContValue")); });
    // Shared by the value and the pieces boxes. Packing goes back to its first entry each time, so
    // an earlier choice does not carry over.
    const auto toPacking = [this] {
        auto *packing = control<QComboBox>(QStringLiteral("cboPacking"));
        packing->setCurrentIndex(0);
        focusControl(packing);
    };
    keys(QStringLiteral("txtContValue"))
        ->on(Qt::Key_Return, [=, this] {
            if (editor::leadingNumber(text(QStringLiteral("txtContValue"))) == 0) refuse(QStringLiteral("Enter Contain Value"), QStringLiteral("txtContValue"));
            else toPacking();
        })
        ->on(Qt::Key_Escape, [] {});
    keys(QStringLiteral("txtNoOfPieces"))
        ->on(Qt::Key_Return, [=, this] {
            if (editor::leadingNumber(text(QStringLiteral("txtNoOfPieces"))) == 0)
                refuse(QStringLiteral("Enter No. Of Pieces Value"), QStringLiteral("txtNoOfPieces"));
            else toPacking();
        })
        ->on(Qt::Key_Escape, [] {});
    keys(QStringLiteral("cboPacking"))->on(Qt::Key_Return, [=, this] {
        // With "Yes" the minimum is read and offered as the amount, so a minimum of 25 appears as
        // "25.00". Any other choice sets both the minimum and the amount to 0, and the COD amount
        // as well unless the booking is COD.
        if (text(QStringLiteral("cboPacking")).trimmed() == QLatin1String("Yes")) {
            guarded(QStringLiteral("The packing charge could not be read."), [this] { mdblPackingMin = packingMinimum(gcnMain()); });
            setText(QStringLiteral("txtPackingAmount"), QString::number(mdblPackingMin, 'f', 2));
            return focusControl(QStringLiteral("txtPackingAmount"));
        }
        mdblPackingMin = 0;
        setText(QStringLiteral("txtPackingAmount"), QStringLiteral("0"));
        if (isCod(type())) return focusControl(QStringLiteral("txtCODAmt"));
        setText(QStringLiteral("txtCODAmt"), QStringLiteral("0"));
        focusControl(QStringLiteral("txtMFRemarks"));
    });
    keys(QStringLiteral("txtPackingAmount"))->on(Qt::Key_Return, [=, this] {
        if (text(QStringLiteral("cboPacking")).trimmed() != QLatin1String("Yes")) return;
        if (const auto r = packingAmountRefusal(text(QStringLiteral("txtPackingAmount")), mdblPackingMin)) {
            // A null setText means the typed amount stays for correction; an empty but non-null
            // one would clear the box. The test is therefore isNull, not isEmpty.
            if (!r->setText.isNull()) setText(QStringLiteral("txtPackingAmount"), r->setText);
            return refuse(r->message, QStringLiteral("txtPackingAmount"));
        }
        focusControl(isCod(type()) ? QStringLiteral("txtCODAmt") : QStringLiteral("txtMFCityCode"));
    });
    keys(QStringLiteral("txtCODAmt"))->on(Qt::Key_Return, [=, this] {
        // Only a COD booking has to carry an amount here; for other types a zero passes.
        if (isCod(type()) && editor::leadingNumber(text(QStringLiteral("txtCODAmt"))) == 0)
            refuse(QStringLiteral("Enter COD Invoice Amount"), QStringLiteral("txtCODAmt"));
        else focusControl(QStringLiteral("txtMFRemarks"));
    });
}

// Wires the rotate buttons and the two zoom buttons, cmdZoom0 and cmdZoom1. They share lblRStatus
// with the city box, so each one writes its own hint on gaining the focus and puts the city box's
// text back on losing it.
void WorkQueueWindow::wireImageKeys()
{
    for (QRadioButton *o : optDegrees) {
        keys(o)
            ->on(Qt::Key_Return, [this] { focusControl(cityField()); })
            ->on(Qt::Key_Escape, [this] { focusControl(cityField()); })
            ->onFocus([this, o] {
                o->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255)"));
                lblRStatus->setText(QStringLiteral("<-- or --> Esc - CityCode"));
                lblRStatus->show();
            });
        connect(qApp, &QApplication::focusChanged, o, [this, o](QWidget *old, QWidget *) {
            if (old != o) return;
            o->setStyleSheet(QStringLiteral("color: rgb(64, 64, 64)"));
            lblRStatus->setText(QStringLiteral("F2 - Rotate  F3 - Zoom"));
            lblRStatus->hide();
        });
    }
    for (int i = 0; i < 2; ++i) {
        auto *z = control<QPushButton>(QStringLiteral("cmdZoom%1").arg(i));
        keys(z)->on(Qt::Key_Escape, [this] { focusControl(cityField()); })->onFocus([this, z] {
            z->setStyleSheet(QStringLiteral("background: rgb(255, 255, 0)"));
            lblRStatus->setText(QStringLiteral("Space Bar Inc/Dec Esc - CityCode"));
            lblRStatus->show();
        });
        connect(qApp, &QApplication::focusChanged, z, [this, z](QWidget *old, QWidget *) {
            if (old != z) return;
            z->setStyleSheet({});
            lblRStatus->setText(QStringLiteral("F2 - Rotate  F3 - Zoom"));
            lblRStatus->hide();
        });
    }
}

}  // namespace manifest
