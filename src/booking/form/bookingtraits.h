#pragma once

#include "booking/form/pickers.h"
#include "booking/prints/notedata.h"
#include "booking/save/concessionsave.h"
#include "booking/save/masssave.h"
#include "booking/save/numbersource.h"
#include "booking/save/pricing.h"
#include "booking/save/save.h"
#include "common/keyrouter.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <variant>

struct Session;

// What tells one booking screen from another besides its own handlers (BookingTraits): its
// field table, modes, blocks, number source, pricing, prints, checks, columns and store, and
// the road's data. The form (bookingform.h) builds and wires a screen from them.
namespace booking {

// How a control takes keys (the shared router's kinds): the form creates it from its kind.
using FieldKind = ui::FieldKind;

// The places of a field that are no grid row: the charge strip (its fields left to right
// in the table's order), the buttons' row (after the buttons, in the table's order), and the
// column right of the address blocks (`column` the block's row: 0 the captions' row, 1 to 5
// its lines; a caption stands over its field there).
constexpr int kChargeRow = -1, kButtonRow = -2, kBesideAddresses = -3;

// One control of a booking screen: object name, caption (empty: none), maximum length,
// kind, and its place (grid row and column of the caption; kChargeRow, kButtonRow,
// kBesideAddresses).
struct FieldDef {
    QString name;
    QString caption;
    int maxLength = 0;
    FieldKind kind = FieldKind::Plain;
    int row = -1, column = 0, span = 1;
    QString unit;         // a text after the control ("Kgs.")
    QString captionName;  // object name of the caption, when the screen names it
    QString text;         // the text it starts with and gets back at Reset
    std::optional<QString> resetText;  // the text Reset puts, when not the one it starts with
    std::optional<QString> savedText;  // the text the reset after a save puts, when not Reset's
    std::optional<int> savedIndex;     // a list's entry the reset after a save puts (-1: none), when not Reset's
    bool keep = false;    // Reset leaves it as it is
    bool helper = false;  // not an entry field: Enable leaves it as it is
    bool ownEscape = false;  // Esc goes to its handler instead of cancelling the entry
    bool lengthTypedOnly = false;  // the maximum length limits typing only: a value the
                                   // program puts there (a city's name) shows whole
    int resetIndex = 0;      // a list's entry at Reset (-1: none selected)
    QString fits;            // a text the control shows whole (the longest value it gets); a label
                             // keeps that width whatever it shows
    bool large = false;      // in the counter's large bold type (as the number boxes)
    // In the charge strip (row -1): in a row of its own under the strip instead, under its
    // caption, beside the other fields so placed (the search list opens under that row).
    bool captionAbove = false;
    bool stacked = false;    // stands under the other fields of its grid cell, in a column there
    // The member's own value the entry carries (BookingEntry::extra) under this key: the
    // box's text, the list's text, or with `entryByData` the code the list holds for it.
    QString entryKey;
    bool entryByData = false;
};

FieldDef fieldDef(const QString &name, const QString &caption, int maxLength, FieldKind kind, int row = -1,
                    int column = 0, int span = 1);
// The destination's district box, wide enough for the longest district name.
FieldDef districtField(int row, int column);
// The account party's name (lblname), as wide as the longest name a pick from the party list
// shows (the list's shape), so a name taken moves no other field (the form gives a `lblname`
// of any table that width, by the traits' list).
FieldDef partyNameField(int row, int column, int span = 1, PartyListShape shape = {});
const QString &longestPartyName(PartyListShape shape = {});

// Short builders for a screen's field table: `field` as fieldDef() from plain literals, then
// a box Reset leaves alone (`kept`, optionally also left alone by Enable), a starting text,
// and a caption with an object name of its own that hides with its box (`named`).
namespace fieldtable {
FieldDef field(const char *name, const char *caption, int length, FieldKind kind, int row = -1, int column = 0,
               int span = 1);
FieldDef kept(FieldDef d, bool helper = false);
FieldDef text(FieldDef d, const char *start);
FieldDef named(FieldDef d, const char *caption);
// It stands under the fields before it in its grid cell, in a column there.
FieldDef stack(FieldDef d);
// The control's value goes into the entry under `key` (a list's code with `byData`).
FieldDef keyed(FieldDef d, const char *key, bool byData = false);
// Reset puts `text` (the control starts with its own start text).
FieldDef resetTo(FieldDef d, const char *text);
// Reset (New, Esc) leaves it as it is; the reset after a save puts its Reset value (its
// text, or a list's resetIndex) as Reset would.
FieldDef keptTillSaved(FieldDef d);

// A field table edited by name, as the road is: `more` placed right after or right before
// the named field, a field put in the place of the one of its name, the named fields
// dropped, the named fields changed where they stand. A name the table lacks is a fault of
// the screen (std::logic_error naming it), never a field silently left out or misplaced.
using Table = QList<FieldDef>;
void insertAfter(Table &table, const QString &name, const Table &more);
void insertBefore(Table &table, const QString &name, const Table &more);
void replace(Table &table, FieldDef f);
void drop(Table &table, const QStringList &names);
FieldDef &at(Table &table, const QString &name);
void change(Table &table, const QStringList &names, const std::function<void(FieldDef &)> &how);
}  // namespace fieldtable

// A booking mode the operator may choose when the session gives the right; `otherBranch`
// modes stay offered when booking for another branch.
struct ModeRight {
    QString mode;
    bool Session::*right = nullptr;
    bool otherBranch = false;
};

// Where a block's own fields go in the screen's table: right after the named field (empty:
// at the end of the table), the block's first field at this grid row and column.
struct BlockPlace {
    QString after;
    int row = -1, column = 0;
};

// The optional blocks of a booking screen.
struct BookingBlocks {
    bool party = false;                // party code, name, search list; consignor from the master
    bool contents = false;             // non-document contents and declared value
    bool pincode = false;              // top pincode, post office search, recheck, missing-pincode log
    bool cod = false;                  // cash on delivery amount
    bool volumetric = false;           // volumetric weight
    bool scaleWeight = false;          // weight read from the scale
    bool manifestDestination = false;  // manifest destination of the counter manifest
    bool senderByMobile = false;       // sender's mobile number fills the consignor lines
    bool consigneeSearch = false;      // consignee address book search (cmdSearch)
    bool senderPhoneCaption = false;   // the consignor's line 5 (the sender's phone) captioned "Mobile No."
    bool consigneeMobileFirst = false; // the consignee's line 5 (the mobile number) heads the consignee block
    bool pincodeAreas = false;         // the six-digit pincode's areas; the pick of a pincode several origins serve or of a new series
    bool typedSender = false;          // the sender's entry of the typed-number counters (TypedSenderBlock)
    bool cashBulk = false;             // the cash bulk switch over the mode list (CashBulkBlock, its hint field lblCashBulk)
    // The contents frame's heading is a label inside it (lblNonDocContains) instead of its title.
    bool contentsHeadingLabel = false;
    // The top pincode's caption (lblPostal) stays shown while its box hides.
    bool postalCaptionStays = false;
    // The consignee's mobile line (line 5) stands narrower, with its hint (lblSMSStatus) left
    // of it and the address search button right of it (else the button stands by New).
    bool mobileLineBesideSearch = false;
    // The keys of the ten address lines: letters upper-cased, an apostrophe refused
    // (UpperText: taken as typed).
    FieldKind addressKind = FieldKind::Upper;
    // Where the blocks above that bring their own fields put them (addBlockFields()): the
    // COD amount, the cash bulk hint, the sender's mobile, the box sizes, the manifest
    // destination and its key hints.
    BlockPlace codAt, cashBulkAt, senderAt, volumetricAt, manifestAt;
    QString codCaption = QStringLiteral("COD Inv Amt");  // the COD amount's caption
    // The captions of the three contents lines (labels lblContain1 to lblContain3).
    std::array<QString, 3> contentsCaptions = {QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3.")};
};

enum class WeightSource { Typed, Scale };

// A print after the save: the layout of the note's data, its printer and paper form, the
// document name (the booking's number is appended) and the mode it is for (empty: every
// mode).
struct BookingPrint {
    QString mode;
    std::function<print::LineDocument(const NotePrintData &)> layout;
    QString printer;
    QString paperForm;
    QString documentName;
};

// What a member's store gives back: the counter's result, the concession family's (its
// charges and manifest), or the mass counter's (the booking and its packet).
using StoredBooking = std::variant<SaveResult, ConcessionResult, MassSaved>;
const SaveResult &resultOf(const StoredBooking &stored);

// What a stored booking's prints are made from: the store's whole result, the entry it
// stored (as Save took it), and its note: the note's data of the stored row (the save's
// failed sector look-up told first, the note printing without the sector).
struct StoredForPrint {
    const StoredBooking &stored;
    const BookingEntry &entry;
    std::function<NotePrintData()> note;
};
// One print of a stored booking: false when it failed (Exit takes the focus).
using PlannedPrint = std::function<bool()>;
// A member's prints: the stored booking to the prints it makes, in order (none: nothing is
// printed and nothing asked).
using PrintPlan = std::function<QList<PlannedPrint>(const StoredForPrint &)>;
// The plan of note layouts: each print of the stored booking's mode (a print of no mode:
// of every mode), with the note's data.
PrintPlan notePrints(QList<BookingPrint> prints);
// A member's save: the form's entry (its own fields by their entry keys, the form values)
// in the session's context (the branch booked for, the manifest block's switch).
using StoreFunction = std::function<StoredBooking(const BookingEntry &, const SaveContext &)>;

// The counter road's data that is not its order (useCounterRoad(): frmInvBooking, the
// scale screens and the concession screen). A scale weight (WeightSource::Scale) puts the
// type before the weight. The number source checks the typed number at its Enter (a
// series per mode asks for a number before the mode); a screen without the post-office
// block takes a six-digit pincode, whose serving city is looked up.
struct CounterRoadTraits {
    // Enabled at the mode's Enter for "Acct. Party" only / for every mode but "Acct. Party".
    QStringList accountFields, nonAccountFields;
    bool regionOfCity = false;    // a city taken selects its region (the last entry when none matches)
    bool partyLocksSender = false;    // a party found by its code locks the sender's lines it filled
    bool unknownPartyClears = false;  // an unknown party code clears the party (else the party list opens)
    bool unknownPartyStays = false;   // ... or changes nothing, the focus staying in the code box
    // The party code is looked up among the active parties of every branch (else of the
    // branch booked for); an unknown code opens the list on its first party (else on none).
    bool partyOfAnyBranch = false;
    bool unknownPartyListFirst = false;
    // A city taken by its code or name leaves the booking mode as it is; only a pick from
    // the city list puts the mode back on the last confirmed one.
    bool cityKeepsMode = false;
    // The weight's Enter (contents first) refuses an empty region ("Region is Empty. …"):
    // the concession counter; the others take the weight before any city.
    bool weightNeedsRegion = false;
    // What the mode "Paid" empties at its Enter: the party's name and code, and the
    // consignee party's code on the same-party screen.
    QStringList paidEmpties = {QStringLiteral("lblname"), QStringLiteral("txtPartyCode")};
    // The party code box and its caption stand shown from the load until a mode is
    // confirmed (the mango screen); else they show only once "Acct. Party" is confirmed.
    bool partyCodeShownAtLoad = false;
};

// Everything that tells one booking screen from another, besides its own handlers.
struct BookingTraits {
    QString objectName;
    QString windowTitle;
    QString title;         // the title picture's text
    QString titlePicture;  // file of the program folder; none: the heading reads the title
    // Milliseconds between two ticks of the time caption's clock (`lblTime`), which polls the
    // scale too.
    int clockInterval = 1000;
    QList<ModeRight> modes;
    BookingBlocks blocks;
    PartyListShape partyList;  // the party list's name column and the name its pick shows
    // The party name search that finds nothing empties the list (the counters searching the
    // party copies); else the list keeps the last parties that matched.
    bool partySearchEmpties = false;
    // The party name search looks for the searched text without its blanks at either end,
    // over as many of a name's first characters as were typed (the concession, manual-number
    // and premium counters: a blank typed first or last finds only the whole name); else for
    // the text as typed, in upper case, so that a blank typed first or last is part of the
    // name sought.
    bool partySearchTrimmed = false;
    NumberSource number = counterSeries();  // where the consignment number comes from
    WeightSource weightSource = WeightSource::Typed;
    // The scale block reads by the branch's SCALE_TYPE after a 1 s wait (else by the
    // weigh screens' own rule).
    bool scaleByType = false;
    // A scale port that cannot be opened at the load is told and the screen stays (a
    // document's weight is still typed); else the load refuses the screen.
    bool scaleKeepsScreen = false;
    // After the weight box's first focus the scale keeps writing its reading into it, on
    // every tick and wherever the focus is, until the screen closes.
    bool scaleFollows = false;
    QList<FieldDef> fields;
    // How the grid rows stand. `lines`: each row is a line of its own, its fields left to
    // right by column, beside no other row's columns (else the rows share the grid's
    // columns). `belowCharges`: the rows from this one stand under the charge strip and the
    // contents frame (-1: every row over the address blocks). `rightAligned`: the rows whose
    // line stands at the window's right (with `lines`).
    struct Rows {
        bool lines = false;
        int belowCharges = -1;
        QList<int> rightAligned;
    } rows;
    // What an entry costs at its weight: shown at the weight's Enter (showPrice()), on the
    // PC's clock or the server's (a screen that keeps its booking day: that day,
    // setPricingDay()); a save that prices again prices by the same (pricedChecks()).
    Pricing pricing = counterPricing();
    enum class PricingClock { Pc, Server } pricingClock = PricingClock::Pc;
    PrintPlan prints;        // what a stored booking prints
    bool askToPrint = true;  // "Do You Want to Print" before the prints (else they print at once)
    // The entry key whose value (as Save took it) the note prints as its booking type
    // (empty: none).
    QString noteBookingTypeKey;
    SaveChecks checks;      // baseSaveChecks() plus the screen's own, at their places
    InvoiceColumns columns; // invoiceBaseColumnTable() plus the screen's own
    // The member's save (empty: saveBooking() with the checks, columns and number source above).
    StoreFunction store;
    // The save takes the branch the box shows as the session's work branch too, as the box's
    // Enter does (a branch chosen by mouse without Enter counts from the save on); else the
    // branch it booked for is the form's alone.
    bool saveSetsWorkBranch = false;
    CounterRoadTraits road; // screens on the counter road
    // The largest weight of a document by the region the list shows: set at the type's
    // Enter, and at a city code taken once its region is chosen (none: 0.25 kg).
    std::function<double(const QString &region)> documentLimit, cityDocumentLimit;
    QString openingFocus = QStringLiteral("txtConsignNo");  // the control the shown window puts the focus on
    // Where the next entry starts after a save: the field of the booking's mode when the
    // mode has one, else while the cash bulk switch is on its field (when given), else
    // nextEntryFocus.
    QString nextEntryFocus = QStringLiteral("txtDestinationCode");
    QHash<QString, QString> nextEntryFocusByMode;
    QString cashBulkNextFocus;
    // What the reset after a save keeps besides the kept fields (New and Esc clear them).
    struct KeptAfterSave {
        bool sender = false;     // the sender's lines
        bool partyName = false;  // the party's name shown (the party chosen)
    } keptAfterSave;
    bool resetEnablesSender = false;  // Reset enables the sender's lines (a party locked them)
    // Esc leaves the contents frame shown as it was (disabled with the entry); New hides it.
    bool cancelKeepsContents = false;
    // Pick lists (by object name) that Esc leaves as they are, shown or hidden, with their
    // lines: a search left open goes on after New (the same-party counter's consignor list).
    QStringList cancelKeepsLists;
    // The screen's own pick lists (by object name; the screen makes them): Reset empties
    // them, and those that follow the entry are enabled and disabled with its fields.
    struct OwnList {
        QString name;
        bool followsEntry = false;
    };
    QList<OwnList> ownLists;
    // After the commit, before the screen's own steps: the stored number shown in the
    // number box (a number the save took, never typed) while the booking is printed.
    bool showsStoredNumber = false;
    // Kept fields a stored booking empties after the screen's own steps (New and a refusal
    // leave them).
    QStringList emptiedAfterSave;
    // The address blocks remember the stored row's lines (the lines a key brings back).
    bool remembersStoredLines = false;
    // The Code 39 bars of the stored number (the region code before it) drawn in a picture
    // of this name under the buttons (empty: none).
    QString storedNumberBars;
    // A store that files the booking into a packet (its MassSaved): the form tells the
    // filing's error ("Manifest Error") and a completed packet's message ("Auto Manifest"),
    // and shows the place of the last booking filed in lblPacketNo and lblDocNo (kept while
    // a filing is refused or fails); before any, "0" when `zeroShown`, else nothing.
    struct PacketPlace {
        bool shown = false;
        bool zeroShown = false;
    } packetPlace;
};

}  // namespace booking
