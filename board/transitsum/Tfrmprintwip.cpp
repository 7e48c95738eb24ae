/*
 * Prints the transit summary and the T2/T3 summary, and writes several workbooks of the same
 * production quantities. The constructor builds both reports on one pipeline over ClientDataSet5;
 * each print or export closes that dataset and opens its own statement on it. The summary and two
 * of the exports take their conditions from criteria(), which reads the form's fields, after
 * statements that prepare the tables. The other runs stamp their rows with the current time or
 * take only a few fields as values. The yearly flow figure is written cell by cell instead.
 */
#include "board/transitsum/Tfrmprintwip.h"
#include "board/transitsum/transitsum_sql.h"
#include "board/prints/prints_sql.h"
#include "ui_Tfrmprintwip.h"

#include "app/rights/rights.h"
#include "board/transitsum/TfrmWIP1.h"
#include "board/transitsum/transitexport.h"
#include "platform/data/clientdataset.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/xlsx/datagridexport.h"
#include "platform/xlsx/xlsxbook.h"

#include <QApplication>
#include <QMenu>

FormVar<Tfrmprintwip> frmprintwip;

namespace printwip_cpp {

// Starts with " and" because it is appended to a condition that already has a where; the alias a
// must be the table that holds pline.
const char* const kExcludedLines = " and a.pline not in ('PSSL','SBSL','SGSL','PSKB','SBKB','SGKB')";
const QString kXlsFilter = QStringLiteral("Excel Files(*.xls)|*.xls");

// An empty date field has a value of zero or less; this is the test for whether a date limits
// anything.
bool filled(const DateEdit* e) { return e->DateValue() > 0; }

// One item of an export's select list.
struct Item {
    // The SQL expression, written with the table aliases of the statement it is put into.
    QString expr;
    // The heading of the column in the workbook; when empty the expression stands alone and the
    // column keeps its own name.
    QString alias;
    // Needed for an alias with spaces or signs, such as QN Qty or Completed (Y/N), which SQL
    // accepts only in double quotes.
    bool quoted = false;
};

// Joins the items in their order, which becomes the column order. The items b.tshop/Workshop and
// sum(a.pqty)/QN Qty (quoted) give: b.tshop as Workshop,sum(a.pqty) as "QN Qty".
QString selectList(const std::vector<Item>& items)
{
    QStringList out;
    for (const Item& i : items) {
        if (i.alias.isEmpty()) out << i.expr;
        else out << i.expr + QStringLiteral(" as ") + (i.quoted ? QLatin1Char('"') + i.alias + QLatin1Char('"') : i.alias);
    }
    return out.join(QLatin1Char(','));
}

// The report's column list: identity, quantities, then the differences.
const std::vector<BandColumn>& summaryColumns()
{
    // Positions matter here: 0 to 4 identify the row, 5 to 13 are quantities read from fields, 14
    // to 20 have no field and are filled by code while printing. The headings and the sums refer
    // to columns by these positions.
    static const std::vector<BandColumn> cols = {
        {"TSHOP", 8, "", false}, {"PLINE", 11, "", false}, {"J_NO", 20, "", false}, {"J2_JOB", 13, "", false}, {"ACOL", 7, "", false},
        {"PQTY", 9, "0", true}, {"TQTY", 9, "0", true}, {"TTQTY", 9, "0", true}, {"TAQL", 9, "0", true},
        {"TSQTY", 9, "0", true}, {"TPQTY", 9, "0", true}, {"TFQTY", 9, "0", true}, {"TEQTY", 9, "0", true},
        {"TEQTY", 9, "0", true},
        {"", 9, "", true}, {"", 9, "", true}, {"", 9, "", true}, {"", 9, "", true}, {"", 9, "", true},
        {"", 9, "", true}, {"", 9, "", true}};
    return cols;
}
// Both have to follow the list above: 5 identity columns come first, then 9 quantities, so the
// differences start at 14, and 14 plus the 7 differences gives the 21 columns.
constexpr size_t kFirstQty = 5, kFirstDiff = 14;

// The seven differences of a row or of a total.
std::array<qint64, 7> differences(qint64 pqty, qint64 tqty, qint64 ttqty, qint64 tsqty, qint64 tpqty, qint64 tfqty,
                                  qint64 teqty)
{
    // The order is that of the last seven headings. The first is picked less T1: 90 picked and 80
    // through T1 leave 10. The fourth sets sewn against the QN quantity, so it is negative while
    // sewing is behind: 70 sewn of 100 gives -30.
    return {tqty - ttqty, ttqty - tsqty, tsqty - tpqty, tsqty - pqty, tpqty - tfqty, tfqty - tfqty, tfqty - teqty};
}

} // namespace printwip_cpp


