#pragma once

#include "booking/form/bookingtraits.h"
#include "booking/form/screenroad.h"
#include "common/keyrouter.h"

#include <QFont>
#include <QHash>
#include <QSet>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
namespace appclock {
class Timer;
}
struct Session;

namespace devices {
class ScaleWeight;
}

namespace booking {

class AddressBlock;
class CashBulkBlock;
class CityPicker;
class CodBlock;
class ManifestBlock;
class SenderBlock;
class TypedSenderBlock;
class VolumetricBlock;
class PartyPicker;
class PincodeAreaBlock;
struct PincodePick;
class PostOfficePicker;
using devices::ScaleWeight;

using ui::isEnter;

inline bool filled(const QLineEdit *e)
{
    return !e->text().trimmed().isEmpty();
}

inline const QString kCounterBooking = QStringLiteral("Counter Booking");

// A step after the commit that failed on its own ("<step> failed: <text>"), told as
// "Booking <number> saved; <failure>": the booking stays stored.
void tellAfterCommitFailure(qint64 number, const QString &failure);

// The traits' table with the fields of each block the traits turn on that brings its own, at
// the block's place (COD, cash bulk, sender by mobile, volumetric, manifest destination, in
// that order). A block whose first field the table holds already is left as it is: the form
// adds the fields when it is built, and a member that edits a block's field by name adds
// them first. A place naming a field the table lacks is a fault (std::logic_error).
void addBlockFields(BookingTraits &t);

// The base of the booking screens: builds the controls from the field table, runs the key
// road (a handler per control), Enable/Reset/Cancel, the entry, the save with its
// message effects, the prints and the reset for the next note. A screen is its traits
// plus the handlers it registers with onKey().
class BookingForm : public QWidget {
    Q_OBJECT
public:
    BookingForm(BookingTraits traits, QWidget *parent = nullptr);
    ~BookingForm() override;

