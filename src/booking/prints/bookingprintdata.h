#pragma once

#include "booking/prints/notedata.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <optional>

// What the concession counter's prints take from a save: the stored booking row (read
// back after the commit) and the values the save kept beside it. The layouts are pure
// functions of this, never of the screen's widgets.
namespace booking {

// The save's values, under the screen's names.
struct SaveValues {
    QDate mdtBookingDate;
    QString mstrBookingTime;        // "HH:mm:ss"
    qint64 mlngCustomerId = 0;
    bool mblnPodParty = false;
    double mdblIgstAmount = 0, mdblCgstAmount = 0, mdblSgstAmount = 0;
    int mintIgstStatus = 0;
    int mintBookingGtaStatus = 0;   // the booking took the GTA rate
    double mdblConcessionFirstNo = 0, mdblConcessionLastNo = 0;
    QString sortingCode;            // txtSortingCode
    // The sorting code's sector as the save looked it up (none: looked up with the row)
    std::optional<QString> sector;
    QString workBranch;             // the branch the booking was made for (empty: the session's)
};

struct BookingPrintData {
    QSqlRecord row;        // the stored Invoice row (all columns)
    SaveValues save;
    double docWeight = 0;  // the party's DocWeight for the row's region: "Parcel" above it
    QString sector;        // short name of the sorting code's sector

    QString text(const char *column) const;  // trimmed, empty when Null
    double number(const char *column) const; // 0 when Null
    qint64 consignmentNo() const;
    double total() const;                    // Amount plus the packing charge
    QString workBranch() const;              // the save's work branch, else the session's
};

// The stored live row of that number with what the prints look up beside it (the party's
// document weight, the sector); nothing when there is no live row. Errors reach the caller.
std::optional<BookingPrintData> readBookingPrintData(QSqlDatabase main, qint64 number, const SaveValues &save);

// The note's values of a booking, with the session's print values.
NotePrintData notePrintData(const BookingPrintData &b, NoteVariant variant);

}  // namespace booking
