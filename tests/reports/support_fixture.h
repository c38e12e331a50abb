#pragma once

#include "data/database.h"
#include "print/core/linedocument.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportgridmodel.h"
#include "support/golden.h"
#include "support/testdb.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QtTest>

#include <utility>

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

// The planner statistics of `table` in the month of `db` replaced by `stats` (an index's
// name and its sqlite_stat1 figures: those of a real month's size), read again by the
// library. SQLite only.
inline void setPlannerStatistics(QSqlDatabase db, const QString &table, const QList<std::pair<const char *, const char *>> &stats)
{
    const QString month = db::databaseOf(db);
    db::exec(db, QStringLiteral("ANALYZE %1").arg(month));
    db::exec(db, QStringLiteral("DELETE FROM %1.sqlite_stat1 WHERE tbl = ?").arg(month), {table});
    for (const auto &[index, stat] : stats)
        db::exec(db, QStringLiteral("INSERT INTO %1.sqlite_stat1 (tbl, idx, stat) VALUES (?, ?, ?)").arg(month),
                 {table, QString::fromLatin1(index), QString::fromLatin1(stat)});
    db::exec(db, QStringLiteral("ANALYZE %1.sqlite_schema").arg(month));  // the statistics read again
}

// The steps of a report statement's plan on SQLite, joined by "; ".
inline QString queryPlan(QSqlDatabase db, const reports::ReportQuery &q)
{
    QStringList steps;
    for (QSqlQuery p = db::exec(db, QStringLiteral("EXPLAIN QUERY PLAN ") + q.unorderedSql(db::dialect(db)), q.values()); p.next();)
        steps << p.value(3).toString();
    return steps.join(QStringLiteral("; "));
}