    const BookingTraits &traits() const { return m_traits; }
    virtual void EnableEntryFields(bool enabled);
    virtual void ResetEntry();
    void CancelEntry();
    void newEntry();  // cmdNew_Click
    virtual void save();  // cmdSave_Click
    virtual BookingEntry entry() const;
    qint64 nextConsignNo() const { return mdblNextConsignNo; }
    // The branch the entry is booked for: the session's at the start, then the branch
    // chosen and the one the last save booked for.
    const QString &workBranch() const { return m_workBranch; }
    // The load unloaded the screen (its scale port cannot be opened): it is not shown.
    bool loadRefused() const { return m_loadRefused; }
    // The packet place of the last booking filed (traits' packetPlace; 0: none yet).
    int packetNo() const { return m_packetNo; }
    int packetSerial() const { return m_packetSerial; }
    ScaleWeight *scaleWeight() const { return m_scale; }

protected:
    void clearPartyName();  // no party's name shown, nor kept as the party chosen
    using KeyHandler = std::function<bool(QKeyEvent *)>;
    // The keys of a control (its router's handler, before Esc, Enter in a list box and the
    // kind's characters); on a control of the road it replaces the step's keys.
    void onKey(QWidget *control, KeyHandler handler);
    // A screen's own keys on a control of the road: its handler first, the road's for the
    // keys it leaves.
    void onKeyBefore(QWidget *control, KeyHandler handler);
    // ... or after the road's handler has run (`taken`: whether the road took the key).
    void onKeyAfter(QWidget *control, std::function<void(QKeyEvent *, bool taken)> after);
    // Controls by object name (created from the field table or a block); null when the
    // screen has none of that name and kind.
    QLineEdit *edit(const QString &name) const;
    // A line edit the screen must have: a name no line edit has is a fault of the screen,
    // thrown at once (std::logic_error naming it), never a null pointer at a later key.
    // The road's controls are taken at construction, so a misspelt one stops the build.
    QLineEdit *e(const char *name) const;
    QComboBox *combo(const QString &name) const;
    QLabel *label(const QString &name) const;
    // The caption beside (or above) a field of the table, or null when it has none.
    QLabel *captionOf(const QString &fieldName) const { return m_captions.value(fieldName); }
    void focus(QWidget *w);
    // Every control keeps its place while hidden (captions, hints, frames, lists), so the
    // window never moves a field when one shows or hides: done for every screen before its
    // first show; a member calls it earlier only for controls it measures before then. The
    // parts of a drop-down list's popup (its scroll arrows) are left alone: they take room
    // only when shown, so the list shows its entries whole.
    void keepPlaces();
    // Key steps of a handler, each true when it took the key: Enter moves on to the next
    // control (Save is enabled on the way to it), Up goes back to the control given, Esc
    // leaves the entry as it is and goes to Exit.
    bool chain(QKeyEvent *k, QWidget *next);
    bool back(QKeyEvent *k, QWidget *before);
    bool toExit(QKeyEvent *k);
    QString mode() const;
    void fillModes(bool allModes);
    // Whether fillModes() offers a mode of the traits besides its right (default: yes).
    virtual bool modeOffered(const QString &) const { return true; }
    void proposeNumber();
    // The load's lists and proposed number (each list emptied first: the operator may have
    // them loaded again after a failure). Throws db::DbError.
    void loadLists();
    // The save's store: the traits' store of entry(), kept as savedEntry() (default:
    // saveBooking with the traits' checks and columns). The result lives until the next save.
    const SaveResult &storeEntry();
    // The last store's whole result, of the member's own type.
    const StoredBooking &lastStore() const { return m_stored; }
    template <typename Result>
    const Result &lastStoreAs() const { return std::get<Result>(m_stored); }
    // Where the next entry starts after a save (the traits' next-entry fields).
    QWidget *nextEntryField() const;
    // The traits' price of the entry at a weight taken, shown: the amount field, the
    // booking's amount (mdblAmount), the minimum rate and the cost label as the price says
    // (with the cash bulk block the sender is kept first, for the next booking of the same
    // sender). False after a database failure, told.
    bool showPrice(double weight);
    // The day the screen prices on from now on; each save's booking date after it (an
    // invalid day: the PC's). None set: the traits' clock.
    void setPricingDay(const QDate &day) { m_pricingDay = day; }
    // The volumetric block settled the chargeable weight (`sized`: from the box sizes)
    // (default: priced).
    virtual void weightSettled(double weight, bool sized);
    // A city code taken: the screen's own next field, when it has one (default: none, the
    // road's point).
    virtual QWidget *cityTakenField() { return nullptr; }
    // What the prints are made from: the note of the stored row (the weight, amount and
    // pincode texts as the save took them, the sorting code and its sector as the save
    // gave them); no control is read.
    virtual NotePrintData printData(const SaveResult &r) const;
    // printData for the prints, the save's failed sector look-up told first (the note
    // prints without the sector).
    NotePrintData noteToPrint(const SaveResult &r) const;
    // The entry of the last save, as Save took it (a member's steps after the commit read
    // its values here, never from the controls).
    const BookingEntry &savedEntry() const { return m_savedEntry; }
    // The row of the last booking this screen stored (empty before the first), and whether
    // one was stored since New was last pressed (the run of a bulk screen goes on).
    const InvoiceRow &lastStoredRow() const { return m_lastStoredRow; }
    bool storedSinceNew() const { return m_storedSinceNew; }
    void showDbFailure(const QString &what) const;
    // The load's rewrite of the local copies of the masters the lookups read (the pincode
    // copy too when asked); a failure is told and the screen opens with the copies it has.
    void cacheMasters(bool withPincodes);
    // Enter in the manifest destination (txtMFDest): a known city code enables Save and
    // moves to it; an empty or unknown code is told (an unknown one emptied).
    bool onManifestDestination(QKeyEvent *k);
    // cmdSearch: the consignee address picked from the address book fills lines 1 to 3 and
    // the destination name line 4; the focus goes to line 4 (line 1 when none was picked).
    void searchConsignee();
    // A key in the city code box (byName false) or the place-name box: the city picker's
    // outcome, the focus moved (the list, the box again); `found` runs for a city taken.
    // False when the key is not the picker's.
    bool cityKey(QKeyEvent *k, bool byName, const std::function<void()> &found);
    // A city taken from the code or name box (accepted) or picked from the list: the mode
    // chosen last again, and for an accepted city on to the next field.
    void takeCity(bool accepted);
    // The region list shows the destination's region, when one is known.
    void selectDestRegion();
    // The form values the screen keeps from its first opening until the program ends, also
    // when its window is closed and opened again (one set a screen, screenMemory() by its
    // object name):
    // the lines F4 brings back, the city name of F3 and, with `mode`, the booking mode
    // confirmed last, which a city taken puts back.
    void keepFormValuesAcrossOpenings(bool mode);
    // F3 (all destinations) or F4 (the typed city code's) of a counter that manifests as it
    // books: this PC's open "HOTC" packets of the day numbered and closed, one message each;
    // none told; after F4 the destination boxes are emptied for the next one.
    void closeHotcPackets(bool all, const std::optional<QDate> &packetDay = std::nullopt);
    // The type box of a counter whose type goes on to the pieces: Up from its first entry
    // to the weight; Enter on "Doc" empties and closes the contents and goes to the pieces,
    // on "Non" opens them at their first line (`onNon` runs first); another text is refused.
    bool typeBeforePieces(QKeyEvent *k, const std::function<void()> &onNon = {});
    // The type box shows "Doc" or "Non"; another text is told ("Please Choose The Correct
    // Type"): false.
    bool typeChosen();
    // The contents of a document: their frame disabled and hidden, the lines and the value
    // emptied.
    void closeContents();
    // The counter's Enter road (counterroad.cpp) on the controls of the counter's field
    // table: number, branch, destination, pincode, mode, party, region, addresses, weight
    // and type, contents, pieces, amount, post office. A screen's own handler for a
    // control (onKey after this) replaces the road's.
    void useCounterRoad() { useCounterRoad(counterRoad()); }
    // The counter's screen set-up with a road the screen edited. The controls the traits
    // name (the next entry's fields, the opening field, the fields emptied after a save, the
    // own lists, the packet place, the note's booking type key) are the screen's, or the
    // construction stops (std::logic_error).
    void useCounterRoad(const Road &road);
    // The counter's road as its steps in order, with the counter's targets; a screen edits
    // it (ui::withAfter, ui::without, replacedStep, roadStep(...).next) and wires it with
    // useRoad(). A step or target naming a control the screen does not have stops the
    // construction (std::logic_error).
    Road counterRoad();
    void useRoad(const Road &road);
    // The road's variants a screen puts in place of the counter's steps: the address
    // lines one by one (lines 1 and 2 needed, Up to the line above, the consignee from
    // its mobile line (5) on to lines 1 to 4), and the charge strip that asks the
    // contents before the weight (the type leads to the contents ("Non" and a "Paid"
    // document; any other document to the weight), the contents to the weight, the
    // weight to the pieces, the pieces on).
    Road lineByLineSteps();
    Road contentsFirstSteps();
    // Both in place of the counter's steps, the contents placed after the consignee's
    // mobile line, and the consignee block's links (the party code to the consignee's
    // mobile, else the staff code; line 4 to CC priority; Up from the type to CC priority,
    // from the city code to the booking type): the road of the full counters.
    Road lineByLineContentsFirst(Road road);
    // Where a step's Enter leads (and its other way); Up from the city code and the type.
    static void leadTo(Road &road, const char *step, const char *next, const char *other = "");
    // The number the source proposes into the number box (empty when none).
    void proposeModeNumber();
    // With an empty number box: the source's proposal, or with none a new series of the
    // mode to start from (asked); the number box is next. False when a number is there.
    bool seriesNumberFirst();
    // The number source's verdict on the typed number; nothing after a database failure
    // (told).
    std::optional<NumberVerdict> typedNumberVerdict();
    // The declared value's first checks: needed for a "Paid" "Normal" or an "Orvane"
    // booking, and a number (else the box is emptied); false after the refusal's message.
    // `value` is its numeric value, for the screen's own limits.
    bool contentValueGiven(const QString &type, double *value);
    // The source's proposal into the number box (the focus there), or with none a new
    // series of the mode to start from (asked, No the question's default; the pick window
    // or the look-up list; No leaves the box as it was).
    void proposeOrOfferSeries();
    // Enter in the pieces: a count above 1 written "1+n", the road's next field; false
    // (the box emptied when no number) when the count is not taken.
    bool piecesEntered();
    // The mode's fields: the account fields enabled for "Acct. Party", the others for any
    // other mode (CounterRoadTraits).
    void layOutForMode(bool account);
    // A typed number accepted as the first of an open series (not the machine's next).
    virtual void numberStartsSeries() {}
    // Enter in the staff code box (txtEmpCode): empty or not a number gives "OB", one
    // character is refused ("Enter Correct Employee Code", emptied); true when taken.
    bool staffCodeEntered(QLineEdit *box);
    // A key the staff code box refuses: a character other than a digit, "B" or "O".
    static bool staffCodeKeyRefused(QKeyEvent *k);
    // The consignee address book by the mobile number (txtTAddr5), city code, party and
    // pincode: one address fills lines 1 to 4 (focus line 1); one picked from the list
    // fills lines 1 to 3 and the destination's name line 4 (focus line 4); else line 1.
    void toAddressHelp();
    // Enter on the consignee's mobile line by consigneeMobileEnter()'s rule: the address
    // book, line 1, the question (Yes: the line again, No: line 1), or the refusal told
    // (the line emptied, the focus kept).
    void consigneeMobileEntered(const QString &bookingType);
    // A city taken from the city list sets mintSmsCity.
    void smsCityOfListPick();
    // The CC priority list (cboCCare): Enter on to the type; Up asks the amount again and
    // goes back to the last filled consignee line.
    bool ccPriorityKeys(QKeyEvent *k);
    // The pincode pick shown with these rows (pincode, area or city, origin) and given the
    // focus; false (the pick hidden) when there are none.
    bool showPincodePick(const QList<PincodePick> &rows);
    // A key the pieces box refuses: a character other than a digit or "+", or a leading
    // "0" (Backspace and the control keys pass).
    // The typed weight: above zero, formatted, charged; then the type or the road's next.
    bool onWeight(QKeyEvent *e);
    bool piecesKeyRefused(QKeyEvent *k) const;
    // Enter in the amount: a number above 0 (0 only for "I.O.C.") is formatted and
    // accepted; 0 is told and emptied; text that is no number is left as it is.
    bool amountAccepted();
    // The minimum-rate rule on the amount accepted (mdblAmount): below the minimum it is told
    // (under `title`) and the minimum put into the box; true when refused.
    bool belowMinimum(QLineEdit *amount, const QString &title = {});
    // The message of a refused or failed save, and its effects on the entry.
    void applyRefusal(const SaveResult &r, bool told = false);  // told: its message shown already
    // Texts the save's checks left in controls (kept whatever the outcome).
    void applyFieldTexts(const SaveResult &r);

    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;  // activation of the window (the scale port)
    void closeEvent(QCloseEvent *event) override;

