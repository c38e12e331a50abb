// The manifest screens' variants: each states only what differs from the scanner manifest.
#include "manifest/core/scannercore.h"

#include <limits>

namespace manifest {

namespace {

// Up goes back to the field before; the first field's stays.
HeaderRoad walkedBack(const QList<EntryField> &header, const QList<EntryField> &entry)
{
    HeaderRoad road;
    // Carried over from the header loop into the entry loop without a reset, so the first entry
    // field's Up leads to the last header field. With an empty header the first entry field would
    // have no Up.
    std::optional<EntryField> before;
    for (const EntryField f : header) {
        road.header << RoadField{f, before};
        before = f;
    }
    for (const EntryField f : entry) {
        road.entry << RoadField{f, before};
        before = f;
    }
    // Set once the fields are in place, since first() is asked of the filled road. A screen that
    // starts its next manifest elsewhere overwrites it afterwards, as hotcRoad does.
    road.nextManifest = road.first();
    return road;
}

// The road with f's Up going to `up` (nothing: it stays).
HeaderRoad withUp(HeaderRoad road, EntryField f, std::optional<EntryField> up)
{
    // `road` is the function's own copy, so the caller's road is untouched and the result must be
    // used. A field that is not on the road changes nothing.
    for (QList<RoadField> *part : {&road.header, &road.entry})
        for (RoadField &r : *part)
            if (r.field == f) r.up = up;
    return road;
}

}  // namespace

// walkedBack gives Destination no Up, then ManifestBy to Destination, Weight to ManifestBy,
// Remarks to Weight and Consign to Remarks. The order of the two lists is therefore the whole
// definition.
HeaderRoad destinationRoad()
{
    return walkedBack({EntryField::Destination, EntryField::ManifestBy},
                      {EntryField::Weight, EntryField::Remarks, EntryField::Consign});
}

// For screens whose number is read from a label: ManifestNo comes first and has no Up, and
// Destination goes back to it. The rest runs as in destinationRoad.
HeaderRoad labelRoad()
{
    return walkedBack({EntryField::ManifestNo, EntryField::Destination, EntryField::ManifestBy},
                      {EntryField::Weight, EntryField::Remarks, EntryField::Consign});
}

// Destination belongs to the entry part here, between Weight and Remarks, because it is given anew
// for each consignment. walkedBack would start the next manifest at ManifestBy, the one header
// field, so both restart points are set by hand.
HeaderRoad hotcRoad()
{
    HeaderRoad road = walkedBack({EntryField::ManifestBy},
                                 {EntryField::Weight, EntryField::Destination, EntryField::Remarks, EntryField::Consign});
    road.nextManifest = EntryField::Destination;
    road.nextScan = EntryField::Weight;
    return road;
}

// hotcRoad sends Weight up to ManifestBy; here Up on Weight stays put. Destination still goes back
// to Weight, and the restart points are kept.
HeaderRoad scaleHotcRoad() { return withUp(hotcRoad(), EntryField::Weight, std::nullopt); }

// The weight comes after the consignment number: Remarks goes up to ManifestBy, Consign to Remarks
// and Weight to Consign.
HeaderRoad premiumRoad()
{
    return walkedBack({EntryField::ManifestNo, EntryField::Destination, EntryField::ManifestBy},
                      {EntryField::Remarks, EntryField::Consign, EntryField::Weight});
}

// The plain chain would give ManifestNo to Destination and ManifestBy to ManifestNo. Both are
// replaced: Up stays on the number, and from ManifestBy it jumps over the number to Destination.
HeaderRoad typedNumberRoad()
{
    HeaderRoad road = walkedBack({EntryField::Destination, EntryField::ManifestNo, EntryField::ManifestBy},
                                 {EntryField::Weight, EntryField::Remarks, EntryField::Consign});
    road = withUp(road, EntryField::ManifestNo, std::nullopt);
    return withUp(road, EntryField::ManifestBy, EntryField::Destination);
}

// The consignment number opens the entry, so its Up leads to ManifestBy, and Weight and Remarks
// follow it back one by one.
HeaderRoad typedEntryRoad()
{
    return walkedBack({EntryField::Destination, EntryField::ManifestBy},
                      {EntryField::Consign, EntryField::Weight, EntryField::Remarks});
}

// This road has no ManifestBy. From Consign, Up runs to ManifestNo, then Destination, then Date,
// which is a target only and not a field of the road itself.
HeaderRoad olderFormRoad()
{
    return withUp(walkedBack({EntryField::Destination, EntryField::ManifestNo},
                             {EntryField::Consign, EntryField::Weight, EntryField::Remarks}),
                  EntryField::Destination, EntryField::Date);
}

DestinationCheck destinationCode()
{
    return {[](const QString &code, const QString &region) {
        bool numeric = false;
        code.toDouble(&numeric);
        return code.isEmpty() || numeric || code.left(3) == region ? DestinationTyped::Refused : DestinationTyped::LookedUp;
    }};
}

// As destinationCode without the region test, so the own region's code is looked up like another.
// The region parameter stays, unnamed, because the check is called with both.
DestinationCheck anyDestinationCode()
{
    return {[](const QString &code, const QString &) {
        bool numeric = false;
        code.toDouble(&numeric);
        return code.isEmpty() || numeric ? DestinationTyped::Refused : DestinationTyped::LookedUp;
    }};
}

// Drops an empty code instead of refusing it, and sends numeric codes to the lookup as well,
// unlike the two checks above.
DestinationCheck cityMasterDestination()
{
    return {[](const QString &code, const QString &) { return code.isEmpty() ? DestinationTyped::Dropped : DestinationTyped::LookedUp; },
            QStringLiteral("Destination: ")};
}

// With seen 5 and own 5 the text is the one for the same manifest; with seen 5 and own 8 it is the
// general text followed by 5. An own number of 0 never counts as the same, whatever was seen.
RepeatNotice toldWithNumber()
{
    return [](qint64 seen, qint64 own) {
        return own > 0 && seen == own ? kAlreadyScannedSameText : kAlreadyScannedText + QString::number(seen);
    };
}

// Gives the number even when it is the open manifest's own, where toldWithNumber would change to
// the other text.
RepeatNotice toldWithOtherNumber()
{
    return [](qint64 seen, qint64) { return kAlreadyScannedText + QString::number(seen); };
}

// Decides as toldWithNumber does, but puts a blank between the text and the number.
RepeatNotice toldWithSpacedNumber()
{
    return [](qint64 seen, qint64 own) {
        return own > 0 && seen == own ? kAlreadyScannedSameText : kAlreadyScannedText + QLatin1Char(' ') + QString::number(seen);
    };
}

// The text is captured by value, since the notice is kept in a variant and called long after the
// argument is gone.
RepeatNotice toldAs(const QString &text)
{
    return [text](qint64, qint64) { return text; };
}

// Gives an empty text rather than an empty function, so the notice can still be called like the
// others.
RepeatNotice notTold()
{
    return [](qint64, qint64) { return QString(); };
}

namespace {
// Filled during static initialization and read when a label rule is built, so the label functions
// below must not be called from another source's static initializers.
const QString kConsignmentLabel = QStringLiteral("Don't Scan Here. Please Enter Remarks.");
}  // namespace

// Members not named keep the defaults of LabelRules. Designated initializers must follow the
// declaration order of the struct, here and in the variants below.
LabelRules branchLabels() { return {.afterDecline = kTypeNewManifestText}; }

// Sets the text after a refusal where branchLabels sets the one after a decline, and changes the
// number length from its default to 0.
LabelRules headOfficeLabels()
{
    return {.regionRefusal = kConsignmentLabel, .afterRefusal = kTypeNewManifestText, .numberLength = 0};
}

// Shares the region refusal with headOfficeLabels but leaves afterRefusal and numberLength at
// their defaults.
LabelRules premiumLabels()
{
    return {.regionRefusal = kConsignmentLabel,
            .afterDecline = kTypeNewManifestText,
            .continuedPacket = true,
            .unknownDestinationFull = true};
}

// Takes the refusal texts and the length 0 of headOfficeLabels and the continued packet of
// premiumLabels; latestRowDecides is set in this rule alone.
LabelRules documentLabels()
{
    return {.regionRefusal = kConsignmentLabel,
            .afterRefusal = kTypeNewManifestText,
            .latestRowDecides = true,
            .continuedPacket = true,
            .numberLength = 0};
}

// Drives readReviewRows and reviewEdit: rows of every machine in manifest number order, no length
// check on remarks, and a move to the next column even after remarks were emptied. A row's own
// number retyped is looked up and found taken, so retyping 123 on a row for "ABC" tells "Consign
// No : 123  Already Exist in  ABC".
ReviewRules everyMachineReview()
{
    return {.everyMachine = true,
            .ownNumberTaken = true,
            .takenNamesDestination = true,
            .remarksLength = 0,
            .remarksBlank = false,
            .remarksMoveOn = ReviewRules::RemarksMove::FilledOrEmptied,
            .deletes = false,
            .overEntry = true};
}

// The type is taken from the title handed over at the call, so one function serves any screen and
// follows its title.
DeleteLogType loggedUnderTitle()
{
    return [](const QString &shownTitle) { return shownTitle; };
}

// Ignores the title and returns its own copy of the type, for a screen that logs under another
// screen's name.
DeleteLogType loggedAs(const QString &entryType)
{
    return [entryType](const QString &) { return entryType; };
}

// The empty type makes deleteLogged skip the log entry; the row is deleted all the same.
DeleteLogType notLogged()
{
    return [](const QString &) { return QString(); };
}

namespace {
// The start weight back after a refused number; after an empty scan box's Enter and a
// header refusal.
QList<ScanResult> invalidResets() { return {ScanResult::Invalid}; }
QList<ScanResult> emptyEnterResets() { return {ScanResult::Empty, ScanResult::HeaderMissing}; }
}  // namespace

// This and the three functions after it each set a different part of PacketCompletion and leave
// the rest at its defaults, so a variant picks one of them rather than combining them.
PacketCompletion askAndPrint(PacketPrint print)
{
    return {.question = QStringLiteral("Packet Completed. Do you want to Print this Manifest(Y/N)? "), .print = print};
}

PacketCompletion closeUnprinted() { return {.closes = true}; }

PacketCompletion numberWithMessage() { return {.notice = QStringLiteral("Packet Completed.")}; }

PacketCompletion operatorCloses() { return {.byCount = false}; }

// Built on the first call and kept until the program ends, so the reference may be held. It sets
// the bold boxes and nothing else, which makes the struct's defaults the scanner manifest's own
// behaviour; changing a default changes this screen and whichever variants leave that member out.
const ManifestScreenVariant &scannerManifestVariant()
{
    static const ManifestScreenVariant v{.look = {.boldBoxes = true}};
    return v;
}

// ManualClose goes with closeUnprinted, and F1 is bound to 35. No title is given, so the default
// one applies. The own region is accepted as a destination because the check is
// anyDestinationCode.
const ManifestScreenVariant &scannerManifest35Variant()
{
    static const ManifestScreenVariant v{
        .objectName = QStringLiteral("frmScannerManifest35"),
        .scan = {.rule = db::proc::PacketRule::ManualClose,
                 .destination = anyDestinationCode(),
                 .cancelledPlace = MessagePlace::MessageBox},
        .close = {.completion = closeUnprinted(),
                  .resumeLimit = kAnyOpen,
                  .refillEveryScan = true,
                  .f1Bound = 35,
                  .onDemandQuestion = QStringLiteral("Do You Want to Manifest Print?")},
        .look = {.countersStartDash = false, .listingInOrder = true, .boldBoxes = true},
    };
    return v;
}

// Looks for repeats in any mode and tells a completed packet by a message instead of a question.
// The start weight comes back after an invalid number but, with invalidResets alone, not after an
// empty Enter or a header refusal.
const ManifestScreenVariant &scannerManifestBulkVariant()
{
    static const ManifestScreenVariant v{
        .objectName = QStringLiteral("frmScannerManifestBulk"),
        .title = QStringLiteral("Scanner Manifest - Bulk"),
        .scan = {.repeat = {.scope = RepeatScope::AnyMode},
                 .orvKeepsRemarks = false,
                 .cancelledPlace = MessagePlace::MessageBox,
                 .resetsWeight = invalidResets()},
        .close = {.completion = numberWithMessage(),
                  .resumeLimit = kDocsLess1,
                  .onDemandQuestion = QStringLiteral("Do You Want to Manifest Print?"),
                  .onDemandPrint = PacketPrint::Forty},
        .look = {.gridWidths = {0, 600, 1100, 1800, 1800},
                 .countersStartDash = false,
                 .deleteFieldLength = 20,
                 .review = {.remarksWidth = 2200},
                 .boldBoxes = true},
    };
    return v;
}

// NumberSource::Label goes with labelRoad, which puts ManifestNo first; change the two together.
// The type "Normal" has no effect inside readReviewRows by way of the look: that function filters
// by its manifestType argument, so the caller has to pass the type on.
const ManifestScreenVariant &manifestBarCodeNoVariant()
{
    static const ManifestScreenVariant v{
        .objectName = QStringLiteral("frmManifest_BarCodeNo"),
        .title = QStringLiteral("Scanner Manifest - Barcode MF No."),
        .caption = QStringLiteral("Scanner Manifest - Barcode Manifest No."),
        .printView = QStringLiteral("frmManifestPrintBarcode"),
        .scan = {.number = NumberSource::Label,
                 .repeat = {.notice = toldWithSpacedNumber(), .locksDestination = true},
                 .orvKeepsRemarks = false,
                 .day = ManifestDay::ServerDayAtDate,
                 .road = labelRoad()},
        .close = {.resumeLimit = kDocsLess1,
                  .onDemandQuestion = QStringLiteral("Do You Want to Manifest Print?"),
                  .editOutlivesEntry = true,
                  .f3 = F3Key::StartsNext,
                  .deleteLog = {.remarksManifestNo = true}},
        .look = {.review = {.type = QStringLiteral("Normal"), .ownNumberTaken = true}},
    };
    return v;
}

// Has the same title and print view as manifestBarCodeNoVariant, so the object name and the
// caption tell the two apart. It differs in taking headOfficeLabels, in leaving the destination
// unlocked and in printing with PacketPrint::Forty.
const ManifestScreenVariant &manifestBarCodeBulkVariant()
{
    static const ManifestScreenVariant v{
        .objectName = QStringLiteral("frmManifest_BarCodeBulk"),
        .title = QStringLiteral("Scanner Manifest - Barcode MF No."),
        .caption = QStringLiteral("Scanner Manifest - Barcode Manifest No. - BULK Print."),
        .printView = QStringLiteral("frmManifestPrintBarcode"),
        .scan = {.number = NumberSource::Label,
                 .hotcWeight = false,
                 .orvKeepsRemarks = false,
                 .label = headOfficeLabels(),
                 .destinationLocks = false,
                 .road = labelRoad()},
        .close = {.resumeLimit = kDocsLess1,
                  .onDemandQuestion = QStringLiteral("Do You Want to Manifest Print?"),
                  .onDemandPrint = PacketPrint::Forty,
                  .f3 = F3Key::StartsNext,
                  .deleteLog = {.remarksManifestNo = true}},
        // The review lists the Normal rows, not the screen's own Bulk ones.
        .look = {.emptyResumeKeepsCounters = true,
                 .review = {.type = QStringLiteral("Normal"), .ownNumberTaken = true, .overEntry = true}},
    };
    return v;
}

namespace {
// The HOTC screens' repeat (its one notice; the remarks stay) and the name of their notice line.
RepeatRule hotcRepeat() { return {.notice = toldAs(QStringLiteral("Consign No. Already Scanned...")), .clearsRemarks = false}; }
// The HOTC screens' review: wider remarks, a row's own number retyped taken.
ReviewRules hotcReview() { return {.destinationWidth = 1800, .remarksWidth = 2500, .ownNumberTaken = true}; }
// The two HOTC screens' review covers the entry, as the barcode-number screens' does.
ReviewRules hotcReviewOverEntry()
{
    // A copy of hotcReview with one member changed, so a new width or rule there reaches both
    // forms of the review.
    ReviewRules r = hotcReview();
    r.overEntry = true;
    return r;
}
const QString kHotcMessageLabel = QStringLiteral("lblMessge");
}  // namespace

// hotcRoad has the destination in the entry part, which is why destinationLocks has to be false: a
// locked field would stop the next consignment's destination. After a scan the road returns to
// Weight, after a manifest to Destination.
const ManifestScreenVariant &hotcScanVariant()
{
    static const ManifestScreenVariant v{
        .objectName = QStringLiteral("frmHotcMFScan"),
        .title = QStringLiteral("HOTC - Manifest Scanner"),
        .caption = QStringLiteral("HOTC - Manifest Scanner"),
        .printView = QStringLiteral("frmManifestPrint"),
        .scan = {.repeat = hotcRepeat(),
                 .cancelledPlace = MessagePlace::MessageBox,
                 .resetsWeight = invalidResets(),
                 .destinationLocks = false,  // each consignment has its own; a correction shuts nothing
                 .road = hotcRoad(),
                 .weightRow = true,
                 .zeroWeightRefused = true,
                 .nameOutlivesScreen = true},
        .close = {.completion = askAndPrint(PacketPrint::Forty),
                  .resumeLimit = kDocsLess1,
                  .onDemandQuestion = QStringLiteral("Do You Want to Manifest Print?"),
                  .onDemandPrint = PacketPrint::Forty,
                  .f3 = F3Key::StartsNext},
        .look = {.gridWidths = {0, 600, 1000, 1800, 1900, 1400},
                 .deleteFieldLength = 20,
                 .messageLabel = kHotcMessageLabel,
                 .deleteCaptionsAbove = true,
                 .review = hotcReviewOverEntry()},
        .mode = screenargs::ManifestMode::Hotc,
    };
    return v;
}

namespace {

// The HOTC scale screens differ only in how they read the scale.
ManifestScreenVariant hotcScale(const QString &objectName, ScaleReading reading)
{
    // Returned by value, so each scale screen can alter its own copy before it is frozen.
    // scaleHotcRoad and scaleWeight belong together, as Up does not leave the weight field.
    return {
        .objectName = objectName,
        .title = QStringLiteral("HOTC - Manifest Scanner"),
        .caption = QStringLiteral("HOTC - Manifest Scanner"),
        .printView = QStringLiteral("frmManifestPrint"),
        .scan = {.weight = scaleWeight(reading),
                 .hotcWeight = false,
                 .repeat = hotcRepeat(),
                 .orvKeepsRemarks = false,
                 .cancelledPlace = MessagePlace::MessageBox,
                 .resetsWeight = invalidResets(),
                 .destinationLocks = false,  // each consignment has its own; a correction shuts nothing
                 .road = scaleHotcRoad()},
        .close = {.completion = askAndPrint(PacketPrint::Forty),
                  .resumeLimit = kDocsLess1,
                  .onDemandQuestion = QStringLiteral("Do You Want to Manifest Print?"),
                  .onDemandPrint = PacketPrint::Forty,
                  .f3 = F3Key::StartsNext},
        .look = {.gridWidths = {0, 600, 1300, 1800, 1900},
                 .deleteFieldLength = 20,
                 .messageLabel = kHotcMessageLabel,
                 .review = hotcReview()},
        .mode = screenargs::ManifestMode::Hotc,
    };
}

}  // namespace

const ManifestScreenVariant &hotcScaleVariant()
{
    // The lambda runs once, at the first call, and lets the shared settings be changed before they
    // become the const variant. Setting overEntry on top of hotcReview gives the same review as
    // hotcReviewOverEntry.
    static const ManifestScreenVariant v = [] {
        ManifestScreenVariant s = hotcScale(QStringLiteral("frmScaleHotcMFScan"), ScaleReading::Unasked);
        s.scan.nameOutlivesScreen = true;  // the name lasts while the program runs
        s.look.deleteCaptionsAbove = true;  // as on the typed-weight screen
        s.look.review.overEntry = true;     // as on the typed-weight screen
        return s;
    }();
    return v;
}

const ManifestScreenVariant &hotcScale2Variant()
{
    // Keeps hotcReview as hotcScale sets it, without overEntry. The log change below touches
    // gridType alone; deleteLog.type stays at its default for the other deletes.
    static const ManifestScreenVariant v = [] {
        ManifestScreenVariant s = hotcScale(QStringLiteral("frmScaleHotcMFScan2"), ScaleReading::Asked);
        // Its packet grid's F5 logs under the barcode bulk-print screen's title.
        s.close.deleteLog.gridType = loggedAs(QStringLiteral("Scanner Manifest - Barcode MF No."));
        return s;
    }();
    return v;
}

// The number is typed before the entry, so TypedNumber, NumberSource::Typed and typedNumberRoad
// form one set. A header number above 0 also makes deleteFromPacket look beyond open rows. Repeats
// are sought under the header's number and their notice is empty, while notLogged keeps deletions
// out of the log.
const ManifestScreenVariant &manualHotcVariant()
{
    static const ManifestScreenVariant v{
        .objectName = QStringLiteral("frmManualHotcManifest"),
        .title = QStringLiteral("Manual Manifest - HOTC"),
        .caption = QStringLiteral("Manual Manifest - HOTC."),
        .printView = QString(),
        .scan = {.rule = db::proc::PacketRule::TypedNumber,
                 .number = NumberSource::Typed,
                 .hotcWeight = false,
                 .repeat = {.scope = RepeatScope::HeaderNumber, .notice = notTold()},
                 .orvKeepsRemarks = false,
                 .resetsWeight = emptyEnterResets(),
                 .road = typedNumberRoad(),
                 .readsBooking = false,
                 .remarksTag = QStringLiteral("HOTC"),
                 .duplicateTold = true,
                 .numberKept = true},
        .close = {.completion = operatorCloses(),
                  .resumeLimit = kAnyOpen,
                  .f1Bound = 35,
                  .onDemandQuestion = QStringLiteral("Do You Want to Manifest Print?"),
                  .onDemandPrint = PacketPrint::Forty,
                  .f4 = F4Key::Nothing,
                  .deleteLog = {.type = notLogged()}},
        .look = {.captions = {.manifestNumber = QStringLiteral("Manifest No."), .consignment = QStringLiteral("Consign.No.")},
                 .deleteFieldLength = 20,  // the region code and 15 digits: refused, not cut
                 .review = {.ownNumberTaken = true}},
        .mode = screenargs::ManifestMode::Manual,
    };
    return v;
}

// premiumLabels and premiumRoad go together here, with the weight asked for after the consignment
// number. f1Bound holds the largest int, so it may be compared with but not added to, as that
// would overflow. The operator closes the packet, and a fixed log type replaces the title.
const ManifestScreenVariant &orvManifestVariant()
{
    static const ManifestScreenVariant v{
        .objectName = QStringLiteral("frmOrvManifest"),
        .title = QStringLiteral("Scanner Manifest - ORV"),
        .caption = QStringLiteral("Outgoing Manifest - ORV Documents"),
        .scan = {.number = NumberSource::Label,
                 .hotcWeight = false,
                 .destination = anyDestinationCode(),
                 .repeat = {.notice = toldWithOtherNumber()},
                 .label = premiumLabels(),
                 .dateMoveGoesOn = true,
                 .road = premiumRoad(),
                 .premiumOrigin = QStringLiteral("ORV")},
        .close = {.completion = operatorCloses(),
                  .resumeLimit = kAnyOpen,
                  .refillEveryScan = true,
                  .f1Bound = std::numeric_limits<int>::max(),  // the packet's own documents: any stored row
                  .onDemandQuestion = QStringLiteral("Do You Want to Manifest Print?"),
                  .onDemandPrint = PacketPrint::DocumentsByCount,
                  .deleteLog = {.type = loggedAs(QStringLiteral("Scanner Manifest"))}},  // the scanner manifest's title
        .look = {.gridWidths = {0, 500, 1000, 1300, 1800, 1000},  // the weight column in view
                 .emptyResumeKeepsCounters = true,
                 .gridLegendAtStart = false,  // every key legend is hidden until a field shows it
                 .listingBlock = true,
                 .review = {.ownNumberTaken = true, .remarksMoveOn = ReviewRules::RemarksMove::FilledOrEmptied}},
    };
    return v;
}

// Sets modeFromMenu where the other manual and HOTC screens state a mode. The number is entered
// before weight and remarks, as typedEntryRoad lays out. Only a missing header field brings the
// start weight back, unlike emptyEnterResets, which also covers an empty Enter.
const ManifestScreenVariant &mcManifestVariant()
{
    static const ManifestScreenVariant v{
        .objectName = QStringLiteral("frmMCManifest"),
        .title = QStringLiteral("Computer Manifest"),
        .caption = QStringLiteral("Manual and Computer Manifest"),
        .scan = {.destination = anyDestinationCode(),  // refused only when empty, numeric or unknown
                 .orvKeepsRemarks = false,
                 .cancelledPlace = MessagePlace::MessageBox,
                 .resetsWeight = {ScanResult::HeaderMissing},  // the save's required fields; an empty number does nothing
                 .road = typedEntryRoad(),
                 .editAnyOrigin = true,
                 .weightDecimalKeys = true},
        .close = {.completion = askAndPrint(PacketPrint::Forty), .resumeLimit = kDocsLess1, .f4 = F4Key::Nothing, .f3 = F3Key::StartsNext},
        .look = {.names = {.packetGrid = QStringLiteral("msgMCManifest")},
                 .gridWidths = {0, 600, 1300, 1800, 2400},
                 .deleteFieldLength = 20,  // the region code and 14 digits
                 .deleteNotFound = QStringLiteral("Consignment No. Not Found"),
                 .deleteNumberCaption = QStringLiteral("Con. No."),
                 .gridLegend = QStringLiteral("F1 - Grid Select"),
                 .gridLegendAtStart = false,
                 .review = {.remarksWidth = 2200, .ownNumberTaken = true}},
        .modeFromMenu = true,
    };
    return v;
}

// The number is typed here too, but the road is olderFormRoad, without ManifestBy. The tab order
// names the fields in that road's order, with the date ahead of the destination, so a change to
// one calls for the same change to the other.
const ManifestScreenVariant &manualManifestVariant()
{
    // The review comes from everyMachineReview, so corrections have no length limit while the
    // entry box takes 25 characters. Remarks keep their case at entry; one corrected through
    // reviewEdit is stored in upper case.
    static const ManifestScreenVariant v{
        .objectName = QStringLiteral("frmManualManifest"),
        .title = QStringLiteral("Manual Manifest"),
        .caption = QStringLiteral(" Manual Manifest"),
        .printView = QString(),
        .scan = {.rule = db::proc::PacketRule::TypedNumber,
                 .number = NumberSource::Typed,
                 .hotcWeight = false,
                 .destination = cityMasterDestination(),  // refused only when not in the city master
                 .day = ManifestDay::AnyOpenDay,
                 .road = olderFormRoad(),
                 .proposal = Proposal::BookedAnyDay,
                 .weightNumeric = false,  // any weight but none
                 .weightDecimalKeys = true,
                 .storeRetestsRepeat = false,  // the server's refusal alone
                 .newEntry = NewEntry::Kept,
                 .numberAsksDocuments = true,
                 .typedNumberLength = 9},
        .close = {.completion = operatorCloses(), .resumeLimit = kAnyOpen, .f4 = F4Key::Nothing},
        .look = {.names = {.packet = QStringLiteral("lblPacketNo"),
                           .documents = QStringLiteral("lblDoc"),
                           .review = QStringLiteral("dgdManifest"),
                           .reviewLegend = QStringLiteral("lblEscStatus"),
                           .editLegend = QStringLiteral("lblEdit"),
                           .newLegend = QStringLiteral("lblNew")},
                 .captions = {.manifestNumber = QStringLiteral("Manifest No    :"),
                              .weight = QStringLiteral("Weight             :"),
                              .consignment = QStringLiteral("Consign. No   :")},
                 .packetGrid = false,
                 .review = everyMachineReview(),
                 .remarksBox = {.length = 25, .upperCase = false},  // free text
                 .destinationLength = 21,
                 .destinationApostrophe = true,  // only the digits are dropped
                 .weightLength = 10,
                 .tabOrder = {QStringLiteral("cmdNew"), QStringLiteral("cmdEdit"), QStringLiteral("cmdExit"),
                              QStringLiteral("dtpManifestDate"), QStringLiteral("txtDestination"),
                              QStringLiteral("txtManifestNo"), QStringLiteral("txtConsignNo"), QStringLiteral("txtWeight"),
                              QStringLiteral("txtRemarks")}},
        .mode = screenargs::ManifestMode::Manual,
    };
    return v;
}

// Shares the label road with the barcode screens but reads labels by documentLabels, and a repeat
// locks the destination. The repeat notice gives the number even when it is the own one. Like the
// ORV screen it leaves closing to the operator and refills after every scan, but f1Bound stays at
// its default.
const ManifestScreenVariant &scannerManifest35DocsVariant()
{
    static const ManifestScreenVariant v{
        .objectName = QStringLiteral("frmScannerManifest35Docs"),
        .scan = {.number = NumberSource::Label,
                 .destination = anyDestinationCode(),
                 .repeat = {.notice = toldWithOtherNumber(), .locksDestination = true},
                 .label = documentLabels(),
                 .road = labelRoad()},
        .close = {.completion = operatorCloses(),
                  .resumeLimit = kAnyOpen,
                  .refillEveryScan = true,
                  .onDemandPrint = PacketPrint::DocumentsByCount,
                  .printAfterEdit = true},
        .look = {.emptyResumeKeepsCounters = true, .listingBlock = true, .review = {.ownNumberTaken = true, .overEntry = true}},
    };
    return v;
}

}  // namespace manifest