Tfrmprintwip::Tfrmprintwip(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmprintwip)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    ClientDataSet5 = FormKit::dataSet(this, "ClientDataSet5");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource3 = FormKit::dataSource(this, "DataSource3", ClientDataSet5);
    // Created before buildSummary and buildT2T3, which both attach their report to it.
    ppBDEPipeline1 = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    ppBDEPipeline1->setDataSource(DataSource3);
    // No entry chosen gives an empty text, which criteria() takes as no limit on plant or
    // workshop.
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox2->setCurrentIndex(-1);
    buildSummary();
    buildT2T3();

    // The CL export's hidden grid.
    DataGrid* g = ui->cxGrid1;
    // Fed by Query2, apart from ClientDataSet5, so filling it does not disturb the rows behind the
    // reports.
    g->setDataSource(FormKit::dataSource(this, "DataSource1", Query2));
    for (const auto& [f, t] : std::initializer_list<std::pair<const char*, const char*>>{
             {"J_NO", "Project #"}, {"J2_JOB", "WO #"}, {"T2", "T2 Qty"}, {"T3", "T3 Qty"}, {"EXFTY", "Ex-fty Qty"},
             {"CSTYLE", "Cust Style"}, {"ARTNO", "Quorin Style #"}}) {
        GridColumn& c = g->addColumn(QString::fromLatin1(f), QString::fromLatin1(t));
        // QByteArray compares the characters; comparing the bare pointers with == would compare
        // addresses. Only the three quantity columns get a sum.
        if (QByteArray(f) == "T2" || QByteArray(f) == "T3" || QByteArray(f) == "EXFTY") {
            c.setFooterType(FooterType::Sum);
            c.setFooterFormat(QStringLiteral("#0"));
        }
    }
    g->setShowFooter(true);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto* a1 = PopupMenu1->addAction(QStringLiteral("Export Excel (WIP for Cut/Sewn/T2/T3 Qty)"));
    // The wiring below names this action by its object name, so the name has to be set before that
    // and match it exactly.
    a1->setObjectName(QStringLiteral("ExportExcelWIPforCutSewnQty1"));
    auto* a2 = PopupMenu1->addAction(QStringLiteral("Export to Excel (T3 Qty)"));
    a2->setObjectName(QStringLiteral("ExporttoExcelT3Qty1"));
    // Without this policy Qt does not send the signal connected next, and the popup would not
    // open.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    // The clicked signal comes only from the user. The handlers change each other's box with
    // setChecked, which does not send it, so they cannot set each other off.
    connect(ui->chk1, &QCheckBox::clicked, this, [this] { chk1Click(); });
    connect(ui->chk2, &QCheckBox::clicked, this, [this] { chk2Click(); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmprintwip::BitBtn1Click},
                         {"BitBtn2", &Tfrmprintwip::BitBtn2Click},
                         {"BitBtn6", &Tfrmprintwip::BitBtn6Click},
                         {"BitBtn8", &Tfrmprintwip::BitBtn8Click},
                         {"BitBtn3", &Tfrmprintwip::BitBtn3Click},
                         {"BitBtn5", &Tfrmprintwip::BitBtn5Click},
                         {"BitBtn7", &Tfrmprintwip::BitBtn7Click},
                         {"BitBtn9", &Tfrmprintwip::BitBtn9Click},
                         {"ExportExcelWIPforCutSewnQty1", &Tfrmprintwip::ExportExcelWIPforCutSewnQty1Click},
                         {"ExporttoExcelT3Qty1", &Tfrmprintwip::ExporttoExcelT3Qty1Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmprintwip::~Tfrmprintwip() { delete ui; }

void Tfrmprintwip::FormShow()
{
    WaitCursor wait;
    guarded(this, [&] {
        // Empty dates at the start mean that a print in date mode is not limited by date until the
        // user enters one.
        for (DateEdit* e : {ui->DateEdit1, ui->DateEdit2, ui->DateEdit3, ui->DateEdit4}) e->clear();
        Query1->ExecuteWith(transitsum_sql::sql("lwoUpdSew"));
        // The two rights act differently: without the first the button stays visible but disabled,
        // without the second the other button is not shown at all.
        ui->BitBtn8->setEnabled(HasRight(QStringLiteral("r_clwip")));
        ui->BitBtn6->setVisible(HasRight(QStringLiteral("r_t2t3_wip")));
    });
}

void Tfrmprintwip::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmprintwip::chk1Click()
{
    // Unticking needs no work here: ticking this box has already switched off chk2 and the number
    // field that goes with it.
    if (!ui->chk1->isChecked()) return;
    ui->chk2->setChecked(false);
    ui->SpinEdit1->setEnabled(false);
}

void Tfrmprintwip::chk2Click()
{
    if (ui->chk2->isChecked()) {
        // The number is used only with this box, as the last value given to genNextOrders, so it
        // is open for input just while the box is ticked.
        ui->SpinEdit1->setEnabled(true);
        ui->chk1->setChecked(false);
    } else {
        ui->SpinEdit1->setEnabled(false);
    }
}

Tfrmprintwip::Mode Tfrmprintwip::mode() const
{
    // The click handlers keep the two boxes exclusive; should both be ticked, chk1 decides. With
    // neither ticked the date fields apply.
    if (ui->chk1->isChecked()) return Mode::Wip;
    if (ui->chk2->isChecked()) return Mode::WipNext;
    return Mode::Dates;
}

// Typed texts are bound as values; a "From" without a "To" has no upper bound.
QString Tfrmprintwip::criteria(bool dateClause, QVariantList& values) const
{
    // Adds the value first and then names the placeholder after the new size, so text and list
    // stay in step. With project and plant filled and nothing else, the project becomes :x1 and
    // the plant :x2. The list has to be empty when criteria() is called, and the result must be
    // used with that same list.
    auto param = [&values](const QVariant& v) {
        values << v;
        return QStringLiteral(":x%1").arg(values.size());
    };
    QString s;
    // The text starts with the second table and its join, not with a condition, so a statement has
    // to insert it within its from clause, after the table aliased a. Each of the three cases
    // drops rows without a QN quantity.
    switch (mode()) {
    case Mode::Wip:
        s = QStringLiteral("tblshedule b where a.pline=b.pline and a.seq=b.seq and b.yzh=0 and b.flag3 like '%s%' and a.pqty>0");
        break;
    case Mode::WipNext:
        // Joins tempshedule1 instead of the board's table; the callers run genNextOrders before
        // they open a statement with this text.
        s = QStringLiteral("tempshedule1 b where a.pline=b.pline and a.seq=b.seq and yzh=0 and a.pqty>0");
        break;
    case Mode::Dates:
        s = QStringLiteral("tblshedule b where a.pline=b.pline and a.seq=b.seq and a.pqty>0");
        break;
    }
    s += QLatin1String(printwip_cpp::kExcludedLines);
    const QString project = ui->Edit1->text(), style = ui->Edit2->text();
    if (!project.isEmpty()) s += QStringLiteral(" and a.j_no starting with ") + param(project);
    if (!style.isEmpty()) s += QStringLiteral(" and b.cstyle=") + param(style);
    // In the two WIP modes the dates on the form have no effect, even when they are filled.
    if (dateClause && mode() == Mode::Dates) {
        // The dates carry an hour: compare their day, so the "To" day is included.
        auto range = [&](const char* col, DateEdit* from, DateEdit* to) {
            s += QStringLiteral(" and cast(b.%1 as date)>=").arg(QLatin1String(col)) + param(from->Date());
            if (printwip_cpp::filled(to))
                s += QStringLiteral(" and cast(b.%1 as date)<=").arg(QLatin1String(col)) + param(to->Date());
        };
        // Only one range is used. The ex-factory dates win: if both "From" fields are filled, the
        // production dates are ignored. A "To" without its "From" adds no condition.
        if (printwip_cpp::filled(ui->DateEdit1)) range("yqlcrq", ui->DateEdit1, ui->DateEdit2);
        else if (printwip_cpp::filled(ui->DateEdit3)) range("cfksrq", ui->DateEdit3, ui->DateEdit4);
    }
    const QString fty = ui->ComboBox1->currentText(), ws = ui->ComboBox2->currentText();
    // The chosen texts are compared for equality, unlike the project, which is matched by its
    // beginning.
    if (!fty.isEmpty()) s += QStringLiteral(" and b.tplant=") + param(fty);
    if (!ws.isEmpty()) s += QStringLiteral(" and b.tshop=") + param(ws);
    return s;
}

void Tfrmprintwip::genNextOrders()
{
    // Does nothing unless chk2 is ticked, so callers may call it in any mode.
    if (!ui->chk2->isChecked()) return;
    Query1->ExecuteWith(prints_sql::sql("genzzz2"),
                        {QString(), ui->ComboBox1->currentText(), QDate::currentDate(), ui->ComboBox2->currentText(),
                         ui->SpinEdit1->value()});
}

// The row order names the grouped line (a.pline; b.pline is not grouped).
void Tfrmprintwip::BitBtn1Click()
{
    WaitCursor wait;
    genNextOrders();
    // Runs after genNextOrders and before the rows are opened; the two exports built on criteria()
    // do the same, and the order should be kept in all three.
    Query1->ExecuteWith(transitsum_sql::sql("updLwoSew"));
    ClientDataSet5->Close();
    QVariantList values;
    // Has to be a statement of its own before the opening call: it fills values as well as
    // returning the text.
    const QString cond = criteria(true, values);
    // The second entry of xh1 sorts by workshop and line before project and WO; any other state
    // puts project and WO first. Both begin with the plant.
    ClientDataSet5->OpenWith(
        transitsum_sql::sql("lwoByPlant")
            .arg(cond, ui->xh1->ItemIndex() == 1 ? QStringLiteral(" order by b.tplant,b.tshop,a.pline,a.j_no,a.j2_job")
                                                 : QStringLiteral(" order by b.tplant,a.j_no,a.j2_job,b.tshop,a.pline")),
        values);
    // A result whose plant is null counts as no result, the same as an empty one: nothing is
    // printed.
    if (ClientDataSet5->IsEmpty() || ClientDataSet5->FieldByName(QStringLiteral("tplant"))->IsNull()) return;

    auto label = [this](const char* n) { return ppReport2->Component<ReportLabel>(QString::fromLatin1(n)); };
    // The tests follow those in criteria(): first the mode, then the ex-factory dates, then the
    // production dates. The heading thus names the range that limited the rows, and a change to
    // one place needs the same change in the other.
    if (mode() != Mode::Dates) {
        label("dt001")->Caption.clear();
        label("dt002")->Caption.clear();
        label("title002")->Caption = mode() == Mode::Wip ? QStringLiteral(" - WIP") : QStringLiteral(" - WIP & Zoda Order(s)");
    } else if (printwip_cpp::filled(ui->DateEdit1)) {
        label("ppLabel6")->Caption = QStringLiteral("Ex-fty Date from ");
        label("dt001")->Caption = ui->DateEdit1->text();
        label("dt002")->Caption = ui->DateEdit2->text();
    } else if (printwip_cpp::filled(ui->DateEdit3)) {
        label("ppLabel6")->Caption = QStringLiteral("Production Date from ");
        label("dt001")->Caption = ui->DateEdit3->text();
        label("dt002")->Caption = ui->DateEdit4->text();
    }
    // The second entry of xh2 prints totals only: the rows and the WO footers are hidden, while
    // the customer totals and the grand total remain.
    const bool detail = ui->xh2->ItemIndex() != 1;
    ppReport2->Detail()->Visible = detail;
    // Index 1 is the WO group, because buildSummary adds it after the customer group.
    ppReport2->Groups()[1]->Footer()->Visible = detail;
    label("ppLabel86")->Caption = QStringLiteral("Factory  ") + ui->ComboBox1->currentText() + QStringLiteral("         Workshop  ")
                                  + ui->ComboBox2->currentText();
    ppReport2->Print();
}

void Tfrmprintwip::BitBtn2Click()
{
    // Opens the list of one transit point with today as both its dates; the set-up runs the first
    // query.
    OpenForm(frmWIP1, {FormOwner::None, ShowAs::Show}, [](TfrmWIP1& f) { f.setUp(QDate::currentDate(), QStringLiteral("PICKED")); });
}

// The transit summary: customer and WO groups, sums and the seven differences.
void Tfrmprintwip::buildSummary()
{
    Report* r = ppReport2 = new Report(this, QStringLiteral("ppReport2"));
    r->setPipeline(ppBDEPipeline1);
    // The page text below shows the number of pages, which is known only after a first pass over
    // the whole report.
    r->Passes = PassSetting::TwoPass;
    const BandColumns cols(printwip_cpp::summaryColumns(), r->contentWidth());
    ColumnLook look;
    look.pointSize = 6;
    look.arial = true;
    look.height = 3.5;

    ReportBand* h = r->Header();
    h->Height = 34;
    // The labels' names are the link to BitBtn1Click, which looks up title002, ppLabel86,
    // ppLabel6, dt001 and dt002 to fill them before printing.
    auto* title = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Transit Summary"), 0, 0, 60, 8);
    title->Font = QFont(QStringLiteral("Arial"), 16, QFont::Bold);
    auto* suffix = h->addLabel(QStringLiteral("title002"), QString(), 62, 2, 70, 6);
    suffix->Font = QFont(QStringLiteral("Arial"), 12, QFont::Bold);
    h->addLabel(QStringLiteral("ppLabel86"), QStringLiteral("Factory           Workshop  "), 0, 10, 100, 4);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Printed On"), 130, 10, 16, 4);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 148, 10, 30, 4);
    pd->VarType = ReportSystemVariable::PrintDate;
    pd->DisplayFormat = QStringLiteral("yyyy/MM/dd");
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 130, 14, 60, 4);
    pg->VarType = ReportSystemVariable::PageNoDesc;
    pg->DisplayFormat = QStringLiteral("Page %1 of %2");
    h->addLabel(QStringLiteral("ppLabel6"), QStringLiteral("Ex-fty Date from "), 0, 15, 32, 4);
    h->addLabel(QStringLiteral("dt001"), QString(), 33, 15, 25, 4);
    h->addLabel(QStringLiteral("ppLabel7"), QStringLiteral("to   "), 59, 15, 8, 4);
    h->addLabel(QStringLiteral("dt002"), QString(), 68, 15, 25, 4);
    const char* const heads[] = {"Ws", "Line", "Project ", "WO #  ", "Clr  ", "Qty", "Picked", "  T1  ", "Sewn(A) ",
                                 "Sewn(E)", "    T2   ", "  T3  ", "  AQL  ", "Ex-fty", "Picked", "  T1  ", "Sewn 1",
                                 "Sewn 2", "  T2  ", "Packed", "  T3  "};
    // Takes one heading for each column by position, so the array must have as many entries as
    // summaryColumns; a shorter one would be read past its end.
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addLabel(h, i, QStringLiteral("head%1").arg(i), QString::fromLatin1(heads[i]), 26, look,
                      cols.column(i).number ? TextAlign::Right : TextAlign::Left);
    // A second line under the Clr heading of column 4, so the two read as one heading.
    cols.addLabel(h, 4, QStringLiteral("headCode"), QStringLiteral("Code  "), 29.5, look);
    // Placed above the column after the QN quantity, because the totals by transit point begin
    // there.
    auto* tot = h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Total"), cols.left(printwip_cpp::kFirstQty + 1), 21, 20, 4);
    tot->Font = QFont(QStringLiteral("Arial"), 7, QFont::Bold);
    auto* dif = h->addLabel(QStringLiteral("ppLabel4"), QStringLiteral("Diff"), cols.left(printwip_cpp::kFirstDiff), 21, 20, 4);
    dif->Font = tot->Font;
    auto* rule = h->add<ReportLine>(QStringLiteral("ppLine1"), 0, 33.5, r->contentWidth(), 0.3);
    rule->LinePosition = ReportLine::TopEdge;

    // Detail: the row and its differences.
    ReportBand* d = r->Detail();
    d->Height = 3.6;
    // Names the parts d0 to d20 by column position; the handler below finds the seven without a
    // field by these names.
    for (size_t i = 0; i < cols.size(); ++i) cols.addText(d, i, QStringLiteral("d%1").arg(i), look);
    // Reads the current row of the pipeline, and a null counts as 0.
    auto value = [this](const char* f) { return qint64(ppBDEPipeline1->Value(QString::fromLatin1(f)).toLongLong()); };
    d->BeforePrint = [r, value] {
        const auto diff = printwip_cpp::differences(value("PQTY"), value("TQTY"), value("TTQTY"), value("TSQTY"), value("TPQTY"),
                                      value("TFQTY"), value("TEQTY"));
        // The first difference goes to d14 and the last to d20.
        for (size_t k = 0; k < diff.size(); ++k)
            r->Component<ReportLabel>(QStringLiteral("d%1").arg(printwip_cpp::kFirstDiff + k))->Caption = QString::number(diff[k]);
    };

    // Footers (WO, customer) and the summary: sums and differences of the sums.
    ReportGroup* cust = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("CUST"));
    ReportGroup* wo = r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("J2_JOB"));
    cust->Header()->Height = 0;
    wo->Header()->Height = 0;
    // Fills one footer band and returns the function that later writes its differences. The prefix
    // keeps the names apart: column 5 is wo5, cu5 and su5 in the three bands. The helper uses
    // local objects by reference, so it may be called only while buildSummary runs.
    auto totals = [&, r](ReportBand* b, const QString& prefix, ReportGroup* reset) {
        b->Height = 4.5;
        auto* caption = cols.addLabel(b, 2, prefix + QStringLiteral("cap"), QString(), 0.5, look);
        caption->Font.setBold(true);
        for (size_t i = printwip_cpp::kFirstQty; i < printwip_cpp::kFirstDiff; ++i) {
            auto* c = b->add<ReportDBCalc>(prefix + QString::number(i), cols.left(i), 0.5, cols.width(i), 3.5);
            c->DataField = cols.column(i).field;
            c->DisplayFormat = QStringLiteral("0");
            // The sum starts again with each group of the kind given; the summary band passes
            // null, so its sums run over the whole report.
            c->ResetGroup = reset;
            c->Alignment = TextAlign::Right;
            c->Font = QFont(QStringLiteral("Arial"), 6, QFont::Bold);
        }
        for (size_t i = printwip_cpp::kFirstDiff; i < cols.size(); ++i) {
            auto* l = cols.addLabel(b, i, prefix + QString::number(i), QString(), 0.5, look, TextAlign::Right);
            l->Font.setBold(true);
        }
        auto* top = b->add<ReportLine>(prefix + QStringLiteral("line"), cols.left(printwip_cpp::kFirstQty), 0.2,
                                       r->contentWidth() - cols.left(printwip_cpp::kFirstQty), 0.3);
        top->PenWidthMm = 0.15;
        // Keeps copies of the report pointer and the prefix, not references, because it is called
        // during printing, long after this function has returned.
        return [r, prefix] {
            auto sum = [&](size_t i) { return qint64(r->Component<ReportDBCalc>(prefix + QString::number(i))->Value()); };
            // The positions follow summaryColumns: 5 PQTY, 6 TQTY, 7 TTQTY, 9 TSQTY, 10 TPQTY, 11
            // TFQTY, 12 TEQTY. Position 8, TAQL, is left out because no difference uses it. Moving
            // a column there means changing the numbers here.
            const auto diff = printwip_cpp::differences(sum(5), sum(6), sum(7), sum(9), sum(10), sum(11), sum(12));
            for (size_t k = 0; k < diff.size(); ++k)
                r->Component<ReportLabel>(prefix + QString::number(printwip_cpp::kFirstDiff + k))->Caption = QString::number(diff[k]);
        };
    };
    auto woDiffs = totals(wo->Footer(), QStringLiteral("wo"), wo);
    wo->Footer()->BeforePrint = [r, woDiffs] {
        r->Component<ReportLabel>(QStringLiteral("wocap"))->Caption = QStringLiteral("Sub - Total");
        woDiffs();
    };
    auto custDiffs = totals(cust->Footer(), QStringLiteral("cu"), cust);
    cust->Footer()->BeforePrint = [this, r, custDiffs] {
        // The customer footer carries the customer's code as its caption, read from the pipeline
        // when the band prints.
        r->Component<ReportLabel>(QStringLiteral("cucap"))->Caption = ppBDEPipeline1->Value(QStringLiteral("CUST")).toString();
        custDiffs();
    };
    auto sumDiffs = totals(r->Summary(), QStringLiteral("su"), nullptr);
    r->Summary()->BeforePrint = [r, sumDiffs] {
        r->Component<ReportLabel>(QStringLiteral("sucap"))->Caption = QStringLiteral("Total");
        sumDiffs();
    };
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };
}

