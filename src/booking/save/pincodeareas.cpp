/*
 * Sorts a typed pincode into empty, wrong, short or usable, and answers questions about a pincode
 * from TBL_ZIPCODE_MASTER or from a local copy of it. The text helpers touch no database; the
 * query functions run one SELECT through db::exec or db::scalar on the connection passed in and
 * keep nothing between calls. Both prefix searches return the same PincodePick rows, so a list can
 * be filled from the server or from the copy alike.
 */
#include "booking/save/pincodeareas.h"

#include "data/database.h"

#include <QSqlQuery>
#include <QUrl>

#include <algorithm>

namespace booking {

PincodeText checkPincodeText(const QString &typed)
{
    const QString t = typed.trimmed();
    // toLongLong gives 0 for text that is no number, so "abc" counts as Empty just as "000" does.
    if (t.isEmpty() || t.toLongLong() == 0) return PincodeText::Empty;
    if (typed.size() > 6) return PincodeText::Wrong;
    // "111111" is Wrong while "112111" passes; "000000" has already left as Empty above.
    if (t.size() == 6 && t.count(t.at(0)) == 6 && t.at(0) != QLatin1Char('0')) return PincodeText::Wrong;
    return t.size() < 6 ? PincodeText::Short : PincodeText::Ok;
}

QString noServiceQuestion(const QString &website)
{
    return QStringLiteral("This Pincode is No Service Area. Do You Want to Book the Document? Please check ") + website.trimmed()
           + QStringLiteral(" Website");
}

QString serviceNetworkPage(const QString &setting)
{
    // An address typed without its scheme has an empty scheme here and so yields no page; "HTTPS"
    // in capitals is accepted.
    const QUrl url(setting.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https")) return {};
    return url.toString();
}

QStringList pincodeOrigins(QSqlDatabase main, qint64 pincode)
{
    // An empty list means no active row carries the pincode.
    QSqlQuery q = db::exec(main,
                           QStringLiteral("SELECT DISTINCT ORIGIN_CODE FROM TBL_ZIPCODE_MASTER WHERE PINCODE = ?"
                                          " AND ACTIVE_STATUS = 1 ORDER BY ORIGIN_CODE"),
                           {pincode});
    QStringList out;
    while (q.next()) out << q.value(0).toString().trimmed();
    return out;
}

QList<PincodeArea> pincodeAreas(QSqlDatabase main, qint64 pincode)
{
    // Inactive rows are listed too, unlike in pincodeOrigins and pincodePicks. A status that is
    // null or not 1 falls to the ELSE and reads "NO", whatever delivery text the row holds.
    QSqlQuery q = db::exec(main,
                           QStringLiteral("SELECT AREA_NAME, CASE WHEN DOC_STATUS = 1 THEN DOC_DELVY ELSE 'NO' END,"
                                          " CASE WHEN NONDOC_STATUS = 1 THEN NONDOC_DELVY ELSE 'NO' END"
                                          " FROM TBL_ZIPCODE_MASTER WHERE PINCODE = ? ORDER BY PINCODE, AREA_NAME"),
                           {pincode});
    QList<PincodeArea> out;
    while (q.next()) out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return out;
}

bool pincodeWithoutDailyDelivery(QSqlDatabase main, qint64 pincode)
{
    // Rows with a null DOC_DELVY are not counted, and a pincode without rows gives false. "DALIY"
    // is a spelling that counts as daily.
    return db::scalar(main,
                      QStringLiteral("SELECT COUNT(*) FROM TBL_ZIPCODE_MASTER WHERE PINCODE = ? AND DOC_DELVY IS NOT NULL"
                                     " AND TRIM(DOC_DELVY) NOT IN ('DAILY', 'DALIY')"),
                      {pincode})
               .toInt()
           > 0;
}

QList<PincodePick> pincodePicks(QSqlDatabase main, qint64 pincode)
{
    QSqlQuery q = db::exec(main,
                           QStringLiteral("SELECT PINCODE, AREA_NAME, ORIGIN_CODE FROM TBL_ZIPCODE_MASTER WHERE PINCODE = ?"
                                          " AND ACTIVE_STATUS = 1 ORDER BY PINCODE, ORIGIN_CODE, AREA_NAME"),
                           {pincode});
    QList<PincodePick> out;
    while (q.next()) out.append({q.value(0).toLongLong(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed()});
    return out;
}

QList<PincodePick> pincodeCopyPicks(const QStringList &columns, const QList<QVariantList> &rows, const QString &typed,
                                    int limit)
{
    // Columns are found by name, ignoring case, so the copy's column order does not matter; -1
    // marks a missing one.
    auto column = [&columns](const char *name) {
        for (int i = 0; i < columns.size(); ++i)
            if (columns.at(i).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return i;
        return -1;
    };
    const int pin = column("PINCODE"), origin = column("ORIGIN_CODE"), city = column("CityName");
    QList<PincodePick> out;
    // Without all three columns no row can be built, so the list stays empty.
    if (pin < 0 || origin < 0 || city < 0) return out;
    const QString t = typed.trimmed();
    for (const QVariantList &row : rows) {
        if (out.size() >= limit) break;
        // QList::value gives an empty QVariant past the end, so a row shorter than the column list
        // reads as empty text.
        const QString code = row.value(pin).toString().trimmed();
        if (!code.startsWith(t)) continue;
        // The name is cut before it is trimmed, so a blank left at the cut goes too.
        out.append({code.toLongLong(), row.value(city).toString().left(25).trimmed(), row.value(origin).toString().trimmed()});
    }
    return out;
}

QList<PincodePick> pincodesStartingWith(QSqlDatabase main, const QString &digits)
{
    const QString t = digits.trimmed();
    QList<PincodePick> out;
    // The digit test also keeps the LIKE wildcards % and _ out of the pattern.
    if (t.isEmpty() || std::any_of(t.begin(), t.end(), [](QChar c) { return !c.isDigit(); })) return out;
    // PINCODE is cast to text to match a prefix: "56" becomes "56%" and finds 560001. The left
    // join keeps origins that CityMaster lacks.
    QSqlQuery q = db::exec(main,
                           QStringLiteral("SELECT DISTINCT z.PINCODE, z.ORIGIN_CODE, COALESCE(c.CityName, '')"
                                          " FROM TBL_ZIPCODE_MASTER z LEFT JOIN CityMaster c ON c.CityCode = z.ORIGIN_CODE"
                                          " WHERE z.ACTIVE_STATUS = 1 AND CAST(z.PINCODE AS VARCHAR(20)) LIKE ?"
                                          " ORDER BY z.PINCODE, z.ORIGIN_CODE"),
                           {t + QLatin1Char('%')});
    while (q.next()) out.append({q.value(0).toLongLong(), q.value(2).toString().trimmed(), q.value(1).toString().trimmed()});
    return out;
}

}  // namespace booking
