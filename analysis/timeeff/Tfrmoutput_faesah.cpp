/*
 * Shows SAH and output figures for a ComboBox1 code and a date range, from one of four queries
 * picked by two radio groups: xh1 chooses the source, xh2 the grouping by product or by WO.
 * BitBtn1Click arranges the part columns, binds the parameters and opens Query1; the AfterOpen
 * hook then shows or hides PRJNO and WO and refreshes the footers. FormShow proposes the dates,
 * and BitBtn2Click exports the grid.
 */
#include "analysis/timeeff/Tfrmoutput_faesah.h"
#include "ui_Tfrmoutput_faesah.h"

#include "analysis/timeeff/timeeff_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"
#include "platform/xlsx/datagridexport.h"

#include <QDate>

FormVar<Tfrmoutput_faesah> frmoutput_faesah;

namespace {
// The columns that are shown only when both radio groups stand on their first item.
const char* const kFaeParts[] = {"TPSAH", "TFSAH", "TASAH", "TESAH"};
} // namespace

Tfrmoutput_faesah::Tfrmoutput_faesah(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmoutput_faesah"));
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui = new Ui::Tfrmoutput_faesah;
    ui->setupUi(this);
    ui->ComboBox1->setCharCase(CharCase::UpperCase);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("RX"), QStringLiteral("CL")});
    ui->ComboBox1->setEditText(QStringLiteral("SL"));
    ui->xh1->setItemIndex(0);
    ui->xh2->setItemIndex(0);

    DataGrid* g = ui->cxGrid1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->setShowFooter(true);
    g->beginUpdate();
    // One row per grid column. An empty format leaves the display format unset, and a summed
    // column uses its format for the footer too, so every row with sum set needs one.
    struct C { const char* field; const char* title; const char* format; bool sum; };
    const C cols[] = {{"CUST", "Customer", "", false},      {"PROD", "Product Code", "", false},  {"PRJNO", "Project #", "", false},
                      {"WO", "WO #", "", false},            {"LINE", "Line", "", false},          {"CSTYLE", "Cust Style", "", false},
                      {"TTLSAH", "TTL SAH", "0.00", true},  {"OUTPUT", "Output", "#0", true},     {"SAH", "W/A SAH", "0.0000", false},
                      {"TPSAH", "TTL SAH (P)", "0.00", true}, {"TFSAH", "TTL SAH (F)", "0.00", true}, {"TASAH", "TTL SAH (AL)", "0.00", true},
                      {"TESAH", "TTL SAH (E)", "0.00", true}};
    for (const C& c : cols) {
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title), 90);
        col.setReadOnly(true);
        if (*c.format) col.setDisplayFormat(QString::fromLatin1(c.format));
        col.setFooterType(c.sum ? FooterType::Sum : FooterType::None);
        if (c.sum) col.setFooterFormat(QString::fromLatin1(c.format));
    }
    // Matches the first items chosen above, for which BitBtn1Click hides LINE as well.
    g->column(QStringLiteral("LINE")).setVisible(false);
    g->endUpdate();

    // Hooked to the dataset and not called from the button, so the columns and footers follow
    // every opening of Query1.
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmoutput_faesah::BitBtn1Click}, {"BitBtn2", &Tfrmoutput_faesah::BitBtn2Click}});
}

Tfrmoutput_faesah::~Tfrmoutput_faesah() { delete ui; }

void Tfrmoutput_faesah::FormShow()
{
    const QDate today = QDate::currentDate();
    // Proposes the first of the month up to two days ago: on 20 May that is 1 May to 18 May.
    ui->DateEdit1->setDate2(QDate(today.year(), today.month(), 1));
    ui->DateEdit2->setDate2(today.addDays(-2));
    // On the first two days of a month the end falls in the month before, so the start is pulled
    // back to it: on 2 March 2024 both dates become 29 February.
    if (ui->DateEdit1->Date() > ui->DateEdit2->Date()) ui->DateEdit1->setDate2(ui->DateEdit2->Date());
}

void Tfrmoutput_faesah::BitBtn1Click()
{
    // Lives until the method returns, so it spans the query as well.
    WaitCursor wait;
    // Item 0 of xh1 selects the faeFactory texts, the other item the faeOut texts; item 1 of xh2
    // selects the Wo variant of either.
    const bool own = ui->xh1->ItemIndex() == 0;
    const bool byWo = ui->xh2->ItemIndex() == 1;
    DataGrid* g = ui->cxGrid1;
    // Groups the column changes into one grid update, which is ended before the query runs.
    g->beginUpdate();
    if (!own) {
        for (const char* p : kFaeParts) g->column(QString::fromLatin1(p)).setVisible(false);
    } else if (byWo) {
        for (const char* p : kFaeParts) g->column(QString::fromLatin1(p)).setVisible(false);
        g->column(QStringLiteral("LINE")).setVisible(true);
    } else {
        for (const char* p : kFaeParts) g->column(QString::fromLatin1(p)).setVisible(true);
        g->column(QStringLiteral("LINE")).setVisible(false);
    }
    g->endUpdate();
    // The dataset is closed before its parameters and text change. Without the Clear, a second
    // click would create x0, x1 and x2 again beside those of the first.
    Query1->Close();
    Params& p = Query1->params();
    p.Clear();
    p.CreateParam(FieldType::String, QStringLiteral("x0")).setValue(ui->ComboBox1->currentText());
    p.CreateParam(FieldType::Date, QStringLiteral("x1")).setValue(ui->DateEdit1->Date());
    p.CreateParam(FieldType::Date, QStringLiteral("x2")).setValue(ui->DateEdit2->Date());
    // All four texts are given the same three parameters, so a new variant has to use x0, x1 and
    // x2 in the same sense. The first item of xh1 with the second of xh2, for example, runs
    // faeFactoryWo.
    Query1->CommandText = own ? (byWo ? timeeff_sql::sql("faeFactoryWo") : timeeff_sql::sql("faeFactoryProduct"))
                              : (byWo ? timeeff_sql::sql("faeOutWo") : timeeff_sql::sql("faeOutProduct"));
    Query1->Open();
}

void Tfrmoutput_faesah::Query1AfterOpen()
{
    // Read from xh2 again, because the hook gets no word of the choice made in BitBtn1Click; the
    // open runs inside that click, so both see the same item.
    const bool byWo = ui->xh2->ItemIndex() == 1;
    DataGrid* g = ui->cxGrid1;
    g->beginUpdate();
    g->column(QStringLiteral("PRJNO")).setVisible(byWo);
    g->column(QStringLiteral("WO")).setVisible(byWo);
    g->endUpdate();
    // Comes after the open, when the rows to be summed are there.
    g->refreshFooters();
}

void Tfrmoutput_faesah::BitBtn2Click()
{
    // Takes the grid and not the query, so it works on what the last BitBtn1Click loaded; it runs
    // no query of its own, even if the dates were changed since.
    ExportDataGrid(this, ui->cxGrid1, QString(), QStringLiteral("Excel File (*.xls)|*.xls|All (*.*)|*.*"), QStringLiteral("xls"));
}
