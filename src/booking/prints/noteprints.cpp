#include "booking/prints/noteprints.h"

#include "print/core/linefields.h"
#include "print/core/lines.h"

#include <QRegularExpression>

namespace booking {

using print::composedField;
using print::leftField;
using print::leftNumber;
using print::rightField;
using print::sp;

const NoteForm &noteForm(NoteVariant variant)
{
    static const NoteForm forms[] = {
        {.variant = NoteVariant::Counter, .printer = kCreditNotePrinter, .paperForm = QStringLiteral("ZVN1"), .start = 200},
        {.variant = NoteVariant::Reissued, .printer = {}, .paperForm = QStringLiteral("ZVN3"), .start = 200, .dateAt = 28,
         .destinationAfter = 13, .accountLines = false, .senderLine5 = true, .bookingBranch = true,
         .parcelAboveDocWeight = false, .modes = {}},
        {.variant = NoteVariant::Range, .printer = {}, .paperForm = QStringLiteral("ZVN1"), .start = 200, .accountLines = false,
         .branchWidth = 3, .timeAfter = 2, .timeAfterAccount = 2, .storedTime = true, .emptyTypeIsDoc = true,
         .parcelAboveDocWeight = false, .parcelAlways = true, .modes = {}},
        {.variant = NoteVariant::Zvn1, .printer = kCreditNotePrinter, .paperForm = QStringLiteral("ZVN1"),
         .addressGap = 600, .branchGap = 140, .branchGapAccount = 140, .timeAfter = 2, .timeAfterAccount = 1,
         .dateAfterTime = 2, .sortingGap = 650, .orvaneAt = 0, .docGap = 250, .docGapAfterOrvane = 210,
         .modes = {.paidStars = true, .otherModesBlank = true}, .laserSize = false},
        {.variant = NoteVariant::Zvnn, .printer = kNotePrinter, .paperForm = QStringLiteral("ZVNN"), .start = 600,
         .dateAt = 22, .destinationAfter = 11, .piecesAfter = 4, .addressGap = 400, .consigneeWidth = 25,
         .consigneeAfter = 1, .weightAfter = 0, .accountConsigneeAt = 32, .modeAfterPodMark = 33,
         .consignee5After = 1, .modeAt = 58, .branchLine = BranchLine::BoldThenTime, .branchGap = 120,
         .branchGapAccount = 140, .branchAt = 10, .dateAfterTime = 2, .sortingGap = 800, .sortingAt = 1,
         .amountAt = 56, .amountAtAccount = 54, .orvaneAt = 1, .docGap = 150, .docGapAfterOrvane = 110, .docAt = 59,
         .nonDocAt = 57, .modes = {.paidStars = true, .otherModesBlank = true}, .laserSize = false},
        {.variant = NoteVariant::Tvs, .printer = kTvsPrinter, .paperForm = QStringLiteral("ZVN7"), .start = 600,
         .dateAt = 23, .destinationAfter = 27, .piecesAfter = -1, .addressGap = 400, .senderWidth = 40,
         .consigneeWidth = 30, .consignmentWidth = 40, .consigneeAfter = 6, .weightAfter = 5, .weightOnLine6 = true,
         .accountLine3 = false, .accountConsigneeAt = 26, .customerIdWidth = 5, .consigneeAfterId = 26,
         .podMarkAt = -1, .consignee5After = 1, .afterLine6 = 360, .modeAt = 75,
         .branchLine = BranchLine::BoldWithDate, .branchAt = 9, .timeAfter = 8, .dateAfterTime = 1, .amountGap = 160,
         .amountAt = 75, .amountAtAccount = 75, .orvaneAt = 70, .docGap = 150, .docGapAfterOrvane = 110, .docAt = 75,
         .nonDocAt = 75, .modes = {.paidStars = true, .otherModesBlank = true}, .laserSize = false},
        {.variant = NoteVariant::Barcode, .printer = {}, .paperForm = QStringLiteral("ZVN1"), .start = 200,
         .consigneeAfterId = 1, .podMarkAt = -1, .accountHidesConsignment = true, .consignmentJoin = {},
         .timeAfterAccount = 1, .barcodeLines = true, .modes = {}},
    };
    static_assert(std::size(forms) == static_cast<size_t>(NoteVariant::Barcode) + 1);
    // The city-rate scale screen's ZVNN: the concession's on the credit-note printer, with a
    // three-character branch, no "Orvane" line and the type line right after the amount;
    // a laser installation sets the laser font size.
    static const NoteForm cityRate = [] {
        NoteForm f = forms[static_cast<int>(NoteVariant::Zvnn)];
        f.variant = NoteVariant::CityRate;
        f.printer = kCreditNotePrinter;
        f.laserSize = true;
        f.branchWidth = 3;
        f.orvaneAt = -1;
        f.docGap = 0;
        return f;
    }();
    // The automatic-number counter's credit note: the barcode note's form without the
    // bars, on the credit-note printer, the weight as typed, the account time as the others',
    // the account line's blanks before consignee line 5 not bold.
    static const NoteForm autoCredit = [] {
        NoteForm f = forms[static_cast<int>(NoteVariant::Barcode)];
        f.variant = NoteVariant::AutoCredit;
        f.printer = kCreditNotePrinter;
        f.accountBlanksBold = false;
        f.timeAfterAccount = f.timeAfter;
        f.barcodeLines = false;
        f.parcelAboveDocWeight = false;
        f.typedWeight = true;
        return f;
    }();
    // The weigh-scale screen that manifests as it books: the concession's ZVNN on the
    // credit-note printer, its four-character branch, no "Orvane" line, the type line
    // 150 twips after the amount, the laser font size on a laser installation.
    static const NoteForm weighScaleMF = [] {
        NoteForm f = forms[static_cast<int>(NoteVariant::Zvnn)];
        f.variant = NoteVariant::WeighScaleMF;
        f.printer = kCreditNotePrinter;
        f.laserSize = true;
        f.orvaneAt = -1;
        f.docGap = 150;
        return f;
    }();
    // The mass booking screen's: the current printer, one layout for every mode (no
    // consignment, customer id or POD mark), "Paid" prints its amount, a three-character
    // branch, "B.O.M." and "OFFICE" print no mode and no amount.
    static const NoteForm mass{.variant = NoteVariant::Mass, .printer = {}, .paperForm = QStringLiteral("ZVN1"),
                               .start = 200, .dateAt = 28, .destinationAfter = 13, .consigneeWidth = 28,
                               .accountLines = false, .senderLine5 = true, .branchWidth = 3, .timeAfter = 4,
                               .timeAfterAccount = 4, .modes = {.otherModesBlank = true}};
    // The manual-number counter's ZVNN twin of its credit note: the concession's ZVNN on
    // the credit-note printer (no font size of its own either).
    static const NoteForm zvnnCredit = [] {
        NoteForm f = forms[static_cast<int>(NoteVariant::Zvnn)];
        f.variant = NoteVariant::ZvnnCredit;
        f.printer = kCreditNotePrinter;
        return f;
    }();
    // The same-party bulk screen's ZVNN on the credit-note printer: the PC's date, a
    // three-character branch, no sorting, sector or "Orvane" lines and no move before the
    // amount and the type ("Doc" always), the laser font size on a laser installation.
    static const NoteForm bulkSameParty = [] {
        NoteForm f = forms[static_cast<int>(NoteVariant::Zvnn)];
        f.variant = NoteVariant::BulkSameParty;
        f.printer = kCreditNotePrinter;
        f.laserSize = true;
        f.branchWidth = 3;
        f.sortingGap = 0;
        f.orvaneAt = -1;
        f.amountGap = 0;
        f.docGap = 0;
        f.emptyTypeIsDoc = true;
        return f;
    }();
    // Its older note on ZVN1: the counter's note on the current printer, "Parcel" for every
    // account booking, "Paid" with its amount, no document type line.
    static const NoteForm bulkSamePartyZvn1 = [] {
        NoteForm f = forms[static_cast<int>(NoteVariant::Counter)];
        f.variant = NoteVariant::BulkSamePartyZvn1;
        f.printer = {};
        f.parcelAboveDocWeight = false;
        f.parcelAlways = true;
        f.modes.paidStars = false;
        f.docLine = false;
        return f;
    }();
    // The automatic-number counter's barcode note: a mode it does not know prints no mode
    // and no amount.
    static const NoteForm autoBarcode = [] {
        NoteForm f = forms[static_cast<int>(NoteVariant::Barcode)];
        f.variant = NoteVariant::AutoBarcode;
        f.modes.otherModesBlank = true;
        return f;
    }();
    // Its large note on form ZVN2: narrower address fields, the weight as typed.
    static const NoteForm autoLarge = [] {
        NoteForm f = autoBarcode;
        f.variant = NoteVariant::AutoLarge;
        f.paperForm = QStringLiteral("ZVN2");
        f.start = 700;
        f.senderWidth = 20;
        f.consigneeWidth = 18;
        f.consignmentWidth = 20;
        f.consignmentJoin = QStringLiteral(" ");
        f.typedWeight = true;
        f.barcodeLines = false;
        f.twinCopies = true;
        return f;
    }();
    // The older concession form's notes: the concession's ZVN1 and ZVNN, both on the
    // credit-note printer, in the laser font size on a laser installation.
    static const NoteForm olderZvn1 = [] {
        NoteForm f = forms[static_cast<int>(NoteVariant::Zvn1)];
        f.variant = NoteVariant::OlderZvn1;
        f.laserSize = true;
        return f;
    }();
    static const NoteForm olderZvnn = [] {
        NoteForm f = forms[static_cast<int>(NoteVariant::Zvnn)];
        f.variant = NoteVariant::OlderZvnn;
        f.printer = kCreditNotePrinter;
        f.laserSize = true;
        return f;
    }();
    switch (variant) {
    case NoteVariant::OlderZvn1:
        return olderZvn1;
    case NoteVariant::OlderZvnn:
        return olderZvnn;
    case NoteVariant::AutoBarcode:
        return autoBarcode;
    case NoteVariant::AutoLarge:
        return autoLarge;
    case NoteVariant::ZvnnCredit:
        return zvnnCredit;
    case NoteVariant::BulkSameParty:
        return bulkSameParty;
    case NoteVariant::BulkSamePartyZvn1:
        return bulkSamePartyZvn1;
    case NoteVariant::Mass:
        return mass;
    case NoteVariant::AutoCredit:
        return autoCredit;
    case NoteVariant::CityRate:
        return cityRate;
    case NoteVariant::WeighScaleMF:
        return weighScaleMF;
    default:
        return forms[static_cast<int>(variant)];
    }
}

const NoteForm &seasonalNoteForm(SeasonalNote note)
{
    // The mango booking's credit note: the barcode note's lines on the credit-note printer
    // without the bars, the weight as typed, the consignee after the customer number at
    // its usual column, the account line's blanks in bold; a mode it does not know prints
    // no mode and no amount.
    static const NoteForm seasonal = [] {
        NoteForm f = noteForm(NoteVariant::AutoCredit);
        f.consigneeAfterId = 25;
        f.modes.otherModesBlank = true;
        f.plainPieces = true;
        f.accountBlanksBold = true;
        return f;
    }();
    // Its barcode note: the current printer, "0.000" or "Parcel", the account time one
    // blank after the branch, the document word at one column, then the bars.
    static const NoteForm seasonalBarcode = [] {
        NoteForm f = noteForm(NoteVariant::AutoBarcode);
        f.consigneeAfterId = 25;
        f.docAt = f.nonDocAt = 65;
        f.plainPieces = true;
        return f;
    }();
    // Its large note: the automatic counter's.
    static const NoteForm seasonalLarge = [] {
        NoteForm f = noteForm(NoteVariant::AutoLarge);
        f.plainPieces = true;
        return f;
    }();
    switch (note) {
    case SeasonalNote::Credit:
        return seasonal;
    case SeasonalNote::Barcode:
        return seasonalBarcode;
    case SeasonalNote::Large:
        break;
    }
    return seasonalLarge;
}

QString boxCountField(const QString &piecesText)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d+)"));
    const auto m = leading.match(piecesText);
    return leftNumber(m.hasMatch() ? QString::number(m.captured(1).toLongLong()) : QStringLiteral("0"), 3);
}

