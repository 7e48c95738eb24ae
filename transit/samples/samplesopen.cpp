/*
 * Opens the sample checking form through the form registry and hands its grid the caller's filter.
 */
#include "transit/samples/samplesopen.h"

#include "platform/ui/datagrid.h"
#include "transit/samples/Tfrmrwosampleqty.h"

TForm* OpenSampleChecking(const QString& gridFilter)
{
    const QString id = QStringLiteral("Tfrmrwosampleqty");
    if (!FormRegistry::built(id, QStringLiteral("Sample Checking"))) return nullptr;
    return OpenRegistered<Tfrmrwosampleqty>(id, [&](Tfrmrwosampleqty& f) {
        // An empty filter leaves the grid's filter text untouched.
        if (!gridFilter.isEmpty())
            if (auto* g = f.findChild<DataGrid*>()) g->setFilterText(gridFilter);
    });
}
