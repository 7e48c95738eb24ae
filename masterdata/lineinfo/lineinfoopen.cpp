#include "masterdata/lineinfo/lineinfoopen.h"

#include "masterdata/lineinfo/Tfrmlineinfo.h"

TForm* OpenLineProfile(const LineFilter& filter)
{
    // The filter is applied once the opening is over: a form opened again runs
    // its FormShow (which loads the lines) after the set-up.
    Tfrmlineinfo* f = OpenRegistered<Tfrmlineinfo>(QStringLiteral("Tfrmlineinfo"));
    if (f && !filter.isEmpty())
        f->applyFilter(filter);
    return f;
}

ClientDataSet* LineProfileLines()
{
    return frmlineinfo ? frmlineinfo->tblline : nullptr;
}

DataSource* LineProfileSource()
{
    return frmlineinfo ? frmlineinfo->DataSource1 : nullptr;
}
