#pragma once
// The web copy of a notice: its weekly summary rows (under a fresh run
// stamp), manifest headers and packing lines replace the notice's rows on the
// web database in one transaction there, so a failure keeps the last copy.
// The web database is the maker database unless merovan.ini names another
// through kesto/web_connection (an ODBC connection string).
#include "app/delivery/noticecontext.h"

#include <QString>

// Publishes notice `seq` (number `kesto`); throws DataError, nothing of this
// run stays on the web database then.
void TransferNoticeToWeb(int seq, const QString& kesto);

// The notice form's "Transfer Data to Web" on its current notice.
void TransferDatatoWeb(NoticeContext& notice);
