/*
 * Prints the dashboard from the rows Query1 holds: a line per row, then the week's totals, the
 * legend and the notes. The constructor lays the report out from one table of cells, whose keys
 * name the labels of the heading, line and totals bands; handlers run just before a band prints
 * and fill those labels by key. The caller sets runKey and opens Query1 before printing, as the
 * lookups and notes are read by that key. Query2 is scratch shared by the handlers, so a value
 * must be taken from it before its next OpenWith.
 */
#include "delivery/dashboard/Tfrmkestorpt5.h"

#include "delivery/dashboard/dashboard_sql.h"
#include "delivery/dashboard/kestograde.h"
#include "platform/data/clientdataset.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

#include <cmath>

FormVar<Tfrmkestorpt5> frmkestorpt5;

namespace {

// Cells of a line, left to right: key, upper and lower heading, width.
struct Cell {
    // Joined to a prefix, the key names the cell's labels: h1_ and h2_ in the heading, d_ in the
    // line, f_ in the totals. Where a value comes straight from a field, the key is that field's
    // name as well.
    const char* key;
    const char* upper;
    const char* lower;
    // The 41 widths add up to 293; BandColumns gets them together with the report's content width.
    double width;
};
// The order here is the print order and also the index into detailCells_. The totals row starts at
// the third cell, so kesto and stage must stay the first two. A key used in the line handler must
// be listed here: its lookup returns null for an unknown key and the result is used at once.
const Cell kCells[] = {
    {"kesto", "This Kesto", "No.", 16},   {"stage", "Stage", "Code", 6},   {"grade", "", "Grade", 6},
    {"sqty", "", "Qty", 9},              {"rqty", "CWO", "Qty", 9},       {"c1", "", "#", 4},
    {"pkqty", "Picked", "Qty", 8},       {"pkf", "", "", 3},              {"t1qty", "T1", "Qty", 8},
    {"t1f", "", "", 3},                  {"sewsl", "Sewn", "SL", 8},      {"sewrx", "", "RX", 8},
    {"sewsc", "", "SC", 8},              {"sewqty", "", "Ttl", 8},        {"t2sl", "T2", "SL", 8},
    {"t2gg", "", "RX", 8},               {"t2sc", "", "SC", 8},           {"t2qty", "", "Ttl", 8},
    {"t2f", "", "", 3},                  {"t3qty", "T3 Qty", "(Ttl)", 8}, {"t3f", "", "", 3},
    {"aqqty", "Pass", "Qty", 8},         {"aqf", "", "", 3},              {"eqty", "Shpd", "Qty", 8},
    {"exf", "", "", 3},                  {"bcn", "Mani", "-fest#", 12},   {"shpm", "Transit", "Mde", 10},
    {"exfty", "Ex-fty", "dd", 7},        {"extm", "", "time", 6},         {"spqty1", "Short Shpd", "Smpl", 6},
    {"writeoff", "", "Defect", 6},       {"lstqty1", "", "Lost", 6},      {"short", "", "Ttl", 7},
    {"hqty1", "Non Shpd", "Hold", 6},    {"swing", "", "Delay*", 6},      {"shpqty", "Past Shpd", "by CWO", 8},
    {"bw1", "Non Shpd CWO", "WIP", 8},   {"bs1", "", "Sewn", 8},          {"bal2", "", "Ttl", 8},
    {"diff", "Kesto GAI", "Qty", 8},     {"pct", "Vs Act. Ex-fty", "%", 9},
};
// Marks printed after their quantities.
const char* const kMarks[] = {"pkf", "t1f", "t2f", "t3f", "aqf", "exf"};
// Summed in the week's totals.
const char* const kSums[] = {"sqty", "rqty", "c1", "pkqty", "t1qty", "sewquorin", "sewsc", "sewqty", "t2sl",
                             "t2gg", "t2sc", "t2qty", "t3qty", "aqqty", "eqty", "spqty1", "writeoff", "lstqty1",
                             "hqty1", "swing", "shpqty", "bw1", "bs1", "bal2", "diff"};
// Coloured cells and their references.
const std::pair<const char*, const char*> kFlows[] = {{"rqty", "sqty"},  {"t1qty", "pkqty"}, {"t2qty", "t1qty"},
                                                      {"t3qty", "t2qty"}, {"aqqty", "sqty"},  {"eqty", "aqqty"}};

// Decides in which sewn column sewquorin is printed: RX for these three plants, SL for any other.
// The column not chosen shows 0.
bool rxPlant(const QString& plant)
{
    return plant == QLatin1String("GG") || plant == QLatin1String("RX") || plant == QLatin1String("GX");
}

QString stageCode(const QString& status)
{
    static const QHash<QString, QString> codes = {{"0", "1"},   {"1", "2.1"}, {"2", "3.1"}, {"20", "3.3"},
                                                  {"3", "4.2"}, {"4", "4.3"}, {"5", "5.1"}, {"6", "5.2"}};
    return codes.value(status);
}

// Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
QString whole(double v) { return QString::number(qint64(std::llround(v))); }

} // namespace

