/*
 * Books a consignment for a party's monthly statement bill and prints its note. statementMonthDb
 * names the month database, from which the branches and their bills are listed; bookStatementBill
 * then takes one bill and a consignment number. Bills and party details are read from the month
 * database, while the booking goes in through the main connection. The row in a Booked result
 * holds the booking data that statementNoteDocument prints, so the note needs no further read.
 */
#include "reports/statements/core/statementbooking.h"

#include "booking/save/series.h"
#include "data/database.h"
#include "data/dberror.h"

#include <QLocale>
#include <algorithm>
#include <QSqlQuery>

namespace reports {

// The C locale keeps the month name English whatever the system's language is: RWK and December
// 2026 give RWKDEC26.
QString statementMonthDb(const QString &regionCode, const QDate &month)
{
    return regionCode + QLocale::c().monthName(month.month(), QLocale::ShortFormat).toUpper()
           + month.toString(QStringLiteral("yy"));
}

QStringList statementBillBranches(QSqlDatabase main, const QString &monthDb)
{
    QStringList out;
    // The table's name is written into the text because SQL parameters stand for values, not
    // names.
    QSqlQuery q = db::exec(main, QStringLiteral("SELECT DISTINCT BranchCode FROM %1 ORDER BY BranchCode")
                                     .arg(db::qualified(main, monthDb, QStringLiteral("MonthlyInvoice1"))));
    while (q.next()) out << q.value(0).toString();
    return out;
}

QList<StatementBill> statementBills(QSqlDatabase main, const QString &monthDb, const QString &branch)
{
    QList<StatementBill> out;
    // The inner join leaves out bills whose party has no master row or is not active. A party with
    // several bills gives one entry a bill.
    QSqlQuery q = db::exec(main,
                           QStringLiteral("SELECT b.PartyCode, p.PartyName, b.BillNo FROM %1 b JOIN %2 p ON p.PartyCode = "
                                          "b.PartyCode WHERE b.BranchCode = ? AND p.ActiveStatus = 1 ORDER BY b.PartyCode, b.BillNo")
                               .arg(db::qualified(main, monthDb, QStringLiteral("MonthlyInvoice1")),
                                    db::qualified(main, monthDb, QStringLiteral("PartyMaster"))),
                           {branch});
    while (q.next()) out << StatementBill{q.value(0).toString().trimmed(), q.value(1).toString(), q.value(2).toString().trimmed()};
    return out;
}

QString statementPartyLine(const StatementBill &b)
{
    // Each field is padded and also cut to its width, so the code begins at character 40 and the
    // bill number at 50, counted from 0.
    return b.partyName.leftJustified(40, QLatin1Char(' '), true) + b.partyCode.leftJustified(10, QLatin1Char(' '), true)
           + b.billNo.leftJustified(15, QLatin1Char(' '), true);
}

namespace {
StatementBookingResult refused(StatementBookingResult::Kind kind, const QString &message, const QString &title = {})
{
    StatementBookingResult r;
    r.kind = kind;
    r.message = message;
    r.title = title;
    return r;
}

booking::InvoiceColumns statementColumns()
{
    using R = const booking::InvoiceRow &;
    // The three lambdas ignore the row they are given, so each statement booking stores these same
    // values.
    return booking::withColumns(booking::invoiceBaseColumnTable(),
                                {{QStringLiteral("Weight_Type"), [](R) { return QVariant(QStringLiteral("Manual")); }},
                                 {QStringLiteral("BOOKING_TYPE"), [](R) { return QVariant(QStringLiteral("Normal")); }},
                                 {QStringLiteral("Pickup"), [](R) { return QVariant(QStringLiteral("-")); }}});
}
}  // namespace

// Checks the number, fills the row, then inserts it. A db::DbError from the reads or the insert
// comes back as a result too, not as an exception.
StatementBookingResult bookStatementBill(const StatementBookingContext &ctx, const StatementBill &bill, qint64 n)
{
    using Kind = StatementBookingResult::Kind;
    try {
        if (n <= 0 || !booking::IsComputerConsignNo(ctx.config, ctx.branchCode, n))
            return refused(Kind::WrongSeries, QStringLiteral("Enter Correct Booking Consignment No. Series"));
        // Finds a number in use early, but another station can still take it before the insert;
        // that case ends in the Duplicate result below.
        if (booking::ConsignNoExists(ctx.main, n))
            return refused(Kind::Exists, booking::alreadyExistsMessage(n), QStringLiteral("Reprinting"));
        // Columns 0 to 4 fill the To address and column 5 the branch line. When the party is not
        // found, the booking goes on with empty address lines.
        const auto party = db::firstRow(ctx.main,
                                        QStringLiteral("SELECT PartyName, Address1, Address2, Address3, Address4, BranchCode "
                                                       "FROM %1 WHERE PartyCode = ?")
                                            .arg(db::qualified(ctx.main, ctx.monthDb, QStringLiteral("PartyMaster"))),
                                        {bill.partyCode});
        booking::InvoiceRow row;
        // One server time gives the date, the time and CreateDate, so they cannot fall on two
        // sides of midnight.
        const QDateTime now = db::serverNow(ctx.main);
        row.BookingDate = QDateTime(now.date(), QTime(0, 0));
        row.BookingTime = now.toString(QStringLiteral("HH:mm:ss"));
        row.ConsignmentNo = n;
        row.Destination = ctx.companyCity;
        row.CityCode = ctx.regionCode;
        row.Region = QStringLiteral("LOCAL");
        row.FromAddress[0] = QStringLiteral("ZAVONEX");
        row.FromAddress[1] = ctx.regionalCity;
        row.FromAddress[2] = QStringLiteral("STATEMENT BOOKING");
        row.FromAddress[3] = bill.partyCode + QStringLiteral("-Inv Amount") + bill.billNo;
        row.FromAddress[4] = QStringLiteral("Branch:") + (party ? party->value(5).toString().trimmed() : QString());
        for (int i = 0; i < 5; ++i) row.ToAddress[i] = party ? party->value(i).toString().trimmed() : QString();
        // The note prints this weight as the fixed text 0.250, so the two must change together.
        row.Weight = 0.25;
        row.HubCode = ctx.regionCode.trimmed();
        row.TransactionMode = QStringLiteral("I.O.C.");
        row.Pieces = QStringLiteral("1");
        row.DocumentType = QStringLiteral("Doc");
        for (QString &c : row.Contain) c = QStringLiteral("-");
        row.BranchCode = ctx.workBranchCode;
        row.CreateUser = ctx.loginUser;
        row.CreateDate = now;
        row.MachineID = ctx.hostName;
        // The branch whose series the number is checked against, whereas BranchCode above is the
        // work branch.
        row.Booked_Branch = ctx.branchCode;
        booking::insertInvoiceRecordingSeries(ctx.main, row, statementColumns(), ctx.branchCode, ctx.hostName);
        StatementBookingResult r;
        r.kind = Kind::Booked;
        r.row = row;
        // Has its own try block because the booking is already in: an error reaching the outer
        // handler would report it as failed.
        try {
            booking::CloseExhaustedRange(ctx.config, booking::SeriesKey{ctx.branchCode, booking::kComputer, {}}, n);
        } catch (const db::DbError &) {
            // The booking stands; the series is closed by the next check that finds it used up.
        }
        return r;
    } catch (const db::DbError &e) {
        if (e.isDuplicate())
            return refused(Kind::Duplicate,
                           QStringLiteral("Duplicate Consignment Number Occurs. Please Contact Your Administrator"),
                           QStringLiteral("Duplication Error"));
        return refused(Kind::Failed, e.message());
    }
}

print::LineDocument statementNoteDocument(const ReportStyle &style, const booking::InvoiceRow &row, const QString &regionCode,
                                          const QString &workBranchCode)
{
    const QString &m = style.margin;
    const print::PrintFont normal = style.normal;
    print::PrintFont bold = normal;
    bold.bold = true;
    const auto sp = [](int n) { return QString(n, QLatin1Char(' ')); };
    // Cuts as well as pads, so a long name cannot push the fields after it out of place.
    const auto left = [](const QString &s, int w) { return s.leftJustified(w, QLatin1Char(' '), true); };
    const QString date = row.BookingDate.date().toString(QStringLiteral("dd/MM/yy"));
    // Keeps the HH:mm of HH:mm:ss and pads it to 6 characters.
    const QString time = left(row.BookingTime.left(5), 6);
    const auto party = [&](int i, const QString &tail = {}) {
        return m + sp(1) + left(row.FromAddress[i], 30) + sp(1) + left(row.ToAddress[i], 25) + tail;
    };
    print::LineDocument doc(normal);
    doc.feed(600);
    doc.line(normal, m + sp(22) + left(date, 8) + sp(11) + left(row.Destination, 17) + sp(4) + left(QStringLiteral("1"), 3));
    doc.feed(400).line(party(0));
    doc.feed(20).line(party(1, QStringLiteral("0.250").rightJustified(7)));
    doc.feed(20).line(party(2));
    doc.feed(20).line(party(3));
    // Two text runs make up this line, since the From part is bold and the To part is not; newLine
    // ends it.
    doc.feed(20).text(bold, m + sp(1) + left(row.FromAddress[4], 30)).text(normal, m + sp(1) + left(row.ToAddress[4], 25)).newLine();
    doc.feed(30).line(normal, m + regionCode + sp(1) + QString::number(row.ConsignmentNo));
    doc.feed(30).line(bold, m + sp(58) + left(QStringLiteral("IOC"), 7));
    doc.feed(120).text(bold, m + sp(10) + left(workBranchCode, 4)).text(normal, m + sp(3) + time + sp(2) + left(date, 8)).newLine();
    doc.feed(300).line(m + sp(56) + sp(8));
    doc.feed(150).line(m + sp(59) + left(QStringLiteral("Doc"), 7));
    return doc;
}

}  // namespace reports
