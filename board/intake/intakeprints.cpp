/*
 * Builds the two printed lists of the waiting list as Report objects and previews them. Both take
 * their report from freshReport, their header and detail columns from listBands, and then add a
 * factory group and a summary. Quantities are summed by the report from the rows it prints, but
 * the distinct counts come from queries that run in the bands' BeforePrint callbacks. Those
 * callbacks run after the building function has returned, so they hold filters by value and the
 * list by reference: the list must stay alive and open as long as the report can print. The
 * columns' left edges are used by index, which ties the footers to the order of the column tables.
 */
#include "board/intake/intakeprints.h"

#include "app/flag/flagopen.h"
#include "board/intake/intake_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <array>

namespace {


// AutoSize is switched off so that the label keeps the width it is given; a right-aligned text
// such as the day difference then ends at the column's edge whatever its length.
ReportLabel* label(ReportBand* b, const QString& name, const QString& text, double l, double t, double w,
                   bool bold = false, TextAlign a = TextAlign::Left, double pt = 7)
{
    ReportLabel* x = b->addLabel(name, text, l, t, w, 4);
    x->AutoSize = false;
    x->Font.setPointSizeF(pt);
    x->Font.setBold(bold);
    x->Alignment = a;
    return x;
}

// Places a single data field outside the column table. It uses the same 0.5, 4 and 7 as kField, so
// that the field matches the cells BandColumns creates beside it.
ReportDBText* field(ReportBand* b, const QString& name, const QString& f, double l, double w, const QString& fmt = QString(),
                    TextAlign a = TextAlign::Left, ReportPipeline* p = nullptr)
{
    ReportDBText* x = b->addDBText(name, f, l, 0.5, w, 4, fmt);
    x->Font.setPointSizeF(7);
    x->Alignment = a;
    x->DataPipeline = p;
    return x;
}

const ColumnLook kHeading{0, 4, 7, true};
// Figures end a little short of their column, so a red balance never runs into the date beside it.
const double kGap = 1.5;
const ColumnLook kField{0.5, 4, 7, false, false, kGap};

// Totals one field over the printed rows, without a query. With a group in g the total starts
// again for each group; with null, as in the summary bands, no reset group is set. The width is
// cut by kGap like that of the detail figures, so a 14 wide column gets a 12.5 wide total that
// ends under its figures.
ReportDBCalc* sum(ReportBand* b, const QString& name, const QString& f, double l, double w, ReportGroup* g,
                  ReportPipeline* p = nullptr, double top = 1)
{
    auto* x = b->add<ReportDBCalc>(name, l, top, w - kGap, 4);
    x->DataField = f;
    x->DisplayFormat = QStringLiteral("#0");
    x->ResetGroup = g;
    x->DataPipeline = p;
    x->Font.setPointSizeF(7);
    x->Font.setBold(true);
    x->Alignment = TextAlign::Right;
    return x;
}

// Counts of the list's table with its filters (and the factory of a group footer).
QVariantMap counts(const SqlText& text, const QString& project, const QString& plant)
{
    // Only filters that are filled in become conditions. The project is a prefix, so "AB1" is
    // matched as "AB1%", while the factory must be equal. An empty factory adds no condition,
    // which lets the grand total count over all factories when the list is not filtered by one.
    SqlCriteria c;
    if (!project.isEmpty())
        c.add(QStringLiteral("j_no like "), project + QLatin1Char('%'));
    if (!plant.isEmpty())
        c.add(QStringLiteral("tplant="), plant);
    ClientDataSet q;
    q.OpenWith(text.arg(c.text()), c.values());
    QVariantMap out;
    // The keys are lower-cased because callers ask for "c1" to "c5" whatever case the database
    // returns the column names in. A result without rows gives "0" for its columns, so a footer
    // shows a zero and not a blank.
    for (int i = 0; i < q.FieldCount(); ++i)
        out[q.Fields(i)->FieldName().toLower()] = q.IsEmpty() ? QStringLiteral("0") : q.Fields(i)->AsString();
    return out;
}

// Adds up the distinct cwo values of each project and WO pair, using the same filters as counts().
// This is not a distinct count over the whole list: a WO with 2 values and another with 3 give 5,
// even if they have a value in common.
int suffixes(const SqlText& text, const QString& project, const QString& plant)
{
    SqlCriteria c;
    if (!project.isEmpty())
        c.add(QStringLiteral("j_no like "), project + QLatin1Char('%'));
    if (!plant.isEmpty())
        c.add(QStringLiteral("tplant="), plant);
    ClientDataSet q;
    q.OpenWith(text.arg(c.text()), c.values());
    int n = 0;
    for (q.First(); !q.Eof(); q.Next())
        n += q.FieldByName(QStringLiteral("c5"))->AsInteger();
    return n;
}

// Uses the given colour for a value above zero and black for zero or less; despite the name,
// callers also pass dark green. Black has to be set explicitly because the same component is
// printed again for the next row and would keep the previous colour.
void redWhenPositive(ReportComponent* c, double v, const QColor& color)
{
    c->FontColor = v > 0 ? color : QColor(Qt::black);
}

// One column of a print. An empty head2 means no second heading line, but it may not be null
// because its first character is read. In listBands a field name starting with '_' stands for a
// column without a data field: it gets its heading and its width, and the caller fills the cell
// itself. Field names also become part of component names, so a name should occur once in a table.
struct Col { const char* field; const char* head1; const char* head2; double width; const char* fmt; bool number; };

// The columns side by side with their two heading lines from `top`, named p1 and p2 + field.
BandColumns headedColumns(ReportBand* h, const std::vector<Col>& cols, double top, const char* p1, const char* p2)
{
    std::vector<BandColumn> list;
    for (const Col& c : cols)
        list.push_back({QLatin1String(c.field), c.width, QString::fromUtf8(c.fmt), c.number});
    BandColumns bc(std::move(list));
    for (size_t i = 0; i < cols.size(); ++i) {
        bc.addLabel(h, i, QString::fromLatin1(p1) + QLatin1String(cols[i].field), QString::fromUtf8(cols[i].head1), top, kHeading);
        // The second heading line starts 4 lower, which is the height of the first one.
        if (*cols[i].head2)
            bc.addLabel(h, i, QString::fromLatin1(p2) + QLatin1String(cols[i].field), QString::fromUtf8(cols[i].head2), top + 4,
                        kHeading);
    }
    return bc;
}

// Both prints use the name ppReport1, so an owner has at most one of them as its direct child. The
// old report is deleted together with the components and pipelines it owns, which makes pointers
// kept from an earlier call on the same owner invalid. The owner may not be null.
Report* freshReport(QWidget* owner, QPageLayout::Orientation o)
{
    if (auto* old = owner->findChild<Report*>(QStringLiteral("ppReport1"), Qt::FindDirectChildrenOnly))
        delete old;
    auto* r = new Report(owner, QStringLiteral("ppReport1"));
    r->Orientation = o;
    r->setMargins(6.35);
    return r;
}

// Header, detail, factory group and summary of a list print; returns the x of each column.
std::vector<double> listBands(Report* r, ReportPipeline* p, const QString& title, const std::vector<Col>& cols)
{
    ReportBand* h = r->Header();
    h->Height = 22;
    label(h, QStringLiteral("lblTitle"), title, 0, 0, 150, true, TextAlign::Left, 12);
    label(h, QStringLiteral("lblPrinted"), QStringLiteral("Printed On"), 200, 0, 18);
    auto* d = h->add<ReportSystemVariable>(QStringLiteral("varDate"), 220, 0, 25, 4);
    d->VarType = ReportSystemVariable::PrintDate;
    d->DisplayFormat = QStringLiteral("yyyy/MM/dd");
    d->Font.setPointSizeF(7);
    label(h, QStringLiteral("lblPage"), QStringLiteral("Page"), 200, 5, 18);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("varPage"), 220, 5, 25, 4);
    pg->VarType = ReportSystemVariable::PageSetDesc;   // "n of m" after the "Page" label
    pg->Font.setPointSizeF(7);
    // The headings start at 12 and take two lines of 4, so they end at 20, inside the header
    // height of 22. A third line or a lower start would need a higher band.
    const BandColumns bc = headedColumns(h, cols, 12, "h1_", "h2_");
    ReportBand* det = r->Detail();
    det->Height = 5;
    // Creates the data cells as "db_" plus the field name. The callers look cells up by these
    // names later, for example db_iqty and db_rqty, so the prefix is part of the agreement between
    // them.
    for (size_t i = 0; i < cols.size(); ++i)
        if (*cols[i].field != '_')
            bc.addText(det, i, QStringLiteral("db_%1").arg(QLatin1String(cols[i].field)), kField, p);
    return bc.lefts();
}

} // namespace