Tfrmkestorpt5::Tfrmkestorpt5(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("frmkestorpt5"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Comes last because the pipeline made in build() takes DataSource1, which in turn needs
    // Query1.
    build();
}

// Builds the bands once per form. Handlers and callers find the parts again by component name, so
// a renamed part must be renamed in those lookups too.
void Tfrmkestorpt5::build()
{
    ppBDEPipeline1 = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    ppBDEPipeline1->setDataSource(DataSource1);
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->setPipeline(ppBDEPipeline1);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    std::vector<BandColumn> spec;
    // The last value is false for the five text cells kesto, bcn, shpm, stage and grade, and true
    // for the quantities, marks and the rest.
    for (const Cell& c : kCells)
        spec.push_back({QString(), c.width, QString(), qstrcmp(c.key, "kesto") != 0 && qstrcmp(c.key, "bcn") != 0
                                                            && qstrcmp(c.key, "shpm") != 0 && qstrcmp(c.key, "stage") != 0
                                                            && qstrcmp(c.key, "grade") != 0});
    const BandColumns cols(spec, r->contentWidth());
    ColumnLook look;
    look.pointSize = 6;
    ColumnLook bold = look;
    bold.bold = true;

    ReportBand* h = r->Header();
    h->Height = 30;
    auto* t1 = h->addLabel(QStringLiteral("title001"), QStringLiteral("Kesto Summarized Dashboard - CWO  "), 0, 0, 120, 6);
    t1->Font.setPointSize(11);
    t1->Font.setBold(true);
    t1->Font.setUnderline(true);
    // Stays empty here; the caller fills it by name before printing, as it does with fty001,
    // week01, exfty001 and exfty002.
    auto* t2 = h->addLabel(QStringLiteral("title002"), QString(), 120, 0, 120, 6);
    t2->Font.setPointSize(11);
    t2->Font.setBold(true);
    h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Factory   "), 0, 8, 14, 4);
    h->addLabel(QStringLiteral("fty001"), QString(), 14, 8, 14, 4);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Week "), 30, 8, 10, 4);
    h->addLabel(QStringLiteral("week01"), QString(), 40, 8, 10, 4);
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Exfty Date From "), 52, 8, 24, 4);
    h->addLabel(QStringLiteral("exfty001"), QString(), 76, 8, 18, 4);
    h->addLabel(QStringLiteral("ppLabel4"), QStringLiteral("To "), 95, 8, 6, 4);
    h->addLabel(QStringLiteral("exfty002"), QString(), 101, 8, 18, 4);
    h->addLabel(QStringLiteral("ppLabel5"), QStringLiteral("Printed On "), 180, 8, 16, 4);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 196, 8, 34, 4);
    pd->VarType = ReportSystemVariable::PrintDateTime;
    pd->DisplayFormat = QStringLiteral("yyyy/MM/dd hh:nn:ss");
    h->addLabel(QStringLiteral("ppLabel6"), QStringLiteral("Page "), 240, 8, 8, 4);
    h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 248, 8, 20, 4)->VarType = ReportSystemVariable::PageNo;
    // Each column has a two-row heading, the upper text at 16 and the lower at 21. An empty upper
    // text lets the heading to its left read as covering both columns, as with Sewn over SL, RX,
    // SC and Ttl.
    for (size_t i = 0; i < cols.size(); ++i) {
        cols.addLabel(h, i, QStringLiteral("h1_") + QLatin1String(kCells[i].key), QLatin1String(kCells[i].upper), 16, bold);
        cols.addLabel(h, i, QStringLiteral("h2_") + QLatin1String(kCells[i].key), QLatin1String(kCells[i].lower), 21, bold);
    }
    // The site headings the caller renames or hides.
    h->findChild<ReportLabel*>(QStringLiteral("h2_sewsl"))->setObjectName(QStringLiteral("ppLabel105"));
    // Once renamed, these labels are no longer found under their h2_ names; setSiteColumns asks
    // for the ppLabel names.
    h->findChild<ReportLabel*>(QStringLiteral("h2_t2sl"))->setObjectName(QStringLiteral("ppLabel110"));
    h->findChild<ReportLabel*>(QStringLiteral("h2_sewrx"))->setObjectName(QStringLiteral("ppLabel106"));
    h->findChild<ReportLabel*>(QStringLiteral("h2_t2gg"))->setObjectName(QStringLiteral("ppLabel111"));
    r->Footer()->addLabel(QStringLiteral("ppLabel200"), QStringLiteral("Ver: 2.1 (live on 2022/08/23)"), 0, 1, 60, 4);
    r->Footer()->Height = 6;

    ReportBand* d = r->Detail();
    d->Height = 4;
    // Pushed in table order, so that index i of detailCells_ and of kCells mean the same cell.
    // These labels are not bound to fields; the line handler writes their captions.
    for (size_t i = 0; i < cols.size(); ++i)
        detailCells_.push_back(qobject_cast<ReportLabel*>(cols.addText(d, i, QStringLiteral("d_") + QLatin1String(kCells[i].key), look)));
    r->BeforePrint = [this] { loadLineLookups(); };
    // Dropping the lookups after the print keeps one run's stages and marks from being used for
    // the next.
    r->AfterPrint = [this] {
        stages_.clear();
        marks_.clear();
    };
    d->BeforePrint = [this] { ppDetailBand1BeforePrint(); };

    // Week: totals and count line, then the legend, then the factory notepad.
    ReportGroup* g9 = r->addGroup(QStringLiteral("ppGroup9"), QStringLiteral("wk"));
    // The three groups break on the same field and so end together; each is there to lend one
    // footer. The group added last is the innermost, which puts its totals first and the notepad
    // of ppGroup9 last.
    ReportGroup* g7 = r->addGroup(QStringLiteral("ppGroup7"), QStringLiteral("wk"));
    ReportGroup* g6 = r->addGroup(QStringLiteral("ppGroup6"), QStringLiteral("wk"));
    // The groups have nothing to print above their lines, so their headers take no height.
    for (ReportGroup* g : {g9, g7, g6})
        g->Header()->Height = 0;
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    g6->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand6"));
    g7->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand7"));
    g9->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand9"));

    ReportBand* f6 = g6->Footer();
    f6->Height = 10;
    ColumnLook total = bold;
    auto* gt = f6->addLabel(QStringLiteral("ppLabel300"), QStringLiteral("Grand Ttl: "), 0, 0, 20, 4);
    gt->Font.setBold(true);
    gt->FontColor = Qt::blue;
    // Uses the same column positions as the lines, which keeps each total under its quantities.
    // The captions stay empty until the footer's handler runs.
    for (size_t i = 2; i < cols.size(); ++i)
        cols.addLabel(f6, i, QStringLiteral("f_") + QLatin1String(kCells[i].key), QString(), 0, total, TextAlign::Right)
            ->FontColor = Qt::blue;
    // Invisible calculators do the adding while the lines print, and the footer's handler reads
    // them by their s_ names. They restart with ppGroup6, so a total covers one week. A field that
    // the handler sums must be in kSums.
    for (const char* s : kSums) {
        auto* c = f6->add<ReportDBCalc>(QStringLiteral("s_") + QLatin1String(s), 0, 0, 1, 1);
        c->DataField = QLatin1String(s);
        c->ResetGroup = g6;
        c->Visible = false;
    }
    // Belongs to the week footer by position, but its text is written by
    // ppSummaryBand2BeforePrint.
    auto* count = f6->addLabel(QStringLiteral("countline"), QString(), 0, 5, 200, 4);
    count->Font.setBold(true);
    f6->BeforePrint = [this] { ppGroupFooterBand6BeforePrint(); };

    ReportBand* f7 = g7->Footer();
    // The legend is fixed text, not derived from stageCode or the grading functions; a change to a
    // code or a grade limit has to be made here as well.
    auto* tip = f7->add<ReportMemo>(QStringLiteral("ppMemo7"), 0, 1, 200, 60);
    tip->Font.setPointSizeF(6.5);
    tip->Lines = {QStringLiteral("TIP"),
                  QStringLiteral("Grade   Comment         Diff Qty(Kesto Vs Ex-fty) by %   Explanation"),
                  QStringLiteral("'A'     Excellent       >=99% or <=101%                  N/A"),
                  QStringLiteral("'B'     Commendable     >=98% or <=102%                  N/A"),
                  QStringLiteral("'C'     Good            >=97% or <=103%                  N/A"),
                  QStringLiteral("'D'     Pass            >=96% or <=104%                  Suggest to add the explanation"),
                  QStringLiteral("'F'     Failure         >=95% or <=105%                  Must provide"),
                  QStringLiteral("'U'     Un-classified   < 95% or >105%                   Must provide"),
                  QStringLiteral("Stage Code   Description"),
                  QStringLiteral("1.1   Kesto Preparation"),
                  QStringLiteral("1.2   Kesto Application"),
                  QStringLiteral("2.1   Kesto Active"),
                  QStringLiteral("2.2   Kesto Double Check and Revise, if nessary."),
                  QStringLiteral("3.1   Manifest Instruction - draft"),
                  QStringLiteral("3.2   Manifest Instruction/Submission to Customer (if any)"),
                  QStringLiteral("3.3   Manifest Confirmation, with customer acceptance, if any."),
                  QStringLiteral("4.1   Manifest - Sample Qty"),
                  QStringLiteral("4.2   Manifest - Swing Qty to other Kesto"),
                  QStringLiteral("4.3   Manifest - Write off Qty"),
                  QStringLiteral("5.1   Manifest - Swung to be Acted"),
                  QStringLiteral("5.2   Manifest - Acted"),
                  QStringLiteral("* Pass Qty = Ex-fty Qty + Shipped Qty *")};
    tip->Stretch = true;
    f7->Height = 62;

    ReportBand* f9 = g9->Footer();
    f9->Height = 8;
    f9->addLabel(QStringLiteral("ppLabel90"), QStringLiteral("Notepad: - <Fty> "), 0, 1, 30, 4)->Font.setBold(true);
    // Starts one line high and stretches with the number of notes.
    auto* memo = f9->add<ReportMemo>(QStringLiteral("ppMemo1"), 30, 1, 230, 4);
    memo->Stretch = true;
    memo->Font.setPointSizeF(7);
    f9->BeforePrint = [this] { ppGroupFooterBand9BeforePrint(); };

    ReportBand* s = r->Summary();
    s->Height = 8;
    s->addLabel(QStringLiteral("ppLabel91"), QStringLiteral("Notepad: - <Headoffice> "), 0, 1, 36, 4)->Font.setBold(true);
    auto* memo2 = s->add<ReportMemo>(QStringLiteral("ppMemo2"), 36, 1, 224, 4);
    memo2->Stretch = true;
    memo2->Font.setPointSizeF(7);
    s->BeforePrint = [this] { ppSummaryBand2BeforePrint(); };
}

