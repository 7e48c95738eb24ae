/*
 * Builds landscape notice reports from small placement helpers working in millimetres. A form
 * first makes the report, then puts labels, database texts and sums on its bands; the helpers
 * return the new component so that the caller can adjust it further, as the page header does with
 * heights and alignment. Nothing is kept between calls, and the difference colours are applied
 * separately to components that already exist.
 */
#include "delivery/reports/reportkit.h"

#include "delivery/reports/slotmatrix.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

namespace reportkit {

QFont arial(int pt, bool bold) { return QFont(QStringLiteral("Arial"), pt, bold ? QFont::Bold : QFont::Normal); }

Report* landscapeReport(QObject* owner, ReportPipeline* pipeline)
{
    auto* r = new Report(owner, QStringLiteral("ppReport1"));
    r->setPipeline(pipeline);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    r->Passes = PassSetting::TwoPass;
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.showMaximized();
        p.setZoomPercent(100);
    };
    return r;
}

ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double left, double top, double w, int pt,
                   bool bold)
{
    ReportLabel* l = b->addLabel(name, caption, left, top, w, 3);
    l->Font = arial(pt, bold);
    return l;
}

// Takes the right edge instead of the left one: right 253.3 with w 9 puts the box at 244.3.
// AutoSize is off so that the box keeps this width and a caption set later still ends at the right
// edge.
ReportLabel* rightLabel(ReportBand* b, const QString& name, double right, double top, double w)
{
    ReportLabel* l = label(b, name, QString(), right - w, top, w);
    l->Alignment = TextAlign::Right;
    l->AutoSize = false;
    return l;
}

ReportDBText* text(ReportBand* b, const QString& name, const QString& field, double left, double top, double w, bool right)
{
    ReportDBText* t = b->addDBText(name, field, left, top, w, 3);
    t->Font = arial(6);
    if (right)
        t->Alignment = TextAlign::Right;
    return t;
}

// Placed by its right edge like rightLabel, so totals line up with headings given the same right
// value even when the widths differ. The total starts again with the reset group.
ReportDBCalc* sum(ReportBand* b, const QString& name, const QString& field, double right, double top, ReportGroup* reset,
                  double w)
{
    auto* c = b->add<ReportDBCalc>(name, right - w, top, w, 3);
    c->DataField = field;
    c->ResetGroup = reset;
    c->Alignment = TextAlign::Right;
    c->Font = arial(6);
    return c;
}

void noticePageHeader(Report* r, const QString& title, const QString& withSku, const QString& from, const QString& to)
{
    ReportBand* h = r->Header();
    h->Height = 16;
    // The box runs from 60 to 210, so the right-aligned title ends 2 mm before the SKU label at
    // 212, however long the text is.
    ReportLabel* t = label(h, QStringLiteral("title001"), title, 60, 0, 150, 16, true);
    t->Alignment = TextAlign::Right;
    t->AutoSize = false;
    t->Height = 7;
    label(h, QStringLiteral("ppLabel2"), withSku, 212, 1.5, 40, 12, true)->Height = 5;
    struct P { const char* name; QString caption; double x; };
    // Entries with an empty caption are slots for values that this function does not set; they
    // carry fixed names such as fty001 and week01.
    for (const P& p : {P{"ppLabel3", "Factory   ", 0}, P{"fty001", "", 12}, P{"ppLabel4", "Kesto ", 26}, P{"kesto001", "", 34},
                       P{"ppLabel5", "Ex-fty Date  ", 62}, P{"ppLabel6", from, 78}, P{"exfty001", "", 86},
                       P{"ppLabel7", to, 104}, P{"exfty002", "", 110}, P{"ppLabel8", "Week ", 128}, P{"week01", "", 136},
                       P{"ppLabel9", "Printed On ", 196}, P{"ppLabel10", "Page ", 250}})
        label(h, QLatin1String(p.name), p.caption, p.x, 10, 26, 8);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 212, 10, 34, 4);
    pd->VarType = ReportSystemVariable::PrintDateTime;
    pd->DisplayFormat = QStringLiteral("yyyy/MM/dd hh:nn:ss");
    pd->Font = arial(8);
    auto* pn = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 258, 10, 12, 4);
    pn->VarType = ReportSystemVariable::PageNo;
    pn->Font = arial(8);
}

// The number in a name counts only the lines really printed, while the height follows the line's
// place in the title. With prefix "t", a first title {"A", "", "B"} gives t0 at top and t1 at top
// + 5.2. Adding or dropping a line therefore renumbers the labels after it.
void titles(ReportBand* b, const QString& prefix, const std::initializer_list<Title>& ts, double top)
{
    int i = 0;
    for (const Title& t : ts)
        for (int k = 0; k < 3; ++k)
            if (t.lines[k] && *t.lines[k])
                label(b, prefix + QString::number(i++), QLatin1String(t.lines[k]), t.x, top + k * 2.6, 24, 6, true);
}

QVariant value(ClientDataSet* q, const QString& field) { return q->FieldByName(field)->Value(); }

// With d = 5 and greenPercent false the difference is green and the percentage black; with d = -5
// both are red whatever the flag says.
void paintDifference(ReportComponent* diff, ReportComponent* pct, double d, bool greenPercent)
{
    const QColor c = slotmatrix::differenceColor(d);
    diff->FontColor = c;
    pct->FontColor = d > 0 && !greenPercent ? QColor(Qt::black) : c;
}

} // namespace reportkit