    // Blocks (null when the screen has none).
    AddressBlock *m_from = nullptr, *m_to = nullptr;
    CityPicker *m_city = nullptr;
    PostOfficePicker *m_postOffice = nullptr;
    PartyPicker *m_party = nullptr;
    ScaleWeight *m_scale = nullptr;
    QGroupBox *fraNonDocument = nullptr;
    QLineEdit *txtContain[3] = {};
    // The last contents line with a text (the first when none has): Up from the value.
    QLineEdit *lastFilledContents() const;
    // Up from the weight: the amount open again at 0.00, the last filled consignee line.
    void weightUp();
    QLineEdit *txtContainValue = nullptr;
    QPushButton *cmdNew = nullptr, *cmdSave = nullptr, *cmdExit = nullptr;
    QLabel *lblPreConNo = nullptr;
    QPushButton *cmdSearch = nullptr;  // consignee search block
    // Optional blocks of the traits (null when the screen has none).
    std::unique_ptr<CodBlock> m_cod;
    std::unique_ptr<VolumetricBlock> m_volumetric;
    std::unique_ptr<SenderBlock> m_sender;
    std::unique_ptr<TypedSenderBlock> m_typedSender;
    std::unique_ptr<ManifestBlock> m_manifest;
    std::unique_ptr<PincodeAreaBlock> m_areas;
    CashBulkBlock *m_cashBulk = nullptr;