// Finds the headings and cells by name and sets caption and visibility outright for both cases, so
// a call for another plant undoes what an earlier call left on the same form. Labels of the line
// and of the totals are switched together.
void Tfrmkestorpt5::setSiteColumns(bool cl)
{
    Report* r = ppReport1;
    r->Component<ReportLabel>(QStringLiteral("ppLabel105"))->Caption = cl ? QStringLiteral("CL") : QStringLiteral("SL");
    r->Component<ReportLabel>(QStringLiteral("ppLabel110"))->Caption = cl ? QStringLiteral("CL") : QStringLiteral("SL");
    for (const char* n : {"ppLabel106", "ppLabel111", "d_sewsc", "d_t2gg", "d_t2sc", "f_sewsc", "f_t2gg", "f_t2sc"})
        r->Component<ReportComponent>(QLatin1String(n))->Visible = !cl;
}

// Hides just the footer of ppGroup7; the totals and the notepad hang on groups of their own and
// still print.
void Tfrmkestorpt5::setLegendShown(bool on)
{
    ppReport1->Component<ReportBand>(QStringLiteral("ppGroupFooterBand7"))->Visible = on;
}

// Reads stages and marks for the whole run with one query, instead of two queries for each printed
// line. If a notice has several rows, insert replaces the earlier entry, so the status of the last
// row read stands.
void Tfrmkestorpt5::loadLineLookups()
{
    stages_.clear();
    marks_.clear();
    ClientDataSet q;
    q.OpenWith(dashboard_sql::sql("lineLookups"), {runKey});
    for (q.First(); !q.Eof(); q.Next()) {
        const int seq = q.FieldByName(QStringLiteral("seq"))->AsInteger();
        stages_.insert(seq, q.FieldByName(QStringLiteral("status"))->AsString());
        // Kept in kMarks order, because the line handler takes the marks back by index.
        QStringList m;
        for (const char* k : kMarks)
            m << q.FieldByName(QLatin1String(k))->AsString();
        marks_.insert({seq, q.FieldByName(QStringLiteral("seq1"))->AsInteger()}, m);
    }
}

