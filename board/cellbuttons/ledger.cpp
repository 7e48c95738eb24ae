/*
 * Runs the three ledger procedures for one QN, in fixed order, and separately opens the ledger
 * sheet on the board's rows; opening regenerates nothing, so a caller wanting fresh rows
 * regenerates first.
 */
#include "board/cellbuttons/ledger.h"
#include "app/board/ledgersheetopen.h"

#include "board/cellbuttons/cellbuttons_sql.h"
#include "board/boardcontext.h"
#include "platform/data/clientdataset.h"

#include <QDateTime>

void RegenerateQnLedger(ClientDataSet& ds, const QString& line, int seq)
{
    ds.ExecuteWith(cellbuttons_sql::sql("ledger1"), {line, seq, QDateTime::currentDateTime()});
    ds.ExecuteWith(cellbuttons_sql::sql("ledger2"), {line, seq});
    ds.ExecuteWith(cellbuttons_sql::sql("ledger3"), {line, seq});
}

TForm* OpenQnLedgerDays(BoardContext& board, const QnRef& qn, const QString& mode)
{
    return OpenQnLedgerSheet(mode, qn.line, qn.seq, board.rowsSource());
}
