/*
 * Shows the day's ending-operation totals and works out a performance figure as section hours are
 * entered. applySetUp loads Query1 by plant and day; a change of sect runs QuerySECTChange, which
 * refills eff in the same row, and posting the row sends it to the database. The button in the qty
 * and tsah cells opens the detail form with the operations behind the current total. Rows are
 * edited here but not added.
 */
#include "capacity/headcount/Tfrmnewcap_spwf.h"
#include "app/capacity/capacityopen_sql.h"
#include "ui_Tfrmnewcap_spwf.h"

#include "capacity/headcount/Tfrmnewcap_spwf_detail.h"
#include "capacity/headcount/Tfrmnewcap_wf.h"
#include "capacity/headcount/satellites_sql.h"
#include "capacity/headcount/satellitewrites.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmnewcap_spwf> frmnewcap_spwf;

namespace {
QString Ls(const char* s) { return QString::fromLatin1(s); }
const QColor kPaleYellow(242, 249, 162);
const QColor kPaleGreen(189, 225, 194);
} // namespace

double spwfPerformance(double tsah, double sect)
{
    // A tsah of 4 over a sect of 10 gives 4 * 200 / 10 = 80 percent. The test on sect also keeps a
    // zero out of the division.
    return sect > 0 ? tsah * 200 / sect : 0;
}

Tfrmnewcap_spwf::Tfrmnewcap_spwf(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_spwf)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->AddIndex(Ls("idx1"), Ls("grp;wfid;dt;j2_job;acol;rwo;fccs"));
    Query1->setIndexName(Ls("idx1"));
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    struct Col { const char* field; const char* title; int width; const char* format; };
    static const Col cols[] = {{"grp", "Team", 60, ""},
                               {"wfid", "WF|ID", 80, ""},
                               {"wfname", "WF|Name", 100, ""},
                               {"dt", "Date", 80, ""},
                               {"j_no", "Project #", 80, ""},
                               {"j2_job", "WO #", 70, ""},
                               {"style", "Cust Style", 100, ""},
                               {"acol", "Clr Code", 60, ""},
                               {"rwo", "RWO # Suffix", 70, ""},
                               {"fccs", "QN # Suffix", 70, ""},
                               {"qty", "Qty", 60, ""},
                               {"tsah", "Total SAH", 70, "0.00"},
                               {"sect", "Actual Sect Hrs", 80, "0.00"},
                               {"eff", "Opt Perf %", 70, "0.00"}};
    g->beginUpdate();
    for (const Col& c : cols) {
        GridColumn& col = g->addColumn(Ls(c.field), QString::fromUtf8(c.title), c.width);
        if (*c.format)
            col.setDisplayFormat(Ls(c.format));
        // sect is the one column open to typing. eff is read-only in the grid but is still set by
        // QuerySECTChange, and its own colour sets it apart from the loaded columns.
        if (QLatin1String(c.field) != QLatin1String("sect")) {
            col.setReadOnly(true);
            col.setColor(QLatin1String(c.field) == QLatin1String("eff") ? kPaleGreen : kPaleYellow);
        }
    }
    g->endUpdate();
    g->setExistingRowsOnly();
    // Either button leads to the same detail, since the key comes from the row and not from the
    // cell.
    for (const char* f : {"qty", "tsah"}) {
        GridColumn& c = g->column(Ls(f));
        c.setEditButton(true);
        c.OnEditButtonClick = [this](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [&] { DBGridEh1Columns10EditButtonClick(); });
        };
    }
    if (frmnewcap_wf)
        for (DBEdit* e : findChildren<DBEdit*>())
            e->setDataSource(frmnewcap_wf->DataSource1);
    // the fields are made anew on every open
    Query1->AfterOpen = [this](ClientDataSet&) {
        Query1->FieldByName(Ls("sect"))->OnChange = [this](Field&) { QuerySECTChange(); };
    };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_spwf::BitBtn1Click}, {"BitBtn5", &Tfrmnewcap_spwf::BitBtn5Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnewcap_spwf::~Tfrmnewcap_spwf() { delete ui; }

void Tfrmnewcap_spwf::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_spwf::QuerySECTChange()
{
    const Field* sect = Query1->FieldByName(Ls("sect"));
    // Cleared hours count as 0, which spwfPerformance turns into an eff of 0. Writing eff does not
    // bring this handler back, as it is attached to sect alone.
    const double hours = sect->IsNull() ? 0 : sect->AsFloat();
    Query1->FieldByName(Ls("eff"))->setAsFloat(spwfPerformance(Query1->FieldByName(Ls("tsah"))->AsFloat(), hours));
}

void Tfrmnewcap_spwf::Query1AfterPost()
{
    RowSave save(spwfTotalWrite());
    save.scratch = Query2;
    save.data = Query1;
    // UpdateOnly goes with setExistingRowsOnly in the constructor: totals are not added here,
    // whereas the forms that append rows save with LookupThenWrite.
    save.save(RowOf(*Query1), SaveMode::UpdateOnly);
}

void Tfrmnewcap_spwf::BitBtn1Click() { FormKit::postRow(*Query1); }

void Tfrmnewcap_spwf::BitBtn5Click() {}

void Tfrmnewcap_spwf::DBGridEh1Columns10EditButtonClick()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    const QDate dt = Query1->FieldByName(Ls("dt"))->AsDateTime().date();
    // The values go as a list without names, so their order, dt first and then the five texts,
    // must match the parameters of spwfOperations. It differs from the order of the fields in
    // idx1.
    QVariantList key{dt};
    for (const char* f : {"wfid", "j2_job", "rwo", "acol", "fccs"})
        key << Query1->FieldByName(Ls(f))->AsString();
    OpenForm(frmnewcap_spwf_detail, {FormOwner::None, ShowAs::Maximized, {}, true},
             [&](Tfrmnewcap_spwf_detail& f) { f.Query1->OpenWith(satellites_sql::sql("spwfOperations"), key); });
}

void Tfrmnewcap_spwf::applySetUp(const EndOptEffSetUp& s)
{
    Query1->OpenWith(capacityopen_sql::sql("endOptRows"), {s.tplant, s.dt});
}
