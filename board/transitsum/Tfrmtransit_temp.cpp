/*
 * Prints day totals as a preview report. The constructor chains dataset, data source, pipeline and
 * report, so the report draws on whatever rows Query1 holds at the time of Print. The button
 * handler turns the criteria that are filled in into SQL conditions with bound values, opens
 * Query1 and prints only if a day came back. Totals per day are summed by the query, the Total row
 * by the report itself.
 */
#include "board/transitsum/Tfrmtransit_temp.h"
#include "board/transitsum/transitsum_sql.h"
#include "ui_Tfrmtransit_temp.h"

#include "platform/data/clientdataset.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmtransit_temp> frmtransit_temp;

Tfrmtransit_temp::Tfrmtransit_temp(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmtransit_temp)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query1);
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSource(DataSource2);

    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->setPipeline(ppDBPipeline1);
    // One column set places headings, detail fields and totals, so a width changed here moves all
    // three together. The frame and the line above the totals end at the right edge of column
    // index 4, the last one; adding a column means raising that index too.
    const BandColumns cols({{"DT", 40, "yyyy-MM-dd", false}, {"PI", 35, "#0,0", true}, {"T1", 35, "#0,0", true},
                            {"SEWN", 35, "#0,0", true}, {"T2", 35, "#0,0", true}});
    ColumnLook look;
    look.pointSize = 10;
    look.arial = true;
    look.height = 5;
    ReportBand* h = r->Header();
    h->Height = 24;
    auto* title = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Transit Flow"), 50, 0, 100, 9);
    title->Font = QFont(QStringLiteral("Arial"), 16, QFont::Bold);
    title->Alignment = TextAlign::Center;
    auto* frame = h->add<ReportShape>(QStringLiteral("ppShape1"), 0, 14, cols.left(4) + cols.width(4), 8);
    frame->PenWidthMm = 0.3;
    // One heading per column, in column order: the loop below indexes this array up to
    // cols.size(), so a column added without a heading would read past its end.
    const char* const heads[] = {"Transit Date ", "Picked ", "T1 ", "Sewn ", "T2 "};
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addLabel(h, i, QStringLiteral("head%1").arg(i), QString::fromLatin1(heads[i]), 15.5, look,
                      i ? TextAlign::Right : TextAlign::Left);
    ReportBand* d = r->Detail();
    d->Height = 5.5;
    for (size_t i = 0; i < cols.size(); ++i) cols.addText(d, i, QStringLiteral("d%1").arg(i), look);
    ReportBand* s = r->Summary();
    s->Height = 8;
    s->add<ReportLine>(QStringLiteral("ppLine1"), 0, 0.5, cols.left(4) + cols.width(4), 0.3);
    s->addLabel(QStringLiteral("ppLabel7"), QStringLiteral("Total: "), 0, 1.5, 30, 5)->Font = QFont(QStringLiteral("Arial"), 10);
    // Starts at 1 because column 0 is the date, which takes no total.
    for (size_t i = 1; i < cols.size(); ++i) {
        auto* c = s->add<ReportDBCalc>(QStringLiteral("s%1").arg(i), cols.left(i), 1.5, cols.width(i), 5);
        c->DataField = cols.column(i).field;
        c->DisplayFormat = QStringLiteral("#0,0");
        c->Alignment = TextAlign::Right;
        c->Font = QFont(QStringLiteral("Arial"), 10);
    }
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmtransit_temp::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmtransit_temp::~Tfrmtransit_temp() { delete ui; }

void Tfrmtransit_temp::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The project is bound as a value; the days come in the server's grouping order.
void Tfrmtransit_temp::BitBtn1Click()
{
    Query1->Close();
    QVariantList values;
    // Stores the value first and numbers the placeholder by the new count, so numbers follow the
    // order of binding. With no project and both days set, the text reads dt>=:x1 and dt<=:x2.
    auto param = [&values](const QVariant& v) {
        values << v;
        return QStringLiteral(":x%1").arg(values.size());
    };
    QString cond;
    if (!ui->Edit1->text().isEmpty()) cond += QStringLiteral(" and j_no=") + param(ui->Edit1->text());
    if (ui->DateEdit1->DateValue() > 0) cond += QStringLiteral(" and dt>=") + param(ui->DateEdit1->Date());
    if (ui->DateEdit2->DateValue() > 0) cond += QStringLiteral(" and dt<=") + param(ui->DateEdit2->Date());
    Query1->OpenWith(transitsum_sql::sql("transitDays").arg(cond), values);
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("dt"))->IsNull()) return;
    ppReport1->Print();
}