// T2 and T3 by customer, with the advanced-T3 figures.
void Tfrmprintwip::buildT2T3()
{
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    // Shares the pipeline, and so ClientDataSet5, with the other report; runT2T3 opens the fitting
    // rows just before it prints.
    r->setPipeline(ppBDEPipeline1);
    // Column 4 has no field. Its figure is worked out from AT3 and T3, for each row and again for
    // the grand total.
    const BandColumns cols({{"CUST", 24, "", false}, {"AT3", 24, "0", true}, {"T3", 24, "0", true}, {"EXFTY", 24, "0", true},
                            {"", 30, "", true}, {"QTY1", 30, "0", true}, {"QTY", 34, "0", true}},
                           r->contentWidth());
    ColumnLook look;
    look.pointSize = 10;
    look.arial = true;
    look.height = 5;
    ReportBand* h = r->Header();
    h->Height = 36;
    auto* title = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("WIP - Transit Summary for T2 & T3"), 40, 0, 120, 8);
    title->Font = QFont(QStringLiteral("Arial"), 14, QFont::Bold);
    title->Alignment = TextAlign::Center;
    h->addLabel(QStringLiteral("fty0001"), QString(), 0, 10, 80, 5)->Font = QFont(QStringLiteral("Arial"), 10);
    h->addLabel(QStringLiteral("dt0001"), QString(), 0, 16, 120, 5)->Font = QFont(QStringLiteral("Arial"), 10);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Printed On "), 130, 16, 22, 5)->Font = QFont(QStringLiteral("Arial"), 10);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 153, 16, 40, 5);
    pd->DisplayFormat = QStringLiteral("yyyy/MM/dd");
    pd->Font = QFont(QStringLiteral("Arial"), 10);
    const char* const heads[] = {"Customer ", "T2 Qty ", "T3 Qty ", "Ex-fty Qty ", "aT3 (T2) Qty ", "aT3 (T3) Qty ",
                                 "aT3 (T2+T3) Qty "};
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addLabel(h, i, QStringLiteral("head%1").arg(i), QString::fromLatin1(heads[i]), 28, look,
                      i ? TextAlign::Right : TextAlign::Left);
    ReportBand* d = r->Detail();
    d->Height = 5.5;
    for (size_t i = 0; i < cols.size(); ++i) cols.addText(d, i, QStringLiteral("d%1").arg(i), look);
    d->BeforePrint = [this, r] {
        // AT3 less T3: with 120 and 80 the column shows 40.
        r->Component<ReportLabel>(QStringLiteral("d4"))->Caption =
            QString::number(ppBDEPipeline1->Value(QStringLiteral("AT3")).toLongLong()
                            - ppBDEPipeline1->Value(QStringLiteral("T3")).toLongLong());
    };
    ReportBand* s = r->Summary();
    s->Height = 7;
    s->addLabel(QStringLiteral("ppLabel9"), QStringLiteral("Grand Total: "), 0, 1, 24, 5)->Font =
        QFont(QStringLiteral("Arial"), 10, QFont::Bold);
    // Column 4 is skipped because there is no field to sum; its total is set from the other sums
    // below.
    for (size_t i : {size_t(1), size_t(2), size_t(3), size_t(5), size_t(6)}) {
        auto* c = s->add<ReportDBCalc>(QStringLiteral("s%1").arg(i), cols.left(i), 1, cols.width(i), 5);
        c->DataField = cols.column(i).field;
        c->DisplayFormat = QStringLiteral("0");
        c->Alignment = TextAlign::Right;
        c->Font = QFont(QStringLiteral("Arial"), 10, QFont::Bold);
    }
    auto* at3 = cols.addLabel(s, 4, QStringLiteral("s4"), QString(), 1, look, TextAlign::Right);
    at3->Font.setBold(true);
    // Takes the difference of the two finished sums, s1 less s2, which equals the sum of the
    // differences in the rows.
    s->BeforePrint = [r] {
        r->Component<ReportLabel>(QStringLiteral("s4"))->Caption =
            QString::number(qint64(r->Component<ReportDBCalc>(QStringLiteral("s1"))->Value())
                            - qint64(r->Component<ReportDBCalc>(QStringLiteral("s2"))->Value()));
    };
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };
}

