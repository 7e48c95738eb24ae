/*
 * Turns the run's rows into a landscape report in three steps: the constructor lays out the bands
 * once, prepare reads all texts, sums and look-ups into members, and print runs the report. The
 * band callbacks copy those members into labels and run no queries. The detail callback finds its
 * entry in rows_ by the pipeline's position, so rows_ must match the data set row for row; after a
 * change in the data set, prepare has to run again before print. The detail callback also leaves
 * the current plant in lastPlant_ for the footer.
 */
#include "achievement/gaiprint/nextdaysheet.h"

#include "achievement/gai/gaiselection.h"
#include "achievement/gaiprint/gaiprint_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"

#include <optional>

namespace {
// Columns: heading, width (mm, scaled to the page), right-aligned.
struct PlanColumnDef {
    const char* heading;
    double width;
    bool number;
};
// The position in this table is the column's identity: the cell list in readRows, PlanCell, the
// col values of kPlanSums and the fixed indexes 10, 27 and 28 in the footer all count on it.
// Inserting or moving a column means changing all of them together.
const PlanColumnDef kPlanCols[] = {
    {"Line", 8, false},        {"Project", 16, false},    {"Cust Style", 16, false},  {"RWO", 16, false},
    {"QN#", 6, false},         {"Clr Code", 6, false},    {"QN Qty TTL", 10, true},   {"Past Bal", 8, true},
    {"Each Sect O/P", 8, true}, {"Default LWs Date", 10, false}, {"Default (Gross)", 9, true}, {"aDef (Gross)", 9, true},
    {"Imp code", 5, false},    {"Default CL", 6, true},   {"Sect Hr", 10, true},      {"1st Sect Start Time", 9, true},
    {"Last Sect End Time", 10, true}, {"Current Last Sect End Time / Date", 14, true}, {"Def (On-Std) Work Force", 8, true},
    {"M/C Qty", 7, true},      {"Default O/P (goal Achieve) [As at]", 10, true}, {"aDef O/P (GC)", 9, true},
    {"Past Gr SHr diff", 8, true}, {"Chase Time, aDef Sect Hr / eff%", 12, true}, {"Upward Eff %, aDef Sect Hr / eff%", 12, true},
    {"Ex-fty Date, Current Diff", 9, true}, {"Locked Diff", 9, true}, {"Opt Perf % [As At] Default", 9, true},
    {"Past", 8, true},
};
constexpr int kPlanCount = int(std::size(kPlanCols));
enum PlanCell { pcLine, pcAqty1 = 21, pcDiff = 25, pcEff2 = 28 };
// Plant footer sums: psect, csect, shjs, lstr, trs, pqty, aqty1 under their columns.
const struct {
    const char* field;
    int col;
    const char* format;
} kPlanSums[] = {{"psect", 10, "#0.0;-#0.0"}, {"csect", 11, "#0.0;-#0.0"}, {"shjs", 14, "#0.00;-#0.00"},
             {"lstr", 18, "#0.0;-#0.0"}, {"trs", 19, "#0.0;-#0.0"},  {"pqty", 20, "#0.00;-#0.00"},
             {"aqty1", 21, "#0.00;-#0.00"}};

const QString kPlanTip = QStringLiteral("Φ      Start/End Time    o: projected start sect time      s: actual start sect time      "
                                    "z: projected last sect end time      c: current last sect hr end time      "
                                    "x: actual last sect hr end time     !: Line Work Transfer");

QString planNumber(const char* pattern, const QVariant& v)
{
    // A null value gives an empty cell, which keeps "no value" apart from a printed zero.
    return v.isNull() || !v.isValid() ? QString() : FormatFloat(QString::fromLatin1(pattern), v.toDouble());
}
QString planDate(const QVariant& v) { return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("yy/MM/dd")); }
QString planJoined(std::initializer_list<QString> parts)
{
    // Empty parts are dropped, so a missing flag leaves no stray space beside the number.
    QStringList p;
    for (const QString& s : parts)
        if (!s.isEmpty()) p << s;
    return p.join(QLatin1Char(' '));
}
std::optional<double> planOptional(Field* f)
{
    // Keeps null apart from 0, so that a missing efficiency is not compared as if it were zero.
    if (!f || f->IsNull()) return std::nullopt;
    return f->AsFloat();
}

