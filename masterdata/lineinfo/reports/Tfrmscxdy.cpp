/*
 * Prints a summary of production lines chosen through a set of combo boxes, and keeps two further
 * outputs, a weekly capacity report and a capacity chart, behind hidden options. The constructor
 * lays out the summary from a column table, FormShow fills the boxes, and BitBtn1Click turns them
 * into SQL conditions, loads Query1 and prints. During printing the detail and summary bands call
 * back into the form, and the summary band runs its own totals through Query2 from the same boxes.
 * Both printed reports read Query1 through one pipeline, so it holds the rows of whichever was
 * loaded last.
 */
#include "masterdata/lineinfo/reports/Tfrmscxdy.h"
#include "ui_Tfrmscxdy.h"

#include "masterdata/lineinfo/reports/Tfrmtbfx1.h"

#include "masterdata/common/mdreport.h"
#include "platform/data/sqlquote.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "masterdata/lineinfo/lineinfo_sql.h"

#include <QApplication>
#include <QScreen>

FormVar<Tfrmscxdy> frmscxdy;

namespace scxdy_detail {

// One report column with a heading of two levels. An empty title1 continues the heading of the
// column on its left. title2 also steers buildReport, which recognises "Status" and "OT2" by that
// text, so rewording either one changes what the detail cell becomes.
struct Column {
    const char* title1;
    const char* title2;
    const char* field;      // "" for a label or check box column
    const char* format;
    double width;
    TextAlign align;
};

// Order here is print order, and each column starts where the previous one ends. The widths add up
// to 283, just inside the right edge of the date and page variables at 248 + 36 = 284, so widening
// one column means narrowing another.
const Column kColumns[] = {
    {"Factory", "", "tplant", "", 10, TextAlign::Left},
    {"Primary Customer", "", "ldesc", "", 18, TextAlign::Left},
    {"Primary Product", "", "ttype", "", 16, TextAlign::Left},
    {"Line", "Setup Date", "ldate", "yy/MM/dd", 12, TextAlign::Left},
    {"Work", "shop", "tshop", "", 9, TextAlign::Left},
    {"Workshop Supervisor", "", "shpmgr", "", 15, TextAlign::Left},
    {"Line", "Status", "", "", 7, TextAlign::Left},                       // lactive check box
    {"Line", "", "pline", "", 11, TextAlign::Left},
    {"Line Leader", "", "thead", "", 16, TextAlign::Left},
    {"Line Leader", "Assign Date", "lxdate", "yy/MM/dd", 13, TextAlign::Left},
    {"Work force", "Stationed", "workert", "", 10, TextAlign::Right},
    {"Work force", "Current", "workero", "#,0;-#,0", 10, TextAlign::Right},
    {"Work force", "Over/shortage", "gy", "#,0;-#,0", 14, TextAlign::Right},
    {"Work Section Hr (weekly)", "N1", "sectt", "#,0;-#,0", 7.5, TextAlign::Right},
    {"", "N2", "sectt1", "#,0;-#,0", 7.5, TextAlign::Right},
    {"", "OT1", "secto", "#,0;-#,0", 7.5, TextAlign::Right},
    {"", "OT2", "", "", 7.5, TextAlign::Right},                             // sectox01
    {"LB Active Date", "", "lbdt", "yy/MM/dd", 16, TextAlign::Left},      // lbact check box first
    {" GSD", "On-Std %", "teff", "#,0.00;-#,0.00", 11, TextAlign::Right},
    {"LB", "On-Std %", "ysjhl", "#,0.00;-#,0.00", 11, TextAlign::Right},
    {"Target", "Opt perf %   ", "lefft", "#,0.00;-#,0.00", 12, TextAlign::Right},
    {"Default Section Hr by Phase", "1st", "learn1", "#,0;-#,0", 7, TextAlign::Right},
    {"", "2nd", "learn2", "#,0;-#,0", 7, TextAlign::Right},
    {"", "3rd", "learn3", "#,0;-#,0", 7, TextAlign::Right},
    {"", "4th", "learn4", "#,0;-#,0", 7, TextAlign::Right},
    {"", "5th", "learn5", "#,0;-#,0", 7, TextAlign::Right},
    {"", "6th", "learn6", "#,0;-#,0", 7, TextAlign::Right},
};

} // namespace scxdy_detail