// Fills the line's labels from the row Query1 stands on: quantities first, then colours, per cent
// and grade, and last the stage and marks from the lookups.
void Tfrmkestorpt5::ppDetailBand1BeforePrint()
{
    auto cell = [this](const char* k) {
        for (size_t i = 0; i < std::size(kCells); ++i)
            if (qstrcmp(kCells[i].key, k) == 0)
                return detailCells_[i];
        return static_cast<ReportLabel*>(nullptr);
    };
    auto f = [this](const char* n) { return Query1->FieldByName(QLatin1String(n)); };
    auto num = [&f](const char* n) { return f(n)->AsFloat(); };
    // The same labels serve line after line. Without this reset, a line with no grade or marks of
    // its own would show those of the line before.
    for (ReportLabel* c : detailCells_) {
        c->Caption.clear();
        c->FontColor = Qt::black;
    }
    for (const char* k : {"sqty", "rqty", "pkqty", "t1qty", "sewsc", "sewqty", "t2sl", "t2gg", "t2sc", "t2qty", "t3qty",
                          "aqqty", "eqty", "spqty1", "writeoff", "lstqty1", "hqty1", "swing", "shpqty", "bw1", "bs1",
                          "bal2", "diff"})
        cell(k)->Caption = whole(num(k));
    cell("kesto")->Caption = f("kesto")->AsString();
    cell("c1")->Caption = whole(num("c1"));
    const bool rx = rxPlant(f("tplant")->AsString());
    cell("sewrx")->Caption = rx ? whole(num("sewquorin")) : QStringLiteral("0");
    cell("sewsl")->Caption = rx ? QStringLiteral("0") : whole(num("sewquorin"));
    cell("bcn")->Caption = f("bcn")->AsString();
    cell("shpm")->Caption = f("shpm")->AsString();
    // Only month and day are printed, so 5 March appears as 03-05; an invalid date leaves the cell
    // blank.
    const QDate ex = f("exfty")->AsDate();
    cell("exfty")->Caption = ex.isValid() ? ex.toString(QStringLiteral("MM-dd")) : QString();
    cell("extm")->Caption = f("extm")->IsNull() ? QString() : f("extm")->AsDateTime().time().toString(QStringLiteral("hh:mm"));
    cell("short")->Caption = whole(num("spqty") + num("writeoff") + num("lstqty"));
    // Each quantity is coloured against the one it should follow, for example t1qty against pkqty
    // and eqty against aqqty.
    for (const auto& [k, ref] : kFlows)
        cell(k)->FontColor = kestograde::flowColor(num(k), num(ref));

    // diff is the quantity and dp its percentage. The sign of diff colours the difference, the per
    // cent and the grade alike.
    const double diff = num("diff"), dp = num("dp");
    const QColor sign = kestograde::signColor(diff);
    cell("pct")->Caption = kestograde::percent(dp);
    for (const char* k : {"diff", "pct", "grade"})
        cell(k)->FontColor = sign;
    // A notice in any other stage keeps the blank grade left by the reset above.
    if (f("stt")->AsString() == QLatin1String("Kesto acted"))
        cell("grade")->Caption = kestograde::grade(dp);

    // Read once per print; a line the print's read did not cover (or a call
    // outside a print) asks the database itself.
    const int seq = f("seq")->AsInteger(), seq1 = f("seq1")->AsInteger();
    // The lookups hold data only between the report's BeforePrint and AfterPrint, so they are
    // trusted only while it prints.
    const bool printing = ppReport1->Printing();
    if (printing && stages_.contains(seq)) {
        cell("stage")->Caption = stageCode(stages_.value(seq));
    } else {
        // A notice without a status row gets an empty stage cell.
        Query2->OpenWith(dashboard_sql::sql("status"), {seq});
        cell("stage")->Caption = Query2->IsEmpty() ? QString() : stageCode(Query2->FieldByName(QStringLiteral("status"))->AsString());
    }
    // Outside a print this yields the end iterator at once, which sends the code below to the
    // database query.
    const auto m = printing ? marks_.constFind({seq, seq1}) : marks_.constEnd();
    if (m != marks_.constEnd()) {
        for (size_t i = 0; i < std::size(kMarks); ++i)
            cell(kMarks[i])->Caption = m->at(int(i));
    } else {
        Query2->OpenWith(dashboard_sql::sql("marks"), {seq, seq1});
        if (!Query2->IsEmpty())
            for (const char* k : kMarks)
                cell(k)->Caption = Query2->FieldByName(QLatin1String(k))->AsString();
    }
}

