#pragma once
// How forms of other families open and drive the planning board, so that a
// caller needs neither the board's header nor its member names.
#include <QString>

class TForm;

// The main window's entries of the board: "850 (AL)" shows "Confirm", marks
// the caption " - AL Ws" once and sets the 850 marker; "915" shows "Confirm"
// and clears the marker; "Shipped Records" hides "Confirm", shows
// "Completed" and takes that caption.
enum class BoardEntry { Assembly850, Specific915, ShippedRecords };
TForm* OpenPlanningBoard(BoardEntry entry);

// "Planning && Scheduling" of the line-leader module: the board (owner the
// application) with "Confirm" and without "Completed", the default column of
// "(1) Mat Standby to Sewing Start" hidden, captioned
// "Talvex - Planning and Scheduling", maximised.
TForm* OpenPlanningBoardForLineLeader();

// A board report of the daily report: the board as a hidden plain window (no
// owner) with `factory` as its "Fty"; with a dashboard box `box` ("chk1",
// "chk2" or "chk4") that box ticked, then the other two unticked. A box that
// changes state runs its click handler (ticked, the board reloads with that
// filter); one already in that state changes nothing. An empty `box` only
// prepares the board. nullptr for any other box.
TForm* LoadPlanningBoardForDailyReport(const QString& factory, const QString& box);
