/*
 * Builds a landscape report with many narrow columns from a specification, so that layouts differ
 * in data and not in code. The constructor runs build(), which lays out header, detail and summary
 * from the same column list, so headings, cells and sums line up. Components get fixed names, and
 * these are the link to the code that fills the layout: the label setters and lineField() find
 * them by name. Renaming a component here breaks its callers at run time, not when compiling.
 */
#include "board/prints/widelayout.h"

#include <algorithm>

namespace {
QFont wlNarrow(double pt, bool bold = false)
{
    QFont f(QStringLiteral("Arial Narrow"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}
QFont wlArial(double pt, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}
// Decides which cells are set to the right. A format such as "#,0" or "0.0" counts as a number;
// "mm" marks a date format and rules it out. Fields without a telling format can ask for it with
// right.
bool wlNumeric(const WideField& f)
{
    return f.right || (f.format.contains(QLatin1Char('0')) && !f.format.contains(QLatin1String("mm")));
}
} // namespace

WideLayoutForm::WideLayoutForm(const QString& name, const WideLayoutSpec& spec) : spec_(spec)
{
    setObjectName(name);
    build();
}

// The report and its pipeline are made first, because the page width and cellOf() depend on them.
// Measures are in millimetres, and font sizes in points.
void WideLayoutForm::build()
{
    const WideLayoutSpec& s = spec_;
    auto* r = new Report(this, s.reportName);
    ppReport1 = r;
    ppBDEPipeline1 = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    r->setPipeline(ppBDEPipeline1);
    r->Orientation = QPageLayout::Landscape;
    r->MarginTop = r->MarginBottom = 6.35;
    r->MarginLeft = 3.35;
    r->MarginRight = s.marginRight;
    r->Passes = PassSetting::TwoPass;
    const double W = r->contentWidth();
    const double right = s.frameRight > 0 ? s.frameRight : W;
    const auto& cols = s.columns;
    // A column has no width of its own: it reaches to the left edge of the next, and the last one
    // to the right edge. Lefts of 10 and 18 make the first 8 wide. The list must therefore run
    // from left to right; the minimum of 1 keeps a misplaced column from getting a zero or
    // negative width.
    auto widthOf = [&](size_t i) {
        const double next = i + 1 < cols.size() ? cols[i + 1].left : right;
        return std::max(1.0, next - cols[i].left);
    };

    // Page header: titles, labels, the head box.
    ReportBand* h = r->Header();
    h->Height = 46.038;
    auto label = [&](const QString& name, const QString& text, double l, double t, double w, const QFont& f,
                     TextAlign a = TextAlign::Left) {
        // The label height follows from the font size: 6 points give 6 / 2.4 + 0.6 = 3.1.
        ReportLabel* x = h->addLabel(name, text, l, t, w, f.pointSizeF() / 2.4 + 0.6);
        x->Font = f;
        x->Alignment = a;
        return x;
    };
    label(QStringLiteral("appname"), s.appName, 0, 1, W, wlArial(18, true), TextAlign::Center);
    label(QStringLiteral("ppLabel59"), s.title, W / 2 + 22, 4, 90, wlArial(s.titlePt, true));
    if (s.designCaptions) {
        label(QStringLiteral("xx01"), QStringLiteral(" (SQN keep or jump line) "), W / 2 + 22, 10, 40, wlArial(8, true));
        label(QStringLiteral("xx02"), QStringLiteral(" Dashboard"), W / 2 + 62, 10, 20, wlArial(8, true));
        label(QStringLiteral("xx03"), QStringLiteral("- QN transfer / SQN (keep/jump)"), W / 2 + 82, 10, 40, wlArial(8, true));
    }
    if (s.period) {
        label(QStringLiteral("subtitle01"), s.subtitle, 0, 11.9, 30, wlNarrow(7));
        label(QStringLiteral("from01"), QStringLiteral("從 "), 30, 11.9, 4, wlNarrow(7));
        label(QStringLiteral("dt01"), QString(), 34, 11.9, 18, wlNarrow(7));
        label(QStringLiteral("to01"), QStringLiteral("到 "), 52, 11.9, 4, wlNarrow(7));
        label(QStringLiteral("dt02"), QString(), 56, 11.9, 18, wlNarrow(7));
    }
    const double rx = W - 44;
    label(QStringLiteral("printedon"), s.dateWord, rx, 1, 14, wlNarrow(7, true));
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), rx + 14, 1, 28, 3.5);
    date->VarType = ReportSystemVariable::PrintDate;
    date->DisplayFormat = QStringLiteral("yyyy/mm/dd");
    date->Font = wlNarrow(7, true);
    label(QStringLiteral("pageword"), s.pageWord, rx, 4.5, 14, wlNarrow(7, true));
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), rx + 14, 4.5, 28, 3.5);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->Font = wlNarrow(7, true);
    label(QStringLiteral("version"), s.version, rx, 8, 40, wlNarrow(7, true));
    label(QStringLiteral("w_project"), s.headerWords.value(0), 0, 17.2, 12, wlNarrow(7));
    label(QStringLiteral("project1"), QString(), 12, 17.2, 45, wlNarrow(7));
    label(QStringLiteral("w_workshop"), s.headerWords.value(1), 60, 17.2, 12, wlNarrow(7));
    label(s.workshopLabel, QString(), 72, 17.2, 30, wlNarrow(7));
    label(QStringLiteral("w_line"), s.headerWords.value(2), 105, 17.2, 6, wlNarrow(7));
    label(QStringLiteral("pline"), QString(), 111, 17.2, 30, wlNarrow(7));
    label(QStringLiteral("xdhq"), QStringLiteral("(修訂貨期)"), 0, 20.1, W, wlArial(6, true), TextAlign::Center);

    const double top = s.headBoxTop, bottom = h->Height;
    // The head box starts at the leftmost column that has a letter or a heading, so bare columns
    // before it stay outside the box.
    double boxLeft = right;
    for (const WideColumn& c : cols)
        if (!c.letter.isEmpty() || !c.head.isEmpty()) boxLeft = std::min(boxLeft, c.left);
    auto* box = h->add<ReportShape>(QStringLiteral("headbox"), boxLeft, top, right - boxLeft, bottom - top);
    box->PenWidthMm = 0.2;
    const double groupRule = top + 5.6;
    for (size_t i = 0; i < cols.size(); ++i) {
        const WideColumn& c = cols[i];
        const double w = widthOf(i);
        // Columns without a letter use their index for the component names, which keeps the names
        // apart.
        const QString id = c.letter.isEmpty() ? QStringLiteral("c%1").arg(i) : c.letter;
        if (!c.letter.isEmpty())
            label(QStringLiteral("letter_") + id, c.letter, c.left, top + 0.3, w, wlNarrow(6, true), TextAlign::Center);
        const bool grouped = !c.group.isEmpty();
        // A group is a run of neighbouring columns with the same group text; the same text further
        // on starts a new group. The caption and its rule span the run: with columns at 20, 26 and
        // 32 and the next one at 40, the width is 32 + 8 - 20 = 20.
        const bool groupStart = grouped && (i == 0 || cols[i - 1].group != c.group);
        if (groupStart) {
            size_t j = i;
            while (j + 1 < cols.size() && cols[j + 1].group == c.group) ++j;
            const double gw = cols[j].left + widthOf(j) - c.left;
            label(QStringLiteral("group_") + id, c.group, c.left, top + 2.9, gw, wlNarrow(6), TextAlign::Center);
            auto* rule = h->add<ReportLine>(QStringLiteral("grule_") + id, c.left, groupRule, gw, 0.1);
            rule->PenWidthMm = 0.15;
        }
        // Headings of grouped columns start below the group's rule, the others just under the
        // letter. Further heading lines follow 2.6 apart.
        double y = grouped ? groupRule + 0.3 : top + 3;
        for (int k = 0; k < c.head.size(); ++k, y += 2.6)
            label(QStringLiteral("head_%1_%2").arg(id).arg(k), c.head[k], c.left, y, w, wlNarrow(6), TextAlign::Center);
        if (c.left > boxLeft) {
            // Inside a group the divider starts at the group's rule, so that it does not cut
            // through the caption above.
            const double from = grouped && !groupStart ? groupRule : top;
            auto* v = h->add<ReportLine>(QStringLiteral("vrule_") + id, c.left, from, 0.1, bottom - from);
            v->LinePosition = ReportLine::LeftEdge;
            v->PenWidthMm = 0.15;
        }
    }

    // Detail: the framed line, the shades, the cells.
    ReportBand* d = r->Detail();
    d->Height = 4.233;
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].shade.isValid()) {
            auto* sh = d->add<ReportShape>(QStringLiteral("shade_%1").arg(i), cols[i].left, 0, widthOf(i), d->Height);
            sh->BrushColor = cols[i].shade;
            sh->Pen = false;
        }
    auto* frame = d->add<ReportShape>(QStringLiteral("rowframe"), s.frameLeft, 0, right - s.frameLeft, d->Height);
    frame->PenWidthMm = 0.15;
    bool lineFieldMade = false;
    for (size_t i = 0; i < cols.size(); ++i) {
        const WideColumn& c = cols[i];
        const double w = widthOf(i);
        if (!c.outsideFrame && c.left > s.frameLeft + 0.01) {
            auto* v = d->add<ReportLine>(QStringLiteral("dvrule_%1").arg(i), c.left, 0, 0.1, d->Height);
            v->LinePosition = ReportLine::LeftEdge;
            v->PenWidthMm = 0.15;
        }
        // Flag fields are kept narrow and the value fields share the rest evenly. In a column 12
        // wide with one of each, the flag gets 2.6 and the value 9.4; in one 4 wide both get 2.
        // With flags alone, the space left over stays empty.
        int flags = 0, values = 0;
        for (const WideField& f : c.fields) (f.flag ? flags : values)++;
        const double flagW = flags ? std::min(2.6, w / (values + flags)) : 0;
        const double valueW = values ? (w - flagW * flags) / values : 0;
        double x = c.left;
        for (const WideField& f : c.fields) {
            const double fw = f.flag ? flagW : valueW;
            if (f.shade.isValid()) {
                auto* sh = d->add<ReportShape>(QStringLiteral("fshade_%1_%2").arg(i).arg(f.field), x, 0, fw, d->Height);
                sh->BrushColor = f.shade;
                sh->Pen = false;
            }
            ReportComponent* t;
            // A field without a database name prints its fixed text on each row.
            if (f.field.isEmpty()) {
                auto* l = d->addLabel(QStringLiteral("fixed_%1").arg(i), f.text, x, 0.4, fw, 3.4);
                l->AutoSize = false;
                t = l;
            } else {
                QString name = f.name.isEmpty() ? QStringLiteral("db_") + f.field : f.name;
                // The first database cell in a column that suppresses repeats is named ppDBText1,
                // whatever name its field asks for. lineField() finds it by that name, and
                // ScheduleRun::fill() colours it. Later cells of this kind keep their usual names.
                if (c.suppressRepeat && !lineFieldMade) {
                    name = QStringLiteral("ppDBText1");
                    lineFieldMade = true;
                }
                auto* db = d->addDBText(name, f.field, x + 0.2, 0.4, fw - 0.4, 3.4, f.format);
                db->SuppressRepeatedValues = c.suppressRepeat;
                t = db;
            }
            t->Font = wlNarrow(c.pointSize);
            t->Alignment = wlNumeric(f) ? TextAlign::Right : TextAlign::Left;
            x += fw;
        }
    }

    // Summary: sums under their columns, the counts and the average SAH.
    ReportBand* sm = r->Summary();
    sm->Height = s.summaryHeight;
    auto slabel = [&](const QString& name, const QString& text, double l, double t, double w, bool bold = false) {
        ReportLabel* x = sm->addLabel(name, text, l, t, w, 3.2);
        x->Font = wlNarrow(6, bold);
        return x;
    };
    slabel(QStringLiteral("pttl1"), QStringLiteral("拉總數:"), 0, 0.6, 50);
    slabel(QStringLiteral("pttl2"), QStringLiteral("客戶款號總數:"), 50.8, 0.6, 28);
    // A sum whose field is in none of the columns is skipped, so one list of sums can serve
    // layouts with different columns.
    for (const WideSum& su : s.sums) {
        double l = 0, w = 0;
        if (!cellOf(su.field, &l, &w)) continue;
        auto* calc = sm->add<ReportDBCalc>(QStringLiteral("sum_") + su.field, l, 0.6, w - 0.2, 3.2);
        calc->DataField = su.field;
        calc->DisplayFormat = su.format;
        calc->Font = wlNarrow(6, true);
        calc->Alignment = TextAlign::Right;
    }
    // The two efficiencies are plain labels, not sums, as they are weighted figures that
    // ScheduleRun::fill() has queried when the summary prints. They stand under ysjhl and jhl, and
    // the zeros show until then.
    if (s.efficiencies) {
        double l = 0, w = 0;
        if (cellOf(QStringLiteral("ysjhl"), &l, &w)) {
            auto* x = slabel(QStringLiteral("pjys01"), QStringLiteral("0.0"), l, 0.6, w, true);
            x->Alignment = TextAlign::Right;
        }
        if (cellOf(QStringLiteral("jhl"), &l, &w)) {
            auto* x = slabel(QStringLiteral("pjjhl"), QStringLiteral("0.0"), l, 0.6, w, true);
            x->Alignment = TextAlign::Right;
        }
    }
    // The customer count moves to the far left when the average block starts before 80, which
    // leaves more room between them.
    slabel(QStringLiteral("pttl3"), QStringLiteral("拉總數:"), s.avgLeft < 80 ? 0 : 15.1, 5.2, 70);
    // From here on the code builds just the average block, so other summary parts belong above
    // this return.
    if (!s.average) return;
    auto* r1 = sm->add<ReportLine>(QStringLiteral("avgrule1"), s.avgLeft, 4.8, 40, 0.1);
    r1->PenWidthMm = 0.15;
    slabel(QStringLiteral("avgcaption"), s.avgCaption, s.avgLeft, 5.2, 22);
    auto* avg = slabel(QStringLiteral("avgtmu"), QStringLiteral("0.0000"), s.avgLeft + 22, 5.2, 16, true);
    avg->Alignment = TextAlign::Right;
    auto* r2 = sm->add<ReportLine>(QStringLiteral("avgrule2"), s.avgLeft, 8.6, 40, 0.1);
    r2->PenWidthMm = 0.15;
}