void Tfrmprintwip::runT2T3(const SqlText& proc)
{
    // Marks this run: the procedure gets the stamp and the rows are then read back by the same
    // stamp, so one value has to serve both calls and must not be taken anew.
    const QDateTime tm = QDateTime::currentDateTime();
    // Only the plant, the project and the production dates count here; workshop, style, tick boxes
    // and ex-factory dates have no effect, as criteria() is not used.
    Query1->ExecuteWith(proc,
                        {tm, ui->ComboBox1->currentText(), ui->Edit1->text(), ui->DateEdit3->Date(), ui->DateEdit4->Date()});
    ClientDataSet5->Close();
    ClientDataSet5->OpenWith(transitsum_sql::sql("t3at3Rows"), {tm});
    // Without rows the report is skipped, but the function goes on, so the CL export below can
    // still take place.
    if (!ClientDataSet5->IsEmpty() && !ClientDataSet5->FieldByName(QStringLiteral("tm"))->IsNull()) {
        ppReport1->Component<ReportLabel>(QStringLiteral("fty0001"))->Caption =
            QStringLiteral("Factory: ") + ui->ComboBox1->currentText();
        ppReport1->Component<ReportLabel>(QStringLiteral("dt0001"))->Caption =
            QStringLiteral("Date Period from ") + ui->DateEdit3->Date().toString(QStringLiteral("yyyy-MM-dd"))
            + QStringLiteral(" to ") + ui->DateEdit4->Date().toString(QStringLiteral("yyyy-MM-dd"));
        ppReport1->Print();
    }
    // Compares addresses, not texts: the caller has to pass the very object that sql returns. A
    // copy of the same statement would not match, and the export would be left out without a
    // message.
    if (&proc != &transitsum_sql::sql("t2t3Cl")) return;
    Query2->Close();
    // Reads with the stamp of the run above, together with its two dates.
    Query2->OpenWith(transitsum_sql::sql("t2t3ExftyRows"),
                     {tm, ui->DateEdit3->Date(), ui->DateEdit4->Date()});
    if (Query2->IsEmpty() || Query2->FieldByName(QStringLiteral("j_no"))->IsNull()) return;
    const QString file = SaveFileDialog(this, QString(), printwip_cpp::kXlsFilter, QString(), QStringLiteral("xls"));
    // A cancelled dialog ends quietly here; the report has already been printed by then.
    if (file.isEmpty()) return;
    QString error;
    if (!SaveDataGridToXlsx(ui->cxGrid1, file, &error, &lastExport_)) throw DataError(error);
}

