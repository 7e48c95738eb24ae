/*
 * Lists the CWO lines behind a quantity, sorted by one of several dates, with totals in the grid
 * footer. The constructor prepares the queries, sort indexes, grid and report; applySetUp then
 * opens the list from a CwoDetailOpening and adapts columns, titles and footers to it. The title
 * of the QTY column doubles as state: kind() derives the drill kind from it, and xh1Click picks
 * the sort index by that kind. Two display handlers blank or replace the aT3 values of lines whose
 * aT3 equals their T3.
 */
#include "capacity/cwodetail/Tfrmnewcap_rwodetail.h"
#include "ui_Tfrmnewcap_rwodetail.h"

#include "capacity/style/cwodrill.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

#include <QRadioButton>

FormVar<Tfrmnewcap_rwodetail> frmnewcap_rwodetail;

namespace {
QString L1(const char* s) { return QString::fromLatin1(s); }

// Both dates present and alike: the line's T3 was not advanced.
bool sameAsT3(const ClientDataSet& ds)
{
    const Field* at3 = ds.FieldByName(L1("at3dt"));
    return !at3->IsNull() && at3->AsDate() == ds.FieldByName(L1("t3dt"))->AsDate();
}
} // namespace

Tfrmnewcap_rwodetail::Tfrmnewcap_rwodetail(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_rwodetail)
{
    ui->setupUi(this);
    DBGridEh1 = ui->DBGridEh1;
    xh1 = ui->xh1;
    xh2 = ui->xh2;
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // The four indexes differ only in their leading date; the shared tail keeps lines of the same
    // date in order of project, WO, colour and CWO. xh1Click selects them by name.
    Query1->AddIndex(L1("idx1"), L1("ddt;j_no;j2_job;acol;rwo"));
    Query1->AddIndex(L1("idx2"), L1("t3dt;j_no;j2_job;acol;rwo"));
    Query1->AddIndex(L1("idx3"), L1("at3dt;j_no;j2_job;acol;rwo"));
    Query1->AddIndex(L1("idx4"), L1("fwdt;j_no;j2_job;acol;rwo"));
    // The handlers are attached after each open, when the fields of the result can be looked up by
    // name.
    Query1->AfterOpen = [](ClientDataSet& ds) {
        ds.FieldByName(L1("at3dt"))->OnGetText = &Tfrmnewcap_rwodetail::Query1AT3DTGetText;
        ds.FieldByName(L1("diff"))->OnGetText = &Tfrmnewcap_rwodetail::Query1DIFFGetText;
    };
    buildGrid();
    for (QRadioButton* b : {ui->xh1, ui->xh2})
        connect(b, &QRadioButton::clicked, this, &Tfrmnewcap_rwodetail::xh1Click);
    buildReport();
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_rwodetail::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_rwodetail::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
}

Tfrmnewcap_rwodetail::~Tfrmnewcap_rwodetail() { delete ui; }

void Tfrmnewcap_rwodetail::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_rwodetail::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    struct Col {
        const char* field;
        const char* title;
        int width;
    };
    const Col cols[] = {{"J_NO", "Project #", 90},
                        {"FLAG6", "Prod Code", 60},
                        {"CSTYLE", "Cust Style", 130},
                        {"J2_JOB", "WO #", 70},
                        {"RWO", "CWO", 70},
                        {"ACOL", "Clr Code", 60},
                        {"QTY", "Qty", 70},
                        {"FWDT", "FW Start Date", 80},
                        {"BT3DT", "T3 Date   (Std ahead)", 80},
                        {"AT3DT", "aT3 Date", 80},
                        {"DIFF", "T3 Window  (Std ahead)", 70},
                        {"EXDT", "Ex-fty Date", 80},
                        {"DDT", "Delivery Date", 80},
                        {"SHPM", "Transit Mode", 90}};
    // Each column starts with a static footer so that applySetUp can write its counts there; RWO
    // and QTY are then switched to a count and a sum the grid works out itself.
    for (const Col& c : cols)
        g->addColumn(L1(c.field), L1(c.title), c.width).setFooterType(FooterType::StaticText);
    g->column(L1("RWO")).setFooterType(FooterType::Count);
    g->column(L1("QTY")).setFooterType(FooterType::Sum);
    g->column(L1("QTY")).setFooterFormat(L1("#,0"));
    g->endUpdate();
    g->setFrozenCols(1);
    g->setReadOnly(true);
    g->setShowFooter(true);
}

