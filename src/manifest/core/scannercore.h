#pragma once

#include "data/dberror.h"
#include "data/procedures/manifest.h"
#include "session/screenargs.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The scanner manifest without its window: how a scanned text becomes a
// consignment, its remarks and weight, and the scan itself as one function
// (header + scan text + screen variant -> the stored row, or a refusal with its
// text and where it is shown). The screens and the benchmark call these.
namespace manifest {

// ---- Scanned text -------------------------------------------------------

// The letters before the first digit (the origin code) and the text from that
// digit on. A text without digits is all origin.
struct ScanSplit {
    QString originCode;
    QString consignText;
};
ScanSplit SeparateFunction(const QString &text);

// A consignment as typed or scanned: an empty origin is the region's own code;
// A to F in the number become S; valid when the number text is digits only, of
// at most 14 characters, with a value above 0.
struct ConsignCode {
    QString originCode;
    QString consignText;
    qint64 consignNo = 0;
    bool valid = false;
};
ConsignCode parseConsignCode(const QString &text, const QString &regionCode);

// The scan box's key filter: upper case; letters, digits, "/", Enter, Esc and
// Backspace pass; anything else is dropped (0).
int scanBoxKey(int key);

// ---- Screen variants ----------------------------------------------------

// Which print a numbered packet takes.
enum class PacketPrint {
    ByCount,           // the 40-row print on ZVN2; past 50 rows the 100-row print on ZVN3
    DocumentsByCount,  // the document prints by count (50 and 100 a page)
    Forty              // the 40-row print whatever the count
};

// What a packet does when it reaches the destination's count; a screen takes one of the
// values below.
struct PacketCompletion {
    bool byCount = true;  // the count completes a packet (else only its operator closes it: F4)
    QString question;     // asked first; No leaves the full packet unnumbered (empty: not asked)
    QString notice;       // shown before the number is taken (empty: none)
    bool closes = false;  // numbered and closed in one transaction
    std::optional<PacketPrint> print;  // printed once numbered (nothing: printed on demand)
};
// "Packet Completed. Do you want to Print this Manifest(Y/N)? ", then numbered and printed.
PacketCompletion askAndPrint(PacketPrint print = PacketPrint::ByCount);
// Numbered and closed at once, printed on demand.
PacketCompletion closeUnprinted();
// "Packet Completed.", then numbered; printed on demand.
PacketCompletion numberWithMessage();
// Never completed by its count: the operator closes it (F4).
PacketCompletion operatorCloses();

enum class MessagePlace { None, MessageLine, MessageBox };

// Where a packet's manifest number comes from. A Label or Typed number is the header's
// (ManifestHeader::manifestNo) and every row carries it from the first scan.
enum class NumberSource {
    Issued,  // the branch's range gives it when the packet closes (NextManifestNo)
    Label,   // a pre-printed label's barcode scanned into the header (letters, then digits)
    Typed    // typed into the header by hand (the manual manifests)
};


// A field of the header or of the entry line (the date: where an Up can lead back to).
enum class EntryField { Date, ManifestNo, Destination, ManifestBy, Weight, Remarks, Consign };

// A field of a road and where its Up goes.
struct RoadField {
    EntryField field;
    std::optional<EntryField> up;  // nothing: Up stays in the field
    bool operator==(const RoadField &) const = default;
};

// The road through a screen's fields after the date, as a value: the header's fields in
// Enter order (a Label or Typed number's field among them), then the entry line a
// consignment goes through, whose last field's Enter stores the row; each field with its
// Up. A screen takes one of the roads below.
struct HeaderRoad {
    QList<RoadField> header;
    QList<RoadField> entry;
    EntryField nextManifest = EntryField::Destination;  // where the next manifest (F3, after a print) starts
    EntryField nextScan = EntryField::Consign;  // where a stored row and a refused F1 send the next consignment
                                                // (a field other than the scan box is emptied first)
    QList<EntryField> fields() const
    {
        QList<EntryField> out;
        for (const RoadField &f : header + entry) out << f.field;
        return out;
    }
    bool has(EntryField f) const { return fields().contains(f); }
    bool inEntry(EntryField f) const
    {
        for (const RoadField &r : entry)
            if (r.field == f) return true;
        return false;
    }
    // The field after f on the road (header, then entry line); f itself when it is the last.
    EntryField after(EntryField f) const
    {
        const QList<EntryField> all = fields();
        const qsizetype i = all.indexOf(f);
        return i >= 0 && i + 1 < all.size() ? all.at(i + 1) : f;
    }
    // Where Up goes from f; nothing: it stays.
    std::optional<EntryField> up(EntryField f) const
    {
        for (const RoadField &r : header + entry)
            if (r.field == f) return r.up;
        return std::nullopt;
    }
    // Some field's Up leads back to the date: the date stays open after its Enter.
    bool upReachesDate() const
    {
        for (const RoadField &r : header + entry)
            if (r.up == EntryField::Date) return true;
        return false;
    }
    // The header's first field: where the date's Enter goes.
    EntryField first() const { return header.isEmpty() ? EntryField::Destination : header.first().field; }
    // The entry line's last field: its Enter stores the row.
    EntryField storing() const { return entry.isEmpty() ? EntryField::Consign : entry.last().field; }
    bool operator==(const HeaderRoad &) const = default;
};
// In each road below Up goes back to the field before, but where it says otherwise; the
// first field's Up stays.
// Destination, Manifest By; then per scan weight, remarks, number.
HeaderRoad destinationRoad();
// A scanned label's number, then as destinationRoad().
HeaderRoad labelRoad();
// Manifest By; then per scan weight, destination, remarks ("HOTC"), number; the next
// manifest starts at the destination, a stored row at the weight.
HeaderRoad hotcRoad();
// The same, the weight's Up staying (the scale's box).
HeaderRoad scaleHotcRoad();
// A label's number, destination, Manifest By; then remarks, the number (checked), the
// weight, which stores (premium documents).
HeaderRoad premiumRoad();
// Destination, a typed number, Manifest By; then as destinationRoad(). The number's Up
// stays, Manifest By's goes to the destination.
HeaderRoad typedNumberRoad();
// Destination, Manifest By; then the typed number, which proposes weight and remarks, the
// weight, the remarks, which store.
HeaderRoad typedEntryRoad();
// The older manual documents form: destination and a typed number, no Manifest By; then
// as typedEntryRoad(). Up walks back through every field, from the destination to the date.
HeaderRoad olderFormRoad();

// How the typed destination is taken before the city master is asked: nothing happens
// (an Enter on it is dropped), "Please Enter Destination Code." or the look-up.
enum class DestinationTyped { Dropped, Refused, LookedUp };
struct DestinationCheck {
    std::function<DestinationTyped(const QString &code, const QString &regionCode)> judge;  // the code trimmed
    QString notFound = QStringLiteral("Destination : ");  // before the code in "... not found in City Master"
};
// Refused when empty, numeric or beginning with the region's code.
DestinationCheck destinationCode();
// Refused when empty or numeric.
DestinationCheck anyDestinationCode();
// An empty one does nothing; any other is looked up ("Destination: ").
DestinationCheck cityMasterDestination();

// What New and the next manifest (F3, after a print) do to the fields.
enum class NewEntry {
    Emptied,  // every field, the grid and the counters emptied; New starts at the date, the next manifest at the road's nextManifest
    // The screen opens as Esc leaves it (every field and the counters emptied); New opens the
    // fields as they stand, the date first; the next manifest keeps the date and the entry
    // line: only the destination, the number, the counters and the booking shown are new.
    Kept
};

// What a typed consignment number proposes (the remarks store).
enum class Proposal {
    Booked,       // remarks by mode and origin; the larger of the booking of the date and the hand-over weight
    BookedAnyDay  // RTN/FWD; a booking of any day gives its weight and its destination as remarks
};

// How a scale screen reads its scale.
enum class ScaleReading {
    Asked,   // DC1, 0.4 s, the six characters after the first CR; the branch's port and settings
    Unasked  // the scale sends on its own: the first six characters since the last reading are
             // hundredths of a kilogram; port 1 at 1200,n,8,1 (its device by [COMPORTS])
};

// Where a consignment's weight comes from when it has no booking of the manifest date:
// the weight box, typed ("0.250" proposed, a typed value serves one scan), or the
// counter's scale (devices::ScaleWeight: the box takes no keys, it shows the readings
// from "0.000", and the header wants a reading above 0).
struct WeightReading {
    std::optional<ScaleReading> scale;  // nothing: typed
    QString startWeight() const { return scale ? QStringLiteral("0.000") : QStringLiteral("0.250"); }
};
inline constexpr WeightReading typedWeight() { return {}; }
inline WeightReading scaleWeight(ScaleReading reading) { return {reading}; }

// The outcome of a scan (ScanOutcome::result).
enum class ScanResult {
    Empty,           // nothing scanned: no change
    DateMismatch,    // the manifest date is not the server's day
    HeaderMissing,   // destination or Manifest By empty
    NumberMissing,   // a Label or Typed screen without a number accepted on this header
    NotPremium,      // not the premium service's consignment (message box), the box emptied
    ConsignMissing,  // the weight box's Enter without a consignment number: "Enter Consignment No"
    Accepted,        // checkConsignment: the number passed; the weight box is next
    Invalid,         // not a consignment number: the scan box is emptied
    EditRefused,     // the edit's new number is already manifested: box emptied, edit ends
    AlreadyScanned,  // in a manifest of the date already (message line)
    Cancelled,       // the booking of the manifest date is cancelled
    Duplicate,       // the procedure refused it (ConsignFlag)
    NumberTaken,     // the header's label number belongs to another manifest now (closed, other date or mode)
    Stored,          // a row was added
    Edited,          // the edited row was written
    EditMissed,      // the edit found its row no more (deleted, or another header): nothing changed
    ZeroWeight,      // the chosen weight is 0 (zeroWeightRefused): "Enter Weight", nothing stored
    Failed           // a database failure: nothing stored, the entry kept
};

// Which manifest dates a screen takes.
enum class ManifestDay {
    ServerDayAtScan,  // the date step takes the open month's days; the scan refuses any but the server's
    ServerDayAtDate,  // the date step already refuses any day but the server's (and so does the scan)
    AnyOpenDay        // any day of the open month, at the date step and the scan
};

// How a scanned label's number is taken (NumberSource::Label), as a value; a screen takes
// one of the label rules below.
struct LabelRules {
    QString regionRefusal;     // told for a label beginning with the region code (a consignment's); empty: taken
    QString afterRefusal;      // told after a label of another date or mode is refused (empty: nothing more)
    QString afterDecline;      // told after No to continuing a label (empty: nothing more)
    bool latestRowDecides = false;  // the number's latest row (packet, then serial) decides closed, date and full
    // A continued label shows its newest packet in the counter at once, and only a continue
    // reads the destination's MF_Docs (the destination step leaves it).
    bool continuedPacket = false;
    // A continued label whose destination is not in the city master is complete (its
    // documents count as 0): after the not-found notice the whole header is emptied and
    // the number asked anew (else the destination is emptied and typed again).
    bool unknownDestinationFull = false;
    int numberLength = 20;  // the characters the label's box takes (0: no limit)
};
// The branch's labels: any label judged, "Type New Manifest No." after No to continuing.
LabelRules branchLabels();
// The head office's bulk labels: a consignment's label refused, "Type New Manifest No."
// after a refusal of another date or mode, nothing after No; a box without a length limit.
LabelRules headOfficeLabels();
// The premium documents' labels: a consignment's label refused, the continued packet
// shown; "Type New Manifest No." after No; a continued destination not in the city
// master completes the number.
LabelRules premiumLabels();
// The 35-documents labels: as the head office's (no length limit either), the latest row
// deciding and the continued packet shown.
LabelRules documentLabels();

// A scan already in a manifest of the date: where it is looked for and how it is told.
enum class RepeatScope {
    ScreenMode,   // the rows of the screen's mode
    AnyMode,      // the rows of any mode
    HeaderNumber  // the rows of the screen's mode under the header's number
};
// The notice line's text for a repeat under manifest `seen` while the header has `own`
// (0: none yet); empty: refused without a message.
using RepeatNotice = std::function<QString(qint64 seen, qint64 own)>;
// "... in Same M.F No." under the header's own number, else "... in M.F No." and the number.
RepeatNotice toldWithNumber();
// "... in M.F No." and the number, whatever the header holds.
RepeatNotice toldWithOtherNumber();
// As toldWithNumber, with a blank before the other manifest's number.
RepeatNotice toldWithSpacedNumber();
// One text for every repeat.
RepeatNotice toldAs(const QString &text);
// No message.
RepeatNotice notTold();

struct RepeatRule {
    RepeatScope scope = RepeatScope::ScreenMode;
    RepeatNotice notice = toldWithNumber();
    bool clearsRemarks = true;      // the remarks are emptied with the number
    bool locksDestination = false;  // the destination is shut too (as a stored row does)
};

// How a scan is read, weighed and checked.
struct ScanRules {
    db::proc::PacketRule rule = db::proc::PacketRule::CloseAtDocs;
    NumberSource number = NumberSource::Issued;
    WeightReading weight = typedWeight();
    bool hotcWeight = true;            // a larger hand-over weight (HotcWeight) wins over booked or box weight
    DestinationCheck destination = destinationCode();  // the header's destination as typed
    RepeatRule repeat;                 // a consignment scanned already
    bool orvKeepsRemarks = true;       // "ORV" takes the typed remarks (else FWD/RTN)
    MessagePlace cancelledPlace = MessagePlace::MessageLine;
    QList<ScanResult> resetsWeight;    // the outcomes after which the weight box gets its start weight back
    ManifestDay day = ManifestDay::ServerDayAtScan;
    LabelRules label = branchLabels();  // NumberSource::Label only
    // In head office, Enter on a date of another month moves it into the open month and goes
    // on at once (else the moved date keeps the focus for another Enter).
    bool dateMoveGoesOn = false;
    bool destinationLocks = true;        // a stored row or a correction disables the destination (the packet keeps it)
    HeaderRoad road = destinationRoad();
    bool weightRow = false;            // the weight row (TBL_MANIFEST_WEIGHT_DET) goes in with the row
    bool zeroWeightRefused = false;    // a chosen weight of 0 is refused: "Enter Weight"
    bool readsBooking = true;          // the booking of the manifest date gives the weight and the cancel check
    // The remarks' tag: with one, the region's own consignment takes the typed remarks or the
    // tag, another origin "<tag> RTN" or "<tag> FWD" (the manual HOTC manifests: "HOTC").
    QString remarksTag;
    bool duplicateTold = false;        // a consignment the server refuses is told (the typed entry always tells)
    bool editAnyOrigin = false;        // a correction to a number of the date under any origin is dropped (else its own origin)
    // The premium service's origin code: every consignment must carry it, its booking is found
    // by its premium number (weight ORV_WEIGHT, else Weight; remarks and the contents line).
    QString premiumOrigin;
    Proposal proposal = Proposal::Booked;  // a road whose remarks store only
    // A typed number stays open and filled for the next entries (Esc, New and the next
    // manifest keep it; its Esc does nothing); else it opens, shuts and empties with the
    // header, and its Esc cancels.
    bool numberKept = false;
    bool weightNumeric = true;         // the typed entry's weight must be numeric ("Weight Should be in Numeric"), else any text but none
    bool weightDecimalKeys = false;    // the weight box takes digits, one point and three decimals only
    // The typed entry's store tests the number for a repeat again (else only the server's
    // refusal at the store stands: "ConsignNo Already Exist. Please Try Again.").
    bool storeRetestsRepeat = true;
    NewEntry newEntry = NewEntry::Emptied;
    bool numberAsksDocuments = false;  // a typed number keyed here asks to continue with its documents;
                                       // keyed that day only by other counters it is refused
    int typedNumberLength = 12;        // the longest typed manifest number (NumberSource::Typed)
    bool nameOutlivesScreen = false;   // the Manifest By accepted last is proposed while the program runs (else while the screen is open)
};

// The deleted-entry log's type of a delete, from the title the screen shows; empty: the
// delete is not logged.
using DeleteLogType = std::function<QString(const QString &shownTitle)>;
// Under the title shown.
DeleteLogType loggedUnderTitle();
// Under this entry type, whatever the title.
DeleteLogType loggedAs(const QString &entryType);
// Not logged.
DeleteLogType notLogged();

// How a screen logs its deletes (tab_Deleted).
struct DeleteLog {
    DeleteLogType type = loggedUnderTitle();
    DeleteLogType gridType;           // the open-packet grid's F5 (empty: as above)
    bool remarksManifestNo = false;   // the open packet's delete logs "ManifestNo <number>" as its remarks
};

// What F3 in the scan box does: the print on demand, then the next manifest (a manifest
// closed only by its operator, or a label's, is not printed first: it stays open); or the
// next manifest at once, the open one left as it is.
enum class F3Key { PrintsFirst, StartsNext };
// What F4 in the scan box does: the print on demand, or nothing (its legend hidden).
enum class F4Key { PrintsOnDemand, Nothing };

// How a packet is resumed, completed and printed on demand.
struct CompletionRules {
    PacketCompletion completion = askAndPrint();
    // The resume lists the newest packet while its highest SlNo is at most this:
    // a number, kDocsLess1 (MF_Docs - 1) or kAnyOpen (any open row, at least 1).
    int resumeLimit = 34;
    bool refillEveryScan = false;      // after a scan list the open packet whatever its size
    int f1Bound = 0;                   // F1 needs fewer documents than this (0: MF_Docs)
    QString onDemandQuestion = QStringLiteral("Do You Want to Print Manifest?");
    PacketPrint onDemandPrint = PacketPrint::ByCount;  // the print on demand (F4, F3)
    bool printAfterEdit = false;       // an applied F2 correction is followed by the print on demand
    // A row taken with F2 stays taken across Esc, New and F3: the next scan that passes the
    // plain tests replaces it (else those end the correction).
    bool editOutlivesEntry = false;
    F4Key f4 = F4Key::PrintsOnDemand;  // the scan box's F4
    F3Key f3 = F3Key::PrintsFirst;     // the scan box's F3
    DeleteLog deleteLog;               // a delete's tab_Deleted entry
};

// The control names that differ between the screens (the family's names by default).
struct ControlNames {
    QString packetGrid = QStringLiteral("msgScannerManifest");  // the open-packet grid
    QString packet = QStringLiteral("lblPacket");               // the packet counter
    QString documents = QStringLiteral("lblDocument");          // the documents counter
    QString review = QStringLiteral("dbgManifest");             // the review grid
    QString reviewLegend = QStringLiteral("lbF5");              // the review's key legend
    QString editLegend = QStringLiteral("lblF2");               // the "F2 - Edit" legend
    QString newLegend = QStringLiteral("lblF3");                // the "F3 - New" legend
};

// The review of the day's rows (Edit) and the checks of a typed correction, as a value: a
// counter's own rows (the default), or every machine's (everyMachineReview()).
struct ReviewRules {
    QString type;                 // the rows of this manifest type only (empty: every type)
    int destinationWidth = 2000;  // the destination column, twips
    int remarksWidth = 2000;      // the remarks column, twips
    bool everyMachine = false;    // every machine's rows of the date and mode, by number and serial, the number first
    bool ownNumberTaken = false;  // the row's own number retyped is taken too
    bool takenNamesDestination = false;  // "Consign No : n  Already Exist in  <destination>"
    int remarksLength = 10;       // the longest remarks; 0: any length
    bool remarksBlank = true;     // the remarks take a blank (else letters and "/" only)
    // Which taken remarks move the current cell on to the next column (the others leave it in Remarks).
    enum class RemarksMove { Filled, FilledOrEmptied } remarksMoveOn = RemarksMove::Filled;
    bool deletes = true;          // F5 opens the delete frame (else only Esc: "Esc - Cancel")
    bool overEntry = false;       // shown over the entry fields and the packet grid (else below them)
};
// The older manual form's review: every machine's rows, the number first, its own number
// retyped taken, a taken number named with its destination, free-length remarks without
// blanks, no deletes, shown over the entry.
ReviewRules everyMachineReview();

// A text box's longest text and key rule.
struct TextBox {
    int length = 20;
    bool upperCase = true;  // letters go to upper case (else the text is free)
};

// The captions beside the entry boxes that differ between the screens (the scanner
// manifest's by default; "Manifest Date :", "Destination     :", "Manifest By    :" and
// "Remarks         :" are every screen's).
struct EntryCaptions {
    QString manifestNumber = QStringLiteral("Manifest No.   :");  // txtMFNo or txtManifestNo
    QString weight = QStringLiteral("Weight            :");
    QString consignment = QStringLiteral("Consign.No    :");
};

// How the screen's grids and counters look.
struct GridLook {
    ControlNames names;
    EntryCaptions captions;
    // Twips; a sixth width adds the "Weight" column (an edit of a grid row takes its weight back into the box).
    QList<int> gridWidths{0, 600, 1300, 1500, 2000};
    bool countersStartDash = true;
    int deleteFieldLength = 15;
    QString messageLabel = QStringLiteral("lblMessage");  // the one-line notice's control name
    QString deleteNotFound = QStringLiteral("Consignment No Not Found");  // the delete frame's unknown number
    QString deleteNumberCaption = QStringLiteral("Con. No");  // the delete frame's number label (lblConNo)
    bool deleteCaptionsAbove = false;  // the delete frame's date and number each under its caption (else beside it)
    bool emptyResumeKeepsCounters = false;  // a resume that lists nothing leaves the counters as they were (else 0)
    bool packetGrid = true;          // the open-packet grid is shown (else hidden, F1 says there is no document)
    QString gridLegend = QStringLiteral("F1 - Select Grid");  // lblGrid: shown while the scan box has the focus
    bool gridLegendAtStart = true;   // lblGrid is shown when the screen opens (until the scan box first loses the focus)
    bool listingInOrder = false;     // the packet's rows fill the grid one after another (else each at its SlNo)
    // The packet's rows fill the grid from its first row as one block, one grid row a row and
    // no empty row under them (a fresh layout keeps its one empty row); the refill after an F5
    // in the grid writes them so too, with one empty row under them.
    bool listingBlock = false;
    ReviewRules review;              // the review (Edit) and its corrections
    TextBox remarksBox;              // the entry's remarks box
    int destinationLength = 20;      // the destination box's longest typed text
    bool destinationApostrophe = false;  // the destination keeps the apostrophe (else it is dropped with the digits)
    int weightLength = 20;           // the weight box's longest typed text
    // The Tab order by object names, where it is not the order the controls are made in;
    // a name the window lacks is passed over, the controls not named follow as they stand.
    QStringList tabOrder;
    bool boldBoxes = false;  // the entry's text boxes in bold type, as the buttons (the scanner manifest and its copies)
};

// What sets one scan-save-close screen apart from the others: its names and
// three groups of values; a new screen states only what differs from the
// defaults (the scanner manifest's).
struct ManifestScreenVariant {
    QString objectName = QStringLiteral("frmScannerManifest");  // the screen's name in the menus
    QString title = QStringLiteral("Scanner Manifest");  // title label; also the deleted-entry log's entry type
    QString caption = QStringLiteral("Scanner Manifest");  // the window's caption
    QString printView = QStringLiteral("frmManifestView");  // the screen Print-View opens
    ScanRules scan;
    CompletionRules close;
    GridLook look;
    screenargs::ManifestMode mode = screenargs::ManifestMode::Unset;  // Unset: Computer
    bool modeFromMenu = false;  // the menu item's mode, caption and title (else the variant's)
    // The deleted-entry log's entry type: the title shown (the menu item's, else the
    // variant's) unless the variant names another; empty: deletions are not logged.
    QString deletedLogEntryType(const QString &shownTitle = {}) const
    {
        return close.deleteLog.type(shownTitle.isEmpty() ? title : shownTitle);
    }
    // The open-packet grid's F5 entry type.
    QString gridDeletedLogEntryType(const QString &shownTitle = {}) const
    {
        const DeleteLogType &grid = close.deleteLog.gridType;
        return grid ? grid(shownTitle.isEmpty() ? title : shownTitle) : deletedLogEntryType(shownTitle);
    }
    // The destination is asked for each consignment (after its weight).
    bool hotcOrder() const { return scan.road.inEntry(EntryField::Destination); }
    // The header has a Manifest By (else it is hidden and not needed).
    bool needsManifestBy() const { return scan.road.has(EntryField::ManifestBy); }
    // The header takes a scanned label's number (txtMFNo) before the destination.
    bool labelNumber() const { return scan.number == NumberSource::Label; }
    // The remarks box's Enter stores the row (the number proposes weight and remarks).
    bool remarksStores() const { return scan.road.storing() == EntryField::Remarks; }
    // The weight box's Enter stores the row (the scan box only checks the number).
    bool weightStores() const { return scan.road.storing() == EntryField::Weight; }
    // The header takes a typed manifest number (txtManifestNo) after the destination.
    bool typedNumber() const { return scan.number == NumberSource::Typed; }
    // The weight box's value when scanning starts and after each scan.
    QString startWeight() const
    {
        if (weightStores()) return {};  // typed for each document; kept for the next one
        return scan.weight.startWeight();
    }
};
inline constexpr int kDocsLess1 = -1;
inline constexpr int kAnyOpen = -2;

const ManifestScreenVariant &scannerManifestVariant();      // frmScannerManifest
const ManifestScreenVariant &scannerManifest35Variant();    // frmScannerManifest35
const ManifestScreenVariant &scannerManifestBulkVariant();  // frmScannerManifestBulk
const ManifestScreenVariant &manifestBarCodeNoVariant();    // frmManifest_BarCodeNo
const ManifestScreenVariant &manifestBarCodeBulkVariant();  // frmManifest_BarCodeBulk
const ManifestScreenVariant &scannerManifest35DocsVariant();  // frmScannerManifest35Docs
const ManifestScreenVariant &hotcScanVariant();             // frmHotcMFScan
const ManifestScreenVariant &hotcScaleVariant();            // frmScaleHotcMFScan (the scale sends unasked)
const ManifestScreenVariant &hotcScale2Variant();           // frmScaleHotcMFScan2 (the scale is asked)
const ManifestScreenVariant &manualHotcVariant();           // frmManualHotcManifest (typed manifest numbers)
const ManifestScreenVariant &orvManifestVariant();          // frmOrvManifest (premium documents)
const ManifestScreenVariant &mcManifestVariant();           // frmMCManifest (typed consignments)
const ManifestScreenVariant &manualManifestVariant();       // frmManualManifest (typed documents, typed numbers)

// ---- Rules --------------------------------------------------------------

// RTN when the consignment returns to its origin, FWD for another region's,
// the typed remarks (trimmed) for the region's own and, when the variant keeps
// them, the premium service's ("ORV").
QString scanRemarks(const QString &originCode, const QString &destination, const QString &typedRemarks,
                    const QString &regionCode, bool orvKeepsRemarks, const QString &tag = {});
// Booked on the manifest date: the larger of booked and HOTC weight (the booked
// one when equal); not booked: the larger of the weight box and HOTC weight.
double scanWeight(std::optional<double> bookedWeight, double hotcWeight, double boxWeight);
// How scanWeight took it: "Manual" when the typed weight stands, else "Automatic".
QString scanWeightType(std::optional<double> bookedWeight, double hotcWeight, double boxWeight);
// The weight box's value: its leading number, 0 when it does not begin with one.
double leadingNumber(const QString &text);

// ---- Packets ------------------------------------------------------------

// Where a screen works: the session values it passes to every statement.
struct ScanContext {
    QSqlDatabase main;
    QSqlDatabase config;
    QString regionCode;
    QString hostName;
    QString loginUser;
    QString branchCode;      // the login branch: its manifest-number range
    QString workBranchCode;  // BranchCode of the rows
    QString manifestMode;
    QString manifestType;
    // The session's connections and login, the manifest's mode and type from the
    // screen's argument.
    static ScanContext fromSession(const screenargs::Manifest &args);
};

struct ManifestHeader {
    QDate manifestDate;
    QString destination;
    QString manifestBy;
    int packetDocs = 0;     // the destination's MF_Docs
    qint64 manifestNo = 0;  // a scanned or typed number (NumberSource Label, Typed); 0 while packets are open unnumbered
};

struct PacketRow {
    int slNo = 0;
    QString originCode;
    qint64 consignNo = 0;
    QString remarks;
    double weight = 0;
};

// The open packet as a screen lists it.
struct PacketListing {
    QList<PacketRow> rows;
    int packetNo = 0;  // the listed packet (0: none listed)
    int docCount = 0;  // its highest open SlNo (0: none listed)
};

// The destination's documents per packet; nothing when the code is not in
// CityMaster (a Null MF_Docs counts as 0: such packets never complete).
std::optional<int> destinationDocs(QSqlDatabase cn, const QString &cityCode);

// The newest packet of this PC, date, destination and mode, listed while its
// highest SlNo is at most `limit` (kDocsLess1, kAnyOpen as in the variant).
PacketListing listNewestPacket(const ScanContext &ctx, const ManifestHeader &header, int limit);
// The open rows of one packet of this PC.
PacketListing listPacket(const ScanContext &ctx, const ManifestHeader &header, int packetNo);
// Rows of the packet under its numbering key (date, destination, mode, type, packet);
// with a label's number in the header, the rows of that number.
int packetRowCount(const ScanContext &ctx, const ManifestHeader &header, int packetNo);

// ---- The scan -----------------------------------------------------------

// An F2 edit in progress: the row's number, serial and packet.
struct EditTarget {
    qint64 consignNo = 0;
    int slNo = 0;
    int packetNo = 0;
};

struct ScanInput {
    QString scanText;
    QString remarksText;
    QString weightText;
    std::optional<EditTarget> edit;
};


struct ScanOutcome {
    ScanResult result = ScanResult::Empty;
    QString message;
    QString title;
    MessagePlace place = MessagePlace::None;
    QDate serverDate;                 // DateMismatch: the server's day
    ConsignCode code;
    QString remarks;
    double weight = 0;
    QString weightType;               // Stored: "Manual" or "Automatic"
    int packetNo = 0;                 // Stored: the packet and the documents now in it
    int docCount = 0;
    bool completed = false;           // Stored: the packet reached the destination's count
    std::optional<PacketListing> listing;  // Stored/Edited: the grid's new rows
    std::optional<QString> proposedWeight;   // Accepted (typed entry): the weight box's new text
    std::optional<QString> proposedRemarks;  // Accepted (typed entry): the remarks box's new text
    // Accepted (the typed documents' entry): the booking found, as its labels show it.
    struct Booking {
        QString date;         // "dd-MMM-yyyy"
        QString destination;
        QString party;        // the sender
    };
    std::optional<Booking> booking;
};

inline const QString kAlreadyScannedText = QStringLiteral("Consign No. Already Scanned in M.F No.");
inline const QString kAlreadyScannedSameText = QStringLiteral("Consign No. Already Scanned in Same M.F No.");
inline const QString kTypeNewManifestText = QStringLiteral("Type New Manifest No.");
inline const QString kEditMissedText =
    QStringLiteral("No Consignment Replaced. The Edited Entry is Not in this Packet.");
inline const QString kTypedNumberRulesText =
    QStringLiteral("Consignment No. Should be Non Zero and Numeric with Lessthan 14 Digits");
inline const QString kNumberMissingText = QStringLiteral("Please Enter Manifest No.");
inline const QString kCancelledText = QStringLiteral("This Consignment is Cancelled!. Kindly Check ConsignmentNo");

// One Enter in the scan box: the checks, the booking and HOTC weight, the
// procedure of the variant and the refill of the open packet. A new row goes
// in only through sp_Manifest / sp_Manifest_ManualClose. Database failures come
// back as Failed with the database's text; nothing is half-written.
ScanOutcome scanConsignment(const ScanContext &ctx, const ManifestHeader &header, const ScanInput &input,
                            const ManifestScreenVariant &variant);
// The scan box's Enter of a screen whose weight box stores: the date, the header and the
// number's checks of scanConsignment, without storing (Accepted when they pass).
ScanOutcome checkConsignment(const ScanContext &ctx, const ManifestHeader &header, const QString &scanText,
                             const ManifestScreenVariant &variant, const QString &remarksText = {},
                             const std::optional<EditTarget> &edit = std::nullopt);

// ---- Closing a packet ---------------------------------------------------

// The packet's manifest number: the header's scanned or typed number, else NextManifestNo;
// with closeToo the number and the close are one transaction. Throws
// db::DbError; nothing then changes.
qint64 numberPacket(const ScanContext &ctx, const ManifestHeader &header, int packetNo, bool closeToo);
// Closes a numbered manifest that stays unprinted. Throws db::DbError.
void closeNumbered(const ScanContext &ctx, qint64 manifestNo);

}  // namespace manifest
