#pragma once

#include "data/database.h"
#include "manifest/core/workqueue.h"
#include "support/testdb.h"

#include <QDate>

// The demo month with app and branch bookings of the server's day, for the work queues.
namespace queuetest {

using namespace manifest::queue;

inline QSqlDatabase openMain(const db::ServerSetting &dbServer, const QString &suffix = {})
{
    return db::open(QStringLiteral("gcnMain") + suffix, dbServer, db::monthDatabaseName(QDate::currentDate()));
}

inline Who machine(const QString &name) { return {QStringLiteral("ADMIN"), name, QStringLiteral("ANIL")}; }

// An app booking of the day; its TRAN_ID. Customer 310001 is party MO001, employee E01.
inline qint64 appBooking(QSqlDatabase cn, const QString &ref, const QString &type = QStringLiteral("Credit"),
                         double amount = 250, int imageDownloaded = 1, const QDate &day = QDate())
{
    const QDate d = day.isValid() ? day : db::serverNow(cn).date();
    db::exec(cn, QStringLiteral("INSERT INTO RWKMOB_APPS.tbl_apps_booking_details (REF_NO, BOOKING_DATE, BOOKING_TYPE, CUSTOMER_ID,"
                                " CREATED_BY, NO_OF_PICES, Address1, Amount, Weight, Img_Down_Path, IMG_DOWN_STATUS, IMG_DOWN_DATE)"
                                " VALUES (?, ?, ?, 310001, 'E01', 2, 'SREE AGENCIES', ?, 1.5, ?, ?, ?)"),
             {ref, d, type, amount, QStringLiteral("D:\\AppImages\\%1.png").arg(ref), imageDownloaded,
              QDateTime(d, QTime(9, 30))});
    return db::scalar(cn, QStringLiteral("SELECT MAX(TRAN_ID) FROM RWKMOB_APPS.tbl_apps_booking_details WHERE REF_NO = ?"), {ref})
        .toLongLong();
}

inline void employees(QSqlDatabase cn)
{
    db::exec(cn, QStringLiteral("INSERT INTO RWKMOB_APPS.TBL_EMPLOYEE_MASTER (EMP_CODE, Emp_Name) VALUES ('E01', 'RAJESH K')"));
}

// A booked Invoice row of a branch booking and its branch booking row; the branch TRAN_ID.
inline qint64 branchBooking(QSqlDatabase cn, qint64 consignNo, const QString &type = QStringLiteral("Normal"))
{
    const QDate d = db::serverNow(cn).date();
    db::exec(cn, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, Destination, CityCode, FromAddress1, FromAddress2,"
                                " ToAddress1, ToAddress2, Weight, Amount, PartyCode, Pieces, DocumentType, Contain1, ContainValue,"
                                " BranchCode, BOOKING_TYPE, COD_INV_AMOUNT, PACKING_TYPE, PACKING_CHARGE, Emp_Code, Pickup)"
                                " VALUES (?, ?, 'KOCHI', 'COK', 'MALABAR SPICES EXPORTS', 'MG ROAD', 'CITY BOOKS', 'BROADWAY',"
                                " 2.5, 180, 'MO001', '1', 'Non', 'BOOKS', 500, 'MO', ?, 0, 'NORMAL', 30, 'E01', 'RAJESH K')"),
             {consignNo, d, type});
    db::exec(cn, QStringLiteral("INSERT INTO RWKMOB_APPS.tbl_apps_branch_booking (CONSIGN_NO, Tran_Date, Created_By, Branch_Code,"
                                " entry_type, Img_Down_Path, IMG_DOWN_STATUS, IMG_DOWN_DATE) VALUES (?, ?, 'E01', 'MO', 'MOBILE', ?, 1, ?)"),
             {consignNo, d, QStringLiteral("D:\\BranchImages\\%1.png").arg(consignNo), QDateTime(d, QTime(10, 0))});
    return db::scalar(cn, QStringLiteral("SELECT MAX(TRAN_ID) FROM RWKMOB_APPS.tbl_apps_branch_booking WHERE CONSIGN_NO = ?"),
                      {consignNo}).toLongLong();
}

// A Credit entry that passes every check, to a city of CityMaster.
inline AppEntry creditEntry(const QString &ref)
{
    AppEntry e;
    e.mode = QStringLiteral("New");
    e.refNo = ref;
    e.bookingType = QStringLiteral("Credit");
    e.bookingDate = QDate::currentDate();
    e.partyCode = QStringLiteral("MO001");
    e.partyName = QStringLiteral("MALABAR SPICES EXPORTS");
    e.fromAddress[0] = QStringLiteral("41/2204 MG ROAD");
    e.cityCode = QStringLiteral("TVM");
    e.destination = QStringLiteral("THIRUVANANTHAPURAM");
    e.toAddress[0] = QStringLiteral("SREE AGENCIES");
    e.toAddress[1] = QStringLiteral("STATUE");
    e.mobile = QStringLiteral("9847012345");
    e.docType = QStringLiteral("Non");
    e.contain1 = QStringLiteral("Parcel");
    e.contValue = QStringLiteral("100.00");
    e.pieces = QStringLiteral("2");
    e.packing = QStringLiteral("No");
    e.packingAmount = QStringLiteral("0");
    e.codAmount = QStringLiteral("0");
    e.mfCityCode = QStringLiteral("TVM");
    e.mfDestination = QStringLiteral("THIRUVANANTHAPURAM");
    e.branchCode = QStringLiteral("MO");
    e.empCode = QStringLiteral("E01");
    e.empName = QStringLiteral("RAJESH K");
    e.weight = QStringLiteral("1.500");
    e.amount = QStringLiteral("250.00");
    return e;
}

// The entry of a job taken by New on `who` (the booking found by the fixture).
inline AppEntry jobEntry(const Job &job, const LoadedBooking &b)
{
    AppEntry e = creditEntry(job.refNo);
    e.bookingType = b.fields.value(QStringLiteral("txtBKType"));
    e.appTranId = b.appTranId;
    e.jobBkTranId = job.bkTranId;
    e.bookingDate = b.bookingDate;
    return e;
}

}  // namespace queuetest
