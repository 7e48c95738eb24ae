#pragma once
// Openers of the sewing-schedule print: the planning board's Preview and the
// department launcher's print run.
#include "board/prints/Tfrmprintschedule.h"

class QWidget;

namespace SchedulePrints {
// The board's boxes the dialog takes over.
struct BoardBoxes {
    bool toArrange = false;   // chk5
    bool merged = false;      // chk6
    bool withoutBd = false;   // chk7
    bool partTwo = false;     // chk10
    bool st3 = false;         // chk11
    bool packing = false;     // chk12
};
// The board's criteria copied into the dialog (created when its variable is
// empty); with one of the boxes but "Merged QNs" ticked it previews at once
// and returns true (the board then clears its chk12), else shows the dialog.
bool openFromBoard(const ScheduleBoardValues& values, const BoardBoxes& boxes, QWidget* board);
// One report of the launcher's print run: the held dialog (or a new one) set
// to the launcher's criteria and flow item, previewed without showing it;
// then the variable is emptied so that the next report starts afresh. A
// dialog made for the report is released after it; a held one stays open.
void launcherPreview(const QString& custStyle, const QString& factory, const QString& customer,
                     const QString& team, int flow);
}
