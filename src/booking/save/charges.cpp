/*
 * Turns what was entered for a booking into the figures its save stores: the chargeable weight,
 * the amount, the packing, COD and ODA charges and the tax split. Field texts become numbers
 * through fieldValue and pieceCount; entryAmountRule prices the entry and yields the minimum that
 * amountEnter can hold a typed amount to, and saveAmount prices again at the charge weight before
 * looking up the party. The tax split comes last, since it takes the final amount and packing
 * charge. Refusals travel back inside the result structs, and nothing is kept between calls, so
 * callers carry the figures from step to step.
 */
#include "booking/save/charges.h"

#include "booking/save/lookups.h"
#include "booking/save/tariffs.h"
#include "data/procedures/tariffrules.h"
#include "data/procedures/tariffs.h"

#include <QRegularExpression>
#include <algorithm>

namespace booking::charges {

namespace {

const QString kNormal = QStringLiteral("Normal");
const QString kConcession = QStringLiteral("Concession");
const QString kOrvEconomic = QStringLiteral("Orv Economic");
const QString kBulkParty = QStringLiteral("Bulk Party");
const QString kOrvane = QStringLiteral("Orvane");
const QString kInternational = QStringLiteral("International");

double threeDecimals(double v)
{
    return static_cast<double>(tariff::thousandths(v)) / 1000.0;
}

// Whole number, an exact half to the even number (on the value in thousandths, so a
// binary 10.000000001 is 10).
double wholeHalfEven(double v)
{
    const qint64 t = tariff::thousandths(v);
    qint64 q = t / 1000;
    const qint64 r = t % 1000;
    // Integer division truncates toward zero, so a negative value leaves a negative remainder and
    // needs its own step below. 2.5 gives q 2 and r 500 and stays 2; 3.5 becomes 4; -1.5 gives q
    // -1 and r -500 and becomes -2.
    if (r > 500 || (r == 500 && (q % 2) != 0)) ++q;
    if (r < -500 || (r == -500 && (q % 2) != 0)) --q;
    return static_cast<double>(q);
}

// The midnight of a date-time's day: the one given when it is that midnight already.
QDateTime midnightOf(const QDateTime &d)
{
    if (d.timeSpec() == Qt::LocalTime && d.time() == QTime(0, 0)) return d;
    // A date-time in another time spec keeps the calendar day it shows; it is not converted to
    // local time first, which could move it to a neighbouring day.
    return QDateTime(d.date(), QTime(0, 0));
}

}  // namespace

double fieldValue(const QString &text)
{
    // The number the text begins with after blanks (tab, line feed, vertical tab, form
    // feed, carriage return, space): a sign, then digits with at most one point among or
    // after them, or a point and digits. A save reads a dozen of them: scanned here, not
    // matched by a pattern.
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
    // The start lies before the sign, so the full reading at the end sees the sign too.
    const qsizetype start = i;
    const bool negative = i < n && text[i] == u'-';
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    qint64 whole = 0;  // the digits without the point
    int digits = 0, decimals = 0;
    const auto take = [&](bool decimal) {
        for (; i < n && digit(text[i]); ++i) {
            // Digits past the 15th are counted but not added, which keeps the integer from
            // overflowing; the count then sends the text to the full reading.
            if (++digits <= 15) whole = whole * 10 + (text[i].unicode() - u'0');
            if (decimal) ++decimals;
        }
    };
    if (i < n && digit(text[i])) {
        take(false);
        // A point with nothing after it is accepted, so "12." is 12. Without a point the second
        // take finds no digit left and adds nothing.
        if (i < n && text[i] == u'.') ++i;
        take(true);
    } else if (i + 1 < n && text[i] == u'.' && digit(text[i + 1])) {
        ++i;
        take(true);
    } else {
        return 0.0;
    }
    // Up to 15 digits: the digits and the power of ten of the decimals are exact doubles, so
    // their one quotient is the nearest double to the text, as the full reading gives it.
    static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // "1.25kg" has whole 125 and decimals 2, giving 125 / 100 = 1.25. Decimals are counted among
    // the digits, so the table index cannot pass 15 here.
    if (digits <= 15 && whole != 0) {
        const double v = static_cast<double>(whole) / kTens[decimals];
        return negative ? -v : v;
    }
    return QStringView(text).sliced(start, i - start).toDouble();
}

double pieceCount(const QString &piecesText)
{
    // Anchored at both ends, so just the two-part form is added up: "1+4" is 5, while "1+4+2"
    // falls through to fieldValue and reads 1.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)\\s*\\+\\s*(\\d+)\\s*$"));
    const auto m = re.match(piecesText);
    if (m.hasMatch()) return m.captured(1).toDouble() + m.captured(2).toDouble();
    return fieldValue(piecesText);
}

QString plainNumber(double value)
{
    // Fifteen significant digits drop the binary residue of a sum: 0.1 + 0.2 shows as 0.3.
    return QString::number(value, 'g', 15);
}

QString amountFieldText(double value)
{
    QString t = QString::number(value, 'f', 2);
    // The zero is taken off after rounding, so 0.999 is already "1.00" and keeps its digit, while
    // 0 becomes ".00".
    if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
    return t;
}

AmountEnter amountEnter(const QString &text, const QString &mode, const QString &bookingType, double tariffMinimum,
                        bool cashMinRateCheck, const QString &packingAmountText)
{
    AmountEnter a;
    bool number = false;
    // Stricter than fieldValue: the whole text must be a number, so "1.5kg" is ignored here
    // instead of being taken as 1.5.
    const double value = text.trimmed().toDouble(&number);
    if (!number) return a;
    if (value == 0 && mode.trimmed() != kIoc) {
        a.verdict = AmountEnter::Verdict::Zero;
        a.message = QStringLiteral("Amount Should be greator than Zero");
        return a;
    }
    const QString shown = amountFieldText(value);
    // Read back from the shown text so that the amount kept equals the one on screen: 85.456 shows
    // "85.46" and is kept as 85.46.
    a.bookingAmount = fieldValue(shown);
    if (mode.trimmed() == kPaid && tariffMinimum > a.bookingAmount) {
        const bool orvane = bookingType.trimmed() == u"Orvane";
        // Orvane is held to its minimum even with the cash check off; for the other paid types a
        // lower amount passes when the check is off.
        if (cashMinRateCheck || orvane) {
            a.verdict = AmountEnter::Verdict::BelowMinimum;
            a.message = (cashMinRateCheck ? QStringLiteral("This Consignment Minimum Rate is :")
                                          : QStringLiteral("This Orv Consignment Minimum Rate is :"))
                        + plainNumber(tariffMinimum);
            a.text = plainNumber(tariffMinimum);
            return a;
        }
    }
    a.verdict = AmountEnter::Verdict::Accepted;
    a.text = shown;
    // An empty or unreadable packing text counts as 0 and leaves the total at the amount.
    a.total = a.bookingAmount + fieldValue(packingAmountText);
    return a;
}

VolumetricWeights volumetricWeights(const QString &setting, double length, double width, double height,
                                    const QString &piecesText, double actualWeight)
{
    const bool f5000 = setting == u"FORMULA 5000";
    const bool f6000 = setting == u"FORMULA 6000";
    // Any setting other than the exact "FORMULA 6000" divides by 5000, the unnamed ones included;
    // those differ from "FORMULA 5000" only in how the total is chosen.
    const double divisor = f6000 ? 6000.0 : 5000.0;
    const double perBox = threeDecimals(width * length * height / divisor);
    VolumetricWeights w;
    // The box is rounded before the pieces multiply it, and the order shows in the result: 25 x 13
    // x 7 / 6000 is 0.379, and ten pieces give 3.790, where rounding only once would give 3.792.
    w.volumetric = threeDecimals(perBox * pieceCount(piecesText));
    const double a = actualWeight;
    if (a >= w.volumetric) w.total = threeDecimals(a);
    else w.total = threeDecimals((f5000 || f6000) ? w.volumetric : a + (w.volumetric - a) / 2.0);
    return w;
}

VolumetricStep volumetricStep(const QString &setting, const QString &documentType, const QString &lengthText,
                              const QString &widthText, const QString &heightText, const QString &piecesText,
                              double actualWeight)
{
    VolumetricStep s;
    if (documentType.trimmed() == u"Doc") {
        s.refusal = QStringLiteral("Select Correct Document Type (Non Document)");
        s.focus = QStringLiteral("cboType");
        return s;
    }
    // The array order is the order of refusal: with all three sizes empty, the length is the one
    // asked for. The weights stay 0 in a refused step.
    const struct {
        const QString &text;
        const char *size, *control;
    } sizes[] = {{lengthText, "Length", "txtVolume"}, {widthText, "Width", "txtWidth"}, {heightText, "Height", "txtHeight"}};
    for (const auto &size : sizes)
        if (fieldValue(size.text) == 0) {
            s.refusal = QStringLiteral("Enter Content Box %1 (In Centimeters)").arg(QLatin1String(size.size));
            s.focus = QLatin1String(size.control);
            return s;
        }
    s.weights = volumetricWeights(setting, fieldValue(lengthText), fieldValue(widthText), fieldValue(heightText),
                                  piecesText, actualWeight);
    return s;
}

QString rateTypeFor(QSqlDatabase cn, const QString &mode, const QString &documentType, double containValue)
{
    // Other modes return before the connection is used, so they need no server answer.
    if (mode.trimmed() != kPaid) return QStringLiteral("NORMAL");
    const QString t = db::proc::UDF_GET_RATE_TYPE(cn, documentType.trimmed(), containValue).trimmed();
    // A blank answer becomes "NORMAL", so the tariff call is not handed an empty rate type.
    return t.isEmpty() ? QStringLiteral("NORMAL") : t;
}

EntryAmount entryAmountRule(QSqlDatabase cn, const TariffInputs &in, double weight)
{
    const QString mode = in.mode.trimmed();
    const QString type = in.bookingType.trimmed();
    const QString party = in.partyCode.trimmed();
    const QString region = in.region.trimmed();
    const QDateTime date = midnightOf(in.bookingDate);
    EntryAmount r;
    // Shown and booked amounts are set together from one rounded value, so they cannot differ
    // after pricing.
    auto priced = [&r](double amount, bool enabled) {
        r.setsAmount = true;
        r.amount = tariff::roundMoney(amount);
        r.amountEnabled = enabled;
        r.bookingAmount = r.amount;
    };
    if (mode == kAcctParty) {
        if (type == kOrvane) {
            // No tariff is asked: the field opens at 0 for the operator to type in. The account
            // party branch leaves tariffMinimum empty in both cases.
            priced(0, true);
        } else {
            priced(GetPartyAmount(cn, party, region, weight, date, in.postalCode.trimmed(), in.documentType.trimmed()).amount,
                   false);
            r.showCost = true;
        }
        return r;
    }
    if (mode == kIoc) {
        priced(0, false);
        return r;
    }
    // An unknown mode returns with setsAmount false, which tells the caller to leave the field and
    // its values alone.
    if (mode != kPaid) return r;
    if (type == kNormal) {
        priced(GetPaidPartyAmount(cn, date, in.workBranchCode, region, weight, in.postalCode.trimmed(),
                                  in.documentType.trimmed(), in.rateType, in.containValue),
               false);
    } else if (type == kConcession || type == kOrvEconomic) {
        priced(GetPaidPartySlabAmount(cn, party, region, weight, date).amount, false);
    } else if (type == kBulkParty) {
        priced(GetBulkPartySlabAmount(cn, party, region, weight, date).amount, false);
    } else if (type == kOrvane) {
        // The tariff is only the opening figure here, as the field stays open; the same figure
        // becomes the minimum below, which amountEnter enforces for Orvane.
        priced(GetOrvAmount(cn, region, weight, in.containValue), true);
    } else {
        priced(0, true);  // typed by the operator
        r.bookingAmount = 0;
        // Returns ahead of the minimum below, because a type without a tariff has no floor to hold
        // the typed amount to.
        return r;
    }
    r.tariffMinimum = r.amount;
    return r;
}

// Works in a fixed order: price by mode and type, look up the party master, then test for a zero
// amount. The first refusal ends it, so a missing customer id is told before a zero amount.
SaveAmount saveAmount(QSqlDatabase cn, const SaveAmountInputs &in)
{
    const TariffInputs &t = in.tariff;
    const QString mode = t.mode.trimmed();
    const QString type = t.bookingType.trimmed();
    const QString party = t.partyCode.trimmed();
    const QString region = t.region.trimmed();
    const QDateTime date = midnightOf(t.bookingDate);
    const double w = in.chargeWeight;

    SaveAmount r;
    // Starts from what the fields left, so a mode or type that no branch below handles keeps those
    // figures.
    r.bookingAmount = in.bookingAmount;
    r.tariffMinimum = in.tariffMinimum;
    // Hands back a copy of the result so far, so a refused save still carries the amount and any
    // party values already found.
    auto refuse = [&r](const QString &text, const QString &focus) {
        r.refusal = ChargeRefusal{text, focus, std::nullopt, false};
        return r;
    };
    // Remembers which party master the paid type belongs to, so that pricing stays apart from the
    // look-up and Concession and Orv Economic share one.
    enum class Master { None, Paid, Bulk } master = Master::None;

    if (mode == kPaid) {
        if (type == kNormal) {
            r.tariffMinimum = tariff::roundMoney(GetPaidPartyAmount(cn, date, t.workBranchCode, region, w,
                                                                    t.postalCode.trimmed(), t.documentType.trimmed(),
                                                                    t.rateType, t.containValue));
            if (in.cashMinRateCheck) {
                // With a tariff of 85.5 and 80 typed, the save is refused, the field is set to
                // "85.5" and opened for typing. An amount equal to the tariff passes, and the
                // booking amount stays as the fields left it.
                if (in.typedAmount < r.tariffMinimum) {
                    const QString min = plainNumber(r.tariffMinimum);
                    r.refusal = ChargeRefusal{QStringLiteral("This Consignment Minimum Rate is :") + min,
                                              QStringLiteral("txtAmount"), min, true};
                    return r;
                }
            } else {
                r.amountText = QString::number(r.tariffMinimum, 'f', 2);
                // Without the check the fresh tariff replaces whatever was typed, higher or lower,
                // and the field's text follows it.
                r.bookingAmount = r.tariffMinimum;
            }
        } else if (type == kConcession) {
            // The slab is a floor for Concession: with a slab of 120, typing 100 books 120 and
            // typing 150 books 150. Orv Economic below takes the slab whatever was typed.
            r.bookingAmount = std::max(GetPaidPartySlabAmount(cn, party, region, w, date).amount, in.typedAmount);
            master = Master::Paid;
        } else if (type == kOrvEconomic) {
            r.bookingAmount = GetPaidPartySlabAmount(cn, party, region, w, date).amount;
            master = Master::Paid;
        } else if (type == kBulkParty) {
            r.bookingAmount = GetBulkPartySlabAmount(cn, party, region, w, date).amount;
            master = Master::Bulk;
        } else if (type == kOrvane || type == kInternational) {
            // These types take the operator's figure and set no master, so a paid booking of them
            // keeps customer id 0 without being refused.
            r.bookingAmount = in.typedAmount;
            r.podParty = 0;
        }
    }
    if (master == Master::Paid) {
        r.podParty = IsPaidPodParty(cn, party);
        r.customerId = GetPaidCustomerId(cn, party);
        if (r.customerId == 0)
            return refuse(QStringLiteral("Customer Id is Empty. Please Enter Customer Id in Concession Party Master"),
                          QStringLiteral("txtPartyCode"));
    } else if (master == Master::Bulk) {
        r.podParty = IsBulkPodParty(cn, party);
        r.customerId = GetBulkCustomerId(cn, party);
        if (r.customerId == 0)
            return refuse(QStringLiteral("Customer Id is Empty. Please Enter Customer Id in Bulk Party Master"),
                          QStringLiteral("txtPartyCode"));
    }

    if (mode == kAcctParty) {
        r.bookingAmount = (type == kOrvane || type == kInternational)
                              ? in.typedAmount
                              : GetPartyAmount(cn, party, region, w, date, t.postalCode.trimmed(), t.documentType.trimmed()).amount;
        r.podParty = IsPodParty(cn, party);
        r.customerId = GetCustomerId(cn, party);
        // Account bookings need a customer id for every booking type, including those whose amount
        // is typed.
        if (r.customerId == 0)
            return refuse(QStringLiteral("Customer Id is Empty. Please Enter Customer Id in Party Master"),
                          QStringLiteral("txtPartyCode"));
    } else if (type == kNormal) {
        r.podParty = 0;
    }
    if (mode == kIoc) r.bookingAmount = 0;

    // Tested for paid bookings alone: I.O.C. has just been set to 0, and an account party's zero
    // amount is let through.
    if (mode == kPaid && r.bookingAmount == 0)
        return refuse(QStringLiteral("Booking Amount is Zero. Please Check Destination/Weight/Region"),
                      QStringLiteral("txtWeight"));
    return r;
}

// Each path calls the tariff function at most once, and typed amounts do not call it at all, so a
// caller may put a costly query behind it.
SaveAmount olderSaveAmount(QSqlDatabase cn, const SaveAmountInputs &in, const std::function<double()> &tariff)
{
    const TariffInputs &t = in.tariff;
    const QString mode = t.mode.trimmed();
    const QString type = t.bookingType.trimmed();
    const QString party = t.partyCode.trimmed();

    SaveAmount r;
    r.bookingAmount = in.bookingAmount;
    // Begins at 0 instead of the minimum given, so only a paid Normal booking returns one.
    r.tariffMinimum = 0;
    auto refuse = [&r](const QString &text) {
        r.refusal = ChargeRefusal{text, QStringLiteral("txtPartyCode"), std::nullopt, false};
        return r;
    };
    const bool typedType = type == kOrvane || type == kInternational;
    if (mode == kPaid) {
        if (type == kNormal) {
            r.tariffMinimum = tariff::roundMoney(tariff());
            if (in.cashMinRateCheck) {
                if (in.typedAmount < r.tariffMinimum) {
                    const QString min = plainNumber(r.tariffMinimum);
                    r.refusal = ChargeRefusal{QStringLiteral("This Consignment Minimum Rate is :") + min, QStringLiteral("txtAmount"), min, true};
                }
            } else {
                r.amountText = QString::number(r.tariffMinimum, 'f', 2);
                r.bookingAmount = r.tariffMinimum;
            }
            // Leaves here with or without a refusal; a walk-in booking has no party master to look
            // up.
            return r;
        }
        if (type == kConcession || type == kOrvEconomic) {
            // The slab is taken as it is; unlike in saveAmount, a higher typed Concession amount
            // does not replace it.
            r.bookingAmount = tariff();
            r.podParty = IsPaidPodParty(cn, party);
            r.customerId = GetPaidCustomerId(cn, party);
            if (r.customerId == 0) return refuse(QStringLiteral("Customer Id is Empty. Please Enter Customer Id in Concession Party Master"));
        } else if (type == kBulkParty) {
            r.bookingAmount = tariff();
            r.podParty = IsBulkPodParty(cn, party);
            r.customerId = GetBulkCustomerId(cn, party);
            if (r.customerId == 0) return refuse(QStringLiteral("Customer Id is Empty. Please Enter Customer Id in Bulk Party Master"));
        } else if (typedType) {
            r.bookingAmount = in.typedAmount;
        }
        return r;
    }
    if (mode == kAcctParty) {
        r.bookingAmount = typedType ? in.typedAmount : tariff();
        r.podParty = IsPodParty(cn, party);
        r.customerId = GetCustomerId(cn, party);
        if (r.customerId == 0) return refuse(QStringLiteral("Customer Id is Empty. Please Enter Customer Id in Party Master"));
    }
    return r;
}

Packing savePacking(const QString &packingChoice, const QString &packingAmountText, double minimumCharge)
{
    Packing p;
    // Any choice but "Yes" gives type "-" and charge 0, whatever the amount field still holds.
    if (packingChoice.trimmed() != u"Yes") return p;
    const double amount = fieldValue(packingAmountText.trimmed());
    const QString focus = QStringLiteral("txtPackingAmount");
    // A text that does not begin with a number reads 0 and is refused like an empty one. This test
    // also stops a zero amount when the minimum charge itself is 0.
    if (packingAmountText.trimmed().isEmpty() || amount == 0) {
        p.refusal = ChargeRefusal{QStringLiteral("Enter Packing Amount"), focus, std::nullopt, false};
    } else if (amount < minimumCharge) {
        p.refusal = ChargeRefusal{QStringLiteral("Packing Charges is Less than Minimum Amount. Enter Correct Amount"),
                                  focus, std::nullopt, false};
    } else {
        p.type = QStringLiteral("NORMAL");
        p.charge = amount;
    }
    return p;
}

double minimumPackingCharge(QSqlDatabase cn, const QDate &date)
{
    return db::proc::UDF_GET_PACKING_RATE(cn, date, QStringLiteral("NORMAL")).toDouble();
}

QString weightType(const QString &documentType, bool scaleWeight)
{
    // The conditional binds after the ||, so either a document or the missing scale is enough for
    // "Manual".
    return documentType.trimmed() == u"Doc" || !scaleWeight ? QStringLiteral("Manual") : QStringLiteral("Automatic");
}

double bookingWeight(const QString &mode, double weight)
{
    // Compared in whole thousandths, so 1.0004 counts as 1 kg and is booked as 1, while 1.001
    // keeps its weight.
    return mode.trimmed() == kPaid && tariff::thousandths(weight) <= 1000 ? 1.0 : weight;
}

// The two weights do different work: weight decides whether and how a paid booking is asked for,
// while totalWeight is what goes into the charge call.
double odaCharge(QSqlDatabase cn, const TariffInputs &in, double weight, double totalWeight)
{
    const QString mode = in.mode.trimmed();
    const QString doc = in.documentType.trimmed();
    const QDateTime date = midnightOf(in.bookingDate);
    auto ask = [&](const QString &party, const QString &documentType) {
        return GetOdaCharge(cn, date, in.region.trimmed(), totalWeight, mode, party, in.postalCode.trimmed(),
                            documentType);
    };
    if (mode == kIoc) return 0;
    if (mode == kPaid) {
        // The limit belongs to the lighter side: at exactly 0.5 kg a "Doc" is asked as "Non" and
        // anything else costs 0. Paid calls pass an empty party.
        if (tariff::thousandths(weight) > 500) return ask(QString(), doc);
        return doc == u"Doc" ? ask(QString(), QStringLiteral("Non")) : 0.0;
    }
    return ask(in.partyCode.trimmed(), doc);
}

CodCharge codCharge(double cityRate, const std::optional<CodPartyRate> &party, double invoiceAmount)
{
    if (!party) return {QStringLiteral("Fixed"), cityRate};
    if (party->chargeType.trimmed() == u"Fixed") return {party->chargeType, cityRate};
    // The charge type goes back exactly as the party's row has it. 1.5 percent of 1500 is 22.5,
    // and the half goes to the even number, so the charge is 22.
    return {party->chargeType, wholeHalfEven(party->rate / 100.0 * invoiceAmount)};
}

bool gtaApplies(int gtaStatus, double chargeWeight, double gtaWeight)
{
    // Reaching the limit is enough, and comparing thousandths keeps binary residue from putting an
    // equal weight below it.
    return gtaStatus == 1 && tariff::thousandths(chargeWeight) >= tariff::thousandths(gtaWeight);
}

GstResult gstSplit(QSqlDatabase cn, const GstInputs &in)
{
    GstResult r;
    // Set before the mode is tested, so unpaid bookings also carry their total, with no tax beside
    // it.
    r.taxableTotal = tariff::roundMoney(in.bookingAmount + in.packingCharge);
    if (in.mode.trimmed() != kPaid) return r;
    const QString gstId = in.custGstId.trimmed();
    if (!(gtaApplies(in.gtaStatus, in.chargeWeight, in.gtaWeight) && in.regionTakesGta)) {
        r.split = db::proc::fn_GET_PAID_GST_RATE(cn, in.bookingDate, r.taxableTotal, gstId);
        return r;
    }
    // With no packing the call is skipped and the split keeps its initial values, to which the GTA
    // amounts are then added.
    if (in.packingCharge != 0) r.split = db::proc::fn_GET_PAID_GST_RATE(cn, in.bookingDate, in.packingCharge, gstId);
    const db::proc::GstSplit gta = db::proc::fn_GET_PAID_GTA_RATE(cn, in.bookingDate, in.bookingAmount, gstId);
    // The row has room for one set of rates, so the GTA ones replace those of the packing while
    // the amounts are summed. An IGST of 3.60 on packing and 10.00 on the amount gives 13.60
    // beside the GTA rate.
    r.split.IGST_TAX = gta.IGST_TAX;
    r.split.CGST_RATE = gta.CGST_RATE;
    r.split.SGST_RATE = gta.SGST_RATE;
    r.split.IGST_AMT = tariff::roundMoney(r.split.IGST_AMT + gta.IGST_AMT);
    r.split.CGST_AMT = tariff::roundMoney(r.split.CGST_AMT + gta.CGST_AMT);
    r.split.SGST_AMT = tariff::roundMoney(r.split.SGST_AMT + gta.SGST_AMT);
    r.split.IGST_STATUS = gta.IGST_STATUS;
    // Marked only on this path: a booking under the weight limit or outside the regions returns 0
    // even when the status given was 1.
    r.gtaStatus = 1;
    return r;
}

}  // namespace booking::charges
