/*
 * Opens the two progress forms by registered name, so callers need neither form's header; the
 * fully released one also gets its edit right here.
 */
#include "board/progress/progressopen.h"

#include "board/progress/Tfrmfullyreleased.h"
#include "board/progress/Tfrmprdprogress.h"
#include "platform/ui/datagrid.h"

TForm* OpenProductionProgress() { return OpenRegistered<Tfrmprdprogress>(QStringLiteral("Tfrmprdprogress")); }

TForm* OpenFullyReleased(bool canEdit)
{
    // the main window's entry: no test mark
    return OpenRegistered<Tfrmfullyreleased>(QStringLiteral("Tfrmfullyreleased"),
                                             OpenOptions{FormOwner::Application, ShowAs::Maximized},
                                             [canEdit](Tfrmfullyreleased& f) {
        // The form builds this column read-only; canEdit lifts that. Grids without the column are
        // skipped.
        for (DataGrid* g : f.findChildren<DataGrid*>())
            if (GridColumn* c = g->findColumn(QStringLiteral("fullyreleased"))) c->setReadOnly(!canEdit);
    });
}
