#pragma once

#include "common/core/icon.h"

#include <QString>
#include <QStringList>
#include <optional>

// How a declared report screen behaves, apart from what the report reads and lays out
// (reportdeclaration.h): when Preview and Print are enabled, what Preview does before it
// reads, what Print prints and where it ends, what a read that finds nothing does to the
// grid, the grid's keys, and the words of a failure. Each behaviour is one value; the
// defaults are the plain screen's (every button enabled, Print reading for itself, Esc on
// the grid hiding it).
namespace reports {

// When Preview is enabled: from the start (AtOpen); from Enter on the last filter,
// disabled until then (ByRoad); from Enter on the last filter each time, every Preview
// disabling it again (ByRoadEachTime: the road leads to the next).
enum class PreviewEnabled { AtOpen, ByRoad, ByRoadEachTime };

// What Preview does before it reads: nothing (Keeps); the grid emptied to its captions
// and empty rows and shown, so the old report is gone even when a check then refuses or
// nothing is found (Clears); the screen's own grid emptied so, shown or hidden as it was
// (Resets); with any list or text filter set, no read: the grid of the last live search
// shown again and focused (ShowsLive).
enum class PreviewStart { Keeps, Clears, Resets, ShowsLive };

// What a read that finds nothing (and tells so) does to the grid: nothing (Stays); hides
// it and the number runs (Hides); empties it to its captions (the read's definition when
// it chose one) and empty rows, shown (Clears).
enum class EmptyRead { Stays, Hides, Clears };

// When Print is enabled: from the start (AtOpen); from Enter on the grid, which enables
// it and the page range's button and moves to it (ByGrid); the same, Print disabling
// itself as it runs (ByGridEachPrint); from Enter on the grid or on the last filter
// (ByRoadOrGrid); while the last Preview showed rows, each Preview disabling it first
// (ByPreview); from the first Preview that shows rows on (ByFirstPreview).
enum class PrintEnabled { AtOpen, ByGrid, ByGridEachPrint, ByRoadOrGrid, ByPreview, ByFirstPreview };

// What Print prints: a read of its own (OwnRead); a read of its own shown in the grid
// first, an empty one stopping it, the staff-name step and the print then using it
// (ShownRead); the read the last Preview showed, each Preview dropping the one before
// (Preview); the screen as it stands, the filters' texts and the grid's cells when
// printing (PrintContext::values and shown), over the read of the last Preview that
// showed rows (Screen).
enum class PrintOf { OwnRead, ShownRead, Preview, Screen };

// Where the focus goes after Print: where it was (Stays); to Exit once printed
// (ExitWhenPrinted; Submit of the staff-name step goes there anyway); to Exit whatever
// became of the print (Exit).
enum class PrintEnd { Stays, ExitWhenPrinted, Exit };

// Esc on the grid: hides it and focuses the first date, as on every report window
// (Hides); moves to Exit (ToExit); disables it, its rows staying shown, and focuses the
// first filter, the next read enabling it again (Disables).
enum class GridEsc { Hides, ToExit, Disables };

// Whether the Excel button stands from the start (AtOpen) or is hidden until a Preview
// shows rows (ByPreview).
enum class ExcelShown { AtOpen, ByPreview };

// A failed print: its printer message (empty: the shared one) with its icon, and the
// control it then focuses (its object name; empty: the focus stays). Any failure once the
// print has begun (the printer, a read or error while it prints) moves the focus.
struct PrintFailure {
    QString text, title, focus;
    ui::Icon icon = ui::Icon::Critical;
};

// The staff-name step before a print: Print opens it, Submit prints with the name
// (PrintContext::staff), typed in capitals, its digits taken or refused, at most `length`
// characters; `headingName`: the object name of the step's "Print" label.
struct StaffNameStep {
    enum class Digits { Taken, Refused };
    int length = 0;
    Digits digits = Digits::Taken;
    QString headingName = QStringLiteral("lblPrint");
};

struct PreviewFlow {
    PreviewEnabled enabled = PreviewEnabled::AtOpen;
    PreviewStart start = PreviewStart::Keeps;
    QString shownFocus;  // the control a Preview that shows rows focuses instead of the grid
};

struct PrintFlow {
    PrintEnabled enabled = PrintEnabled::AtOpen;
    PrintOf of = PrintOf::OwnRead;
    PrintEnd end = PrintEnd::Stays;
    std::optional<StaffNameStep> staffName;
    PrintFailure failure;
};

struct GridFlow {
    bool enterToPrint = false;  // Enter on the grid moves to Print
    GridEsc esc = GridEsc::Hides;
    // The grid stands on the window from the start, without columns until the first read
    // (a list grid): it takes the focus an export gives it before any read.
    bool shownAtOpen = false;
    // The empty rows under the captions of the grid emptied (PreviewStart::Clears and
    // Resets, EmptyRead::Clears, a filter's NothingFound::StopsEmptyingGrid): blank gap
    // rows, never a numbered one.
    int emptiedRows = 1;
    // The grid emptied and shown (PreviewStart::Clears, EmptyRead::Clears) is enabled
    // too: it takes the focus and its keys.
    bool emptiedEnabled = false;
    // The list emptied by Esc on the grid and by a Preview that finds nothing.
    QString listEmptied;
    // F2 on the grid empties this text filter and focuses the first filter; `hint`
    // ("F2 - New", "lblF2") is shown only while the grid has the focus.
    QString newClears, hint;
};

// A failed read's message: its title (the firm's name when `underCompany`) and its text,
// the error's number, `numberedBy` and its description (none: the read's lead and the
// description).
struct ReadFailure {
    QString title;
    bool underCompany = false;
    std::optional<QString> numberedBy;
};

struct ScreenFlow {
    PreviewFlow preview;
    EmptyRead emptyRead = EmptyRead::Stays;
    PrintFlow print;
    GridFlow grid;
    ExcelShown excel = ExcelShown::AtOpen;
    ReadFailure failure;
    // Esc on a button does nothing (the window's rule closes the window from Preview and
    // Print); the filters and the grid keep their own rules.
    bool escapeNeverCloses = false;
    // Buttons without key handling of their own (object names): Esc on them does nothing,
    // whatever the rule for other buttons.
    QStringList escapeIgnoredOn;

