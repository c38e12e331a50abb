#pragma once

#include "data/database.h"
#include "print/linedocument.h"
#include "reports/engine/reportgridmodel.h"
#include "support/golden.h"
#include "support/testdb.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QtTest>

// A printed line's text without its fonts; a page's lines joined by newlines.
inline QString lineText(const print::LineDocument::Line &l)
{
    QString t;
    for (const auto &r : l.runs) t += r.text;
    return t;
}

inline QStringList pageTexts(const print::LineDocument &doc)
{
    QStringList out;
    for (const auto &page : doc.pages()) {
        QStringList lines;
        for (const auto &l : page.lines) lines << lineText(l);
        out << lines.join(QLatin1Char('\n'));
    }
    return out;
}

// Grid rows as text: cells joined by "|", trailing empty cells left out.
inline QStringList gridLines(const QList<QVariantList> &rows)
{
    QStringList out;
    for (const QVariantList &r : rows) {
        QStringList cells;
        for (const QVariant &v : r) cells << v.toString();
        while (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// A report grid as the screen shows it: the captions (grid row 0), then each model row,
// cells joined by "|".
inline QStringList gridText(const reports::ReportDefinition &def, const reports::ReportData &data)
{
    reports::ReportGridModel m;
    m.setReport(def, data);
    QStringList captions;
    for (const reports::Column &c : def.columns) captions << c.caption;
    QStringList out{captions.join(QLatin1Char('|'))};
    for (int r = 0; r < m.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < def.columns.size(); ++c) cells << m.text(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Compares with tests/reports/golden/<name>.txt (testsupport::compareGolden).
inline void compareGolden(const QString &name, const QString &text) { testsupport::compareGolden("reports", name, text); }

// The month the report tests book in, and the day most of them report.
inline const QString kMonth = QStringLiteral("RWKDEC26");
inline const QDate kDay(2026, 12, 10);

// That month as an empty database on the test server, open under the connection name given.
inline QSqlDatabase openMonth(testsupport::TestServer &server, const QString &connection)
{
    server.createEmpty({kMonth});
    return db::open(connection, server.dbServer(), kMonth);
}

// A booking row of the report tests: only what the statements read.
struct FixtureBooking {
    qint64 number = 0;
    QDateTime at;
    QString mode = QStringLiteral("Paid");
    QString branch = QStringLiteral("MO");
    QString sub = QStringLiteral("MOCC1");
    QString bookingMode = QStringLiteral("Computer");
    QString payment = QStringLiteral("Cash");
    QString rate = QStringLiteral("NORMAL");
    QString name = QStringLiteral("SENDER");
    QString destination = QStringLiteral("KOCHI");
    QVariant weight = 1.5;
    QVariant amount = 100.0;
    int cancel = 0;
    QString party;
    QString bookedBranch = QStringLiteral("MO");
};

inline void insertBooking(QSqlDatabase db, const FixtureBooking &b)
{
    db::exec(db,
             QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, BookingTime, TransactionMode, BranchCode, "
                            "SUB_BRANCHCODE, BookingMode, Payment_Type, Rate_Type, FromAddress1, Destination, Weight, "
                            "Amount, CancelStatus, PartyCode, Booked_Branch) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
             {b.number, b.at, b.at.time().toString(QStringLiteral("HH:mm:ss")), b.mode, b.branch, b.sub, b.bookingMode,
              b.payment, b.rate, b.name, b.destination, b.weight, b.amount, b.cancel, b.party, b.bookedBranch});
}


