#include "masterdata/lineinfo/lineinfoopen.h"

#include "masterdata/lineinfo/Tfrmlineinfo.h"
#include "platform/data/clientdataset.h"

#include <QTabWidget>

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

TForm* PrintLineProfileOf(const QString& line)
{
    return OpenForPrintRun(QStringLiteral("Tfrmlineinfo"), QStringLiteral("Line Profile"), true, [&](TForm& f) {
        Member<ClientDataSet>(f, QStringLiteral("tblline")).Locate(QStringLiteral("pline"), line, LocateOptions{false, true});
        Member<QTabWidget>(f, QStringLiteral("PageControl1")).setCurrentIndex(1);
        RunHandler(f, QStringLiteral("SpeedButton2Click"));
    });
}