ReportLabel* planText(ReportBand* b, const QString& name, double x, double y, double w, double pt, bool bold = false,
                  TextAlign a = TextAlign::Left)
{
    // The height follows from the point size: 7 pt gives 3.5 + 1.2 = 4.7, the height given
    // directly to the date and page fields in the header.
    ReportLabel* l = b->addLabel(name, QString(), x, y, w, pt / 2 + 1.2);
    l->Font.setPointSizeF(pt);
    l->Font.setBold(bold);
    l->Alignment = a;
    l->AutoSize = false;
    return l;
}
} // namespace

// The rows stay the caller's: the sheet keeps a plain pointer, so the data set must outlive its
// use here.
NextDaySheet::NextDaySheet(ClientDataSet* rows, QObject* parent) : QObject(parent), data_(rows)
{
    build();
}

void NextDaySheet::build()
{
    report_ = new Report(this, QStringLiteral("ppReport1"));
    report_->Orientation = QPageLayout::Landscape;
    report_->setMargins(6.35);
    // The bands run twice, so the callbacks must give the same output each time. They do so by
    // reading prepared members; lastPlant_, the one they write, is set again by the detail rows of
    // each pass.
    report_->Passes = PassSetting::TwoPass;
    pipe_ = new DataPipeline(report_, QStringLiteral("ppDBPipeline1"));
    pipe_->setDataSet(data_);
    report_->setPipeline(pipe_);
    const double page = report_->contentWidth();
    double total = 0;
    for (const PlanColumnDef& c : kPlanCols) total += c.width;
    std::vector<double> left, width;
    double x = 0;
    for (const PlanColumnDef& c : kPlanCols) {
        left.push_back(x);
        // The table's widths add up to 277 and act as shares of the page: at a content width of
        // 277 a 10 stays 10, at 554 it becomes 20.
        width.push_back(c.width * page / total);
        x += width.back();
    }

    ReportBand* h = report_->Header();
    h->Height = 28;
    planText(h, QStringLiteral("ppTitle"), 0, 0, page, 11, true, TextAlign::Center)->Caption =
        QStringLiteral("Talvex - Workshop Daily Output Goal Achievement Indicator - aDef index");
    planText(h, QStringLiteral("title001"), 0, 6, page, 9, true, TextAlign::Center);
    const struct {
        const char* caption;
        const char* name;
        double x;
    } heads[] = {{"Factory", "fty001", 0}, {"Workshop", "shop001", 40}, {"As at Date", "date001", 100}};
    for (const auto& hd : heads) {
        planText(h, QStringLiteral("c_") + QString::fromLatin1(hd.name), hd.x, 11, 16, 7)->Caption = QString::fromLatin1(hd.caption);
        // The value label gets the plain name and its caption the c_ prefix, because prepare finds
        // the value labels by these names.
        planText(h, QString::fromLatin1(hd.name), hd.x + 16, 11, 40, 7, true);
    }
    planText(h, QStringLiteral("c_printed"), 180, 11, 18, 7)->Caption = QStringLiteral("Printed On");
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("printed"), 198, 11, 40, 4.7);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = QStringLiteral("yyyy/mm/dd hh:nn:ss");
    when->Font.setPointSizeF(7);
    planText(h, QStringLiteral("c_page"), 245, 11, 10, 7)->Caption = QStringLiteral("Page");
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("page"), 255, 11, 20, 4.7);
    pg->VarType = ReportSystemVariable::PageNo;
    pg->Font.setPointSizeF(7);
    h->add<ReportLine>(QStringLiteral("headTop"), 0, 16.5, page, 0.1);
    for (int i = 0; i < kPlanCount; ++i) {
        ReportLabel* l = planText(h, QStringLiteral("h%1").arg(i), left[i], 17, width[i] - 0.4, 5, false, TextAlign::Center);
        l->Caption = QString::fromLatin1(kPlanCols[i].heading);
        l->WordWrap = true;
        // Replaces the one-line height from planText to make room for wrapped headings: from 17
        // down to 27, just above the line at 27.5.
        l->Height = 10;
    }
    h->add<ReportLine>(QStringLiteral("headBottom"), 0, 27.5, page, 0.1);

    // The group ends where tplant changes, so the rows of a plant have to be adjacent to share one
    // footer. The group header has no height and prints nothing.
    ReportGroup* g = report_->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("tplant"));
    g->Header()->Height = 0;
    ReportBand* d = report_->Detail();
    d->Height = 3.4;
    std::vector<ReportLabel*> cells;
    for (int i = 0; i < kPlanCount; ++i)
        cells.push_back(planText(d, QStringLiteral("d%1").arg(i), left[i], 0.2, width[i] - 0.4, 6, false,
                             kPlanCols[i].number ? TextAlign::Right : TextAlign::Left));
    // The vector of labels is captured by copy because it is local to build; the labels themselves
    // belong to the report.
    d->BeforePrint = [this, cells] {
        const int at = pipe_->Position();
        // A position outside rows_ leaves the labels untouched instead of reading past the end.
        if (at < 0 || at >= int(rows_.size())) return;
        const Row& r = rows_[size_t(at)];
        for (int i = 0; i < kPlanCount; ++i) {
            cells[size_t(i)]->Caption = r.cells.value(i);
            // The same labels serve every row, so colour and bold are set afresh each time;
            // otherwise a red cell would stay red in the rows below.
            cells[size_t(i)]->FontColor = Qt::black;
        }
        cells[pcLine]->Font.setBold(r.lineBold);
        if (r.aqty1Red) cells[pcAqty1]->FontColor = Qt::red;
        if (r.diffRed) cells[pcDiff]->FontColor = Qt::red;
        if (r.eff2Red) cells[pcEff2]->FontColor = Qt::red;
        // The footer has no row of its own, so it takes its plant from the last detail row printed
        // before it.
        lastPlant_ = r.plant;
    };

    ReportBand* f = g->Footer();
    f->Height = 16;
    f->add<ReportLine>(QStringLiteral("footTop"), 0, 0.2, page, 0.1);
    planText(f, QStringLiteral("c_ttl"), 0, 0.6, 8, 6, true)->Caption = QStringLiteral("TTL");
    ReportLabel* totals = planText(f, QStringLiteral("totals"), 8, 0.6, left[10] - 8, 6, true);
    std::vector<ReportLabel*> sums;
    for (const auto& s : kPlanSums)
        sums.push_back(planText(f, QStringLiteral("sum_") + QString::fromLatin1(s.field), left[size_t(s.col)], 0.6,
                            width[size_t(s.col)] - 0.4, 6, true, TextAlign::Right));
    planText(f, QStringLiteral("c_wave"), 0, 4.2, 12, 6, true)->Caption = QStringLiteral("W/Ave");
    ReportLabel* defEff = planText(f, QStringLiteral("waveDefault"), left[27], 4.2, width[27] - 0.4, 6, true, TextAlign::Right);
    ReportLabel* pastEff = planText(f, QStringLiteral("wavePast"), left[28], 4.2, width[28] - 0.4, 6, true, TextAlign::Right);
    planText(f, QStringLiteral("c_tip"), 0, 8.5, 10, 6, true)->Caption = QStringLiteral("TIP");
    ReportLabel* tip = planText(f, QStringLiteral("tip"), 10, 8.5, page - 10, 6);
    tip->Caption = kPlanTip;
    // Only the column sums belong to the plant. The counts and the two averages cover the whole
    // run and are the same in every plant's footer. A plant without sums gets zeros, one for each
    // entry of kPlanSums, so the index below stays in range.
    f->BeforePrint = [this, totals, sums, defEff, pastEff] {
        totals->Caption = totals_;
        const std::vector<double> v = plantSums_.value(lastPlant_, std::vector<double>(std::size(kPlanSums), 0.0));
        for (size_t i = 0; i < sums.size(); ++i) sums[i]->Caption = FormatFloat(QString::fromLatin1(kPlanSums[i].format), v[i]);
        defEff->Caption = defaultEff_;
        pastEff->Caption = pastEff_;
    };

    ReportBand* s = report_->Summary();
    s->Height = 6;
    auto* memo = s->add<ReportMemo>(QStringLiteral("ppMemo1"), 0, 1, page, 4);
    // The memo grows with the number of linkage lines and may break across pages.
    memo->Stretch = true;
    memo->KeepTogether = false;
    memo->Font.setPointSizeF(7);
    s->BeforePrint = [this, memo] { memo->Lines = linkage_; };
}

