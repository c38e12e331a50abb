/*
 * Builds the check lists and column lists of the scale booking screens by editing the counter's.
 * The checks gain a document-weight test and a step that zeroes an I.O.C. amount, and the
 * city-rate list is then given its own pricing. The columns grow in layers, from the base table
 * through the report constants to Weight_Type. Check lists are built once and shared, while column
 * lists are built per call because they depend on the centre code.
 */
#include "booking/save/scalesave.h"

#include "booking/save/charges.h"
#include "booking/save/pricing.h"


namespace booking {

namespace {

const QString kPrice = QStringLiteral("price");

// Has to follow the price step, so that the 0 replaces whatever amount is in the result by then.
SaveCheck iocAmountStep()
{
    SaveCheck c;
    c.name = QStringLiteral("iocAmount");
    c.prepare = [](SaveState &s) {
        if (s.mode == QLatin1String("I.O.C.")) s.result.amount = 0;
    };
    return c;
}

SaveChecks scaleChecks()
{
    // The document weight after the party code step: the box is emptied whatever the weight.
    SaveChecks c = withCheckAfter(baseSaveChecks(), QStringLiteral("partyCodeOfMode"), docWeightCheck());
    return withCheckAfter(std::move(c), kPrice, iocAmountStep());
}

InvoiceColumn weightTypeColumn()
{
    return {QStringLiteral("Weight_Type"), [](const InvoiceRow &r) { return QVariant(charges::weightType(r.DocumentType, true)); }};
}

}  // namespace

SaveCheck docWeightCheck()
{
    SaveCheck c;
    c.name = QStringLiteral("docWeight");
    c.refuses = [](const SaveState &s) {
        // Only the type "Doc" is held to the limit; any other type passes at any weight.
        return s.entry.documentType.trimmed() == QLatin1String("Doc") && charges::fieldValue(s.entry.weight) > s.entry.docWeightLimit;
    };
    c.notice.message = QStringLiteral("Select the correct Document Type");
    c.notice.focus = QStringLiteral("cboType");
    c.effects = [](const SaveState &, SaveResult &r) { r.msg.clearWeight = true; };
    return c;
}

const SaveChecks &weighScaleChecks()
{
    static const SaveChecks checks = scaleChecks();
    return checks;
}

const SaveChecks &cityRateChecks()
{
    static const SaveChecks checks = pricedChecks(scaleChecks(), cityRatePricing());
    return checks;
}

ReportValues reportValues(const QString &centreCode)
{
    return {centreCode, QStringLiteral("Normal"), QStringLiteral("Cash"), QStringLiteral("NORMAL")};
}

InvoiceColumns reportColumns(const QString &centreCode)
{
    // Each column captures its value by copy, because the columns outlive the local ReportValues
    // they are made from.
    const auto constant = [](const char *name, const QString &value) {
        return InvoiceColumn{QLatin1String(name), [value](const InvoiceRow &) { return QVariant(value); }};
    };
    const ReportValues v = reportValues(centreCode);
    return {constant("SUB_BRANCHCODE", v.subBranch), constant("BOOKING_TYPE", v.bookingType),
            constant("PAYMENT_TYPE", v.paymentType), constant("RATE_TYPE", v.rateType)};
}

InvoiceColumns counterColumns(const QString &centreCode)
{
    return withColumns(invoiceBaseColumnTable(), reportColumns(centreCode));
}

InvoiceColumns weighScaleColumns(const QString &centreCode)
{
    return withColumns(counterColumns(centreCode), {weightTypeColumn()});
}

InvoiceColumns cityRateColumns(const QString &centreCode)
{
    InvoiceColumns c;
    for (const InvoiceColumn &col : counterColumns(centreCode))
        if (col.name != QLatin1String("Booked_By")) c.push_back(col);
    c.push_back({QStringLiteral("OBCShareAmount"), [](const InvoiceRow &) { return QVariant(1); }});
    c.push_back(weightTypeColumn());
    return c;
}

}  // namespace booking