// Depends on the current title of the QTY column, so rewording that title can change the sort
// order chosen in xh1Click.
int Tfrmnewcap_rwodetail::kind() const
{
    return CwoDrill::kindOfQtyTitle(ui->DBGridEh1->column(L1("QTY")).title());
}

void Tfrmnewcap_rwodetail::xh1Click()
{
    // With xh1 unchecked the list sorts by fwdt (idx4). With it checked the date follows the kind:
    // T3 gives t3dt (idx2), AT3 gives at3dt (idx3), and other kinds give ddt (idx1).
    QString idx = L1("idx4");
    if (ui->xh1->isChecked())
        idx = kind() == CwoDrill::T3 ? L1("idx2") : kind() == CwoDrill::AT3 ? L1("idx3") : L1("idx1");
    Query1->setIndexName(idx);
    // The index may be chosen before the list is open, so the cursor moves to the top only when
    // there is an active result.
    if (Query1->Active())
        Query1->First();
}

// Changes only the displayed text: an aT3 of 2024/03/05 shows blank when T3 is the same day, and
// as a date when T3 differs. The stored value stays available to sorting and to sameAsT3.
void Tfrmnewcap_rwodetail::Query1AT3DTGetText(Field& sender, QString& text, bool)
{
    text = sender.IsNull() || sameAsT3(*sender.DataSet()) ? QString()
                                                           : sender.AsDate().toString(L1("yyyy/MM/dd"));
}

void Tfrmnewcap_rwodetail::Query1DIFFGetText(Field& sender, QString& text, bool)
{
    const ClientDataSet& ds = *sender.DataSet();
    // Null is tested first because sameAsT3 also returns false for a missing aT3, which would
    // otherwise show the stored difference.
    if (ds.FieldByName(L1("at3dt"))->IsNull())
        text = QString();
    else
        text = sameAsT3(ds) ? L1("0") : sender.AsString();
}

// The list and its count, the columns shown, the titles and captions, the
// lines sorted by xh1Click, footers from the count row, the hidden labels.
void Tfrmnewcap_rwodetail::applySetUp(const CwoDetailOpening& o)
{
    Query1->OpenWith(o.listText, o.values);
    DataGrid& grid = *ui->DBGridEh1;
    grid.column(QStringLiteral("CSTYLE")).setVisible(o.styleShown);
    grid.column(QStringLiteral("AT3DT")).setVisible(o.at3Shown);
    grid.column(QStringLiteral("DIFF")).setVisible(o.at3Shown);
    // setChecked does not emit clicked, so the sort has to be applied by the explicit xh1Click
    // call below. That call must also follow setTitle, since kind() reads the new title.
    ui->xh1->setChecked(true);
    grid.column(QStringLiteral("QTY")).setTitle(o.qtyTitle);
    setCaption(o.caption);
    ui->xh1->setText(o.sortCaption);
    xh1Click();
    // Takes the same values as the list query, so the parameters of both texts have to match in
    // number and order.
    Query2->OpenWith(o.countText, o.values);
    // Reads a count from the current row of Query2 as text for a footer cell.
    auto n = [this](const char* x) { return QString::number(Query2->FieldByName(QString::fromLatin1(x))->AsInteger()); };
    grid.column(QStringLiteral("J_NO")).setFooterValue(QStringLiteral("Total: ") + n("x1"));
    grid.column(QStringLiteral("CSTYLE")).setFooterValue(n("x2"));
    grid.column(QStringLiteral("J2_JOB")).setFooterValue(n("x3"));
    grid.column(QStringLiteral("ACOL")).setFooterValue(n("x4"));
    grid.refreshFooters();
    ui->Label1->setText(QString::number(o.month));
    ui->Label3->setText(QString::number(o.year));
    ui->Label4->setText(o.cust);
    ui->Label5->setText(o.flag6);
}