void NextDaySheet::prepare(const NextDayHeader& header)
{
    header_ = header;
    for (const char* n : {"fty001", "shop001", "date001", "title001"}) {
        const QString name = QString::fromLatin1(n);
        report_->Component<ReportLabel>(name)->Caption = name == QLatin1String("fty001")    ? header.plant
                                                         : name == QLatin1String("shop001") ? header.shops
                                                         : name == QLatin1String("date001") ? header.day
                                                                                            : header.title;
    }
    readRows();
    QDate day;
    // The first row's dt1 stands for the whole run in the summary and linkage queries. The cursor
    // is put back because the data set belongs to the GAI form. Without rows the day stays
    // invalid, and readLinkage then leaves only its heading.
    if (data_->Active() && !data_->IsEmpty()) {
        const int keep = data_->RecNo();
        data_->First();
        day = data_->FieldByName(QStringLiteral("dt1"))->AsDate();
        data_->setRecNo(keep);
    }
    readSummary(day, header.runStamp);
    readLinkage(day);
}

void NextDaySheet::print()
{
    // An empty or closed data set prints nothing, not even a page with headings.
    if (!data_->Active() || data_->IsEmpty()) return;
    report_->Print();
}

// Every row's texts, with the look-ups of its line, QN and QN day read once.
void NextDaySheet::readRows()
{
    // Adds exactly one entry per record, in data set order, since the detail callback relies on
    // matching positions. The three hashes below live for this call only, so the next prepare
    // reads fresh values.
    rows_.clear();
    plantSums_.clear();
    if (!data_->Active()) return;
    QHash<QString, bool> balanced;
    QHash<QString, std::pair<QString, QString>> quantity;   // QN -> mark, quantity
    QHash<QString, bool> pastBelow;                          // QN day -> earlier eff2 below eff1
    ClientDataSet q;
    const int keep = data_->RecNo();
    auto v = [this](const char* f) { return data_->FieldByName(QString::fromLatin1(f))->Value(); };
    auto s = [this](const char* f) { return data_->FieldByName(QString::fromLatin1(f))->AsString(); };
    for (data_->First(); !data_->Eof(); data_->Next()) {
        const QString line = s("pline");
        const int seq = data_->FieldByName(QStringLiteral("seq"))->AsInteger();
        const QString qn = line + QLatin1Char('/') + QString::number(seq);
        if (!balanced.contains(line)) {
            q.OpenWith(gaiprint_sql::sql("lineBalanced"), {line});
            // A line missing from tblline counts as not balanced, and its name prints bold.
            balanced[line] = !q.IsEmpty() && q.Fields(0)->AsBoolean();
            q.Close();
        }
        if (!quantity.contains(qn)) {
            q.OpenWith(gaiprint_sql::sql("transitConfirmed"), {line, seq});
            const bool confirmed = !q.IsEmpty() && q.Fields(0)->AsBoolean();
            q.Close();
            q.OpenWith(gaiprint_sql::sql("transitQuantities"), {line, seq});
            Field* q1 = q.FieldByName(QStringLiteral("q1"));
            Field* q2 = q.FieldByName(QStringLiteral("q2"));
            // Without transit rows the sum is null and the row's own scqty is used, taken from the
            // first row of the QN. Otherwise the confirmation decides: with q1 = 120 and q2 = 118
            // a confirmed QN prints "C 118", an unconfirmed one "p 120".
            QVariant qty = q1->IsNull() ? v("scqty") : confirmed ? q2->Value() : q1->Value();
            quantity[qn] = {confirmed ? QStringLiteral("C") : QStringLiteral("p"), planNumber("#0", qty)};
            q.Close();
        }
        const QVariant eff2 = v("eff2");
        bool eff2Red = false;
        // An empty eff2 cell has nothing to colour, so its look-up is skipped.
        if (!eff2.isNull()) {
            const QDate dt = data_->FieldByName(QStringLiteral("dt1"))->AsDate();
            // The day is part of the key because the query takes only ledger days before it, so
            // one QN can have different results on different days.
            const QString key = qn + QLatin1Char('@') + dt.toString(Qt::ISODate);
            if (!pastBelow.contains(key)) {
                q.OpenWith(gaiprint_sql::sql("earlierEff"), {line, seq, dt});
                const auto e1 = planOptional(q.FieldByName(QStringLiteral("e1")));
                const auto e2 = planOptional(q.FieldByName(QStringLiteral("e2")));
                // Red needs both averages and a real drop: 58 against 62 is red, while equal
                // values or no earlier days are not.
                pastBelow[key] = e1 && e2 && *e2 < *e1;
                q.Close();
            }
            eff2Red = pastBelow.value(key);
        }
        Row r;
        r.plant = s("tplant");
        r.lineBold = !balanced.value(line);
        r.aqty1Red = v("aqty1").toDouble() > 0;
        // Both differences must be present: 2.0 against a locked 3.5 is red, but a missing value
        // never is.
        r.diffRed = !v("sjrs1").isNull() && !v("sjrs2").isNull() && v("sjrs1").toDouble() < v("sjrs2").toDouble();
        r.eff2Red = eff2Red;
        const bool upward = v("psect").toDouble() > 0;
        const auto [mark, qty] = quantity.value(qn);
        // One text per entry of kPlanCols, in the same order. The last section end time closes
        // with c unless lst1 is x: 7.5 with lst1 z reads "7.5 z c", with x just "7.5 x". The
        // upward column shows eot only when psect is above zero: an eot of 1.25 reads "0.00 1.25",
        // otherwise the cell is "-- --".
        r.cells = {
            line,
            planJoined({s("j_no"), s("flag6")}),
            s("cstyle"),
            s("j2_job") + QStringLiteral(" - ") + s("rwo"),
            s("fccs"),
            s("acol"),
            mark + QLatin1Char(' ') + qty,
            planNumber("#0;-#0", v("aqty")),
            planNumber("#,0.00;-#,0.00", v("xjs")),
            planDate(v("dt1")),
            planNumber("#,0.0;-#,0.0", v("psect")),
            planNumber("#,0.0;-#,0.0", v("csect")),
            s("dflag"),
            planNumber("0.0", v("lflag1")),
            planJoined({planNumber("#,0.00;-#,0.00", v("shjs")), s("flags")}),
            planJoined({s("lst"), planNumber("#,0.0;-#,0.0", v("ksjs"))}),
            planJoined({planNumber("#,0.0;-#,0.0", v("ksjs1")), s("lst1"), s("lst1") == QLatin1String("x") ? QString() : QStringLiteral("c")}),
            planJoined({planNumber("0.0", v("zktd")), planDate(v("date1"))}),
            planNumber("#0.0;-#0.0", v("lstr")),
            planNumber("#0.0;-#0.0", v("trs")),
            planNumber("#0.00;-#0.00", v("pqty")),
            planNumber("#0.00;-#0.00", v("aqty1")),
            planNumber("#0.0;-#0.0", v("pqty1")),
            planJoined({planNumber("#0.00;-#0.00", v("ceot")), planNumber("#0.00;-#0.00", v("dbxl"))}),
            upward ? QStringLiteral("0.00 ") + planNumber("0.00", v("eot")) : QStringLiteral("-- --"),
            planNumber("#0.0;-#0.0", v("sjrs1")),
            planJoined({s("flag3"), planNumber("#0.0;-#0.0", v("sjrs2"))}),
            planNumber("#,0.00;-#,0.00", v("eff1")),
            planNumber("#,0.00;-#,0.00", eff2),
        };
        std::vector<double>& sums = plantSums_[r.plant];
        // Looking up a new plant creates an empty vector, which needs its zeros before the loop
        // adds to it by index. Null fields add 0.
        if (sums.empty()) sums.assign(std::size(kPlanSums), 0.0);
        for (size_t i = 0; i < std::size(kPlanSums); ++i) sums[i] += v(kPlanSums[i].field).toDouble();
        rows_.push_back(std::move(r));
    }
    // Returns the GAI form's data set to the record it was on; a number of 0 or less names no
    // record to return to.
    if (keep > 0) data_->setRecNo(keep);
}