Tfrmscxdy::Tfrmscxdy(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmscxdy)
{
    using namespace scxdy_detail;
    ui->setupUi(this);
    ui->Panel2->setVisible(false);   // opt1..opt3: hidden as designed
    // Factory, workshop and the two product boxes feed equality conditions, so typed text is put
    // in upper case. The two ldesc boxes, ComboBox1 and ComboBox6, keep the case as entered.
    for (UpperComboBox* c : {ui->ComboBox4, ui->ComboBox2, ui->ComboBox5, ui->ComboBox7})
        c->setCharCase(CharCase::UpperCase);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    Query2 = new ClientDataSet(this, QStringLiteral("Query2"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query1);
    ppBDEPipeline1 = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    ppBDEPipeline1->setDataSource(DataSource1);
    // Must come after the pipeline has been created, because the report is handed ppBDEPipeline1
    // as it is built.
    buildReport();
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { guarded(this, [this] { BitBtn1Click(); }); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // move() places the top left corner, so half the form's size is taken off the centre of the
    // screen.
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

Tfrmscxdy::~Tfrmscxdy() { delete ui; }

// The result indexes the condition and title suffix arrays in BitBtn1Click and the condition array
// in ppSummaryBand2BeforePrint, so these must keep the same order. 0 is also returned when neither
// button is checked.
int Tfrmscxdy::optionIndex() const
{
    using namespace scxdy_detail;
    if (ui->xh1_1->isChecked()) return 1;
    if (ui->xh1_2->isChecked()) return 2;
    return 0;
}

void Tfrmscxdy::buildReport()
{
    using namespace scxdy_detail;
    Report* r = ppReport1 = mdr::lineReport(this, QStringLiteral("ppReport1"), QPageLayout::Landscape, PassSetting::TwoPass, ppBDEPipeline1);
    const double W = r->contentWidth();
    ReportBand* h = r->Header();
    mdr::lineLabel(h, "title001", "Line Profile Summary", 0, 0, W, 16, true, TextAlign::Center)->Height = 7;
    mdr::lineLabel(h, "ppLabel1", "Printed On", 230, 0, 18);
    auto* date = h->add<ReportSystemVariable>("ppSystemVariable1", 248, 0, 36, 4);
    date->VarType = ReportSystemVariable::PrintDate;
    date->DisplayFormat = "yyyy-MM-dd";
    mdr::lineLabel(h, "ppLabel2", "Page", 230, 4, 18);
    auto* page = h->add<ReportSystemVariable>("ppSystemVariable2", 248, 4, 36, 4);
    page->VarType = ReportSystemVariable::PageSetDesc;
    mdr::lineLabel(h, "ppLabel3", "Version: 2.6.0", 230, 8, 40);
    mdr::lineLabel(h, "ppLabel4", "Customer", 0, 9, 16);
    // Created empty, like tplant1 and tshop1 below; BitBtn1Click finds these labels by name and
    // fills them before each print.
    mdr::lineLabel(h, "cust1", "", 16, 9, 40);
    mdr::lineLabel(h, "ppLabel5", "Factory", 60, 9, 14);
    mdr::lineLabel(h, "tplant1", "", 74, 9, 20);
    mdr::lineLabel(h, "ppLabel6", "Workshop", 98, 9, 16);
    mdr::lineLabel(h, "tshop1", "", 114, 9, 20);
    ReportBand* d = r->Detail();
    double x = 0;
    int n = 10;
    const int nCols = int(sizeof(kColumns) / sizeof(kColumns[0]));
    for (int ci = 0; ci < nCols; ++ci) {
        const Column& c = kColumns[ci];
        // A heading over several columns ("Work force", "Work Section Hr (weekly)" ...) spans them.
        const bool repeated = ci > 0 && (!c.title1[0] || QLatin1String(c.title1) == QLatin1String(kColumns[ci - 1].title1));
        if (!repeated) {
            double span = c.width;
            // Adds the widths of the following columns that have an empty or equal title1. "Work
            // force" spans 10 + 10 + 14 = 34, and "Work Section Hr (weekly)" spans four columns of
            // 7.5, which makes 30.
            for (int k = ci + 1; k < nCols && (!kColumns[k].title1[0] || QLatin1String(kColumns[k].title1) == QLatin1String(c.title1)); ++k)
                span += kColumns[k].width;
            ReportLabel* t1 = mdr::lineLabel(h, QStringLiteral("ppLabel%1").arg(n), QString::fromUtf8(c.title1), x, 15, span, 6);
            t1->Height = 2.6;
            // A title of one level wraps over both title lines inside its column.
            if (!c.title2[0]) {
                t1->WordWrap = true;
                t1->Height = 5.4;
            }
        }
        // Each column uses up two label numbers even when it has no heading of its own, so names
        // follow from the position: the first column has ppLabel10 and ppLabel11, the 27th would
        // have 62 and has 63. That stays below ppLabel80 in the summary band.
        ++n;
        // Over a figure column the title is centred: titles with trailing blanks
        // ("Opt perf %   ") would otherwise run into the column on their left.
        const TextAlign a2 = c.align == TextAlign::Right ? TextAlign::Center : c.align;
        mdr::lineLabel(h, QStringLiteral("ppLabel%1").arg(n++), QString::fromUtf8(c.title2), x, 17.8, c.width, 6, false, a2)->Height = 2.6;
        const QString field = QString::fromLatin1(c.field);
        if (QLatin1String(c.title2) == QLatin1String("Status")) {
            auto* cb = d->add<ReportCheckBox>("ppDBCheckBox1", x + 1, 0.3, 3, 3);
            cb->DataField = "lactive";
        } else if (QLatin1String(c.title2) == QLatin1String("OT2")) {
            // A plain label instead of a database text, because the value depends on the factory
            // of the row; ppDetailBand1BeforePrint sets it for each line.
            mdr::lineLabel(d, "sectox01", "", x, 0, c.width - 1.5, 6.5, false, TextAlign::Right);
        } else {
            double fx = x, fw = c.width;
            // The lbact check box shares this column with the date. The date therefore starts 4
            // further right and keeps 12 of the 16 units of width.
            if (field == QLatin1String("lbdt")) {
                auto* cb = d->add<ReportCheckBox>("ppDBCheckBox2", x + 0.5, 0.3, 3, 3);
                cb->DataField = "lbact";
                fx += 4;
                fw -= 4;
            }
            // The object is named after its field, as in ppDBldate, so a field can appear in only
            // one column of the table without producing a second object of the same name.
            ReportDBText* t = d->addDBText(QStringLiteral("ppDB") + field, field, fx, 0, fw, 4, QString::fromLatin1(c.format));
            t->Alignment = c.align;
            t->Font.setPointSizeF(6.5);
        }
        x += c.width;
    }
    h->Height = 21.5;
    d->Height = 4;
    d->BeforePrint = [this] { ppDetailBand1BeforePrint(); };
    ReportBand* s = r->Summary();
    s->setObjectName(QStringLiteral("ppSummaryBand2"));
    mdr::lineLabel(s, "ppLabel80", "Ttl :  ", 0, 1, 10);
    mdr::lineLabel(s, "act01", "", 10, 1, 270);
    auto* memo = s->add<ReportMemo>("ppMemo1", 0, 6, 270, 12);
    memo->Lines = {QStringLiteral("Notepad: - "), QString(),
                   QStringLiteral("                 SBKB & SBSL are scheduling buffer pools, SBKB is for KB factory, SBSL is for SL factory.")};
    memo->Stretch = true;
    s->Height = 19;
    s->BeforePrint = [this] { ppSummaryBand2BeforePrint(); };
}

void Tfrmscxdy::FormShow()
{
    using namespace scxdy_detail;
    WaitCursor wait;
    for (QComboBox* c : {static_cast<QComboBox*>(ui->ComboBox1), static_cast<QComboBox*>(ui->ComboBox2),
                         static_cast<QComboBox*>(ui->ComboBox4), static_cast<QComboBox*>(ui->ComboBox5),
                         static_cast<QComboBox*>(ui->ComboBox6), static_cast<QComboBox*>(ui->ComboBox7)})
        c->clear();
    // param names the one parameter that a pick list query expects, or is null for a query that
    // takes none.
    struct Fill { QComboBox* box; const SqlText& sql; const char* param; };
    const Fill fills[] = {
        {ui->ComboBox1, lineinfo_sql::sql("scxdyDescs"), "ldesc"},
        {ui->ComboBox2, lineinfo_sql::sql("scxdyShops"), "tshop"},
        {ui->ComboBox4, lineinfo_sql::sql("scxdyPlants"), nullptr},
        {ui->ComboBox5, lineinfo_sql::sql("scxdyTypes"), nullptr},
        {ui->ComboBox6, lineinfo_sql::sql("scxdyDescs1"), "ldesc"},
        {ui->ComboBox7, lineinfo_sql::sql("scxdyTypes1"), nullptr},
    };
    for (const Fill& f : fills) {
        Query2->Close();
        Query2->params().Clear();
        // The parameter is supplied as an empty string, since the lists are loaded before anything
        // has been chosen. Parameters are cleared on each round because the six queries share
        // Query2.
        if (f.param) Query2->params().CreateParam(FieldType::String, QLatin1String(f.param)).setAsString(QString());
        Query2->CommandText = f.sql;
        Query2->Open();
        for (Query2->First(); !Query2->Eof(); Query2->Next()) {
            f.box->addItem(Query2->Fields(0)->AsString());
            // Lets the form repaint during a long list, while holding back clicks and keys so that
            // nobody can start a preview with half-filled boxes.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        // Leaves the box blank after filling. A first item left selected would count as a
        // condition in criteria() and narrow the report unasked.
        f.box->setCurrentIndex(-1);
        f.box->setEditText(QString());
    }
}

// Builds the conditions afresh from the boxes on each call. Text and values come from the same
// object and must be used together, because the values match the conditions by order.
SqlCriteria Tfrmscxdy::criteria() const
{
    using namespace scxdy_detail;
    SqlCriteria c;
    const std::pair<QComboBox*, const char*> parts[] = {
        {ui->ComboBox1, "ldesc="}, {ui->ComboBox2, "tshop="}, {ui->ComboBox4, "tplant="},
        {ui->ComboBox5, "ttype="}, {ui->ComboBox6, "ldesc1="}, {ui->ComboBox7, "ttype1="}};
    for (const auto& [box, cond] : parts) {
        // An empty box adds no condition, except for the factory, which then falls back to the
        // fixed pair below. With only workshop "A1" entered, the result is tshop= with the value
        // A1, followed by the SL and KB condition, which carries no value.
        if (!box->currentText().isEmpty()) c.add(QLatin1String(cond), box->currentText());
        else if (box == ui->ComboBox4) c.addFixed(QStringLiteral("tplant in ('SL','KB')"));
    }
    return c;
}

// The period of the hidden options: the two date boxes, 1 January and
// 31 December of the current year for an empty box.
std::pair<QDate, QDate> Tfrmscxdy::period() const
{
    // The year is read once, so both default dates fall in the same year even if the call runs
    // across midnight at New Year.
    const int y = QDate::currentDate().year();
    return {ui->DateEdit1->isEmpty() ? QDate(y, 1, 1) : ui->DateEdit1->Date(),
            ui->DateEdit2->isEmpty() ? QDate(y, 12, 31) : ui->DateEdit2->Date()};
}

// Hidden option opt2: weekly capacity of the lines in the period.
void Tfrmscxdy::previewCapacity()
{
    const auto [d1, d2] = period();
    const QString cust = ui->ComboBox1->currentText();
    const QString shop = ui->ComboBox2->currentText();
    QString where;
    Query1->Close();
    Query1->params().Clear();
    // A condition and its parameter are added in the same branch, so the statement never names a
    // parameter that was not created. The dates below are needed in every case.
    if (!cust.isEmpty()) {
        where += QStringLiteral(" and a.ldesc=:ldesc");
        Query1->params().CreateParam(FieldType::String, QStringLiteral("ldesc")).setAsString(cust);
    }
    if (!shop.isEmpty()) {
        where += QStringLiteral(" and a.tshop=:tshop");
        Query1->params().CreateParam(FieldType::String, QStringLiteral("tshop")).setAsString(shop);
    }
    Query1->params().CreateParam(FieldType::Date, QStringLiteral("dt1")).setAsDate(d1);
    Query1->params().CreateParam(FieldType::Date, QStringLiteral("dt2")).setAsDate(d2);
    Query1->CommandText = lineinfo_sql::sql("scxdyCapacity").arg(where);
    Query1->Open();
    // Without rows nothing is printed and no message appears; BitBtn1Click treats an empty summary
    // the same way.
    if (Query1->IsEmpty()) return;
    // Built on first use and reused afterwards. The captions are set after this point because the
    // labels do not exist before it.
    if (!ppReport2) buildCapacityReport();
    ppReport2->Component<ReportLabel>(QStringLiteral("cust2"))->Caption = cust;
    ppReport2->Component<ReportLabel>(QStringLiteral("tshop2"))->Caption = shop;
    ppReport2->Print();
}

// Lays out the capacity report once, with headings and cells placed from the same table so that
// they stay aligned.
void Tfrmscxdy::buildCapacityReport()
{
    // Uses the same pipeline as ppReport1, which is why previewCapacity has to load Query1 with
    // the capacity rows before printing.
    Report* r = ppReport2 = mdr::lineReport(this, QStringLiteral("ppReport2"), QPageLayout::Portrait, PassSetting::TwoPass, ppBDEPipeline1);
    const double W = r->contentWidth();
    ReportBand* h = r->Header();
    mdr::lineLabel(h, "title002", QString::fromUtf8("生產線產能報表"), 0, 0, W, 16, true, TextAlign::Center)->Height = 7;
    mdr::printedAndPage(h, W, 8);
    mdr::lineLabel(h, "ppLabel101", "Cust", 0, 9, 14);
    mdr::lineLabel(h, "cust2", "", 14, 9, 40);
    mdr::lineLabel(h, "ppLabel102", "Workshop", 58, 9, 18);
    mdr::lineLabel(h, "tshop2", "", 76, 9, 30);
    struct Col { const char* title; const char* field; const char* format; double x, w; TextAlign a; };
    const Col cols[] = {{"Cust", "ldesc", "", 0, 40, TextAlign::Left},
                        {"Workshop", "tshop", "", 42, 30, TextAlign::Left},
                        {"Line", "pline", "", 74, 30, TextAlign::Left},
                        {"Week", "wkno", "", 106, 20, TextAlign::Right},
                        {"Capacity", "tcap", "#,0;-#,0", 130, 40, TextAlign::Right}};
    h->add<ReportShape>(QStringLiteral("ppShape101"), 0, 16, 172, 6);
    ReportBand* d = r->Detail();
    int n = 103;
    for (const Col& c : cols) {
        // Text is inset by 1 on both sides of its column: "Workshop" at 42 with width 30 is
        // printed from 43 with width 28. The numbers run from 103 to 107, following the two labels
        // above.
        mdr::lineLabel(h, QStringLiteral("ppLabel%1").arg(n++), QLatin1String(c.title), c.x + 1, 17, c.w - 2, 8, false, c.a);
        ReportDBText* t = d->addDBText(QStringLiteral("ppDB2") + QLatin1String(c.field), QLatin1String(c.field), c.x + 1, 0,
                                       c.w - 2, 4, QLatin1String(c.format));
        t->Alignment = c.a;
        t->Font.setPointSizeF(8);
    }
    h->Height = 23;
    d->Height = 4.5;
}

// Hidden option opt3: weekly capacity of one line into the chart form.
void Tfrmscxdy::chartCapacity()
{
    const QString line = ui->Edit1->text();
    if (line.isEmpty()) {
        ShowMessage(QString::fromUtf8("請選擇拉名!"));
        return;
    }
    const auto [d1, d2] = period();
    Tfrmtbfx1* chart = CreateForm(frmtbfx1, FormOwner::None, ShowAs::None);
    // The rows go into the chart form's own dataset, so the dialog's Query1 and the reports that
    // read it are left untouched.
    ClientDataSet* q = chart->Query1;
    q->Close();
    q->params().Clear();
    q->CommandText = lineinfo_sql::sql("scxdyLineCapacity");
    q->params().CreateParam(FieldType::Date, QStringLiteral("dt1")).setAsDate(d1);
    q->params().CreateParam(FieldType::Date, QStringLiteral("dt2")).setAsDate(d2);
    q->params().CreateParam(FieldType::String, QStringLiteral("line")).setAsString(line);
    q->Open();
}

void Tfrmscxdy::BitBtn1Click()
{
    using namespace scxdy_detail;
    WaitCursor wait;
    // The hidden options come first and return, so the code below runs only for the line summary.
    // If both were checked, opt2 would win.
    if (ui->opt2->isChecked()) {
        previewCapacity();
        return;
    }
    if (ui->opt3->isChecked()) {
        chartCapacity();
        return;
    }
    static const char* const active[] = {"", " and lactive=1", " and lactive=0"};
    static const char* const suffixes[] = {"  - All", "  - Active", "  - Inactive"};
    const int opt = optionIndex();
    const SqlCriteria c = criteria();
    // The active condition is fixed text without a parameter, so placing it before the criteria
    // does not shift the order of c.values().
    Query1->OpenWith(lineinfo_sql::sql("scxdyLines").arg(QLatin1String(active[opt]) + c.text()), c.values());
    if (Query1->IsEmpty()) return;
    auto* title = ppReport1->Component<ReportLabel>(QStringLiteral("title001"));
    // The workshop decides the title when both workshop and factory are filled in. With workshop
    // set and option 1, the title reads "Workshop's Line Profile  - Active".
    if (!ui->ComboBox2->currentText().isEmpty()) title->Caption = QStringLiteral("Workshop's Line Profile") + QLatin1String(suffixes[opt]);
    else if (!ui->ComboBox4->currentText().isEmpty()) title->Caption = QStringLiteral("Factory's Line profile") + QLatin1String(suffixes[opt]);
    ppReport1->Component<ReportLabel>(QStringLiteral("cust1"))->Caption = ui->ComboBox1->currentText();
    ppReport1->Component<ReportLabel>(QStringLiteral("tshop1"))->Caption = ui->ComboBox2->currentText();
    ppReport1->Component<ReportLabel>(QStringLiteral("tplant1"))->Caption = ui->ComboBox4->currentText();
    ppReport1->Print();
}

void Tfrmscxdy::BitBtn2Click() { Close(); }

void Tfrmscxdy::FormClose(CloseAction& action)
{
    // The chart form goes with the dialog.
    if (frmtbfx1) frmtbfx1->deleteLater();
    // deleteLater only destroys the form once control is back in the event loop, so the variable
    // is cleared now to keep a later chartCapacity from picking up a form about to go.
    frmtbfx1 = nullptr;
    TForm::FormClose(action);
}

// Reads the current row of Query1, the row being printed. Lines of factory KB show "na" in the OT2
// column whatever sectox holds.
void Tfrmscxdy::ppDetailBand1BeforePrint()
{
    using namespace scxdy_detail;
    ppReport1->Component<ReportLabel>(QStringLiteral("sectox01"))->Caption =
        Query1->FieldByName(QStringLiteral("tplant"))->AsString() == QLatin1String("KB")
            ? QStringLiteral("na")
            : Query1->FieldByName(QStringLiteral("sectox"))->AsString();
}

// Works out the closing line with fresh queries rather than by adding up printed rows. It reads
// the option and the boxes again, so they must still hold what BitBtn1Click loaded Query1 with, or
// the totals describe a different set of lines.
void Tfrmscxdy::ppSummaryBand2BeforePrint()
{
    using namespace scxdy_detail;
    const int opt = optionIndex();
    static const char* const active[] = {"", " and lactive=1", " and lactive=0"};
    const SqlCriteria crit = criteria();
    // The state is added to the chosen option, not put in its place. With option 1 the inactive
    // count asks for lactive=1 and lactive=0 together, which no line can meet, so Ttl then equals
    // the active count.
    auto count = [&](const char* state) {
        Query2->OpenWith(lineinfo_sql::sql("scxdyCount").arg(QLatin1String(active[opt]) + crit.text() + QLatin1String(state)),
                         crit.values());
        return qint64(Query2->FieldByName(QStringLiteral("cnt"))->AsFloat());
    };
    const qint64 act = count(" and lactive=1");
    const qint64 inact = count(" and lactive=0");
    // Query2 is reused here, so the counts had to be copied into act and inact first.
    Query2->OpenWith(lineinfo_sql::sql("scxdySums").arg(QLatin1String(active[opt]) + crit.text()), crit.values());
    const double n1 = Query2->FieldByName(QStringLiteral("n1"))->AsFloat();
    const double n2 = Query2->FieldByName(QStringLiteral("n2"))->AsFloat();
    const QString f = QStringLiteral("#0");
    // Over/shortage is current minus stationed: 40 stationed and 37 current gives -3, a shortage.
    // The detail column gy comes from the query instead.
    ppReport1->Component<ReportLabel>(QStringLiteral("act01"))->Caption =
        QStringLiteral("# of lines:    Active: ") + QString::number(act) + QStringLiteral("    Inactive: ")
        + QString::number(inact) + QStringLiteral("    Ttl: ") + QString::number(act + inact)
        + QStringLiteral("      Ttl of stationed wf: ") + FormatFloat(f, n1) + QStringLiteral("    Ttl of curr wf: ")
        + FormatFloat(f, n2) + QStringLiteral("    Ttl over/shortage wf: ") + FormatFloat(f, n2 - n1);
}

Tfrmscxdy* OpenLineProfilePrintDialog()
{
    using namespace scxdy_detail;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    Tfrmscxdy* f = OpenForm(frmscxdy, o);
    f->BringToFront();
    return f;
}
