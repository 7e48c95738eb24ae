/*
 * Opens the data replication enquiry with a set-up callback that reloads its query and then sets
 * the date box.
 */
#include "app/main/replicationopen.h"

#include "app/main/Tfrmdb_rep.h"
#include "app/main/frmmain_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "ui_Tfrmdb_rep.h"

Tfrmdb_rep* OpenDataReplicationEnquiry()
{
    return OpenRegistered<Tfrmdb_rep>(QStringLiteral("Tfrmdb_rep"), [](Tfrmdb_rep& f) {
        // Closed first, as the text and parameters are replaced before reopening.
        f.Query1->Close();
        f.Query1->params().Clear();
        f.Query1->CommandText = frmmain_sql::sql("replication");
        f.Query1->Open();
        f.ui->DateEdit1->setDate2(QDate::currentDate());
    });
}