// The figures come from the stored rows of the run, selected by run stamp and day, and not from
// rows_. The stamp in the header must therefore be the one those rows carry.
void NextDaySheet::readSummary(const QDate& day, const QDateTime& tm)
{
    ClientDataSet q;
    q.OpenWith(gaiprint_sql::sql("planCounts"), {tm, day});
    totals_.clear();
    const struct {
        const char* caption;
        const char* field;
    } counts[] = {{"project :  ", "p2"}, {"cust style :  ", "c1"}, {"line :  ", "p1"}, {"QN :  ", "s4"}, {"Clr :  ", "s5"}};
    for (const auto& c : counts) {
        Field* f = q.FieldByName(QString::fromLatin1(c.field));
        // A null count drops out together with its caption. With 3 projects and 5 styles the text
        // starts "project :  3    cust style :  5".
        if (!f->IsNull()) totals_ += QString::fromLatin1(c.caption) + f->AsString() + QStringLiteral("    ");
    }
    q.Close();
    q.OpenWith(gaiprint_sql::sql("planDefaultEff"), {tm, day});
    defaultEff_ = FormatFloat(QStringLiteral("0.00"), q.FieldByName(QStringLiteral("s1"))->AsFloat());
    q.Close();
    q.OpenWith(gaiprint_sql::sql("planPastEff"), {tm, day});
    pastEff_ = FormatFloat(QStringLiteral("0.00"), q.FieldByName(QStringLiteral("s3"))->AsFloat());
}