    // Form values.
    qint64 mdblNextConsignNo = 0;
    double mdblAmount = 0;
    double mdblMinimumRate = 0;
    int mintChoiceIndex = 0;
    // The form values kept across openings (keepFormValuesAcrossOpenings): the lines, the
    // city name and the mode's index, held while the window lives.
    struct KeptFormValues {
        std::array<QString, 5> from, to;
        QString cityName;
        int choiceIndex = 0;
    };
    std::shared_ptr<KeptFormValues> m_keptValues;
    int *m_keptChoiceIndex = nullptr;  // where the screen keeps it across openings (none: the window's)
    qint64 mlngBookedNo = 0;  // the last booked number (shown in lblPreConNo)
    // 1: the destination asks for the consignee's mobile (TBL_SMS_CITY_MASTER), as the city
    // list's pick or the last refused save found it; a new entry starts at 0.
    int mintSmsCity = 0;
    QString mstrBookingTime;
    // Numbered from the mode's series: the number passed its Enter check since the box
    // last had the focus.
    bool mblnConsignNoChecked = false;
    double mdblDocWeightLimit = 0;  // the largest weight of a document (0: none set yet)
    bool mblnScaleException = false;  // the branch may type a parcel's weight today
    QString mstrNoDailyService;     // "YES": the six-digit pincode has no daily document delivery
    QString mstrLastPartyCode;      // the account party of the last booking saved (New empties it)
    QString m_workBranch;           // workBranch()

private:
    QWidget *create(const FieldDef &f);
    void build();
    void buildBlocks(class QGridLayout *grid, int &row);
    // The counter's large bold type: the number boxes, the saved number, a large amount.
    QFont largeType() const;
    void buildOptionalBlocks();
    void printAfterSave(const SaveResult &r);
    void checkTraitNames() const;
    void stored(const SaveResult &r);
    void showPacket(const MassSaved &m);
    void resetForNext(const SaveResult &r);
    void loadPictures(QLabel *title);
    void setUpScale();
    // A document limit of the traits for the region the list shows (0.25 kg without one).
    double documentLimitOf(const std::function<double(const QString &)> &limit) const;

