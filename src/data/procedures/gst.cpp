#include "data/procedures/gst.h"

#include "data/database.h"
#include "data/statementcache.h"
#include "data/procedures/tariffrules.h"

#include <QRegularExpression>

namespace db::proc {

namespace {

const QString kAlphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");

GstSplit split(QSqlDatabase cn, const QString &rateTable, const QDate &date, double amount, const QString &gstNo)
{
    GstSplit s;
    // Rates in force and the company's GST number, in one statement. The row in force is
    // found by its key (EffectDate, the table's primary key): the planner scans and sorts
    // a table of a few rows for ORDER BY ... LIMIT 1, but finds a MAX by one seek.
    const auto r = cachedFirstRow(cn,
                            QStringLiteral("SELECT g.IGST, g.CGST, g.SGST, (SELECT c.GST_ID FROM ")
                                + qualified(cn, kConfigDb, QStringLiteral("CompanyMaster"))
                                + QStringLiteral(" c ORDER BY c.CompanyCode LIMIT 1) FROM ") + rateTable
                                + QStringLiteral(" g WHERE g.EffectDate = (SELECT MAX(m.EffectDate) FROM ") + rateTable
                                + QStringLiteral(" m WHERE m.EffectDate <= ?)"),
                            {QDateTime(date, QTime(23, 59, 59, 999))});
    if (!r) return s;
    const QString customer = gstNo.trimmed().toUpper();
    const QString company = r->value(3).toString().trimmed().toUpper();
    const bool interState = gstNumberProblem(customer).isEmpty() && company.size() >= 2
                            && customer.left(2) != company.left(2);
    // The amount is what the customer pays, tax included: the bills print the taxable
    // value as the amount less the tax, so each tax is its rate's share of the amount
    // (40.00 at 9 % + 9 %: 33.90 + 3.05 + 3.05).
    if (interState) {
        s.IGST_STATUS = 1;
        s.IGST_TAX = r->value(0).toDouble();
        s.IGST_AMT = tariff::roundMoney(amount * s.IGST_TAX / (100.0 + s.IGST_TAX));
    } else {
        s.CGST_RATE = r->value(1).toDouble();
        s.SGST_RATE = r->value(2).toDouble();
        const double included = 100.0 + s.CGST_RATE + s.SGST_RATE;
        s.CGST_AMT = tariff::roundMoney(amount * s.CGST_RATE / included);
        s.SGST_AMT = tariff::roundMoney(amount * s.SGST_RATE / included);
    }
    return s;
}

}  // namespace

QChar gstCheckCharacter(const QString &first14)
{
    int sum = 0;
    for (int i = 0; i < 14 && i < first14.size(); ++i) {
        const int code = static_cast<int>(kAlphabet.indexOf(first14.at(i).toUpper()));
        if (code < 0) return QChar();
        const int product = code * (i % 2 == 0 ? 1 : 2);
        sum += product / 36 + product % 36;
    }
    return kAlphabet.at((36 - sum % 36) % 36);
}

QString gstNumberProblem(const QString &gstNoIn)
{
    const QString gst = gstNoIn.trimmed().toUpper();
    if (gst.isEmpty()) return QStringLiteral("Enter GST Number");
    if (gst.size() != 15) return QStringLiteral("GST Number Should be 15 Characters");
    // State (2 digits), PAN (5 letters, 4 digits, 1 letter), entity number, "Z", check.
    static const QRegularExpression format(QStringLiteral("^[0-9]{2}[A-Z]{5}[0-9]{4}[A-Z][1-9A-Z]Z[0-9A-Z]$"));
    if (!format.match(gst).hasMatch()) return QStringLiteral("Invalid GST Number Format");
    const int state = gst.left(2).toInt();
    if (!((state >= 1 && state <= 38) || state == 97 || state == 99))
        return QStringLiteral("Invalid State Code in GST Number");
    if (gstCheckCharacter(gst.left(14)) != gst.at(14)) return QStringLiteral("Invalid GST Number Check Character");
    return {};
}

GstSplit fn_GET_PAID_GST_RATE(QSqlDatabase cn, const QDate &bookingDate, double amount, const QString &custGstId)
{
    return split(cn, QStringLiteral("GST_MASTER"), bookingDate, amount, custGstId);
}

GstSplit fn_GET_PAID_GTA_RATE(QSqlDatabase cn, const QDate &bookingDate, double amount, const QString &custGstId)
{
    return split(cn, QStringLiteral("TBL_GTA_RATE"), bookingDate, amount, custGstId);
}

QString SP_GST_ID_Validation(QSqlDatabase, const QString &gstNo)
{
    const QString problem = gstNumberProblem(gstNo);
    return problem.isEmpty() ? QStringLiteral("VALID GST") : problem;
}

std::optional<GstApiRow> GST_ID_VALIDATION_API(QSqlDatabase, const QString &gstNo, const QString &)
{
    const QString problem = gstNumberProblem(gstNo);
    if (problem.isEmpty())
        return GstApiRow{QStringLiteral("TRUE"), QStringLiteral("ACTIVE"), QStringLiteral("VALID GST")};
    return GstApiRow{QStringLiteral("FALSE"), QString(), problem};
}

}  // namespace db::proc
