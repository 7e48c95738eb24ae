// The capacity utilisation report of the chart form: A4 landscape, the chart
// pictures, one line per workshop or line and the total.
#include "masterdata/cuanalysis/Tfrmcurrchart.h"
#include "ui_Tfrmcurrchart.h"
#include "ui_CuOptions.h"

#include "masterdata/cuanalysis/cuanalysis_sql.h"
#include "masterdata/cuanalysis/curules.h"
#include "platform/chart/dbchart.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"

#include <QDir>
#include <QFile>
#include <QTime>

namespace {
// Height of one table line, used for the detail band. The two heading rows are also 4.5 apart but
// have their own positions.
constexpr double kRow = 4.5;
// Columns of the table: name, twelve periods, then the totals.
constexpr double kNameW = 20, kDcuW = 12;
constexpr double kDcuX = kNameW;
// The columns to the right follow from this value, so a change of kNameW or kDcuW moves them
// along. The totals take another 120 and end at 284, just within the 284.3 that A4 landscape
// leaves between margins of 6.35 (297 - 12.7).
constexpr double kOptX = kDcuX + 12 * kDcuW;   // 164
// A totals column: name is the ending of its detail label ("opt" gives det_opt), x and w are its
// place in the table.
struct Col {
    const char* name;
    double x, w;
};
// The order matters: the detail handler writes its ten texts by index, and the headings take their
// places by index as well. A column inserted or moved here needs the same change in both. Each
// offset is the one before plus its width, such as 39 + 12 = 51.
const Col kTotals[] = {{"opt", kOptX, 13},      {"bl", kOptX + 13, 13},  {"def", kOptX + 26, 13},
                       {"dfo", kOptX + 39, 12}, {"dfb", kOptX + 51, 12}, {"net", kOptX + 63, 13},
                       {"loss", kOptX + 76, 11}, {"avg", kOptX + 87, 11}, {"tgt", kOptX + 98, 11},
                       {"act", kOptX + 109, 11}};
// Two digits with a leading zero: 3 gives "03", as in the field d03 and the label det_d03.
QString two(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double x, double y, double w,
                   TextAlign a = TextAlign::Left, int pt = 7, bool bold = false)
{
    ReportLabel* l = b->addLabel(name, caption, x, y, w, 4);
    l->Font = QFont(QStringLiteral("Arial"), pt);
    l->Font.setBold(bold);
    l->Alignment = a;
    // The box keeps its width when a caption is set at print time, so centred and right-aligned
    // texts stay within their column.
    l->AutoSize = false;
    return l;
}
}

