#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// This system's own GST functions of the server: the tax split of a paid booking at the
// GST and at the goods-transport-agency (GTA) rates, and the GST-number checks. The
// number checks work offline: format, state code and check character; no outside
// service is asked. Rules in DESIGN.md.
namespace db::proc {

// One row of fn_GET_PAID_GST_RATE / fn_GET_PAID_GTA_RATE.
struct GstSplit {
    double IGST_TAX = 0, IGST_AMT = 0;
    double CGST_RATE = 0, CGST_AMT = 0;
    double SGST_RATE = 0, SGST_AMT = 0;
    int IGST_STATUS = 0;  // 1: the whole tax is IGST; 0: CGST and SGST
};

// Tax included in `amount` (the tax-inclusive total) at the GST_MASTER rates in force on
// the date: each tax is amount x rate / (100 + the rates together). IGST when the customer's
// GST number is well formed and its state (first two digits) differs from the company's
// (CompanyMaster.GST_ID); CGST and SGST otherwise (no number, a bad one, the same state).
GstSplit fn_GET_PAID_GST_RATE(QSqlDatabase cn, const QDate &bookingDate, double amount, const QString &custGstId);
// The same at the TBL_GTA_RATE rates.
GstSplit fn_GET_PAID_GTA_RATE(QSqlDatabase cn, const QDate &bookingDate, double amount, const QString &custGstId);

// "VALID GST" for a well-formed GST number, else the reason shown to the operator.
QString SP_GST_ID_Validation(QSqlDatabase cn, const QString &gstNo);

struct GstApiRow {
    QString GST_FLAG;           // "TRUE" / "FALSE"
    QString GST_ACTIVE_STATUS;  // "ACTIVE" when accepted, else empty
    QString Message;
};
// The counter's second check; offline it gives the same verdict as SP_GST_ID_Validation:
// a row with GST_FLAG "FALSE" and the reason for a bad number, "TRUE"/"ACTIVE" otherwise.
std::optional<GstApiRow> GST_ID_VALIDATION_API(QSqlDatabase cn, const QString &gstNo, const QString &loginUser);

// The check itself: empty when the number is well formed, else the reason.
QString gstNumberProblem(const QString &gstNo);
// The check character of the first 14 characters of a GST number (base-36, weights 1,2).
QChar gstCheckCharacter(const QString &first14);

}  // namespace db::proc