    // The counter road (counterroad.cpp).
    // Where the wired road's step leads: its Enter (its other way when `other`) or its
    // Up; `fallback` when the step names no target.
    QWidget *nextOf(const QString &step, QWidget *fallback, bool other = false) const;
    QWidget *backOf(const QString &step, QWidget *fallback) const;
    QWidget *afterAddresses() const;
    QWidget *beforeContents() const;
    bool onConsignNo(QKeyEvent *e);
    bool onSixDigitPincode(QKeyEvent *e);
    bool takePincodeOrigin(const QString &origin);
    bool onPick(QKeyEvent *e);
    void pickTaken(bool byOk);
    bool modeNumberEnter();
    void clearPincode();
    void branchEnter();
    bool onCityField(QKeyEvent *e, bool byName);
    bool onCityList(QKeyEvent *e);
    bool onPostalCode(QKeyEvent *e);
    void regionOfCity();
    void choiceEnter();
    bool onPartyCode(QKeyEvent *e);
    void fillConsignorFromParty();
    void regionEnter();
    bool onAddress(bool from, int i, QKeyEvent *e);
    bool onAddressLine(bool from, int i, QKeyEvent *e);
    bool onScaleWeight(QKeyEvent *e);
    void typeEnter();
    void typeUp();
    void typeOpensContents();
    bool onContentLine(int i, QKeyEvent *e);
    bool onContentValue(QKeyEvent *e);
    bool onWeightBeforePieces(QKeyEvent *e);
    bool onContain(int i, QKeyEvent *e);
    bool onContainValue(QKeyEvent *e);
    bool onPieces(QKeyEvent *e);
    bool onAmount(QKeyEvent *e);
    void toDistrict();
    bool onPostalName(QKeyEvent *e);
    bool onPinCode(QKeyEvent *e);
    bool onSearchList(QKeyEvent *e);
    void recheckPincode();
    void finishPostOffice(const QString &from = QStringLiteral("lstSearch"));
    void searchListEnter();

    BookingTraits m_traits;
    QHash<QString, QWidget *> m_controls;
    QHash<QString, QLabel *> m_captions;  // by the field's name
    // The keys of the controls as wired: the road and the screen's own steps (onKey), the
    // controls found by name among the form's own first.
    ScreenRoad m_road{this, [this](QWidget *w) { focus(w); }, [this](const QString &name) { return m_controls.value(name); },
                      FieldKind::List};
    appclock::Timer *tmrTime = nullptr;  // the time caption, and the scale's polling
    StoredBooking m_stored;  // the default store's result
    BookingEntry m_savedEntry;  // the entry of the last save, as Save took it
    InvoiceRow m_lastStoredRow;
    bool m_storedSinceNew = false;
    int m_packetNo = 0, m_packetSerial = 0;
    QLabel *m_bars = nullptr;  // traits' storedNumberBars
    std::optional<QDate> m_pricingDay;  // setPricingDay()
    bool m_pickSeries = false;  // the pick shows number series (else pincodes)
    bool m_loadRefused = false;
};

}  // namespace booking