// Called once from the constructor, after Query5 has been made. It lays out the bands and leaves
// captions empty where the value is known only at print time. The BeforePrint handlers find these
// labels by name, so a name changed in the layout must be changed there too.
void Tfrmcurrchart::buildReport()
{
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSet(Query5);
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report* r = ppReport1;
    r->setPipeline(ppDBPipeline1);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    r->Passes = PassSetting::TwoPass;

    ReportBand* h = r->Header();
    // The header is stacked by fixed positions: pictures from 8 to 63, option rows at 65, 70 and
    // 75, headings at 82 and 86.5, the rule at 91. An item made taller means moving those below it
    // and this height.
    h->Height = 92;
    label(h, QStringLiteral("title001"), QString(), 0, 0, 284, TextAlign::Center, 12, true)->Height = 7;
    for (int i = 1; i <= 3; ++i) {
        // Steps of 95.5 leave a gap of 2.5 between pictures 93 wide; the third starts at 191 and
        // ends at 284.
        auto* img = h->add<ReportImage>(QStringLiteral("ppImage%1").arg(i), (i - 1) * 95.5, 8, 93, 55);
        img->Stretch = true;
    }
    const double y1 = 65, y2 = 70, y3 = 75;
    // The second text is the shared ending of the caption's and the value's names, such as lbl_fty
    // and val_fty. Four groups of 71 fill the width of 284.
    const char* const opts[][2] = {{"Factory ", "fty"}, {"Workshop ", "ws"}, {"Customer ", "cust"}, {"Cust Style ", "style"}};
    for (int i = 0; i < 4; ++i) {
        label(h, QStringLiteral("lbl_%1").arg(QLatin1String(opts[i][1])), QLatin1String(opts[i][0]), i * 71, y1, 18, TextAlign::Left, 8);
        label(h, QStringLiteral("val_%1").arg(QLatin1String(opts[i][1])), QString(), i * 71 + 18, y1, 50, TextAlign::Left, 8, true);
    }
    // Listed in the order of CuOptions::Kind, because the header handler compares the kind's
    // number with this index. The item names count from 1, so Daily (0) belongs to chk1, from1 and
    // to1.
    const char* const kinds[] = {"Daily  ", "Weekly  ", "Monthly  "};
    for (int i = 0; i < 3; ++i) {
        const double x = i * 95;
        auto* cb = h->add<ReportCheckBox>(QStringLiteral("chk%1").arg(i + 1), x, y2, 4, 4);
        Q_UNUSED(cb);
        label(h, QStringLiteral("lbl_kind%1").arg(i + 1), QLatin1String(kinds[i]), x + 5, y2, 17, TextAlign::Left, 8);
        label(h, QStringLiteral("lbl_from%1").arg(i + 1), QStringLiteral("From "), x + 22, y2, 10, TextAlign::Left, 8);
        label(h, QStringLiteral("from%1").arg(i + 1), QString(), x + 32, y2, 22, TextAlign::Left, 8, true);
        label(h, QStringLiteral("lbl_to%1").arg(i + 1), QStringLiteral("To "), x + 55, y2, 7, TextAlign::Left, 8);
        label(h, QStringLiteral("to%1").arg(i + 1), QString(), x + 62, y2, 22, TextAlign::Left, 8, true);
    }
    label(h, QStringLiteral("lbl_printed"), QStringLiteral("Printed On  "), 0, y3, 18, TextAlign::Left, 8);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("sysPrintDate"), 18, y3, 30, 4);
    pd->VarType = ReportSystemVariable::PrintDateTime;
    pd->DisplayFormat = QStringLiteral("yyyy-MM-dd hh:nn");
    pd->Font = QFont(QStringLiteral("Arial"), 8);
    label(h, QStringLiteral("lbl_page"), QStringLiteral("Page  "), 250, y3, 10, TextAlign::Left, 8);
    auto* pn = h->add<ReportSystemVariable>(QStringLiteral("sysPageNo"), 260, y3, 20, 4);
    pn->VarType = ReportSystemVariable::PageNo;
    pn->Font = QFont(QStringLiteral("Arial"), 8);

    // Column headings: two rows.
    const double t1 = 82, t2 = 86.5;
    for (int k = 1; k <= 12; ++k) {
        // The period headings stay blank here; BitBtn2Click collects their texts and the header
        // handler fills them in.
        label(h, QStringLiteral("hd") + two(k), QString(), kDcuX + (k - 1) * kDcuW, t1, kDcuW, TextAlign::Center, 6);
        label(h, QStringLiteral("dcu") + two(k), QStringLiteral("DCU"), kDcuX + (k - 1) * kDcuW, t2, kDcuW, TextAlign::Center);
    }
    // This heading spans three columns of 13, hence 39; "Diff" below spans the two columns of 12,
    // hence 24. They must follow when those widths in kTotals change.
    label(h, QStringLiteral("hd_cap"), QStringLiteral("Capacity (Total Sect Hr)  "), kOptX, t1, 39, TextAlign::Center, 7, true);
    label(h, QStringLiteral("hd_opt"), QStringLiteral("Optimum"), kTotals[0].x, t2, kTotals[0].w, TextAlign::Center);
    label(h, QStringLiteral("hd_bl"), QStringLiteral("Bottom Line"), kTotals[1].x, t2, kTotals[1].w, TextAlign::Center);
    label(h, QStringLiteral("hd_def"), QStringLiteral("Default"), kTotals[2].x, t2, kTotals[2].w, TextAlign::Center);
    label(h, QStringLiteral("hd_diff"), QStringLiteral("Diff "), kTotals[3].x, t1, 24, TextAlign::Center, 7, true);
    label(h, QStringLiteral("hd_net"), QStringLiteral("Net "), kTotals[5].x, t1, kTotals[5].w, TextAlign::Center, 7, true);
    label(h, QStringLiteral("hd_loss"), QStringLiteral("Loss "), kTotals[6].x, t1, kTotals[6].w, TextAlign::Center, 7, true);
    label(h, QStringLiteral("hd_avg"), QStringLiteral("W/Ave"), kTotals[7].x, t1, kTotals[7].w, TextAlign::Center, 7, true);
    label(h, QStringLiteral("hd_avg2"), QStringLiteral("DCU"), kTotals[7].x, t2, kTotals[7].w, TextAlign::Center);
    label(h, QStringLiteral("hd_tgt"), QStringLiteral("Target "), kTotals[8].x, t1, kTotals[8].w, TextAlign::Center, 7, true);
    label(h, QStringLiteral("hd_tgt2"), QStringLiteral("CU 97 % "), kTotals[8].x, t2, kTotals[8].w, TextAlign::Center);
    label(h, QStringLiteral("hd_act"), QStringLiteral("Actual "), kTotals[9].x, t1, kTotals[9].w, TextAlign::Center, 7, true);
    label(h, QStringLiteral("hd_act2"), QStringLiteral("Loss % "), kTotals[9].x, t2, kTotals[9].w, TextAlign::Center);
    auto* ln = h->add<ReportLine>(QStringLiteral("ppLine1"), 0, 91, 284, 1);
    Q_UNUSED(ln);
    // The captions are read from the option controls at print time, not kept from the build. The
    // options must therefore still be those the rows were built with.
    h->BeforePrint = [this] {
        const CuOptions* o = ui->Options;
        const Ui::CuOptions& u = *o->ui;
        const QString fty = o->factory(), ws = o->workshop();
        // The workshop is tested first, so a choice of both factory and workshop gets the "by
        // line" title.
        ppReport1->Component<ReportLabel>(QStringLiteral("title001"))->Caption =
            !ws.isEmpty()    ? QStringLiteral("Workshop's Capacity Utilization Analysis report by line")
            : !fty.isEmpty() ? QStringLiteral("Factory's Capacity Utilization Analysis report by workshop")
                             : QStringLiteral("Capacity Utilization Analysis Report");
        ppReport1->Component<ReportLabel>(QStringLiteral("val_fty"))->Caption = fty;
        ppReport1->Component<ReportLabel>(QStringLiteral("val_ws"))->Caption = ws;
        ppReport1->Component<ReportLabel>(QStringLiteral("val_cust"))->Caption = u.ComboBox3->currentText();
        ppReport1->Component<ReportLabel>(QStringLiteral("val_style"))->Caption = u.Edit1->text();
        const CuOptions::Kind kind = o->kind();
        // Texts for all three kinds are formed, in the order of the kinds, and the loop below
        // shows only the chosen one. Year 2026 with week 53 prints as "2026 / 53".
        const QString from[] = {u.DateEdit1->text(), QStringLiteral("%1 / %2").arg(u.SpinEdit1->Value()).arg(u.SpinEdit2->Value()),
                                QStringLiteral("%1 / %2").arg(u.SpinEdit5->Value()).arg(u.SpinEdit6->Value())};
        const QString to[] = {u.DateEdit2->text(), QStringLiteral("%1 / %2").arg(u.SpinEdit3->Value()).arg(u.SpinEdit4->Value()),
                              QStringLiteral("%1 / %2").arg(u.SpinEdit7->Value()).arg(u.SpinEdit8->Value())};
        for (int i = 0; i < 3; ++i) {
            const bool on = int(kind) == i;
            ppReport1->Component<ReportCheckBox>(QStringLiteral("chk%1").arg(i + 1))->Checked = on;
            ppReport1->Component<ReportLabel>(QStringLiteral("from%1").arg(i + 1))->Caption = on ? from[i] : QString();
            ppReport1->Component<ReportLabel>(QStringLiteral("to%1").arg(i + 1))->Caption = on ? to[i] : QString();
        }
        for (int k = 1; k <= 12; ++k) {
            // value() returns an empty text beyond the end of the list, so with five periods hd06
            // to hd12 stay blank and need no bounds check.
            ppReport1->Component<ReportLabel>(QStringLiteral("hd") + two(k))->Caption = headings_.value(k - 1);
            // The first "DCU" stays visible even without a period; the others show only below a
            // heading. Visibility is set both ways because the report is reused for later prints.
            ppReport1->Component<ReportLabel>(QStringLiteral("dcu") + two(k))->Visible = k == 1 || !headings_.value(k - 1).isEmpty();
        }
    };

    ReportBand* d = r->Detail();
    d->Height = kRow;
    label(d, QStringLiteral("det_tshop"), QString(), 0, 0.3, kNameW, TextAlign::Left, 7, true);
    // One less than the column width, which leaves a gap between right-aligned figures and the
    // next column.
    for (int k = 1; k <= 12; ++k)
        label(d, QStringLiteral("det_d") + two(k), QString(), kDcuX + (k - 1) * kDcuW, 0.3, kDcuW - 1, TextAlign::Right);
    for (const Col& c : kTotals)
        label(d, QStringLiteral("det_%1").arg(QLatin1String(c.name)), QString(), c.x, 0.3, c.w - 1, TextAlign::Right);
    // Fills one table line from the current row of Query5, the dataset behind the report's
    // pipeline. The labels are the same objects for each row, so text and colour must be set anew
    // each time.
    d->BeforePrint = [this] {
        auto f = [this](const QString& n) { return Query5->FieldByName(n); };
        auto lbl = [this](const QString& n) { return ppReport1->Component<ReportLabel>(n); };
        lbl(QStringLiteral("det_tshop"))->Caption = f(QStringLiteral("tshop"))->AsString();
        // Sums over the twelve periods of this row. They start at 0 for each row, so nothing
        // carries over from the line above.
        double o = 0, b = 0, c = 0, n = 0;
        for (int k = 1; k <= 12; ++k) {
            ReportLabel* l = lbl(QStringLiteral("det_d") + two(k));
            Field* dk = f(QStringLiteral("d") + two(k));
            // A period without data prints blank, while a real zero prints "0.00".
            l->Caption = dk->IsNull() ? QString() : FormatFloat(QStringLiteral("0.00"), dk->AsFloat());
            // Black is set for null as well, or the label would keep the colour of the row before.
            l->FontColor = dk->IsNull() ? QColor(Qt::black) : curules::targetColour(dk->AsFloat());
            o += f(QStringLiteral("ot") + two(k))->AsFloat();
            b += f(QStringLiteral("w") + two(k))->AsFloat();
            c += f(QStringLiteral("ct") + two(k))->AsFloat();
            n += f(QStringLiteral("t") + two(k))->AsFloat();
        }
        // All four arguments are doubles, so the compiler would not notice two of them swapped.
        const curules::ReportLine line = curules::reportLine(o, b, c, n);
        // Same order as kTotals: texts[7], the average, goes to det_avg.
        const QString texts[] = {line.optimum, line.bottom, line.deflt, line.diffOptimum, line.diffBottom,
                                 line.net, line.loss, line.average, line.toTarget, line.actualLoss};
        for (int i = 0; i < 10; ++i)
            lbl(QStringLiteral("det_%1").arg(QLatin1String(kTotals[i].name)))->Caption = texts[i];
        // The text "--" prints black, otherwise the average is green when reached and red when
        // not. The comparison depends on reportLine using exactly this text.
        lbl(QStringLiteral("det_avg"))->FontColor =
            line.average == QStringLiteral("--") ? QColor(Qt::black) : line.averageReached ? QColor(0, 128, 0) : QColor(255, 0, 0);
    };

    ReportBand* s = r->Summary();
    s->Height = 24;
    auto* memo = s->add<ReportMemo>(QStringLiteral("ppMemo1"), 0, 3, 284, 20);
    memo->Font = QFont(QStringLiteral("Arial"), 8);
    memo->Lines = {QStringLiteral("TIP"),
                   QStringLiteral("1. If Default capacity = or > Optimum capacity means factory capacity is overload, need to add production line(s)."),
                   QStringLiteral("2. If Default capacity = or < Bottom line capacity means not enough orders, OA need to take actions."),
                   QStringLiteral("3. DCU W/Ave = Net (Total Sect Hr) / Default (Total Sect Hr) ")};
}

