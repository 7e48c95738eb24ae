#include "board/cellbuttons/ledger.h"
#include "platform/ui/awaitedforms.h"

#include "board/cellbuttons/cellbuttons_sql.h"
#include "board/boardcontext.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QDateTime>
#include <QLabel>

void RegenerateQnLedger(ClientDataSet& ds, const QString& line, int seq)
{
    ds.ExecuteWith(cellbuttons_sql::sql("ledger1"), {line, seq, QDateTime::currentDateTime()});
    ds.ExecuteWith(cellbuttons_sql::sql("ledger2"), {line, seq});
    ds.ExecuteWith(cellbuttons_sql::sql("ledger3"), {line, seq});
}

TForm* OpenQnLedgerDays(BoardContext& board, const QnRef& qn, const QString& mode)
{
    if (!AwaitedForms::built(QStringLiteral("Tfrmzktd"))) return nullptr;
    // Ledger grid columns by position: the 915 field and its 850 twin.
    static const struct {
        int position;
        const char* e915;
        const char* al850;
    } columns[] = {{5, "csect", "csect_SP"}, {26, "AQTY", "AQTY_SP"}, {27, "AQTY1", "AQTY1_SP"}, {28, "DIFF", "DIFF_SP"},
                   {30, "ceot", "ceot_SP"},  {31, "DBXL", "DBXL_SP"},  {34, "EFF2", "EFF2_SP"}};
    const bool spe = mode == QLatin1String("SPE");
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return FormRegistry::open(QStringLiteral("Tfrmzktd"), o, [&](TForm& f) {
        Member<QLabel>(f, QStringLiteral("lbl850")).setText(mode);
        DataGrid& g = Member<DataGrid>(f, QStringLiteral("DBGridEh1"));
        for (const auto& c : columns) g.column(c.position).setFieldName(QString::fromLatin1(spe ? c.al850 : c.e915));
        Member<ClientDataSet>(f, QStringLiteral("Query1")).OpenWith(cellbuttons_sql::sql("ledgerRows"), {qn.line, qn.seq});
        for (int i = 1; i <= 8; ++i) Member<DBText>(f, QStringLiteral("DBText%1").arg(i)).setDataSource(board.rowsSource());
    });
}