// Writes the week's totals from the hidden calculators, with the same colour rules as a line. Per
// cent and grade are worked out again from the summed quantities, since the lines' percentages
// cannot be added.
void Tfrmkestorpt5::ppGroupFooterBand6BeforePrint()
{
    Report* r = ppReport1;
    auto cell = [r](const char* k) { return r->Component<ReportLabel>(QStringLiteral("f_") + QLatin1String(k)); };
    auto sum = [r](const char* k) { return r->Component<ReportDBCalc>(QStringLiteral("s_") + QLatin1String(k))->Value(); };
    for (const char* k : {"sqty", "rqty", "c1", "pkqty", "t1qty", "sewsc", "sewqty", "t2sl", "t2gg", "t2sc", "t2qty",
                          "t3qty", "aqqty", "eqty", "spqty1", "writeoff", "lstqty1", "hqty1", "swing", "shpqty", "bw1",
                          "bs1", "bal2", "diff"}) {
        cell(k)->Caption = whole(sum(k));
        cell(k)->FontColor = Qt::blue;
    }
    // The row Query1 stands on decides the sewn column for the whole week. A list for GX mixes GG
    // and RX, and both count as RX plants, so the choice holds for each of its lines.
    const bool rx = rxPlant(Query1->FieldByName(QStringLiteral("tplant"))->AsString());
    cell("sewrx")->Caption = rx ? whole(sum("sewquorin")) : QStringLiteral("0");
    cell("sewsl")->Caption = rx ? QStringLiteral("0") : whole(sum("sewquorin"));
    cell("short")->Caption = whole(sum("spqty1") + sum("writeoff") + sum("lstqty1"));
    for (const auto& [k, ref] : kFlows)
        cell(k)->FontColor = kestograde::flowColor(sum(k), sum(ref));
    const double diff = sum("diff"), sqty = sum("sqty");
    const QColor sign = kestograde::signColor(diff);
    for (const char* k : {"diff", "pct", "grade"})
        cell(k)->FontColor = sign;
    // A difference of 30 on a kesto quantity of 1500 gives 30 * 100 / 1500 = 2 per cent. Without a
    // quantity the division is skipped and 0.00 is printed.
    cell("pct")->Caption = sqty > 0 ? kestograde::percent(diff * 100 / sqty) : QStringLiteral("0.00");
    cell("grade")->Caption = kestograde::gradeOfSums(diff, sqty);
    // A single row from this query is enough to blank the week's grade, much as a line is graded
    // only once its notice has acted.
    Query2->OpenWith(dashboard_sql::sql("notActed"), {runKey});
    if (!Query2->IsEmpty())
        cell("grade")->Caption.clear();
}

