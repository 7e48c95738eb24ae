/*
 * Lays out the one-page ratio table and fills it in a second step. BuildRatioReport creates the
 * labels, empty where a figure belongs, and FillRatioReport finds them again by name, so a label
 * name has to stay the same in both. The fill runs three queries one after the other on the same
 * dataset: week captions, capacity and projection. The captions come first because they decide
 * whether the fifth column is shown.
 */
#include "capacity/worksheet/worksheetprint.h"

#include "capacity/worksheet/projsheet_sql.h"
#include "capacity/worksheet/worksheetrow.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"

#include <array>

namespace worksheet {

using projsheet_sql::sql;

namespace {
// Pads the number to three digits: name3("w", 1) is "w001" and name3("s", 10) is "s010".
QString name3(const char* stem, int n) { return QString::fromLatin1(stem) + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }
// 210 mm less twice 6.35 mm. The table itself takes 22 + 38 + 6 x 22 = 192 of it.
constexpr double kRatioPageWidth = 197.3;   // A4 portrait inside 6.35 mm margins
constexpr double kFirst = 22, kSecond = 38, kWeek = 22, kRow = 7;

ReportLabel* ratioLabel(ReportBand* b, const QString& name, const QString& caption, double left, double top, double width,
                   double pt = 9, bool bold = false)
{
    ReportLabel* l = b->addLabel(name, caption, left, top, width, pt * 0.5);
    l->Font.setPointSizeF(pt);
    l->Font.setBold(bold);
    l->AutoSize = false;
    return l;
}

QString ratioPercent(double v) { return FormatFloat(L1("#0.00"), v) + L1("%"); }
} // namespace

Report* BuildRatioReport(QObject* parent)
{
    auto* r = new Report(parent, L1("ppReport1"));
    r->setMargins(6.35);
    r->OnPreviewFormCreate = [](ReportPreviewForm& f) {
        f.setZoomPercent(100);
        f.showMaximized();
    };
    ReportBand* h = r->Header();
    ratioLabel(h, L1("title001"), L1("Capacity Planning - Ratio by Week "), 0, 2, kRatioPageWidth, 12, true)->Alignment =
        TextAlign::Center;
    ratioLabel(h, L1("lblyr"), L1("Year: "), 0, 12, 12);
    ratioLabel(h, L1("yr01"), QString(), 12, 12, 20);
    ratioLabel(h, L1("lblmn"), L1("Month: "), 40, 12, 14);
    ratioLabel(h, L1("mn01"), QString(), 54, 12, 20);
    const double top = 20;
    const double tableWidth = kFirst + kSecond + 6 * kWeek;
    auto* box = h->add<ReportShape>(L1("box001"), 0, top, tableWidth, 5 * kRow);
    box->BrushColor = Qt::transparent;
    for (int i = 1; i < 5; ++i)
        h->add<ReportLine>(name3("rule", i), 0, top + i * kRow, tableWidth, 0.3)->LinePosition = ReportLine::TopEdge;
    // Column 0 is the factory, 1 the kind, 2 to 6 the weeks and 7 the total. Column 3 starts at 22
    // + 38 + 22 = 82, and its label is inset by 1 on both sides to keep clear of the frame.
    auto cell = [&](const QString& name, const QString& text, int col, int row, bool bold = false) {
        const double left = col == 0 ? 0 : col == 1 ? kFirst : kFirst + kSecond + (col - 2) * kWeek;
        const double width = col == 0 ? kFirst : col == 1 ? kSecond : kWeek;
        ReportLabel* l = ratioLabel(h, name, text, left + 1, top + row * kRow + 1.5, width - 2, 9, bold);
        if (col >= 2)
            l->Alignment = TextAlign::Right;
        return l;
    };
    cell(L1("lblfty"), L1("Factory "), 0, 0, true);
    for (int k = 1; k <= 5; ++k)
        cell(name3("w", k), QString(), 1 + k, 0, true);
    cell(L1("lblttl"), L1("Total"), 7, 0, true);
    const char* plants[] = {"SL/FJ  ", "SL/FJ  ", "KB  ", "KB  "};
    const char* kinds[] = {"Factory Capacity  ", "Sales Projection  ", "Factory Capacity  ", "Sales Projection  "};
    for (int row = 1; row <= 4; ++row) {
        cell(name3("fty", row), L1(plants[row - 1]), 0, row);
        cell(name3("kind", row), L1(kinds[row - 1]), 1, row);
    }
    // The capacity row holds s001 to s005 and the projection row s006 to s010; FillRatioReport
    // counts k from 0 and so adds 1 and 6.
    for (int k = 1; k <= 5; ++k) {
        cell(name3("s", k), QString(), 1 + k, 1);
        cell(name3("s", k + 5), QString(), 1 + k, 2);
    }
    cell(L1("ttl001"), L1("100.00%"), 7, 1);
    cell(L1("ttl002"), L1("100.00%"), 7, 2);
    // The header band carries the whole table, 20 + 35 + 4 = 59 high, so the detail band needs no
    // height.
    h->Height = top + 5 * kRow + 4;
    r->Detail()->Height = 0;
    return r;
}

void FillRatioReport(Report& r, ClientDataSet& q, const QString& tplant, int yr, int m1)
{
    // The report must come from BuildRatioReport, as the labels are looked up by the names given
    // there.
    auto set = [&r](const QString& name, const QString& text) { r.Component<ReportLabel>(name)->Caption = text; };
    set(L1("yr01"), QString::number(yr));
    set(L1("mn01"), QString::number(m1));
    std::array<QString, 5> captions;
    q.OpenWith(sql("printWeeks"), {yr, m1});
    for (int k = 0; k < 5 && !q.Eof(); ++k, q.Next())
        captions[k] = L1("Week ") + q.FieldByName(L1("wkno"))->AsString();
    q.Close();
    for (int k = 0; k < 5; ++k)
        set(name3("w", k + 1), captions[k]);
    // A caption stays empty only when the month has no such week. With four weeks the fifth column
    // is then left blank instead of showing 0.00%.
    const bool fifth = !captions[4].isEmpty();

    // the sections of SL's line days by week
    std::array<double, 5> c{};
    q.OpenWith(sql("printCapacity"), {yr, m1});
    for (int k = 0; k < 5 && !q.Eof(); ++k, q.Next())
        c[k] = q.FieldByName(L1("x1"))->AsFloat();
    q.Close();
    // Dividing by the sum of the same five weeks makes the row add up to 100 apart from rounding;
    // a sum of 0 prints 0.00% and avoids a division by zero.
    const double t = c[0] + c[1] + c[2] + c[3] + c[4];
    for (int k = 0; k < 5; ++k)
        set(name3("s", k + 1), k == 4 && !fifth ? QString() : ratioPercent(t > 0 ? c[k] * 100 / t : 0.0));

    q.OpenWith(sql("printProjection"), {tplant, yr, m1});
    // The projection is measured against the stored wttl: 250 pieces of 1000 print as 25.00%.
    const double ttl = q.IsEmpty() ? 0 : q.FieldByName(L1("x7"))->AsFloat();
    for (int k = 0; k < 5; ++k) {
        const double w = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("x%1").arg(k + 1))->AsFloat();
        set(name3("s", k + 6), k == 4 && !fifth ? QString() : ratioPercent(ttl > 0 ? w * 100 / ttl : 0.0));
    }
    q.Close();
}

} // namespace worksheet
