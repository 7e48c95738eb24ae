/*
 * Keeps the reason codes in an editable grid and hands a chosen one to the action log's item.
 * OpenActionReasons gives the form a pointer to the caller's data set; a double click writes the
 * code and its English text into that data set's current record, leaves the posting to the caller
 * and closes the form. Edits of the codes themselves go through ADODataSet1, while ADOQuery1 only
 * looks up the highest seq for a new row.
 */
#include "capacity/actionlog/Tfrmcap_actionreason.h"
#include "ui_Tfrmcap_actionreason.h"

#include "app/rights/rights.h"
#include "capacity/actionlog/actionlog_sql.h"
#include "platform/data/adoconnection.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmcap_actionreason> frmcap_actionreason;

Tfrmcap_actionreason::Tfrmcap_actionreason(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmcap_actionreason)
{
    ui->setupUi(this);
    ADODataSet1 = new AdoQuery(this, QStringLiteral("ADODataSet1"));
    ADOQuery1 = new AdoQuery(this, QStringLiteral("ADOQuery1"));
    // A query that already has a connection keeps it; those without one share a single connection,
    // made on first need.
    for (AdoQuery* q : {ADODataSet1, ADOQuery1})
        if (!q->Connection()) {
            if (!ownAdo_)
                ownAdo_ = new AdoConnection(this, QStringLiteral("ADOConnection1"));
            q->setConnection(ownAdo_);
        }
    ADODataSet1->UpdateTableName = QStringLiteral("tbl_cp_mailreason");
    DataSource1 = FormKit::dataSource(this, "DataSource1", ADODataSet1);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->addColumn(QStringLiteral("cde"), QStringLiteral("Cde"), 70);
    g->addColumn(QStringLiteral("desc_en"), QStringLiteral("Description|EN"), 200);
    g->addColumn(QStringLiteral("desc_cn"), QStringLiteral("Description|CN"), 160);
    g->OnDblClick = [this](DataGrid&) { guarded(this, [this] { DBGridEh1DblClick(); }); };
    // Numbers a new row one above the highest seq, so 12 gives 13. The look-up is closed again
    // before the field is set.
    ADODataSet1->OnNewRecord = [this](ClientDataSet& d) {
        ADOQuery1->OpenWith(actionlog_sql::sql("maxReason"));
        const int last = ADOQuery1->IsEmpty() ? 0 : ADOQuery1->Fields(0)->AsInteger();
        ADOQuery1->Close();
        d.FieldByName(QStringLiteral("seq"))->setValue(last + 1);
    };
    FormKit::wire(this, {{"BitBtn4", &Tfrmcap_actionreason::BitBtn4Click},
                         {"BitBtn5", &Tfrmcap_actionreason::BitBtn5Click},
                         {"BitBtn7", &Tfrmcap_actionreason::BitBtn7Click}});
    FormKit::wireClose(this, "BitBtn6");
}

Tfrmcap_actionreason::~Tfrmcap_actionreason() { delete ui; }

void Tfrmcap_actionreason::FormShow()
{
    const bool right = HasRight(QStringLiteral("r_cpaction"));
    // Without the right the codes can still be read and double-clicked; only adding, deleting,
    // saving and typing are shut off.
    for (QWidget* b : {ui->BitBtn4, ui->BitBtn5, ui->BitBtn7})
        b->setEnabled(right);
    ui->DBGridEh1->setReadOnly(!right);
    ADODataSet1->OpenWith(actionlog_sql::sql("reasons"));
}

void Tfrmcap_actionreason::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmcap_actionreason::BitBtn4Click() { FormKit::appendRow(*ui->DBGridEh1, *ADODataSet1); }

void Tfrmcap_actionreason::BitBtn5Click()
{
    if (!FormKit::confirmDelete(*ADODataSet1, FormKit::Ask::OkCancelBox))
        return;
    // A row still being inserted is not in the table yet, so it is cancelled instead of deleted.
    if (ADODataSet1->State() == DataSetState::Insert)
        ADODataSet1->Cancel();
    else
        ADODataSet1->Delete();
}

void Tfrmcap_actionreason::BitBtn7Click() { FormKit::post(*ADODataSet1); }

// Anyone may take a code into the item; the form closes either way.
void Tfrmcap_actionreason::DBGridEh1DblClick()
{
    ClientDataSet& d = *ADODataSet1;
    if (items && items->Active() && d.Active() && !d.IsEmpty() && !d.FieldByName(QStringLiteral("seq"))->IsNull()) {
        // An item already in edit or insert state keeps its pending changes and just receives the
        // code. One in browse state must be put into edit first. With no item at all the pointer
        // is dropped, so nothing is written.
        if (items->State() == DataSetState::Browse) {
            if (items->IsEmpty())
                items = nullptr;
            else
                items->Edit();
        }
        if (items) {
            items->FieldByName(QStringLiteral("act_item"))->setValue(d.FieldByName(QStringLiteral("cde"))->AsString());
            items->FieldByName(QStringLiteral("act_subject"))->setValue(d.FieldByName(QStringLiteral("desc_en"))->AsString());
        }
    }
    Close();
}

TForm* OpenActionReasons(ClientDataSet& items)
{
    // The form keeps the address of the data set, not a copy, so the items must stay alive as long
    // as a double click can reach them.
    return OpenRegistered<Tfrmcap_actionreason>(QStringLiteral("Tfrmcap_actionreason"),
                                                [&items](Tfrmcap_actionreason& f) { f.items = &items; });
}
