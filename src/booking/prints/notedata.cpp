#include "booking/prints/notedata.h"

#include "print/core/linefields.h"
#include "print/printjob.h"
#include "session/session.h"

#include <QSqlRecord>
#include <QTime>
#include <cmath>

namespace booking {

using print::leftField;
using print::leftNumber;
using print::rightField;
using print::rightNumber;
using print::sp;

namespace {

double leadingNumber(const QString &s)
{
    int i = 0;
    while (i < s.size() && (s.at(i).isDigit() || (s.at(i) == QLatin1Char('.') && !s.left(i).contains(QLatin1Char('.')))))
        ++i;
    return s.left(i).toDouble();
}

bool knownMode(const QString &m)
{
    static const QStringList modes{QStringLiteral("Paid"), QStringLiteral("Acct. Party"), QStringLiteral("I.O.C."),
                                   QStringLiteral("To Pay"), QStringLiteral("Not Paid")};
    return modes.contains(m);
}

}  // namespace

void NotePrintData::takeSession()
{
    takeSessionPrintSettings();
    const Session &s = session();
    regionCode = s.gstrRegionCode;
    workBranch = s.gstrWorkBranchCode;
    companyName = s.gstrCompanyName;
    companyGstId = s.gstrCompanyGstId;
    operatorName = s.gstrOperatorName;
    cashConditionsPrint = s.gblnCashConditionsPrint;
}

OfficeTexts officeTexts()
{
    return {.street = QStringLiteral("14 Harbour Road, Marine Lines"),
            .locality = QStringLiteral("Kochi - 682031, Kerala"),
            .mailWeb = QStringLiteral("care@zevana.in  www.zevana.in"),
            .carePhone = QStringLiteral("Ph: 0484-2351100, 9847000001"),
            .careLine = QStringLiteral("Customer Care(10 AM - 6 PM) Ph: 0484-2351100"),
            .trackingWeb = QStringLiteral("www.zevana.in"),
            .complaintsMail = QStringLiteral("care@zevana.in"),
            .enquiryPhone = QStringLiteral("0484-2351100"),
            .secondStreet = QStringLiteral("22 Station Road, Ernakulam South"),
            .secondLocality = QStringLiteral("Kochi - 682016, Kerala"),
            .secondTrackingWeb = QStringLiteral("www.zevana.in/track")};
}

QString piecesField(const QString &piecesText)
{
    const QString t = piecesText.trimmed();
    const double total = leadingNumber(t.left(1)) + leadingNumber(t.mid(2));
    return leftNumber(QString::number(static_cast<qint64>(std::llround(std::fabs(total)))), 3);
}

QString modeWord(const QString &mode)
{
    const QString m = mode.trimmed();
    if (m == QLatin1String("Paid")) return QStringLiteral("CASH");
    if (m == QLatin1String("Acct. Party")) return QStringLiteral("CREDIT");
    if (m == QLatin1String("I.O.C.")) return QStringLiteral("IOC");
    if (m == QLatin1String("To Pay")) return QStringLiteral("TO PAY");
    if (m == QLatin1String("Not Paid")) return QStringLiteral("NOTPAID");
    return m;
}

QString modeField(const NotePrintData &d, ModeRule rule)
{
    if (rule.otherModesBlank && !knownMode(d.mode.trimmed())) return sp(7);
    return leftField(modeWord(d.mode), 7);
}

QString amountField(const NotePrintData &d, ModeRule rule)
{
    const QString m = d.mode.trimmed();
    if (m == QLatin1String("Paid")) return rule.paidStars ? rightField(QStringLiteral("****"), 8) : rightNumber(d.amountText.trimmed(), 8);
    if (m == QLatin1String("Acct. Party")) return rightField(QStringLiteral("A/C"), 8);
    if (m == QLatin1String("I.O.C.")) return sp(8);
    if (rule.otherModesBlank && !knownMode(m)) return sp(8);
    return rightNumber(d.amountText.trimmed(), 8);
}

QString documentField(const NotePrintData &d)
{
    return leftField(d.documentType.trimmed() == QLatin1String("Doc") ? QStringLiteral("Doc") : QStringLiteral("Non Doc"), 7);
}

QString weightField(const NotePrintData &d, bool parcel)
{
    return parcel ? rightField(QStringLiteral("Parcel"), 7)
                  : rightNumber(QString::number(d.weight.trimmed().toDouble(), 'f', 3), 7);
}

bool isAcct(const NotePrintData &d)
{
    return d.mode.trimmed() == QLatin1String("Acct. Party");
}

QString columnText(const QSqlRecord &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    return v.isNull() ? QString() : v.toString().trimmed();
}

QString shortDate(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yy"));
}

QString hhmm(const QString &time, bool seconds)
{
    const QTime t = QTime::fromString(time.trimmed().left(8), QStringLiteral("HH:mm:ss"));  // a stored time without its milliseconds
    return t.toString(seconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

bool printNote(const print::LineDocument &doc, const QString &printerName, const QString &paperForm,
               const QString &documentName)
{
    return print::printLines(doc, {.printerName = print::printerFor(printerName), .paperForm = paperForm,
                                   .documentName = documentName, .failureText = kNotePrinterErrorText,
                                   .failureTitle = kNotePrinterErrorTitle});
}

}  // namespace booking
