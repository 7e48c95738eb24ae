/*
 * Previews a one-line-per-customer list of outstanding quantities and standard hours. The
 * constructor lays out the report once, and each showing resets the year and month to today and
 * refills the customer list. A preview runs a stored procedure under a new stamp, opens the rows
 * of that stamp in Query1 and fills in the criteria line. Query1 feeds the report through
 * DataSource1 and the pipeline.
 */
#include "analysis/transit/Tfrmt3at3_qtyamt.h"
#include "ui_Tfrmt3at3_qtyamt.h"

#include "achievement/gapercent/picklist.h"
#include "analysis/transit/transitlists_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDate>

FormVar<Tfrmt3at3_qtyamt> frmt3at3_qtyamt;

Tfrmt3at3_qtyamt::Tfrmt3at3_qtyamt(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmt3at3_qtyamt)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("KB"), QStringLiteral("FJ")});
    ui->ComboBox1->setEditText(QStringLiteral("SL"));
    ui->ComboBox2->setEditText(QString());
    ui->SpinEdit1->setRange(2007, QDate::currentDate().year());
    ui->SpinEdit2->setRange(1, 12);
    FormKit::wire(this, {{"BitBtn1", &Tfrmt3at3_qtyamt::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    // Comes after DataSource1 is made, because buildReport hands it to the pipeline.
    buildReport();
}

Tfrmt3at3_qtyamt::~Tfrmt3at3_qtyamt() { delete ui; }

void Tfrmt3at3_qtyamt::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmt3at3_qtyamt::FormShow()
{
    const QDate today = QDate::currentDate();
    // Today's year and month lie within the limits set in the constructor, so neither is clipped
    // on the day the form is made.
    ui->SpinEdit1->setValue(today.year());
    ui->SpinEdit2->setValue(today.month());
    ClientDataSet q;
    RefillPickList(ui->ComboBox2, q, transitlists_sql::sql("projectGroups"));
}

void Tfrmt3at3_qtyamt::BitBtn1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    const QDateTime tm = NewRunStamp();
    ClientDataSet q;
    // The values go by position to :x1 to :x5: stamp, factory, customer, year and month. Changing
    // their order here means changing the procedure call too.
    q.ExecuteWith(transitlists_sql::sql("t3at3Run"), {tm, ui->ComboBox1->currentText(), ui->ComboBox2->currentText(),
                                                       ui->SpinEdit1->value(), ui->SpinEdit2->value()});
    Query1->OpenWith(transitlists_sql::sql("t3at3Rows"), {tm});
    // A run that produced no rows ends here, without a message and without an empty report.
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("tm"))->IsNull())
        return;
    // The label is found by the name buildReport gave it, so both places must use the same text.
    // The month is padded to two digits: 2024 and 3 give "Up to: 2024-03".
    ppReport1->Component<ReportLabel>(QStringLiteral("crit001"))
        ->Caption = QStringLiteral("Factory: %1   Customer: %2   Up to: %3-%4")
                        .arg(ui->ComboBox1->currentText(), ui->ComboBox2->currentText())
                        .arg(ui->SpinEdit1->value())
                        .arg(ui->SpinEdit2->value(), 2, 10, QLatin1Char('0'));
    ppReport1->Print();
}

// Letter: one line per customer with the outstanding T3 and aT3 quantities and
// standard hours, their totals below.
void Tfrmt3at3_qtyamt::buildReport()
{
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSource(DataSource1);
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->PaperSize = QPageSize::Letter;
    r->setPipeline(ppDBPipeline1);
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };
    // The widths add up to 40 + 4 x 35 = 180, the same as the title label. Headings, detail texts
    // and totals all take their places from this list, so a changed width moves all three
    // together.
    const BandColumns cols({{"cust", 40, {}, false},
                            {"t3qty", 35, QStringLiteral("#,0"), true},
                            {"t3amt", 35, QStringLiteral("#,0.00"), true},
                            {"at3qty", 35, QStringLiteral("#,0"), true},
                            {"at3amt", 35, QStringLiteral("#,0.00"), true}});
    ColumnLook look;
    look.pointSize = 9;
    look.arial = true;
    ReportBand* h = r->Header();
    h->Height = 30;
    h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Report of  Outstanding T3/aT3  Quantity and Amount"), 0, 0, 180, 8)
        ->Font = QFont(QStringLiteral("Arial"), 13, QFont::Bold);
    h->addLabel(QStringLiteral("crit001"), QString(), 0, 10, 140, 5);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Printed On: "), 145, 10, 22, 5);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 167, 10, 30, 5);
    pd->VarType = ReportSystemVariable::PrintDate;
    pd->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    // One heading for each entry of cols, in the same order. The loop below runs to cols.size(),
    // so a column added there needs a heading here, or the loop reads past the end of the array.
    const char* const heads[] = {"Customer", "O/S T3 Qty", "T3 SAH", "O/S aT3 Qty", "aT3 SAH"};
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addLabel(h, i, QStringLiteral("head%1").arg(i), QString::fromLatin1(heads[i]), 22, look,
                      i ? TextAlign::Right : TextAlign::Left);
    ReportBand* d = r->Detail();
    d->Height = 5;
    for (size_t i = 0; i < cols.size(); ++i) cols.addText(d, i, QStringLiteral("d%1").arg(i), look);
    ReportBand* sum = r->Summary();
    sum->Height = 8;
    sum->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Total"), 0, 1, 30, 5)->Font =
        QFont(QStringLiteral("Arial"), 9, QFont::Bold);
    // Starts at 1 because column 0 holds the customer, where the "Total" label stands instead.
    // Field and format come from the column, so a total is shown with the same decimals as the
    // figures above it.
    for (size_t i = 1; i < cols.size(); ++i) {
        auto* c = sum->add<ReportDBCalc>(QStringLiteral("s%1").arg(i), cols.left(i), 1, cols.width(i), 5);
        c->DataField = cols.column(i).field;
        c->DisplayFormat = cols.column(i).format;
        c->Alignment = TextAlign::Right;
        c->Font = QFont(QStringLiteral("Arial"), 9, QFont::Bold);
    }
}
