/*
 * Keeps the rows that explain plus on-duty workers, tied to the record open in frmnewcap_wf.
 * applySetUp loads them by plant, day and mode; the grid edits them in Query1, whose events do the
 * rest: a new row gets its number and keys in Query1NewRecord, and a posted row goes to the
 * database from Query1AfterPost. Query2 is shared by numbering, saving and deleting, so a value
 * read from it must be taken before its next use.
 */
#include "capacity/headcount/Tfrmnewcap_extractwf.h"
#include "platform/format/formatting.h"
#include "app/capacity/capacityopen_sql.h"
#include "ui_Tfrmnewcap_extractwf.h"

#include "capacity/headcount/Tfrmnewcap_wf.h"
#include "capacity/headcount/satellites_sql.h"
#include "capacity/headcount/satellitewrites.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmnewcap_extractwf> frmnewcap_extractwf;

namespace {
QString Lx(const char* s) { return QString::fromLatin1(s); }

// The head-count record the form works on.
ClientDataSet* record()
{
    // Each test relies on the one before: the form must exist before its data set is asked, and
    // the set must be open before it is asked for rows.
    if (!frmnewcap_wf || !frmnewcap_wf->Query1->Active() || frmnewcap_wf->Query1->IsEmpty())
        return nullptr;
    return frmnewcap_wf->Query1;
}
} // namespace

QStringList plusOnDutyPlaces(const QString& reason)
{
    // The comparison is exact, so this text has to stay the same as the "Lent" entry of the Reason
    // pick list built in the constructor; otherwise the "Lent to" column would offer nothing.
    if (reason == Lx("Lent"))
        return {Lx("Core-tech"), Lx("Specific Ws"), Lx("Bonding"), Lx("Other")};
    return {};
}

Tfrmnewcap_extractwf::Tfrmnewcap_extractwf(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_extractwf)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->AddIndex(Lx("idx1"), Lx("tplant;dt;seq"));
    Query1->setIndexName(Lx("idx1"));
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    GridColumn& reason = g->addColumn(Lx("typ"), Lx("Reason"), 140);
    reason.setPickList({Lx("On-line Hit BN"), Lx("Standby"), Lx("Lent")});
    reason.setFooterType(FooterType::StaticText);
    reason.setFooterValue(Lx("Total: "));
    GridColumn& qty = g->addColumn(Lx("qty"), Lx("# of WF"), 70);
    qty.setDisplayFormat(Lx("#0.0"));
    qty.setFooterType(FooterType::Sum);
    qty.setFooterFormat(Lx("#0.0"));
    g->addColumn(Lx("todept"), Lx("Lent to"), 110).setEditor(ColumnEditor::PickList);
    g->addColumn(Lx("remarks"), Lx("Remarks"), 260);
    g->endUpdate();
    g->setFooterRowCount(1);
    g->setAlwaysShowEditor(true);
    if (frmnewcap_wf)
        for (DBEdit* e : findChildren<DBEdit*>())
            e->setDataSource(frmnewcap_wf->DataSource1);
    g->OnColEnter = [this](DataGrid&) { DBGridEh1ColEnter(); };
    // a cell of another row is entered as well
    Query1->AfterScroll = [this](ClientDataSet&) { DBGridEh1ColEnter(); };
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_extractwf::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_extractwf::BitBtn2Click},
                         {"BitBtn3", &Tfrmnewcap_extractwf::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmnewcap_extractwf::~Tfrmnewcap_extractwf() { delete ui; }

void Tfrmnewcap_extractwf::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_extractwf::DBGridEh1ColEnter()
{
    // With no open row the reason is empty, which gives an empty pick list. The list belongs to
    // the whole column, not to a row, so it has to be set again as the current row changes.
    const QString reason = Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(Lx("typ"))->AsString() : QString();
    ui->DBGridEh1->column(Lx("todept")).setPickList(plusOnDutyPlaces(reason));
}

void Tfrmnewcap_extractwf::Query1NewRecord()
{
    ClientDataSet* r = record();
    Query2->OpenWith(satellites_sql::sql("plusNext"));
    // One above the number found: a q of 7 gives the new row seq 8. The query gets no arguments,
    // so the number does not depend on the record's plant or day.
    Query1->FieldByName(Lx("seq"))->setAsInteger(Query2->FieldByName(Lx("q"))->AsInteger() + 1);
    // Without a head-count record the row still gets its seq and qty, but tplant, dt and typ1 are
    // not filled in here.
    if (r) {
        Query1->FieldByName(Lx("tplant"))->setAsString(r->FieldByName(Lx("tplant"))->AsString());
        Query1->FieldByName(Lx("dt"))->setAsDateTime(r->FieldByName(Lx("dt"))->AsDateTime());
        Query1->FieldByName(Lx("typ1"))->setAsString(frmnewcap_wf->mode());
    }
    Query1->FieldByName(Lx("qty"))->setAsFloat(1);
}

void Tfrmnewcap_extractwf::Query1AfterPost()
{
    RowSave save(plusOnDutyWrite());
    save.scratch = Query2;
    save.data = Query1;
    save.save(RowOf(*Query1), SaveMode::LookupThenWrite);
}

void Tfrmnewcap_extractwf::BitBtn1Click()
{
    if (Query1->Active())
        FormKit::appendRow(*ui->DBGridEh1, *Query1);
}

void Tfrmnewcap_extractwf::BitBtn2Click()
{
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(Lx("seq"))->IsNull())
        return;
    if (!FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox, Lx("Delete this record?")))
        return;
    // The stored row is removed first, while Query1 still stands on it: the three key values come
    // from the current row, which Query1->Delete() takes away.
    Query2->ExecuteWith(satellites_sql::sql("plusDelete"),
                        {Query1->FieldByName(Lx("tplant"))->AsString(), Query1->FieldByName(Lx("dt"))->AsDateTime().date(),
                         Query1->FieldByName(Lx("seq"))->AsInteger()});
    Query1->Delete();
}

void Tfrmnewcap_extractwf::BitBtn3Click() { FormKit::postRow(*Query1); }

void Tfrmnewcap_extractwf::applySetUp(const PlusOnDutySetUp& s)
{
    ui->wf001->setText(FormatFloat(QStringLiteral("#0"), s.plusOnDuty));
    Query1->OpenWith(capacityopen_sql::sql("plusOnDutyRows"), {s.tplant, s.dt, s.mode});
}
