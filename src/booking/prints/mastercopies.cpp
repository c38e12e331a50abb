#include "booking/prints/mastercopies.h"

#include "common/partycopy.h"
#include "data/database.h"

#include <QDir>
#include <QFileInfo>

namespace booking {

namespace {

const QStringList kPartyColumns{"BranchCode", "PartyCode", "PartyName", "Address1", "Address2", "Address3",
                                "Address4",   "Customer_Id", "PINCODE", "CUST_CITY", "MOBILE_NO", "PHONE_NO",
                                "BookingType"};
const QStringList kPaidColumns{"BranchCode", "PartyCode", "PartyName", "Address1", "Address2",
                               "Address3",   "Address4",  "Customer_Id", "BookingType"};
const QString kParties = QStringLiteral("FROM PartyMaster WHERE ActiveStatus = 1 ORDER BY BranchCode, PartyCode");

QString paidParties(const QString &type)
{
    return QStringLiteral("FROM Paid_PartyMaster WHERE ActiveStatus = 1 AND BookingType = '") + type
           + QStringLiteral("' ORDER BY BranchCode, PartyCode");
}

}  // namespace

const QList<MasterCopyDef> &concessionMasterCopies()
{
    static const QList<MasterCopyDef> defs{
        {QStringLiteral("PARTYMASTER.XML"), kPartyColumns, kParties},
        {QStringLiteral("Credit_OrvEconomic.XML"), kPartyColumns, kParties},
        {QStringLiteral("Paid_Concession.XML"), kPaidColumns, paidParties(QStringLiteral("Concession"))},
        {QStringLiteral("Bulk_PartyMaster.XML"),
         {"p.BranchCode", "p.PartyCode", "PartyName", "Address1", "Address2", "Address3", "Address4", "Customer_Id",
          "PINCODE", "CUST_CITY", "MOBILE_NO", "PHONE_NO"},
         QStringLiteral("FROM Bulk_PartyMaster p JOIN Bulk_Booking_Date_Details d ON d.PartyCode = p.PartyCode"
                        " WHERE p.ActiveStatus = 1 AND d.Active_Status = 1 AND d.FromDate <= ? AND d.ToDate >= ?"
                        " ORDER BY p.BranchCode, p.PartyCode"),
         2},
        {QStringLiteral("Paid_OrvEconomic.XML"), kPaidColumns, paidParties(QStringLiteral("Orv Economic"))},
        {QStringLiteral("COD_Master.XML"), kPartyColumns,
         QStringLiteral("FROM PartyMaster WHERE ActiveStatus = 1 AND PartyCode IN"
                        " (SELECT PartyCode FROM TBL_COD_Party_Master WHERE Active_Status = 1)"
                        " ORDER BY BranchCode, PartyCode")},
        {QStringLiteral("ServiceCityMaster.XML"), {"SCityName", "CityCode"},
         QStringLiteral("FROM ServiceCityMaster ORDER BY CityCode, SCityName")},
        {QStringLiteral("CityMaster.XML"),
         {"CityCode", "CityName", "HubCode", "Region", "State", "MF_Docs", "District", "CONTACT_NO", "ORV_CONTACT_NO"},
         QStringLiteral("FROM CityMaster ORDER BY CityName, CityCode")},
        {QStringLiteral("PincodeMaster.XML"),
         {"z.PINCODE", "z.ORIGIN_CODE", "c.CityName", "c.HubCode", "c.Region", "c.State", "c.MF_Docs", "c.District",
          "c.CONTACT_NO", "c.ORV_CONTACT_NO"},
         QStringLiteral("FROM TBL_ZIPCODE_MASTER z JOIN CityMaster c ON c.CityCode = z.ORIGIN_CODE"
                        " GROUP BY z.PINCODE, z.ORIGIN_CODE, c.CityName, c.HubCode, c.Region, c.State, c.MF_Docs,"
                        " c.District, c.CONTACT_NO, c.ORV_CONTACT_NO ORDER BY z.PINCODE, z.ORIGIN_CODE")},
    };
    return defs;
}

QString CacheMastersToXml(QSqlDatabase main, const QString &folder, const QDate &serverDate, bool withPincodes)
{
    for (const MasterCopyDef &def : concessionMasterCopies()) {
        if (!withPincodes && def.fileName == u"PincodeMaster.XML") continue;
        QVariantList values;
        if (def.dateParameters == 2)
            values = {QDateTime(serverDate, QTime(23, 59, 59, 999)), QDateTime(serverDate, QTime(0, 0))};
        QSqlQuery q = db::exec(main, QStringLiteral("SELECT ") + def.columns.join(QStringLiteral(", ")) + u' ' + def.from,
                               values);
        common::MasterCopy copy;
        // The file names its columns as the masters spell them, without the table alias.
        for (const QString &c : def.columns) copy.columns << c.section(u'.', -1);
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < def.columns.size(); ++i) row << q.value(i);
            copy.rows << row;
        }
        const QString path = QDir(folder).filePath(def.fileName);
        if (!common::writeMasterCopy(path, copy)) return path;
    }
    return {};
}

QString cacheMastersInXmlFolder(QSqlDatabase main, const QDate &serverDate, bool withPincodes)
{
    const QString folder = QFileInfo(common::masterCopyPath(QStringLiteral("PARTYMASTER.XML"))).absolutePath();
    QDir().mkpath(folder);
    return CacheMastersToXml(main, folder, serverDate, withPincodes);
}

QString partyCopyFileFor(const QString &bookingType, const QString &mode)
{
    const QString type = bookingType.trimmed();
    if (type == u"Concession") return QStringLiteral("Paid_Concession.XML");
    if (type == u"Bulk Party") return QStringLiteral("Bulk_PartyMaster.XML");
    if (type == u"Orv Economic")
        return mode.trimmed() == u"Paid" ? QStringLiteral("Paid_OrvEconomic.XML") : QStringLiteral("Credit_OrvEconomic.XML");
    if (type == u"COD") return QStringLiteral("COD_Master.XML");
    return QStringLiteral("PARTYMASTER.XML");
}

}  // namespace booking