// "Linkage Time(LT):" and one line per QN of the plant and workshop with a linkage time that day.
void NextDaySheet::readLinkage(const QDate& day)
{
    // Assigning the heading also clears the lines of an earlier print.
    linkage_ = {QStringLiteral("Linkage Time(LT):")};
    if (!day.isValid()) return;
    // Builds the same plant and workshop condition for either half of the union, with its bind
    // numbers starting at first. An empty workshop selection adds no workshop condition.
    auto scope = [this](int first) {
        SqlCriteria c(first);
        AddPlantCondition(c, header_.plant, QStringLiteral("tplant"));
        if (!header_.shops.isEmpty())
            c.addFixed(QStringLiteral("f_substr(tshop,") + c.bind(header_.shops) + QStringLiteral(")>=0"));
        return c;
    };
    const SqlCriteria first = scope(4);
    // The day takes x1 to x3, so the first half starts at 4 and the second after the first half's
    // values. If the first binds two, they are x4 and x5, and the second goes on at x6. The value
    // list must be appended in that same order.
    const SqlCriteria second = scope(4 + int(first.values().size()));
    QVariantList values{day, day, day};
    values += first.values();
    values += second.values();
    // Two data sets are needed: qns is still being walked while q is reopened for each QN.
    ClientDataSet qns, q;
    qns.OpenWith(gaiprint_sql::sql("linkageQns").arg(first.text(), second.text()), values);
    for (qns.First(); !qns.Eof(); qns.Next()) {
        const QString line = qns.FieldByName(QStringLiteral("pline"))->AsString();
        q.OpenWith(gaiprint_sql::sql("linkageOf"), {line, qns.FieldByName(QStringLiteral("seq"))->AsInteger(), day});
        for (q.First(); !q.Eof(); q.Next()) {
            if (q.FieldByName(QStringLiteral("ltc_d"))->IsNull()) continue;
            auto f = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n))->Value(); };
            const QString lst1 = f("lst1").toString();
            // The mark is lst1 unless that is empty or flag3 contains x: lst1 z gives "LTz", but
            // "LTc" once flag3 holds an x.
            const QString mark = lst1.isEmpty() || f("flag3").toString().contains(QLatin1Char('x')) ? QStringLiteral("c") : lst1;
            auto hours = [&f](const char* n) { return FormatFloat(QStringLiteral("0.0"), f(n).toDouble()); };
            // A finished line reads like "L1:  LTc = 2.5 sect hr  (from 24/03/05  4.0 sect hr  to
            // 24/03/06  1.0 sect hr)".
            linkage_ << line + QStringLiteral(":  LT") + mark + QStringLiteral(" = ") + hours("ltc_d") +
                            QStringLiteral(" sect hr") + QStringLiteral("  (from ") + planDate(f("cfwcrq")) + QStringLiteral("  ") +
                            hours("cfwcjs") + QStringLiteral(" sect hr") + QStringLiteral("  to ") + planDate(f("ltc_ksrq")) +
                            QStringLiteral("  ") + hours("ltc_ksjs") + QStringLiteral(" sect hr)");
        }
        q.Close();
    }
}