void Tfrmprintwip::BitBtn6Click()
{
    WaitCursor wait;
    runT2T3(transitsum_sql::sql("t2t3"));
}

void Tfrmprintwip::BitBtn8Click()
{
    WaitCursor wait;
    // Differs from BitBtn6Click only in the statement, and this one also leads to the second part
    // of runT2T3.
    runT2T3(transitsum_sql::sql("t2t3Cl"));
}

void Tfrmprintwip::exportRows(const QString& keyField)
{
    QString written;
    // Writes what ClientDataSet5 holds at this moment, so the caller opens its statement first,
    // and keyField names one of that statement's columns. The last path is replaced only if the
    // export reports success.
    if (TransitExport::exportDataSet(this, *ClientDataSet5, keyField, printwip_cpp::kXlsFilter, &written)) lastExport_ = written;
}

void Tfrmprintwip::BitBtn3Click()
{
    WaitCursor wait;
    genNextOrders();
    // An extra step for the production "From" alone; it is decided by the date field and not by
    // the mode, so it also runs when a WIP box is ticked.
    if (printwip_cpp::filled(ui->DateEdit3))
        Query1->ExecuteWith(transitsum_sql::sql("lwoPeriod"), {ui->DateEdit3->Date()});
    Query1->ExecuteWith(transitsum_sql::sql("updLwoSew"));
    const QString fty = ui->ComboBox1->currentText(), ws = ui->ComboBox2->currentText();
    // True for two plants and four workshops, whichever field names them. It adds two columns and
    // changes how the first sewn WIP is worked out.
    const bool simplePack = fty == QLatin1String("GG") || fty == QLatin1String("RX") || ws == QLatin1String("1H")
                            || ws == QLatin1String("2H") || ws == QLatin1String("2R") || ws == QLatin1String("3R");
    std::vector<printwip_cpp::Item> items = {
        {"b.tshop", "Workshop"}, {"a.pline", "Line"}, {"substr(a.j_no,1,4)", "Cust"}, {"a.j_no", "Project"},
        {"a.j2_job", "WO"}, {"b.cstyle", "Cust Style", true}, {"a.acol", "Color"}, {"sum(a.pqty)", "QN Qty", true},
        {"sum(a.tqty)", "Picked Qty", true}, {"sum(a.ttqty)", "T1 Qty", true}, {"sum(a.taql)", "Sewn(850) Qty", true},
        {"sum(a.tsqty)", "Sewn(915) Qty", true}};
    // Pushed between two blocks so that the column stands right after Sewn(915) Qty; the order of
    // these calls is the column order.
    if (simplePack) items.push_back({"sum(a.tip)", "GX sP", true});
    // With 500 sewn, 450 in tip and 400 through T2, the first sewn WIP is 500-450=50 if simplePack
    // is set, and the extra GX sP WIP column shows the other 450-400=50. Otherwise there is one
    // figure, 500-400=100.
    items.insert(items.end(), {{"sum(a.tpqty)", "T2 Qty", true}, {"sum(a.tfqty)", "cPack Qty", true},
                               {"sum(a.tfqty)", "T3 Qty", true}, {"sum(a.teqty)", "AQL Qty", true},
                               {"sum(a.teqty)", "Ex-fty Qty", true}, {"sum(a.tiqty)", "Invoice Qty", true},
                               {"sum(a.tqty)-sum(a.ttqty)", "Picked WIP", true}, {"sum(a.ttqty)-sum(taql)", "T1 WIP", true},
                               {simplePack ? "sum(a.tsqty)-sum(tip)" : "sum(a.tsqty)-sum(tpqty)", "Sewn(915) 1 WIP", true},
                               {"sum(a.tsqty)-sum(a.pqty)", "Sewn(915) 2 diff", true}});
    if (simplePack) items.push_back({"sum(a.tip)-sum(a.tpqty)", "GX sP WIP", true});
    // The sample quantities come from a third table with the alias c, which the statement itself
    // has to join.
    items.insert(items.end(), {{"sum(a.tpqty)-sum(a.tfqty)", "T2 WIP", true}, {"sum(a.tfqty)-sum(tfqty)", "cPack WIP", true},
                               {"sum(a.tfqty)-sum(teqty)", "T3 WIP", true}, {"sum(c.t1_sp)", "Sample of T1", true},
                               {"sum(c.s_sp)", "Sample of Sewn", true}, {"sum(c.aq_sp)", "Sample of AQL", true},
                               {"sum(c.t2_sp)", "Sample of T2", true}, {"sum(c.t3_sp)", "Sample of T3", true}});
    QVariantList values;
    const QString cond = criteria(true, values);
    // The select list goes in first, then the conditions, then the order, matching the statement's
    // three places.
    const QString sql = transitsum_sql::sql("lwoWithSamples")
                            .arg(printwip_cpp::selectList(items), cond,
                                 ui->xh1->ItemIndex() == 1 ? QStringLiteral(" order by b.tshop,a.pline,a.j_no,a.j2_job")
                                                           : QStringLiteral(" order by a.j_no,a.j2_job,b.tshop,a.pline"));
    ClientDataSet5->Close();
    ClientDataSet5->OpenWith(sql, values);
    exportRows(QStringLiteral("Workshop"));
}