namespace IntakePrints {

// Gives the month after today's as "yyyy-MM". Adding 28 days cannot jump over a whole month: 31
// January 2023 gives 28 February, where adding 31 days would land in March. On the first days of a
// longer month 28 days are not enough: 1 January gives 29 January, so 31 days are added instead
// and give 1 February. The year is compared as well as the month, and December runs over into
// January of the next year.
QString nextMonth(const QDate& today)
{
    QDate d = today.addDays(28);
    if (d.year() == today.year() && d.month() == today.month())
        d = today.addDays(31);
    return d.toString(QStringLiteral("yyyy-MM"));
}

// Builds the landscape list with its factory sub-totals, its total and the monthly summary as a
// subreport. The monthly query is opened here, while the counts are read later, when the footers
// print. The date is used only to decide which months are shown in red.
Report* waitingListReport(QWidget* owner, ClientDataSet& list, const QString& project, const QString& plant,
                          const QDate& today)
{
    Report* r = freshReport(owner, QPageLayout::Landscape);
    auto* p = new DataPipeline(r, QStringLiteral("ppDBPipeline1"));
    p->setDataSet(&list);
    r->setPipeline(p);
    // The code below addresses these columns by position: xs[1], xs[3], xs[4] and xs[5] for the
    // counts, xs[7] to xs[9] for the quantities and xs[15] for the day difference. Adding, moving
    // or resizing a column means adapting those indexes and the widths repeated beside them.
    const std::vector<Col> cols = {
        {"tplant", "Fty", "", 8, "", false},          {"customer", "Customer", "", 14, "", false},
        {"stat", "WO", "Process", 10, "", false},     {"j_no", "Project", "", 20, "", false},
        {"cwono1", "CWO#", "", 26, "", false},        {"cstyle", "Cust Style ", "", 26, "", false},
        {"acol", "Color", "Code", 10, "", false},     {"qty", "CWO ", " Qty", 14, "#0", true},
        {"iqty", "Created ", "QN Qty ", 14, "#0", true}, {"rqty", "Balance", " Qty", 14, "#0", true},
        {"crdt", "CWO ", "Create dd ", 18, "yyyy/MM/dd", false}, {"appdt", "CWO ", "Cfm dd ", 18, "yyyy/MM/dd", false},
        {"fdt", "CWO ", "FW Start dd ", 18, "yyyy/MM/dd", false}, {"exfty", "CWO ", "Ex-fty dd ", 18, "yyyy/MM/dd", false},
        {"ddt", "WO ", "Del dd ", 18, "yyyy/MM/dd", false}, {"_diff", "Diff ", "", 10, "", true},
    };
    const std::vector<double> xs = listBands(r, p, QStringLiteral("Waiting for Create QN"), cols);
    ReportBand* det = r->Detail();
    ReportLabel* diff = label(det, QStringLiteral("lblDiff"), QString(), xs[15], 0.5, 10, false, TextAlign::Right);
    // Both cells were created by listBands from the column table, so iqty and rqty have to stay in
    // it: the callback below uses the two pointers without a check.
    auto* iq = r->Component<ReportDBText>(QStringLiteral("db_iqty"));
    auto* rq = r->Component<ReportDBText>(QStringLiteral("db_rqty"));
    // Runs before each detail row and reads the list's current record, so it relies on the report
    // moving the list itself through the pipeline.
    det->BeforePrint = [&list, iq, rq, diff] {
        redWhenPositive(iq, list.FieldByName(QStringLiteral("iqty"))->AsFloat(), Qt::darkGreen);
        redWhenPositive(rq, list.FieldByName(QStringLiteral("rqty"))->AsFloat(), Qt::red);
        const QDateTime del = list.FieldByName(QStringLiteral("ddt"))->Value().toDateTime();
        const QDateTime ex = list.FieldByName(QStringLiteral("exfty"))->Value().toDateTime();
        // Cleared first because the label still holds the previous row's text; a row that lacks
        // one of the two dates then prints an empty cell.
        diff->Caption.clear();
        diff->FontColor = Qt::black;
        // The figure is the number of days from exfty to ddt. With exfty on 1 May and ddt on 6 May
        // it is 5 and green; with exfty on 8 May it is -2 and red.
        if (del.isValid() && ex.isValid()) {
            diff->Caption = QString::number(ex.date().daysTo(del.date()));
            diff->FontColor = ex < del ? QColor(Qt::darkGreen) : ex > del ? QColor(Qt::red) : QColor(Qt::black);
        }
    };

    // Factory groups and the total, with counts from the table.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("tplant"));
    // The caption on a line of its own; each figure under its column's title:
    // customers under "Customer", projects under "Project", CWO lines under
    // "CWO#", styles under "Cust Style ", the sums under their quantities.
    auto countLabels = [&](ReportBand* b, const QString& caption, ReportGroup* reset) {
        // The caption sits at 1 and the figures at 5, each 4 high, so the content ends at 9. The
        // caption text is also the prefix of the component names, which keeps those of the
        // sub-total and the total apart.
        b->Height = 10;
        label(b, caption + QStringLiteral("Caption"), caption, 0, 1, 40, true);
        auto* c1 = label(b, caption + QStringLiteral("C1"), QString(), xs[1], 5, 14, true);
        auto* c2 = label(b, caption + QStringLiteral("C2"), QString(), xs[3], 5, 20, true);
        auto* c5 = label(b, caption + QStringLiteral("C5"), QString(), xs[4], 5, 26, true);
        auto* c4 = label(b, caption + QStringLiteral("C4"), QString(), xs[5], 5, 26, true);
        sum(b, caption + QStringLiteral("Qty"), QStringLiteral("qty"), xs[7], 14, reset, p, 5);
        auto* si = sum(b, caption + QStringLiteral("Iqty"), QStringLiteral("iqty"), xs[8], 14, reset, p, 5);
        auto* sr = sum(b, caption + QStringLiteral("Rqty"), QStringLiteral("rqty"), xs[9], 14, reset, p, 5);
        // The order matters to fill, which casts by position: the first four entries are labels
        // for c1, c2, c5 and c4, the last two are the calculated iqty and rqty totals. A changed
        // order would make the static_casts wrong without a compile error.
        return std::array<ReportComponent*, 6>{c1, c2, c5, c4, si, sr};
    };
    const auto gl = countLabels(g->Footer(), QStringLiteral("Sub-Total:"), g);
    const auto tl = countLabels(r->Summary(), QStringLiteral("Total:"), nullptr);
    // Queries the counts afresh for each footer, because distinct counts cannot be added up: a
    // customer with rows in two factories counts once in both sub-totals and still once in the
    // total.
    auto fill = [project](const std::array<ReportComponent*, 6>& l, const QString& fty) {
        const QVariantMap c = counts(intake_sql::sql("countsSop"), project, fty);
        static_cast<ReportLabel*>(l[0])->Caption = c.value(QStringLiteral("c1")).toString();
        static_cast<ReportLabel*>(l[1])->Caption = c.value(QStringLiteral("c2")).toString();
        static_cast<ReportLabel*>(l[2])->Caption = c.value(QStringLiteral("c5")).toString();
        static_cast<ReportLabel*>(l[3])->Caption = c.value(QStringLiteral("c4")).toString();
        redWhenPositive(l[4], static_cast<ReportDBCalc*>(l[4])->Value(), Qt::darkGreen);
        redWhenPositive(l[5], static_cast<ReportDBCalc*>(l[5])->Value(), Qt::red);
    };
    g->Footer()->BeforePrint = [fill, gl, &list] { fill(gl, list.FieldByName(QStringLiteral("tplant"))->AsString()); };
    // The total passes the list's own factory filter, where the group footer passes the factory of
    // the current row.
    r->Summary()->BeforePrint = [fill, tl, plant] { fill(tl, plant); };

    // The monthly summary of sp_rwos.
    r->Summary()->Height = 17;
    // The subreport starts at 11, below the total lines that end at 9, and with its height of 5 it
    // fits the band height of 17. That height has to be set after countLabels, which sets the same
    // band to 10.
    auto* sub = r->Summary()->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 11, 270, 5);
    Report* s = sub->SubReport();
    // The query belongs to the owner and not to the report, so it outlives the report that
    // freshReport deletes. Looking it up by name lets later previews use the same dataset and not
    // add another one each time; it is opened again below, so its rows are fresh.
    auto* query2 = owner->findChild<ClientDataSet*>(QStringLiteral("Query2"));
    if (!query2) {
        query2 = new ClientDataSet(owner, QStringLiteral("Query2"));
    }
    query2->OpenWith(intake_sql::sql("rwos"));
    auto* p2 = new DataPipeline(s, QStringLiteral("ppDBPipeline2"));
    p2->setDataSet(query2);
    s->setPipeline(p2);
    // The title at 0, the line above the month figures at 6 and two heading lines at 10 and 14
    // fill the band height of 18 exactly.
    ReportBand* t = s->Title();
    t->Height = 18;
    label(t, QStringLiteral("lblSumTitle"), QStringLiteral("Waiting for Create QN Summary 待建立數頁摘要"), 0, 0, 150, true,
          TextAlign::Left, 10);
    // Positions matter here too: 1 to 3 carry the counts in the footers, and from 4 on the columns
    // are summed. A new quantity column therefore goes behind index 3, and a new text column in
    // front of it shifts the indexes used below.
    const std::vector<Col> scols = {
        {"TPLANT", "Fty", "", 10, "", false}, {"CUST", "Cust ", "", 14, "", false}, {"CWO", "# of", "CWO", 12, "#0", false},
        {"FDT", "CWO FW Start date ", "(by month)", 30, "", false}, {"RQTY", "Bal Qty", "", 18, "#0", true},
        {"RQTY1", "Same", "", 16, "#0", true}, {"RQTY2", "Zoda", "", 16, "#0", true}, {"RQTY3", "Zoda 2", "", 16, "#0", true},
        {"RQTY5", "Zoda 3", "", 16, "#0", true}, {"RQTY6", "Zoda 4", "", 16, "#0", true}, {"RQTY7", "Zoda 5", "", 16, "#0", true},
        {"RQTY8", "Zoda 6", "", 16, "#0", true}, {"RQTY4", "Zoda 6+", "", 16, "#0", true},
    };
    // The 84 is the left edge of the "Same" column, the sum of the five widths before it:
    // 10+14+12+30+18. It does not follow by itself when one of those widths changes.
    label(t, QStringLiteral("lblBalBd"), QStringLiteral("Bal  b/d of CWO Ex-fty dd by month"), 84, 6, 120, true);
    const BandColumns sc = headedColumns(t, scols, 10, "s1_", "s2_");
    const std::vector<double>& sx = sc.lefts();
    ReportBand* sd = s->Detail();
    sd->Height = 5;
    // Holds one cell for each entry of scols in the same order, so an index means the same column
    // in both. No '_' columns are skipped here, unlike in listBands.
    std::vector<ReportDBText*> sdt;
    for (size_t i = 0; i < scols.size(); ++i)
        sdt.push_back(static_cast<ReportDBText*>(
            sc.addText(sd, i, QStringLiteral("sd_%1").arg(QLatin1String(scols[i].field)), kField, p2)));
    const QString next = nextMonth(today);
    // Colours a row's month and quantities red when its month is not later than next month. With
    // next "2024-02", a row of "2024-02" or earlier is red and one of "2024-03" is black. The
    // values are compared as text, which follows the calendar only while FDT is written as
    // yyyy-MM; an empty FDT sorts first and is red as well.
    sd->BeforePrint = [query2, sdt, next] {
        const bool due = query2->FieldByName(QStringLiteral("FDT"))->AsString() <= next;
        // Starts at 3, the month column, so factory, customer and the CWO number keep their
        // colour. Black is set too, since the cells are used again for the next row.
        for (size_t i = 3; i < sdt.size(); ++i)
            sdt[i]->FontColor = due ? QColor(Qt::red) : QColor(Qt::black);
    };
    ReportGroup* sg = s->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("TPLANT"));
    // Lays out one line of three count labels and the sums of the columns from index 4 on. The
    // labels are returned from left to right as c1, c5, c2, and fillMonths fills them in that
    // order.
    auto monthSums = [&](ReportBand* b, const QString& caption, ReportGroup* reset) {
        b->Height = 6;
        label(b, caption + QStringLiteral("Caption"), caption, 0, 1, 10, true);
        auto* c1 = label(b, caption + QStringLiteral("C1"), QString(), sx[1], 1, 14, true);
        auto* c5 = label(b, caption + QStringLiteral("C5"), QString(), sx[2], 1, 12, true);
        auto* c2 = label(b, caption + QStringLiteral("C2"), QString(), sx[3], 1, 30, true);
        for (size_t i = 4; i < scols.size(); ++i)
            sum(b, caption + QLatin1String(scols[i].field), QLatin1String(scols[i].field), sx[i], scols[i].width, reset, p2);
        return std::array<ReportLabel*, 3>{c1, c5, c2};
    };
    const auto sgl = monthSums(sg->Footer(), QStringLiteral("Sub-ttl"), sg);
    const auto stl = monthSums(s->Summary(), QStringLiteral("Total"), nullptr);
    // The counts come from the waiting-list table through monthCounts and not from the rows of
    // Query2; c2 counts the distinct months in fdt01.
    auto fillMonths = [project](const std::array<ReportLabel*, 3>& l, const QString& fty) {
        const QVariantMap c = counts(intake_sql::sql("monthCounts"), project, fty);
        l[0]->Caption = c.value(QStringLiteral("c1")).toString();
        l[1]->Caption = c.value(QStringLiteral("c5")).toString();
        l[2]->Caption = c.value(QStringLiteral("c2")).toString();
    };
    sg->Footer()->BeforePrint = [fillMonths, sgl, query2] {
        fillMonths(sgl, query2->FieldByName(QStringLiteral("TPLANT"))->AsString());
    };
    s->Summary()->BeforePrint = [fillMonths, stl, plant] { fillMonths(stl, plant); };
    return r;
}