namespace {

// The branch line: branch, booking time and date as the form places them.
void branchLine(print::Lines &p, const NoteForm &f, const NotePrintData &d, bool acct)
{
    const QString date = leftField(shortDate(d.date), 8);
    const QString time = leftField(f.storedTime ? d.bookingTime.left(5) : hhmm(d.bookingTime, false), 6);
    const QString branch = sp(f.branchAt) + leftField(f.bookingBranch ? d.bookingBranch : d.workBranch, f.branchWidth);
    switch (f.branchLine) {
    case BranchLine::BoldWithDate:
        p.bold(true);
        p.put(branch + sp(f.timeAfter) + date + sp(f.dateAfterTime) + time);
        return;
    case BranchLine::WideThenTime:
        p.setFont(d.fontWide);
        break;
    case BranchLine::BoldThenTime:
        p.bold(true);
        break;
    }
    p.put(branch, false);
    p.setFont(d.fontNormal);
    p.bold(false);
    p.put(sp(acct ? f.timeAfterAccount : f.timeAfter) + time + sp(f.dateAfterTime) + date);
}

void modeLine(print::Lines &p, const NoteForm &f, const NotePrintData &d, bool acct)
{
    const QString mode = modeField(d, f.modes);
    p.bold(true);
    if (acct && f.podMarkAt >= 0)
        p.put(sp(f.podMarkAt) + rightField(d.podParty == 1 ? QStringLiteral("****") : QString(), 4) + sp(f.modeAfterPodMark) + mode);
    else
        p.put(sp(f.modeAt) + mode);
    p.bold(false);
}

// The large note's address block for a booking other than an account one: sender and
// consignee twice side by side (the second consignee in 16 columns), the number twice.
void twinAddressLines(print::Lines &p, const NoteForm &f, const NotePrintData &d)
{
    auto cnor = [&](int i) { return leftField(d.fromAddr[i].trimmed(), f.senderWidth); };
    auto cnee = [&](int i) { return leftField(d.toAddr[i].trimmed(), f.consigneeWidth); };
    for (int i = 0; i < 3; ++i) p.put(QString(), false);
    for (int i = 0; i < 4; ++i) {
        if (i > 0) p.gap(20);
        p.put(cnor(i) + sp(1) + cnee(i) + sp(2) + cnor(i) + sp(1) + cnee(i).left(16));
    }
    p.gap(20);
    const QString number = composedField(d.regionCode + f.consignmentJoin, d.consignNo.trimmed(), f.consignmentWidth);
    p.bold(true);
    p.put(number, false);
    p.bold(false);
    p.put(sp(1) + cnee(4), false);
    p.bold(true);
    p.put(sp(2) + number, false);
    p.bold(false);
    p.put(sp(1) + cnee(4).left(16));
}

// The large note's close: mode, pieces, weight and amount twice, the number in large
// print twice, the bars (the number never cut), branch, time and date twice.
void twinClose(print::Lines &p, const NoteForm &f, const NotePrintData &d, const QString &weight)
{
    const QString mode = modeField(d, f.modes), amount = amountField(d, f.modes);
    const QString pieces = f.plainPieces ? boxCountField(d.pieces) : piecesField(d.pieces);
    for (int i = 0; i < 3; ++i) p.put(QString(), false);
    p.put(mode + sp(4) + pieces + sp(4) + weight + sp(3) + amount + sp(8) + mode + sp(4) + pieces + sp(2) + weight + sp(2)
          + amount);
    for (int i = 0; i < 3; ++i) p.put(QString(), false);
    const QString large = d.regionCode + QString::number(d.consignNo.trimmed().toLongLong());
    p.setFont(QStringLiteral("Draft 5cpi"), 15);
    p.bold(true);
    p.put(sp(1) + large + sp(12) + large);
    p.setFont(QStringLiteral("Free 3 of 9"), 42);
    p.bold(false);
    p.put(print::leftNumber(QLatin1Char('*') + d.regionCode + d.consignNo.trimmed() + QLatin1Char('*'), 15));
    p.setFont(d.fontNormal);
    p.put(QString(), false);
    p.put(QString(), false);
    const QString time = leftField(hhmm(d.bookingTime, false), 6), date = leftField(shortDate(d.date), 8);
    const QString branch = leftField(d.workBranch, 4);
    p.setFont(d.fontWide);
    p.put(sp(2) + branch, false);
    p.setFont(d.fontNormal);
    p.put(sp(3) + time + sp(3) + date, false);
    p.setFont(d.fontWide);
    p.put(sp(5) + branch, false);
    p.setFont(d.fontNormal);
    p.put(sp(4) + time + sp(3) + date);
}

}  // namespace