void Tfrmprintwip::BitBtn5Click()
{
    WaitCursor wait;
    genNextOrders();
    Query1->ExecuteWith(transitsum_sql::sql("updLwoSew"));
    // In the chk2 mode the sewn column is headed Sewn Qty instead of Sewn(915) Qty.
    const bool next = mode() == Mode::WipNext, dates = mode() == Mode::Dates;
    // The last item gives the lowest sequence number the name SEQ, and both orders below end with
    // it; without that item the statement would sort by an unknown name.
    const std::vector<printwip_cpp::Item> items = {
        {"b.tshop", "Workshop"}, {"a.pline", "Line"}, {"substr(a.j_no,1,4)", "Cust"}, {"a.j_no", "Project"},
        {"a.j2_job", "WO"}, {"b.cstyle", "Cust Style", true}, {"avg(b.tmu)", "SAH"}, {"b.flag6", "Prod Cat", true},
        {"a.acol", "Color"}, {"a.rwo", "RWO #", true}, {"b.yqlcrq", "RWO Ex-fty Date", true},
        {"sum(a.pqty)", "QN Qty", true}, {"sum(a.tqty)", "Picked Qty", true}, {"sum(a.ttqty)", "T1 Qty", true},
        {"sum(a.taql)", "Sewn(850) Qty", true}, {"sum(a.tsqty)", next ? "Sewn Qty" : "Sewn(915) Qty", true},
        {"min(b.cfksrq)", "Start date", true}, {"max(b.cfwcrq)", "T2 Date", true},
        {dates ? "sum(a.tqty)-sum(tsqty)" : "sum(a.tqty)-sum(a.tsqty)", "WIP TTL Qty", true},
        {"sum(tqty)-sum(ttqty)", "WIP Picked", true}, {"sum(ttqty)-sum(tsqty)", "WIP T1", true},
        {"sum(tsqty)-sum(pqty)", "Sewn(915) 2 diff", true}, {"min(a.seq)", "SEQ"}};
    QVariantList values;
    const QString cond = criteria(true, values);
    const QString sql = transitsum_sql::sql("lwoByRwo")
                            .arg(printwip_cpp::selectList(items), cond,
                                 ui->xh1->ItemIndex() == 1 ? QStringLiteral(" order by b.tshop,a.pline,a.j_no,a.j2_job,a.rwo,SEQ")
                                                           : QStringLiteral(" order by a.j_no,a.j2_job,b.tshop,a.pline,a.rwo,SEQ"));
    ClientDataSet5->Close();
    ClientDataSet5->OpenWith(sql, values);
    exportRows(QStringLiteral("Workshop"));
}