// Builds the portrait list. The ppws flag selects the table that the counts are read from, so it
// has to agree with the table the list was opened on; otherwise the counts and the summed
// quantities in a footer describe different rows.
Report* createQnReport(QWidget* owner, ClientDataSet& list, const QString& project, const QString& plant, bool ppws)
{
    Report* r = freshReport(owner, QPageLayout::Portrait);
    auto* p = new DataPipeline(r, QStringLiteral("ppDBPipeline1"));
    p->setDataSet(&list);
    r->setPipeline(p);
    // As in the other list, the footers use these positions, here xs[2], xs[5] to xs[9] and xs[11]
    // to xs[13], and xs[8] places the second rwo cell.
    const std::vector<Col> cols = {
        {"tplant", "Fty", "", 7, "", false},          {"customer", "Customer", "", 11, "", false},
        {"sopno", "SO No.", "", 14, "", false},       {"ordline", "Order ", "Line", 8, "#0", true},
        {"stat", "Project", "Process", 10, "", false}, {"j_no", "Project", "", 16, "", false},
        {"j2_job", "WO", "", 12, "", false},          {"rwo", "WOc", "", 9, "", false},
        {"_rwo", "RWO", "", 9, "", false},            {"cstyle", "Cust Style", "", 20, "", false},
        {"acol", "Color", "Code", 8, "", false},      {"qty", "RWO ", " Qty", 11, "#0", true},
        {"iqty", "Scheduled", " Qty", 11, "#0", true}, {"rqty", "Balance", " Qty", 11, "#0", true},
        {"ddt", "Delivery", "Date", 13, "yy/MM/dd", false}, {"exfty", "RWO ", "Ex-fty", 13, "yy/MM/dd", false},
        {"_diff", "Diff ", "", 8, "", false},
    };
    const std::vector<double> xs = listBands(r, p, QStringLiteral("RWO  ----  Waiting for Scheduling"), cols);
    // The rwo field is printed twice, under "WOc" and under "RWO". The second column is entered in
    // the table as _rwo, because a second rwo entry would repeat the component names; its cell is
    // added here under the name db_rwo2.
    field(r->Detail(), QStringLiteral("db_rwo2"), QStringLiteral("rwo"), xs[8], 9, QString(), TextAlign::Left, p);
    // These are references to entries of the constant SQL table, not to local objects, so the
    // callback below may use them after this function has returned. The two variants return the
    // same column names, so one fill serves both.
    const SqlText& countText = ppws ? intake_sql::sql("countsPpws") : intake_sql::sql("countsSop");
    const SqlText& suffixText = ppws ? intake_sql::sql("suffixesPpws") : intake_sql::sql("suffixesSop");
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("tplant"));
    auto countLabels = [&](ReportBand* b, const QString& caption, ReportGroup* reset) {
        b->Height = 6;
        label(b, caption + QStringLiteral("Caption"), caption, 0, 1, 18, true);
        auto* c1 = label(b, caption + QStringLiteral("C1"), QString(), xs[2], 1, 14, true);
        auto* c2 = label(b, caption + QStringLiteral("C2"), QString(), xs[5], 1, 16, true);
        auto* c3 = label(b, caption + QStringLiteral("C3"), QString(), xs[6], 1, 12, true);
        auto* c5s = label(b, caption + QStringLiteral("C5s"), QString(), xs[7], 1, 9, true);
        auto* c5 = label(b, caption + QStringLiteral("C5"), QString(), xs[8], 1, 9, true);
        auto* c4 = label(b, caption + QStringLiteral("C4"), QString(), xs[9], 1, 20, true);
        sum(b, caption + QStringLiteral("Qty"), QStringLiteral("qty"), xs[11], 11, reset, p);
        sum(b, caption + QStringLiteral("Iqty"), QStringLiteral("iqty"), xs[12], 11, reset, p);
        sum(b, caption + QStringLiteral("Rqty"), QStringLiteral("rqty"), xs[13], 11, reset, p);
        // fill addresses the labels by this order: c1, c2, c3, the sum from suffixes(), the row
        // count c5 and the styles c4. Change both together.
        return std::array<ReportLabel*, 6>{c1, c2, c3, c5s, c5, c4};
    };
    const auto gl = countLabels(g->Footer(), QStringLiteral("Sub-Total:"), g);
    const auto tl = countLabels(r->Summary(), QStringLiteral("Total:"), nullptr);
    // Runs two queries for each footer it fills, one for the counts and one for the cwo figure,
    // both with the same project and factory.
    auto fill = [&countText, &suffixText, project](const std::array<ReportLabel*, 6>& l, const QString& fty) {
        const QVariantMap c = counts(countText, project, fty);
        l[0]->Caption = c.value(QStringLiteral("c1")).toString();
        l[1]->Caption = c.value(QStringLiteral("c2")).toString();
        l[2]->Caption = c.value(QStringLiteral("c3")).toString();
        l[3]->Caption = QString::number(suffixes(suffixText, project, fty));
        l[4]->Caption = c.value(QStringLiteral("c5")).toString();
        l[5]->Caption = c.value(QStringLiteral("c4")).toString();
    };
    g->Footer()->BeforePrint = [fill, gl, &list] { fill(gl, list.FieldByName(QStringLiteral("tplant"))->AsString()); };
    r->Summary()->BeforePrint = [fill, tl, plant] { fill(tl, plant); };
    return r;
}

// The report stays a child of the owner after Print and is replaced by the next preview of either
// list on that owner.
void previewWaitingList(QWidget* owner, ClientDataSet& list, const QString& project, const QString& plant)
{
    waitingListReport(owner, list, project, plant)->Print();
}

void previewCreateQn(QWidget* owner, ClientDataSet& list, const QString& project, const QString& plant, bool ppws)
{
    createQnReport(owner, list, project, plant, ppws)->Print();
}

void openFlagExplanation(const QString& caption) { OpenFlagExplanation(1, caption, QString()); }

} // namespace IntakePrints