// Finds the column that holds a field, ignoring case. It gives the whole column, even if the field
// shares it with others, and the first match if the field occurs twice. When nothing is found,
// left and width keep their old values, so check the result first.
bool WideLayoutForm::cellOf(const QString& field, double* left, double* width) const
{
    const auto& cols = spec_.columns;
    const double right = spec_.frameRight > 0 ? spec_.frameRight : ppReport1->contentWidth();
    for (size_t i = 0; i < cols.size(); ++i)
        for (const WideField& f : cols[i].fields)
            if (f.field.compare(field, Qt::CaseInsensitive) == 0) {
                *left = cols[i].left;
                *width = (i + 1 < cols.size() ? cols[i + 1].left : right) - cols[i].left;
                return true;
            }
    return false;
}

// The label must exist in this layout: the component found is used without a test. Labels that
// depend on the specification, such as those of the period, are there just when their option is
// on.
void WideLayoutForm::setLabel(const QString& name, const QString& text)
{
    ppReport1->Component<ReportLabel>(name)->Caption = text;
}

QString WideLayoutForm::label(const QString& name) const
{
    return ppReport1->Component<ReportLabel>(name)->Caption;
}

void WideLayoutForm::setLabelVisible(const QString& name, bool visible)
{
    ppReport1->Component<ReportLabel>(name)->Visible = visible;
}

// Needs a column that suppresses repeated values and has a database field, since build() gives out
// this name there and nowhere else.
ReportDBText* WideLayoutForm::lineField() const
{
    return ppReport1->Component<ReportDBText>(QStringLiteral("ppDBText1"));
}