void Tfrmprintwip::BitBtn7Click()
{
    // Both ex-factory dates are needed, as both are bound below; if one is missing the click does
    // nothing.
    if (!printwip_cpp::filled(ui->DateEdit1) || !printwip_cpp::filled(ui->DateEdit2)) return;
    WaitCursor wait;
    // The items with an empty alias, such as sample_t1 and curr, keep their field names as
    // headings. The statement takes just the two dates, so the other fields on the form do not
    // narrow it.
    const std::vector<printwip_cpp::Item> items = {
        {"cust", "Customer"}, {"proj", "Project No.", true}, {"cstyle", "Cust Style", true}, {"wo", "WO No.", true},
        {"color", "Colour"}, {"qnqty", "QN Qty", true}, {"pickqty", "Picked Qty", true}, {"t1qty", "T1 Qty", true},
        {"sewnqty", "Sewn Qty", true}, {"t2qty", "T2 Qty", true}, {"t3qty", "T3 Qty", true}, {"sample_t1", ""},
        {"sample_sewn", ""}, {"sample_aql", ""}, {"sample_t2", ""}, {"sample_t3", ""}, {"shpqty", "Shipped Qty", true},
        {"short1", "Short Shipped (vs QN)", true}, {"short2", "Short Shipped (vs Picked)", true}, {"curr", ""},
        {"short1pric", "Sales lost (vs QN)", true}, {"short2pric", "Sales lost (vs picked)", true},
        {"finished", "Completed (Y/N)", true}};
    ClientDataSet5->Close();
    ClientDataSet5->OpenWith(transitsum_sql::sql("shortQty").arg(printwip_cpp::selectList(items)),
                             {ui->DateEdit1->Date(), ui->DateEdit2->Date()});
    exportRows(QStringLiteral("customer"));
}

void Tfrmprintwip::ExportExcelWIPforCutSewnQty1Click()
{
    WaitCursor wait;
    const QDateTime tm = QDateTime::currentDateTime();
    // The procedure gets the stamp and the plant only; dates, project and workshop play no part in
    // this export.
    Query1->ExecuteWith(transitsum_sql::sql("wipCutSewn"), {tm, ui->ComboBox1->currentText()});
    const std::vector<printwip_cpp::Item> items = {
        {"fty", "Factory", true}, {"line", "Line #", true}, {"projectno", "Project No.", true}, {"wo", "WO #", true},
        {"acol", "Clr Code", true}, {"wip_cut", "WIP_Cut Qty", true}, {"wip_sewn", "WIP_Sewn Qty", true},
        {"wip_t2", "WIP_T2 Qty", true}, {"wip_t3", "WIP_T3 Qty", true}};
    ClientDataSet5->Close();
    // Reads back just the rows written under this run's stamp.
    ClientDataSet5->OpenWith(transitsum_sql::sql("cutSewnRows").arg(printwip_cpp::selectList(items)),
                             {tm});
    exportRows(QStringLiteral("factory"));
}

void Tfrmprintwip::ExporttoExcelT3Qty1Click()
{
    WaitCursor wait;
    const QDateTime tm = QDateTime::currentDateTime();
    // Runs the same procedure as BitBtn6Click with the same values, but under its own stamp, and
    // sends the rows to a workbook instead of the report.
    Query1->ExecuteWith(transitsum_sql::sql("t2t3"),
                        {tm, ui->ComboBox1->currentText(), ui->Edit1->text(), ui->DateEdit3->Date(), ui->DateEdit4->Date()});
    const std::vector<printwip_cpp::Item> items = {{"cust", "Customer", true}, {"j_no", "Project No.", true}, {"j2_job", "WO No.", true},
                                     {"cstyle", "Cust Style", true}, {"Qty", "T3 Qty", true}};
    ClientDataSet5->Close();
    ClientDataSet5->OpenWith(transitsum_sql::sql("t3Rows").arg(printwip_cpp::selectList(items)),
                             {tm});
    exportRows(QStringLiteral("customer"));
}

