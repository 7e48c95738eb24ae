#include "masterdata/lineinfo/lineinfoopen.h"

#include "masterdata/lineinfo/lineinfoform.h"

TForm* OpenLineProfile(const LineFilter& filter)
{
    return OpenRegistered<Tfrmlineinfo>(QStringLiteral("Tfrmlineinfo"), [&filter](Tfrmlineinfo& f) {
        if (!filter.isEmpty())
            f.applyFilter(filter);
    });
}

ClientDataSet* LineProfileLines()
{
    return frmlineinfo ? frmlineinfo->tblline : nullptr;
}

DataSource* LineProfileSource()
{
    return frmlineinfo ? frmlineinfo->DataSource1 : nullptr;
}
