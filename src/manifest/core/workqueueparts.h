#pragma once

#include "manifest/core/workqueue.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// The parts the work queues' saves and their variants' loads share (the queue core's own,
// not for screens).
namespace manifest::queue::parts {

extern const QString kApps;       // the app bookings' table
extern const QString kBranch;     // the branch bookings' table
extern const QString kEmployees;  // the apps' employees

// A column's value trimmed, empty when NULL.
QString text(const QSqlRecord &r, const QString &column);
// A number with `decimals` places (0 when NULL); a whole number (empty when NULL).
QString fixed(const QVariant &v, int decimals);
QString whole(const QVariant &v);
// The text's whole number, or a NULL number.
QVariant numberOrNull(const QString &t);
bool blank(const QString &t);

// An app entry's check: refused when `refuses`, told with `message`, the focus to `focus`.
Check<AppEntry> need(const QString &name, std::function<bool(const AppEntry &)> refuses, const QString &message,
                     const QString &focus);
extern const Notice kAlreadyBooked;
// The server's time of day as the bookings store it.
QString bookingTimeExpr(QSqlDatabase cn);

// A manifest destination's save once its checks passed: the values, trimmed, and the
// notices of an edit.
struct DestinationWrite {
    bool isNew = false;
    QString ref, code, name, remarks, now;
    Notice updated, gone;
};

// The checks and the mode, then the queue's own write in one transaction.
Outcome saveDestination(QSqlDatabase cn, const MfEntry &e, const Who &who,
                        Outcome (*write)(QSqlDatabase, const MfEntry &, const Who &, const DestinationWrite &));
Outcome writeBranchDestination(QSqlDatabase cn, const MfEntry &e, const Who &who, const DestinationWrite &w);
Outcome writeAppDestination(QSqlDatabase cn, const MfEntry &e, const Who &, const DestinationWrite &w);

}  // namespace manifest::queue::parts