QString Tfrmprintwip::t2FlowFileName(const QString& chosen)
{
    // An entered "flow" first becomes "flow.xls" and then "flow.xlsx"; "flow.xls" becomes
    // "flow.xlsx"; "flow.xlsx" is left alone.
    QString name = chosen.toUpper().contains(QLatin1String("XLS")) ? chosen : chosen + QStringLiteral(".xls");
    // Workbooks are .xlsx: an ".xls" ending is written as ".xlsx".
    if (name.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) name += QLatin1Char('x');
    return name;
}

// The yearly T2 flow figure: five blocks of 19 rows (CN, CL, SL, RX, GG), one
// row per month up to the month of the production "From".
void Tfrmprintwip::BitBtn9Click()
{
    WaitCursor wait;
    const QDateTime tm = QDateTime::currentDateTime();
    const QDate from = ui->DateEdit3->Date();
    // The year and the month of the production "From" set the size of the figure: with a date in
    // April, the monthly columns are filled from January to April.
    const int y = from.year(), m = from.month();
    Query1->ExecuteWith(transitsum_sql::sql("t2Exfty"), {tm, from, ui->DateEdit4->Date()});

    // Row and column count from 0. The values are gathered first and written later, so the
    // database reading is over before the file name is asked for, and a cancelled dialog leaves no
    // file behind.
    struct Cell { int row, col; QVariant value; };
    std::vector<Cell> cells;
    const char* const factories[] = {"CN", "CL", "SL", "RX", "GG"};
    // The same dataset that ran the statement above is reopened for each factory, so the rows of
    // one factory are gone once the next is opened.
    ClientDataSet& rows = *Query1;   // tbl_t2bd holds the rows of this connection's run
    for (int k = 0; k < 5; ++k) {
        rows.Close();
        rows.OpenWith(transitsum_sql::sql("t2Budget"),
                      {QString::fromLatin1(factories[k]), y, m});
        int i = 0;
        for (rows.First(); !rows.Eof(); rows.Next(), ++i) {
            // For SL, k is 2, so its first month lands in row 19*2+4=42, directly below the
            // headings in row 41. Four rows for the head and twelve for the months fit into the 19
            // of a block.
            const int r = 19 * k + 4 + i;   // sheet row 19k + 5 + i, counted from 1
            // A null is kept as an empty text, which the writing loop puts out as an empty text
            // cell; as a number it would appear as 0.
            auto put = [&](int col, const char* f) {
                Field* fld = rows.FieldByName(QString::fromLatin1(f));
                cells.push_back({r, col, fld->IsNull() ? QVariant(QString()) : fld->Value()});
            };
            // The English locale is named outright so that the month names do not change with the
            // user's settings; the heading loop does the same.
            cells.push_back({r, 0, QLocale(QLocale::English).monthName(rows.FieldByName(QStringLiteral("mn"))->AsInteger(),
                                                                          QLocale::ShortFormat)});
            put(1, "t2qty");
            put(2, "exqty");
            put(3, "bal");
            // Each month takes two columns, e and then b: January goes to 4 and 5, April to 10 and
            // 11, December to 26 and 27. The temporary name lives until the call to put has ended,
            // so the pointer is valid there.
            for (int mm = 1; mm <= m; ++mm) {
                put(2 + 2 * mm, QStringLiteral("e%1").arg(mm).toLatin1().constData());
                put(3 + 2 * mm, QStringLiteral("b%1").arg(mm).toLatin1().constData());
            }
            QApplication::processEvents();
        }
    }
    const QString chosen = SaveFileDialog(this, QString(), printwip_cpp::kXlsFilter, QString(), QStringLiteral("xls"));
    // Leaving here keeps lastExport_ as it was.
    if (chosen.isEmpty()) return;
    const QString path = t2FlowFileName(chosen);
    XlsxWorkbook wb(path);
    XlsxSheet* ws = wb.addSheet(QStringLiteral("Sheet1"));
    if (!ws) throw DataError(wb.errorString());
    XlsxStyle base;
    base.fontName = QStringLiteral("Arial");
    base.fontSize = 7;
    XlsxStyle head = base;
    head.bold = true;
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    for (int k = 0; k < 5; ++k) {
        const int top = 19 * k;
        ws->writeString(top, 0, QStringLiteral("%1 T2 Qty flow figure %2").arg(QLatin1String(factories[k])).arg(y), head);
        // Column 28 is the first one free after December's pair in 26 and 27.
        ws->writeString(top, 28, today, base);
        ws->writeString(top + 3, 0, QStringLiteral("Month"), head);
        ws->writeString(top + 3, 1, QStringLiteral("T2 Qty"), head);
        ws->writeString(top + 3, 2, QStringLiteral("Ex-fty Qty"), head);
        ws->writeString(top + 3, 3, QStringLiteral("Balance"), head);
        // Headings are written for all twelve months, though the values stop at the month of the
        // "From" date. The column formula has to stay the same as in the reading loop.
        for (int mm = 1; mm <= 12; ++mm) {
            const QString mon = QLocale(QLocale::English).monthName(mm, QLocale::ShortFormat);
            ws->writeString(top + 3, 2 + 2 * mm, mon + QStringLiteral(" Ex-fty"), head);
            ws->writeString(top + 3, 3 + 2 * mm, mon + QStringLiteral(" Bal"), head);
        }
    }
    for (const Cell& c : cells) {
        // The kind of value decides the cell: month names and emptied nulls are text, and the rest
        // goes in as numbers that can be calculated with.
        if (c.value.typeId() == QMetaType::QString) ws->writeString(c.row, c.col, c.value.toString(), base);
        else ws->writeNumber(c.row, c.col, c.value.toDouble(), base);
    }
    // Closing can fail, and then an error is raised before the path is remembered or the workbook
    // opened.
    if (!wb.Close()) throw DataError(wb.errorString());
    lastExport_ = path;
    TransitExport::openWorkbook(path);
}
