/*
 * Shows the packing lines of one notice in a grid and writes the edited ones back to
 * tbl_kesto_pack. The column table drives how the grid is built, and OpenLogisticsCost then loads
 * Query1 for the notice and decides on the inland column. Save only posts the current row; the
 * post raises AfterPost, and that handler does the database write. Any other post of Query1 is
 * written by the same path, so the write must stay in the handler and not move to the button.
 */
#include "delivery/logcost/Tfrmkestologcst.h"

#include "delivery/kestowrites.h"
#include "delivery/dashboard/dashboard_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmkestologcst> frmkestologcst;

namespace {

// One grid column. The order of the table is the order in the grid, and OpenLogisticsCost finds
// "Inland Transport" by its position 13, so a row put in before it means changing that number too.
// A null format leaves the column's display as it is.
struct LcCol {
    const char* field;
    const char* title;
    bool editable;
    bool shown;
    bool sum;
    const char* format;
};
// Column 13 ("Inland Transport") is shown by the opener for the plant "FJ" only.
const LcCol kLcCols[] = {
    {"voyn", "Manifest ", false, true, false, nullptr},
    {"j_no", "Project", false, true, false, nullptr},
    {"j2_job", "WO", false, true, false, nullptr},
    {"custpo", "Cust PO#", false, true, false, nullptr},
    {"cstyle", "Cust Style", false, true, false, nullptr},
    {"acol", "Clr Code", false, true, false, nullptr},
    {"cname", "Cust Clr Code/Name", false, true, false, nullptr},
    {"sqty", "Kesto Ttl Qty", false, true, false, nullptr},
    {"box", "Cartons", true, true, true, nullptr},
    {"wght", "Weight", true, true, true, "0.00"},
    {"cbm", "CBMs", true, true, true, "0.00"},
    {"pkm", "Packing Method", true, true, false, nullptr},
    {"fobcost", "Logistics Cost", true, true, true, "0.00"},
    {"fobcost1", "Inland Transport", true, false, true, "0.00"},
    {"exfty", "Ex-fty|Date", false, true, false, nullptr},
    {"extm", "Ex-fty|Time", false, true, false, nullptr},
    {"truck", "By Truck or Container", true, false, false, nullptr},
    {"indt", "Cargo Indoor|Date", true, false, false, nullptr},
    {"intm", "Cargo Indoor|Time", true, false, false, nullptr},
    {"ondt", "On board Date", true, false, false, nullptr},
    {"shpm", "Ship mode", false, true, false, nullptr},
    {"vess", "Vessel / Airflight", true, false, false, nullptr},
    {"lport", "Port of loading", true, false, false, nullptr},
    {"dest", "Destination", true, false, false, nullptr},
};

// Marks the columns that cannot be edited.
const QColor kLcShade(251, 252, 205);

} // namespace

Tfrmkestologcst::Tfrmkestologcst(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Logistics Cost"));
    resize(1000, 600);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Rows are ordered by notice and packing line first, then by project, WO and colour within a
    // line.
    Query1->setIndexFieldNames(QStringLiteral("seq;seq1;j_no;j2_job;acol"));
    // Hooked up before any rows are loaded, so no post can happen without its database write.
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    auto* v = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    // Users can change lines but not add them, which fits the save below, as it only updates.
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->setShowFooter(true);
    DBGridEh1->beginUpdate();
    for (const LcCol& c : kLcCols) {
        GridColumn& col = DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title));
        col.setVisible(c.shown);
        if (!c.editable) {
            col.setReadOnly(true);
            col.setColor(kLcShade);
        }
        // The cell and its footer share one format, so with "0.00" a weight of 12.5 reads 12.50
        // and the total below it has two decimals as well.
        if (c.format) {
            col.setDisplayFormat(QString::fromLatin1(c.format));
            col.setFooterFormat(QString::fromLatin1(c.format));
        }
        if (c.sum)
            col.setFooterType(FooterType::Sum);
    }
    // Both pick lists find their column by field name, so they still fit when the table is
    // reordered, but pkm and truck must remain in it.
    DBGridEh1->column(QStringLiteral("pkm"))
        .setPickList({"SSF1", "AAF1", "SAF1", "ASF1", "SSFA", "SSH1", "AAH1", "SAH1", "ASH1", "SSHA", "SSB1", "AAB1",
                      "SAB1", "ASB1", "SSBA", "SMF1", "SMH1", "SMB1"});
    DBGridEh1->column(QStringLiteral("truck")).setPickList({"Truck", "Container"});
    DBGridEh1->endUpdate();
    v->addWidget(DBGridEh1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("BitBtn1"));
    bottom->addWidget(save);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("BitBtn2"));
    bottom->addWidget(close);
    v->addLayout(bottom);
    // The buttons are matched by object name, so this has to follow the setObjectName calls above.
    FormKit::wire(this, {{"BitBtn1", &Tfrmkestologcst::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

// Closing frees the form, so frmkestologcst and other pointers to it must not be used after that.
void Tfrmkestologcst::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmkestologcst::BitBtn1Click() { FormKit::postRow(*Query1); }

// Empty numbers are written as 0, an empty truck as "Truck", other empty texts as ''.
void Tfrmkestologcst::Query1AfterPost()
{
    // The booking description also covers columns this grid hides, such as truck, vess and dest,
    // so what is written is not limited to what the user sees. UpdateOnly keeps a line that is no
    // longer in the table from being inserted again.
    RowSave save(PackBookingWrite());
    save.data = Query1;
    save.save(RowOf(*Query1), SaveMode::UpdateOnly);
}

Tfrmkestologcst* OpenLogisticsCost(int seq, bool inlandTransport)
{
    const QString id = QStringLiteral("Tfrmkestologcst");
    // The check comes before any options are set, and callers must be ready for nullptr.
    if (!FormRegistry::built(id, QStringLiteral("Logistics Cost"))) return nullptr;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return OpenRegistered<Tfrmkestologcst>(id, o, [&](Tfrmkestologcst& f) {
        f.Query1->OpenWith(dashboard_sql::sql("logisticsPack"), {seq});
        // This overrides the hidden state from the column table on opening. Index 13 is the
        // fourteenth column, hence the count above 13.
        if (f.DBGridEh1->columnCount() > 13) f.DBGridEh1->column(13).setVisible(inlandTransport);
    });
}