    // Enter on the grid moves to Print, Esc on it to Exit (the outgoing manifest and HOTC
    // reports, the amount verification, the missing numbers).
    static ScreenFlow gridToPrint()
    {
        ScreenFlow f;
        f.grid.enterToPrint = true;
        f.grid.esc = GridEsc::ToExit;
        return f;
    }
    // Preview waits for Enter on the last filter, Print for Enter on the grid, and Esc on
    // the grid goes to Exit (the number-book reports).
    static ScreenFlow roadThenGrid()
    {
        ScreenFlow f = gridToPrint();
        f.preview.enabled = PreviewEnabled::ByRoad;
        f.print.enabled = PrintEnabled::ByGrid;
        return f;
    }
    // A list grid: it stands from the opening, without rows; a read that finds nothing
    // empties it to its captions, no empty row under them (the attendance, not-picked-up
    // and OMF-DRS lists).
    static ScreenFlow listGrid()
    {
        ScreenFlow f;
        f.emptyRead = EmptyRead::Clears;
        f.grid.shownAtOpen = true;
        f.grid.emptiedRows = 0;
        return f;
    }
};

// Enter on the grid enables Print.
inline bool waitsForGrid(PrintEnabled e)
{
    return e == PrintEnabled::ByGrid || e == PrintEnabled::ByGridEachPrint || e == PrintEnabled::ByRoadOrGrid;
}

// Print prints what a Preview showed.
inline bool printsPreview(PrintOf of) { return of == PrintOf::Preview || of == PrintOf::Screen; }

}  // namespace reports