print::LineDocument noteLayout(const NoteForm &f, const NotePrintData &d)
{
    print::Lines p({.fontName = d.fontNormal, .laser = f.laserSize && d.printerType == QLatin1String("LASER"),
                    .laserFontSize = d.laserFontSize, .leftMargin = d.leftMargin});
    const bool acct = f.accountLines && isAcct(d);
    const bool parcel = isAcct(d) && (f.parcelAlways || (f.parcelAboveDocWeight && d.weight.trimmed().toDouble() > d.docWeight));
    const QString weight = f.typedWeight ? print::rightNumber(d.weight.trimmed(), 7) : weightField(d, parcel);
    const QString pieces = f.plainPieces ? boxCountField(d.pieces) : piecesField(d.pieces);
    auto cnor = [&](int i) { return sp(1) + leftField(d.fromAddr[i].trimmed(), f.senderWidth); };
    auto cnee = [&](int i) { return leftField(d.toAddr[i].trimmed(), f.consigneeWidth); };
    auto pair = [&](int i) { return cnor(i) + sp(f.consigneeAfter) + cnee(i); };
    const QString date = leftField(shortDate(d.date), 8);

    if (f.start > 0) p.gap(f.start);
    p.setFont(d.fontNormal);
    p.bold(false);
    if (f.twinCopies && !acct) {
        twinAddressLines(p, f, d);
        p.gap(30);
        twinClose(p, f, d, weight);
        return p.take();
    }
    p.put(sp(f.dateAt) + date + sp(f.destinationAfter) + leftField(d.destination.trimmed(), 17)
          + (f.piecesAfter >= 0 ? sp(f.piecesAfter) + pieces : QString()));
    p.gap(f.addressGap);
    p.put(pair(0));
    p.gap(20);
    const QString line3End = f.weightOnLine6 ? sp(f.line3PiecesAfter) + pieces : sp(f.weightAfter) + weight;
    p.put(acct && f.accountLine3 ? sp(f.accountConsigneeAt) + cnee(1) + line3End : pair(1) + line3End);
    p.gap(20);
    if (acct) {
        p.setFont(d.fontWide);
        p.bold(true);
        p.put(sp(1) + leftNumber(QString::number(d.customerId), f.customerIdWidth), false);
        p.setFont(d.fontNormal);
        p.bold(false);
        p.put(sp(f.consigneeAfterId) + cnee(2));
    } else {
        p.put(pair(2));
    }
    p.gap(20);
    p.put(acct ? sp(f.accountConsigneeAt) + cnee(3) : pair(3));
    p.gap(20);
    const QString line6End = f.weightOnLine6 ? sp(f.weightAfter) + weight : QString();
    if (f.senderLine5) {
        p.put(cnor(4) + sp(f.consignee5After) + cnee(4) + line6End);
    } else if (acct && f.accountHidesConsignment) {
        p.bold(f.accountBlanksBold);
        p.put(sp(31), false);
        p.bold(false);
        p.put(sp(f.consignee5After) + cnee(4) + line6End);
    } else {
        p.bold(true);
        p.put(sp(1) + composedField(d.regionCode + f.consignmentJoin, d.consignNo.trimmed(), f.consignmentWidth), false);
        p.bold(false);
        p.put(sp(f.consignee5After) + cnee(4) + line6End);
    }
    p.gap(f.afterLine6);
    if (f.twinCopies) {
        modeLine(p, f, d, acct);
        p.gap(40);
        twinClose(p, f, d, weight);
        return p.take();
    }
    if (f.branchLine == BranchLine::BoldWithDate) {
        branchLine(p, f, d, acct);
        modeLine(p, f, d, acct);
    } else {
        modeLine(p, f, d, acct);
        p.gap(acct ? f.branchGapAccount : f.branchGap);
        branchLine(p, f, d, acct);
    }
    const bool sorting = f.sortingGap > 0 && !d.sortingCode.trimmed().isEmpty();
    if (sorting) {
        p.gap(f.sortingGap);
        p.setFont(d.fontWide);
        p.bold(true);
        p.put(sp(f.sortingAt) + leftField(d.sortingCode.trimmed(), 10));
        p.gap(100);
        p.put(sp(f.sortingAt) + leftField(d.sector.trimmed(), 5));
    }
    p.setFont(d.fontNormal);
    p.bold(false);
    if (!sorting) p.gap(f.amountGap);
    p.put(sp(isAcct(d) ? f.amountAtAccount : f.amountAt) + amountField(d, f.modes));
    const bool orvane = f.orvaneAt >= 0 && d.bookingType.trimmed() == QLatin1String("Orvane");
    if (orvane) p.put(sp(f.orvaneAt) + QStringLiteral("Orvane"));
    if (!f.docLine) return p.take();
    p.gap(orvane ? f.docGapAfterOrvane : f.docGap);
    const QString type = d.documentType.trimmed();
    const bool doc = type == QLatin1String("Doc") || (f.emptyTypeIsDoc && type.isEmpty());
    p.put(sp(doc ? f.docAt : f.nonDocAt) + (doc ? leftField(QStringLiteral("Doc"), 7) : documentField(d)));
    if (f.barcodeLines) {
        putNoteBars(p, d.regionCode.trimmed() + d.consignNo.trimmed());
        p.bold(false);
    }
    return p.take();
}

void putNoteBars(print::Lines &p, const QString &number)
{
    p.gap(270);
    p.setFont(QStringLiteral("Free 3 of 9"), 45);
    p.put(QLatin1Char('*') + number + QLatin1Char('*'));
    p.gap(100);
    p.setFont(QStringLiteral("Draft 10cpi"), 10);
    p.bold(true);
    p.put(number);
}

bool printNoteForm(const NotePrintData &d)
{
    const NoteForm &f = noteForm(d.variant);
    return printNote(noteLayout(f, d), f.printer, f.paperForm, QStringLiteral("Consignment Note ") + d.consignNo.trimmed());
}

}  // namespace booking