// Returns the run's notes as one text, one "first field:  second field" entry per row, joined by
// line breaks. The flag chooses the factory's or the head office's notes; no rows give an empty
// string.
QString Tfrmkestorpt5::notepad(bool factory)
{
    ClientDataSet q;
    q.OpenWith(factory ? dashboard_sql::sql("factoryNotes").str() : dashboard_sql::sql("officeNotes").str(), {runKey});
    QStringList lines;
    for (q.First(); !q.Eof(); q.Next())
        lines << q.Fields(0)->AsString() + QStringLiteral(":  ") + q.Fields(1)->AsString();
    return lines.join(QLatin1Char('\n'));
}

void Tfrmkestorpt5::ppGroupFooterBand9BeforePrint()
{
    auto* m = ppReport1->Component<ReportMemo>(QStringLiteral("ppMemo1"));
    m->Lines.clear();
    // The text is tested before it is split, because splitting an empty string yields one empty
    // line rather than none.
    const QString text = notepad(true);
    if (!text.isEmpty())
        m->Lines = text.split(QLatin1Char('\n'));
}

// Completes the count line from two queries, then fills the head-office notes at the end of the
// report.
void Tfrmkestorpt5::ppSummaryBand2BeforePrint()
{
    auto* count = ppReport1->Component<ReportLabel>(QStringLiteral("countline"));
    Query2->OpenWith(dashboard_sql::sql("counts"), {runKey});
    // Reads from whatever Query2 holds at the moment, so the counts have to be used before Query2
    // is reopened below.
    auto s = [this](const char* n) { return Query2->FieldByName(QLatin1String(n))->AsString(); };
    if (!Query2->IsEmpty() && !Query2->FieldByName(QStringLiteral("s0"))->IsNull() && s("s0") != QLatin1String("0"))
        count->Caption = QStringLiteral("Grand Ttl:    Kesto = ") + s("s0") + QStringLiteral("    Project = ") + s("s1")
                         + QStringLiteral("    Cust Style = ") + s("s3") + QStringLiteral("    Clr = ") + s("s4")
                         + QStringLiteral("    WO = ") + s("s2") + QStringLiteral("    Cust PO = ") + s("s5");
    else
        count->Caption.clear();
    // QN is the number of rows this query returns, not a value read from a field.
    Query2->OpenWith(dashboard_sql::sql("qns"), {runKey});
    const QString qns = QString::number(Query2->RecordCount());
    // With no counts the line consists of QN alone; otherwise QN is added after them.
    count->Caption = count->Caption.isEmpty() ? QStringLiteral("QN=") + qns : count->Caption + QStringLiteral("    QN = ") + qns;

    auto* m = ppReport1->Component<ReportMemo>(QStringLiteral("ppMemo2"));
    m->Lines.clear();
    const QString text = notepad(false);
    if (!text.isEmpty())
        m->Lines = text.split(QLatin1Char('\n'));
}
