/*
 * Opens the ledger sheet by class name and sets it up through its named child controls. Both entry
 * points load the rows through one helper; the interactive one also binds the columns and header,
 * while the print one runs the form's own button handler.
 */
#include "app/board/ledgersheetopen.h"

#include "app/board/ledgersheet_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/awaitedforms.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QLabel>

namespace {
void openLiveRows(TForm& f, const QString& line, int seq)
{
    // The sheet may have been used for another QN, so its query is closed and its old parameters
    // dropped first. The values stand in the order of :x1 and :x2.
    ClientDataSet& q = Member<ClientDataSet>(f, QStringLiteral("Query1"));
    q.Close();
    q.params().Clear();
    q.OpenWith(ledgersheet_sql::sql("liveRows"), {line, seq});
}
} // namespace

TForm* OpenQnLedgerSheet(const QString& mode, const QString& line, int seq, DataSource* header, ShowAs show)
{
    if (!AwaitedForms::built(QStringLiteral("Tfrmzktd"))) return nullptr;
    // Ledger grid columns by position: the 915 field and its 850 twin.
    static const struct {
        int position;
        const char* e915;
        const char* al850;
    } columns[] = {{26, "AQTY", "AQTY_SP"}, {27, "AQTY1", "AQTY1_SP"}, {28, "DIFF", "DIFF_SP"}, {31, "DBXL", "DBXL_SP"},
                   {34, "EFF2", "EFF2_SP"}, {5, "csect", "csect_SP"},  {30, "ceot", "ceot_SP"}};
    const bool spe = mode == QLatin1String("SPE");
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = show;
    o.testMark = true;
    return FormRegistry::open(QStringLiteral("Tfrmzktd"), o, [&](TForm& f) {
        Member<QLabel>(f, QStringLiteral("lbl850")).setText(mode);
        DataGrid& g = Member<DataGrid>(f, QStringLiteral("DBGridEh1"));
        // Both modes write all seven field names, so a reused sheet loses the other mode's
        // binding: column 26 gets AQTY_SP for "SPE" and AQTY otherwise.
        for (const auto& c : columns) g.column(c.position).setFieldName(QString::fromLatin1(spe ? c.al850 : c.e915));
        openLiveRows(f, line, seq);
        for (int i = 1; i <= 8; ++i) Member<DBText>(f, QStringLiteral("DBText%1").arg(i)).setDataSource(header);
    });
}

TForm* PrintQnLedgerSheet(const QString& line, int seq)
{
    if (!AwaitedForms::built(QStringLiteral("Tfrmzktd"))) return nullptr;
    return OpenForPrintRun(QStringLiteral("Tfrmzktd"), QString(), true, [&](TForm& f) {
        openLiveRows(f, line, seq);
        RunHandler(f, QStringLiteral("BitBtn2Click"));
    });
}
