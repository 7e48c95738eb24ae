/*
 * Prints a per-day table for a date range, optionally narrowed to a factory and a workshop, with
 * one weighted average at the end. BitBtn1Click turns the controls into a filter, reads the days
 * into Query1, fills the heading cells and prints. While the report runs,
 * ppSummaryBand1BeforePrint builds the filter again and reads the average through Query2. Both go
 * through filterValues, so the rows and the average cover the same selection as long as the
 * controls do not change in between.
 */
#include "analysis/output/Tfrmdailyoutput.h"
#include "ui_Tfrmdailyoutput.h"

#include "analysis/output/output_sql.h"
#include "analysis/output/outputform.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmdailyoutput> frmdailyoutput;

Tfrmdailyoutput::Tfrmdailyoutput(QWidget* parent) : AnalysisForm(parent, QStringLiteral("frmdailyoutput"), false)
{
    ui = new Ui::Tfrmdailyoutput;
    ui->setupUi(this);
    FillUpperBox(ui->ComboBox1, {"SL", "KB", "FJ", "GG", "RX", "CG"}, QStringLiteral("SL"));
    FillUpperBox(ui->ComboBox2, {"2B", "3A", "3B", "3D", "3G", "4A", "4B", "4C", "4D", "KB1A", "KB1B", "KB1C", "KB1D", "KB1E"});
    buildReport();
    // The wired pointer names the base class method, but BitBtn1Click is virtual, so the click
    // reaches the override in this class.
    FormKit::wire<AnalysisForm>(this, {{"BitBtn1", &AnalysisForm::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    CentreOnMainWindow(this);
}

Tfrmdailyoutput::~Tfrmdailyoutput() { delete ui; }

// The default range is the seven days that end yesterday: opened on the 15th it runs from the 8th
// to the 14th.
void Tfrmdailyoutput::FormShow()
{
    ui->DateEdit1->setDate2(QDate::currentDate().addDays(-7));
    ui->DateEdit2->setDate2(QDate::currentDate().addDays(-1));
}

// Returns the bound values and appends the matching conditions to filter, which callers pass in
// empty. Each value is added before its condition is written, so values.size() is already its
// parameter number. With both boxes set, factory becomes :x3 and workshop :x4; with only a
// workshop, that one becomes :x3.
QVariantList Tfrmdailyoutput::filterValues(QString& filter) const
{
    QVariantList values{ui->DateEdit1->Date(), ui->DateEdit2->Date()};
    const QString fty = factory(), shop = workshop();
    if (!fty.isEmpty()) {
        values << fty;
        filter += QStringLiteral(" and factory=:x%1").arg(values.size());
    }
    if (!shop.isEmpty()) {
        values << shop;
        filter += QStringLiteral(" and workshop=:x%1").arg(values.size());
    }
    return values;
}

void Tfrmdailyoutput::BitBtn1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    QString filter;
    const QVariantList values = filterValues(filter);
    Query1->Close();
    Query1->OpenWith(output_sql::sql("dailyRows").arg(filter), values);
    // A first row without a date counts as no data, just like an empty result, and nothing is
    // printed.
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("curr_date"))->IsNull()) return;
    Report* r = ppReport1;
    OutputCell(r, QStringLiteral("fty001"))->Caption = factory();
    OutputCell(r, QStringLiteral("ws001"))->Caption = workshop();
    OutputCell(r, QStringLiteral("dt001"))->Caption = QStringLiteral("Date Range: ") + ui->DateEdit1->Date().toString(QStringLiteral("yyyy/MM/dd"))
                                                       + QStringLiteral(" ~ ") + ui->DateEdit2->Date().toString(QStringLiteral("yyyy/MM/dd"));
    r->Print();
}