// Prints the run of the last BitBtn1Click: it needs the charts, the open Query5 and the stamp tm
// which that build left behind.
void Tfrmcurrchart::BitBtn2Click()
{
    // The chart pictures go to the temporary folder and are removed once printed.
    const QDir temp(SiteSettings::instance().tempDir());
    QDir().mkpath(temp.path());
    QStringList files;
    // Removes the pictures on each way out of the method, the early return included. It holds a
    // reference to the list, so files added later count too, and it is declared after the list so
    // that it is destroyed while the list still exists.
    struct Remove {
        QStringList& f;
        ~Remove()
        {
            for (const QString& p : f)
                QFile::remove(p);
        }
    } remove{files};
    auto save = [&](DBChart* chart, const char* suffix) {
        // At 09:05:07 the first picture is named 090507O.bmp; the suffix keeps the four pictures
        // of one print apart.
        const QString p = temp.filePath(QTime::currentTime().toString(QStringLiteral("hhmmss")) + QLatin1String(suffix));
        // Listed before it is written, so that an incompletely saved picture is removed as well.
        files << p;
        chart->SaveToPicture(p);
        return p;
    };
    const QString sectHr = save(ui->DBChart1, "O.bmp");
    const QString daily = save(ui->DBChart2, "B.bmp");
    const QString period = save(ui->DBChart3, "D.bmp");
    const QString pie = save(ui->DBChart4, "O1.bmp");
    // Query5 is opened only by a build, so without one there are no rows to print.
    if (!Query5->Active())
        return;
    // Period headings: the day, else year-week or year-month.
    headings_.clear();
    const bool isDaily = ui->Options->kind() == CuOptions::Daily;
    Query1->OpenWith(cuanalysis_sql::sql("periods"), {tm});
    // The table has twelve period columns, so later periods get no heading.
    for (Query1->First(); !Query1->Eof() && headings_.size() < 12; Query1->Next()) {
        const QString yno = Query1->FieldByName(QStringLiteral("yno"))->AsString();
        // A zero is put in front and the last two characters are kept: week 7 gives "07", week 53
        // gives "053" and then "53". The heading reads 2026-07, for instance.
        headings_ << (isDaily ? yno : yno + QLatin1Char('-') + (QLatin1Char('0') + Query1->FieldByName(QStringLiteral("wkno"))->AsString()).right(2));
    }
    Query1->Close();
    ppReport1->Component<ReportImage>(QStringLiteral("ppImage1"))->LoadFromFile(sectHr);
    // Days use the chart labelled by yno, weeks and months the one labelled by wkno.
    ppReport1->Component<ReportImage>(QStringLiteral("ppImage2"))->LoadFromFile(isDaily ? daily : period);
    ppReport1->Component<ReportImage>(QStringLiteral("ppImage3"))->LoadFromFile(pie);
    // Comes last because the header handler reads headings_, and the pictures are removed as soon
    // as the method ends.
    ppReport1->Print();
}