// Query1 feeds the detail band during the print, so the average is read through Query2. A plain
// mean of the daily figures would not do: it would give a day with few hours the same weight as a
// day with many.
void Tfrmdailyoutput::ppSummaryBand1BeforePrint()
{
    QString filter;
    const QVariantList values = filterValues(filter);
    Query2->Close();
    Query2->OpenWith(output_sql::sql("dailyAverage").arg(filter), values);
    // q points into Query2, so the dataset is closed only after the caption is set. No row and a
    // null quantity both print as 0.
    const Field* q = Query2->IsEmpty() ? nullptr : Query2->FieldByName(QStringLiteral("qty"));
    OutputCell(ppReport1, QStringLiteral("wa02"))->Caption = !q || q->IsNull() ? QStringLiteral("0") : FormatFloat(QStringLiteral("#,0.00"), q->AsFloat());
    Query2->Close();
}

void Tfrmdailyoutput::buildReport()
{
    Report* r = ppReport1;
    ReportBand* h = OutputReport(r, Query1);
    const double page = r->contentWidth();
    h->Height = 30;
    AnalysisLabel(h, QStringLiteral("ppLabel1"), QStringLiteral("Weighted Average for Daily Output"), 0, 0, page, 6, 11, true, TextAlign::Center);
    AnalysisLabel(h, QStringLiteral("ppLabel2"), QStringLiteral("Factory:  "), 0, 8, 16, 4, 8, true);
    AnalysisLabel(h, QStringLiteral("fty001"), QString(), 16, 8, 14, 4, 8, true);
    AnalysisLabel(h, QStringLiteral("ppLabel3"), QStringLiteral("Workshop:  "), 32, 8, 18, 4, 8, true);
    AnalysisLabel(h, QStringLiteral("ws001"), QString(), 50, 8, 14, 4, 8, true);
    AnalysisLabel(h, QStringLiteral("dt001"), QString(), 66, 8, 60, 4, 8, true);
    OutputPrintedAndPages(h, 13, QStringLiteral("Printed On:  "), ReportSystemVariable::PrintDate, QStringLiteral("yyyy/MM/dd"),
                          QStringLiteral("Page:  "));
    const double c1 = 10, c2 = 60, c3 = 110, cw = 45;
    // The frame reaches 2 beyond the columns on both sides: it starts at 8 and is 149 wide, so it
    // ends at 157, while the last column ends at 155.
    OutputBox(h, QStringLiteral("ppShape1"), c1 - 2, 20, c3 + cw - c1 + 4, 7);
    AnalysisLabel(h, QStringLiteral("ppLabel6"), QStringLiteral("Date "), c1, 21.5, cw, 4, 8, true);
    AnalysisLabel(h, QStringLiteral("ppLabel7"), QStringLiteral("Sect Hrs (NoT) "), c2, 21.5, cw, 4, 8, true, TextAlign::Right);
    AnalysisLabel(h, QStringLiteral("ppLabel8"), QStringLiteral("O/P (NoT) "), c3, 21.5, cw, 4, 8, true, TextAlign::Right);
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    ReportBand* d = r->Detail();
    d->Height = 5;
    auto text = [&](const char* name, const char* field, double x, const QString& format, TextAlign a) {
        auto* t = d->addDBText(QString::fromLatin1(name), QString::fromLatin1(field), x, 0.5, cw, 4, format);
        t->Font = AnalysisFont(8);
        t->Alignment = a;
    };
    text("ppDBText1", "CURR_DATE", c1, QStringLiteral("yyyy-MM-dd"), TextAlign::Left);
    text("ppDBText2", "SECT", c2, QStringLiteral("#,0.00;-#,0.00"), TextAlign::Right);
    text("ppDBText3", "QTY", c3, QStringLiteral("#,0.00;-#,0.00"), TextAlign::Right);
    r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand1"));
    ReportBand* s = r->Summary();
    s->Height = 9;
    OutputBox(s, QStringLiteral("ppShape2"), c1 - 2, 1, c3 + cw - c1 + 4, 7);
    AnalysisLabel(s, QStringLiteral("ppLabel9"), QStringLiteral("W/Avg (output / line / day): - "), c1, 2.5, 70, 4, 8, true);
    AnalysisLabel(s, QStringLiteral("wa02"), QString(), c3, 2.5, cw, 4, 8, true, TextAlign::Right);
    s->BeforePrint = [this] { ppSummaryBand1BeforePrint(); };
}
