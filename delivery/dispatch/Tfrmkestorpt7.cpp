/*
 * Lays out a landscape dispatch report in code and fills its labels band by band just before each
 * band prints. Query5 feeds the detail lines and the groups on memo1, seq and seq1, while Query1
 * feeds the summary table in the title; both must be open before the report runs, as nothing here
 * opens them. Query2 is scratch space that the print handlers reopen for each lookup, so values
 * have to be taken out before the next OpenWith. The handlers find labels by name, so those names
 * must match the ones given in build().
 */
#include "delivery/dispatch/Tfrmkestorpt7.h"
#include "delivery/dispatch/dispatch_sql.h"

#include "delivery/dashboard/kestograde.h"
#include "delivery/hub/hubopen.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

#include <cmath>

FormVar<Tfrmkestorpt7> frmkestorpt7;

namespace {


// Rounds to a whole number with halves going away from zero, by rounding the magnitude and putting
// the sign back: 2.5 gives floor(3.0) = 3, and -2.5 gives -3. A small negative such as -0.4 prints
// as 0, because the cast to qint64 drops the sign of a negative zero.
QString roundHalfAway(double v) { return QString::number(qint64(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5))); }
// An invalid date becomes an empty string, which the manifest header uses to tell that a date is
// missing.
QString ddate(const QDate& d, const char* f) { return d.isValid() ? d.toString(QLatin1String(f)) : QString(); }
// The text is escaped so that a value holding < or & cannot alter the table's markup. The colour
// is written in the #rrggbb form that QColor::name() returns.
QString htmlCell(const QString& t, const QColor& c = Qt::black)
{
    return QStringLiteral("<td align=\"right\" style=\"color:%1\">%2</td>").arg(c.name(), t.toHtmlEscaped());
}

} // namespace

// The order matters: DataSource5 is attached to Query5, and build() hands DataSource5 to the
// pipeline, so each must exist before the next step.
Tfrmkestorpt7::Tfrmkestorpt7(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("frmkestorpt7"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query5 = FormKit::dataSet(this, "Query5");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource5 = FormKit::dataSource(this, "DataSource5", Query5);
    build();
}

// Reads tm from whichever row Query1 stands on, so code that walks Query1 has to put the cursor
// back before this is called. Callers test isValid() and skip their per-run lookups when there is
// no row.
QDateTime Tfrmkestorpt7::stamp() const
{
    if (!Query1->Active() || Query1->IsEmpty())
        return {};
    return Query1->FieldByName(QStringLiteral("tm"))->AsDateTime();
}

// Creates each component once. Labels made with an empty caption are filled later, and their names
// are the keys used for that. The BeforePrint closures capture this, so the form has to stay alive
// for as long as the report can print.
void Tfrmkestorpt7::build()
{
    ppBDEPipeline5 = new DataPipeline(this, QStringLiteral("ppBDEPipeline5"));
    ppBDEPipeline5->setDataSource(DataSource5);
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->setPipeline(ppBDEPipeline5);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    // Gives the labels a common height of 4 and a 7 point font, and returns the label so that a
    // call can adjust it further, as the larger titles do.
    auto label = [](ReportBand* b, const char* name, const QString& text, double x, double y, double w, bool bold = false) {
        auto* l = b->addLabel(QLatin1String(name), text, x, y, w, 4);
        l->Font.setPointSizeF(7);
        l->Font.setBold(bold);
        return l;
    };

    ReportBand* t = r->Title();
    t->Height = 40;
    label(t, "ven001", QString(), 0, 0, 280, true);
    label(t, "ppLabel1", QStringLiteral("Dispatch Plan Summary "), 0, 6, 40, true)->Font.setPointSize(10);
    label(t, "xxx001", QString(), 40, 6, 90, true);
    label(t, "ppLabel2", QStringLiteral("Kesto "), 140, 6, 10);
    label(t, "kesto001", QString(), 150, 6, 30, true);
    label(t, "ppLabel3", QStringLiteral("Ex-fty Date  From  "), 0, 11, 26);
    label(t, "exfty001", QString(), 26, 11, 20);
    label(t, "ppLabel4", QStringLiteral("To  "), 46, 11, 6);
    label(t, "exfty002", QString(), 52, 11, 20);
    label(t, "ppLabel5", QStringLiteral("Week "), 80, 11, 10);
    label(t, "week01", QString(), 90, 11, 10);
    label(t, "ppLabel6", QStringLiteral("Factory   "), 105, 11, 14);
    label(t, "fty001", QString(), 119, 11, 14);
    auto* summary = t->add<ReportRichText>(QStringLiteral("summary001"), 0, 16, r->contentWidth(), 20);
    summary->Font.setPointSizeF(6.5);
    t->BeforePrint = [this] { ppTitleBandBeforePrint(); };

    // Each new memo1 text starts a new page. Grouping reacts to a change of value between
    // neighbouring rows, so Query5 has to arrive sorted by memo1, then seq, then seq1, or a group
    // would be split and its header repeated.
    ReportGroup* g4 = r->addGroup(QStringLiteral("ppGroup4"), QStringLiteral("memo1"));
    g4->NewPage = true;
    ReportBand* h4 = g4->Header();
    h4->setObjectName(QStringLiteral("ppGroupHeaderBand4"));
    h4->Height = 12;
    label(h4, "ptitle001", QString(), 0, 0, 160, true)->Font.setPointSize(10);
    label(h4, "kesto002", QString(), 200, 0, 60, true);
    label(h4, "subdt001", QString(), 0, 6, 80);
    h4->BeforePrint = [this] { ppGroupHeaderBand4BeforePrint(); };
    // This group prints nothing, as its header has no height. It is there for the break on seq: a
    // manifest is identified by seq and seq1 together, so equal seq1 values under different seq
    // values are different manifests.
    r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("seq"))->Header()->Height = 0;

    ReportGroup* g5 = r->addGroup(QStringLiteral("ppGroup5"), QStringLiteral("seq1"));
    g5->KeepTogether = true;
    ReportBand* h5 = g5->Header();
    h5->setObjectName(QStringLiteral("ppGroupHeaderBand5"));
    h5->Height = 34;
    const char* caps[][2] = {{"m_voyn", "Manifest "}, {"m_shpm", "Ship mode "}, {"m_exfty", "Ex-fty Date / Time "},
                             {"m_rair", "Manifest Notepad - "}, {"m_act", "Actual Ex-fty date / time :"},
                             {"m_truck", "By truck or Container :"}, {"m_indt", "Cargo indoor date / time :"},
                             {"m_ondt", "On board date :"}, {"m_vess", "Vessel / Airflight : "}, {"m_lport", "Port of loading : "}};
    // Places the captions in two columns, left to right and then down. For i = 5 the caption lands
    // at x = 140, y = 8 and its value 40 further right at x = 180. The limit of 10 is the number
    // of rows in caps and has to change with it.
    for (int i = 0; i < 10; ++i) {
        const double x = (i % 2) * 140, y = (i / 2) * 4;
        label(h5, (QByteArray(caps[i][0]) + "_cap").constData(), QLatin1String(caps[i][1]), x, y, 40);
        label(h5, caps[i][0], QString(), x + 40, y, 95);
    }
    const std::pair<const char*, const char*> heads[] = {
        {"Project  ", "j_no"}, {"Cust PO# ", "custpo"}, {"WO #  ", "j2_job"}, {"Cust Style ", "cstyle"},
        {"Style Clr Code ", "acol"}, {"PO Qty  (appt clr) ", "poqty"}, {"WO Qty  (appt clr) ", "woqty"},
        {"Kesto Qty  ", "sqty"}, {"Cust Clr Name   ", "cname"}, {"Shipped   Qty  ", "shpqty"},
        {"Others   Qty  ", "others"}, {"Other o/s Shpt Qty  ", "os"}, {"Cartons   ", "box"},
        {"Weight(kgs)  ", "wght"}, {"CBMs   ", "cbm"}, {"Destination  ", "dest"}, {"ETA  ", "eta"},
        {"Hold ", "hold"}, {"Delay ", "delay"}};
    // Matched to heads by index, so a new heading needs a width at the same place, or the loop
    // would read past the end of this array. The running x gives heading, detail cell and total
    // cell of a column the same left edge; the 19 widths add up to 257.
    const double widths[] = {18, 20, 12, 20, 10, 14, 14, 12, 18, 12, 12, 14, 11, 13, 11, 18, 9, 9, 10};
    double x = 0;
    ReportBand* d = r->Detail();
    d->Height = 4;
    ReportBand* f1 = g5->Footer();
    f1->setObjectName(QStringLiteral("ppGroupFooterBand1"));
    f1->Height = 9;
    for (size_t i = 0; i < std::size(heads); ++i) {
        // The name after the prefix is shared by the three cells of a column: h_ for the heading,
        // d_ for the detail line and f_ for the total. The fixed size makes a long heading wrap
        // inside its column instead of running over the next one.
        auto* h = label(h5, (QByteArray("h_") + heads[i].second).constData(), QLatin1String(heads[i].first), x, 22, widths[i], true);
        h->WordWrap = true;
        h->AutoSize = false;
        h->Height = 8;
        auto* c = label(d, (QByteArray("d_") + heads[i].second).constData(), QString(), x, 0, widths[i]);
        c->AutoSize = false;
        auto* tc = label(f1, (QByteArray("f_") + heads[i].second).constData(), QString(), x, 4.5, widths[i], true);
        tc->AutoSize = false;
        // Right-aligns the numeric columns, poqty to cbm. Index 8 is cname, a text in their midst,
        // and stays left-aligned. The test goes by position, so it must be adjusted when columns
        // are added or moved.
        if (i >= 5 && i != 8 && i < 15) {
            c->Alignment = TextAlign::Right;
            tc->Alignment = TextAlign::Right;
        }
        x += widths[i];
    }
    label(h5, "cpo001", QStringLiteral("(By PO)"), 214, 30, 20);
    // These three are created at the origin and get their real place from the setBounds calls that
    // follow.
    for (const char* b : {"b_box", "b_wght", "b_cbm"})
        label(h5, b, QString(), 0, 0, 12)->Visible = true;
    r->Component<ReportLabel>(QStringLiteral("b_box"))->setBounds(190, 18, 11, 4);
    r->Component<ReportLabel>(QStringLiteral("b_wght"))->setBounds(201, 18, 13, 4);
    r->Component<ReportLabel>(QStringLiteral("b_cbm"))->setBounds(214, 18, 11, 4);
    h5->BeforePrint = [this] { ppGroupHeaderBand5BeforePrint(); };
    d->BeforePrint = [this] { ppDetailBand1BeforePrint(); };
    label(f1, "ppLabel30", QStringLiteral("Total:  "), 0, 0, 12, true);
    label(f1, "f_count", QString(), 12, 0, 200, true);
    f1->BeforePrint = [this] { ppGroupFooterBand1BeforePrint(); };

    ReportBand* pf = r->Footer();
    pf->Height = 5;
    label(pf, "ppLabel40", QStringLiteral("Printed On "), 0, 0, 16);
    auto* pd = pf->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 16, 0, 40, 4);
    pd->VarType = ReportSystemVariable::PrintDateTime;
    pd->DisplayFormat = QStringLiteral("yyyy/MM/dd hh:nn:ss");
    label(pf, "ppLabel41", QStringLiteral("Page "), 240, 0, 10);
    pf->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 250, 0, 20, 4)->VarType = ReportSystemVariable::PageNo;
}

// Builds the summary as one HTML table, with a row for each Query1 record and a grand total. The
// 22 headings, the cells of a record and the cells of the total row are written separately, so a
// column added to one has to be added to the other two. Without summary rows the text stays
// cleared.
void Tfrmkestorpt7::ppTitleBandBeforePrint()
{
    auto* s = ppReport1->Component<ReportRichText>(QStringLiteral("summary001"));
    s->Clear();
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\"><tr>");
    for (const char* h : {"Kesto  ", "Grade   ", "PO Qty (appt clr) ", "WO Qty (appt clr) ", "Kesto Ttl Qty ",
                          "Manifest #  ", "Ship mode  ", "Ex-fty date  ", "time  ", "Shipped Qty ", "Sample Curr * ",
                          "Accu  ", "Defect Curr * ", "Accu  ", "Lost Curr * ", "Accu  ", "Others Curr * ", "Accu  ",
                          "Hold Curr * ", "Accu  ", "Swung Qty ", "Coming Bal Qty (PO) "})
        html += QStringLiteral("<th>%1</th>").arg(QLatin1String(h));
    html += QStringLiteral("</tr>");
    double sums[11] = {};
    // The loop moves Query1's cursor. The position is restored afterwards because stamp(), called
    // just below and by later bands, reads the current row.
    const int keep = Query1->RecNo();
    for (Query1->First(); !Query1->Eof(); Query1->Next()) {
        auto num = [this](const char* f) { return Query1->FieldByName(QLatin1String(f))->AsFloat(); };
        auto txt = [this](const char* f) { return Query1->FieldByName(QLatin1String(f))->AsString(); };
        const double diff = num("diff");
        // Only a record whose status is "Kesto acted" shows a grade. The cell keeps the sign
        // colour of diff in either case.
        const QString grade = txt("stt") == QLatin1String("Kesto acted") ? kestograde::grade(num("dp")) : QString();
        const QString others = roundHalfAway(num("spqty") + num("writeoff") + num("lstqty"));
        html += QStringLiteral("<tr><td>%1</td>").arg(txt("kesto").toHtmlEscaped()) + htmlCell(grade, kestograde::signColor(diff));
        for (const char* f : {"qty", "qty", "sqty"})
            html += htmlCell(roundHalfAway(num(f)));
        html += htmlCell(txt("bcn")) + htmlCell(txt("shpm"));
        html += htmlCell(ddate(Query1->FieldByName(QStringLiteral("exfty"))->AsDate(), "yy-MM-dd"));
        html += htmlCell(Query1->FieldByName(QStringLiteral("extm"))->IsNull()
                             ? QString()
                             : Query1->FieldByName(QStringLiteral("extm"))->AsDateTime().time().toString(QStringLiteral("hh:mm")));
        for (const char* f : {"shpqty", "spqty1", "spqty", "writeoff", "writeoff1", "lstqty1", "lstqty"})
            html += htmlCell(roundHalfAway(num(f)));
        html += htmlCell(others) + htmlCell(others) + htmlCell(QStringLiteral("n.a. ")) + htmlCell(QStringLiteral("n.a. "));
        html += htmlCell(roundHalfAway(num("swing"))) + htmlCell(roundHalfAway(num("bal1"))) + QStringLiteral("</tr>");
        // The positions in this list are the indexes used on sums further down, for example 1 for
        // sqty, 9 for bal1 and 10 for diff. The raw values are added and rounded only when
        // printed, so two rows of 1.4 show as 1 and 1 but total 2.8, printed as 3.
        const char* summed[] = {"qty", "sqty", "shpqty", "spqty1", "spqty", "writeoff", "writeoff1", "lstqty1", "lstqty", "bal1", "diff"};
        for (int i = 0; i < 11; ++i)
            sums[i] += num(summed[i]);
    }
    if (keep > 0)
        Query1->setRecNo(keep);
    // Grand total: the grade of the sums, blanked when any notice of the run is not acted.
    QString grade = kestograde::gradeOfSums(sums[10], sums[1]);
    Query2->OpenWith(dispatch_sql::sql("notActed"), {stamp()});
    if (!Query2->IsEmpty())
        grade.clear();
    // Indexes 4, 5 and 8 are spqty, writeoff and lstqty, the same three fields that make up this
    // figure in each row.
    const QString others = roundHalfAway(sums[4] + sums[5] + sums[8]);
    html += QStringLiteral("<tr><td><b><font color=\"blue\">Grand total: </font></b></td>")
            + htmlCell(grade, kestograde::signColor(sums[10])) + htmlCell(roundHalfAway(sums[0])) + htmlCell(roundHalfAway(sums[0]))
            + htmlCell(roundHalfAway(sums[1])) + htmlCell(QString()) + htmlCell(QString()) + htmlCell(QString())
            + htmlCell(QString()) + htmlCell(roundHalfAway(sums[2]));
    // Continues with spqty1 to lstqty in the order of the summed list, which is also the order of
    // the row cells, so the totals fall under their own columns.
    for (int i : {3, 4, 5, 6, 7, 8})
        html += htmlCell(roundHalfAway(sums[i]));
    html += htmlCell(others) + htmlCell(others) + htmlCell(QStringLiteral("n.a. ")) + htmlCell(QStringLiteral("n.a. "))
            + htmlCell(QString()) + htmlCell(roundHalfAway(sums[9])) + QStringLiteral("</tr></table>");
    s->Html = html;
}

// Fills the page heading and also the ven001 contact line that belongs to the title band. The
// kesto text is taken from the caption of kesto001, which build() leaves empty, so it has to be
// set before the report runs. While it is blank, the first contact set is used.
void Tfrmkestorpt7::ppGroupHeaderBand4BeforePrint()
{
    Report* r = ppReport1;
    const int stage = KestoReportsPlanStage();
    const QString memo = Query5->FieldByName(QStringLiteral("memo1"))->AsString();
    r->Component<ReportLabel>(QStringLiteral("ptitle001"))->Caption =
        QStringLiteral("Dispatch Plan ") + (stage == 1 ? QStringLiteral(" - Preliminary") : stage == 2 ? QStringLiteral(" - Final") : QString())
        + QStringLiteral(" - ") + memo;
    const QString kesto = r->Component<ReportLabel>(QStringLiteral("kesto001"))->Caption;
    r->Component<ReportLabel>(QStringLiteral("kesto002"))->Caption = QStringLiteral("Kesto  ") + kesto;
    QDate exfty;
    if (const Field* f = noticeField(QStringLiteral("exfty")))
        exfty = f->AsDate();
    // The submission date is three days before the ex-factory date, so the 10th gives the 7th. It
    // is shown for the final stage only and stays empty when the notice has no valid exfty.
    const QString submission = stage == 2 && exfty.isValid() ? exfty.addDays(-3).toString(QStringLiteral("yyyy-MM-dd")) : QString();
    r->Component<ReportLabel>(QStringLiteral("subdt001"))->Caption = QStringLiteral("Submission Date: ") + submission;
    // The vendor contact block: the second contact set for "TM" notices.
    const bool tm = kesto.contains(QLatin1String("TM"));
    // Picks the setting by a suffix on its key: "tel" is looked up as dispatch/tel2 for a "TM"
    // notice and as dispatch/tel1 otherwise, with the literal of the same set passed along.
    auto set = [tm](const char* key, const char* first, const char* second) {
        return SiteSettings::instance().text(QStringLiteral("dispatch/") + QLatin1String(key) + (tm ? QStringLiteral("2") : QStringLiteral("1")),
                                             QLatin1String(tm ? second : first));
    };
    r->Component<ReportLabel>(QStringLiteral("ven001"))->Caption =
        set("company", "Merovan Garments Ltd", "Merovan Garments Ltd") + QStringLiteral("    Contact: ")
        + set("contact", "G. Lee", "H. Ng") + QStringLiteral("    Telephone: ") + set("tel", "+00 100 0201", "+00 100 0301")
        + QStringLiteral("    Fax: ") + set("fax", "+00 100 0202", "+00 100 0302") + QStringLiteral("    Email: ")
        + set("email", "dispatch1@example.invalid", "dispatch2@example.invalid") + QStringLiteral("    Submission Date: ")
        + submission;
}

// Uses Query2 twice, first for the manifest's shipping row and then for its booking sums. The
// small readers below look at whatever Query2 holds when they are called, so every manifest label
// has to be set before the second OpenWith. A manifest without a shipping row gives blank values.
void Tfrmkestorpt7::ppGroupHeaderBand5BeforePrint()
{
    Report* r = ppReport1;
    auto set = [r](const char* n, const QString& t) { r->Component<ReportLabel>(QLatin1String(n))->Caption = t; };
    const int seq = Query5->FieldByName(QStringLiteral("seq"))->AsInteger();
    const int seq1 = Query5->FieldByName(QStringLiteral("seq1"))->AsInteger();
    Query2->OpenWith(dispatch_sql::sql("manifestRow"), {seq, seq1});
    auto txt = [this](const char* f) { return Query2->IsEmpty() ? QString() : Query2->FieldByName(QLatin1String(f))->AsString(); };
    auto date = [this](const char* f) { return Query2->IsEmpty() ? QDate() : Query2->FieldByName(QLatin1String(f))->AsDate(); };
    auto time = [this](const char* f) {
        return Query2->IsEmpty() || Query2->FieldByName(QLatin1String(f))->IsNull()
                   ? QString()
                   : Query2->FieldByName(QLatin1String(f))->AsDateTime().time().toString(QStringLiteral("hh:mm"));
    };
    // Drops the separator along with the time when the date is missing. A date without a time
    // still prints as the date followed by " / ".
    auto dateTime = [&](const char* d, const char* t) {
        const QString ds = ddate(date(d), "yy-MM-dd");
        return ds.isEmpty() ? QString() : ds + QStringLiteral(" / ") + time(t);
    };
    set("m_voyn", txt("voyn"));
    set("m_shpm", txt("shpm"));
    set("m_exfty", ddate(date("exfty"), "yy-MM-dd") + QStringLiteral(" / ") + time("extm"));
    set("m_rair", txt("rair"));
    set("m_act", dateTime("actdt", "acttm"));
    set("m_truck", txt("truck"));
    set("m_indt", dateTime("indt", "intm"));
    set("m_ondt", ddate(date("ondt"), "yy-MM-dd"));
    set("m_vess", txt("vess"));
    set("m_lport", txt("lport"));
    // Aggregates without GROUP BY return exactly one row, even for a manifest without pack lines,
    // so num() needs no check for an empty result.
    Query2->OpenWith(dispatch_sql::sql("booking"), {seq, seq1});
    auto num = [this](const char* f) { return Query2->FieldByName(QLatin1String(f))->AsFloat(); };
    set("b_box", roundHalfAway(num("s6")));
    set("b_wght", QString::number(num("s7"), 'f', 2));
    set("b_cbm", QString::number(num("s8"), 'f', 2));
}

// Fills one PO line from the current Query5 record, then looks up the manifest's summary row of
// the same run to work out the line's share of two manifest-level figures.
void Tfrmkestorpt7::ppDetailBand1BeforePrint()
{
    Report* r = ppReport1;
    auto cell = [r](const char* n) { return r->Component<ReportLabel>(QStringLiteral("d_") + QLatin1String(n)); };
    auto f = [this](const char* n) { return Query5->FieldByName(QLatin1String(n)); };
    const double po = f("poqty")->AsFloat(), sqty = f("sqty")->AsFloat(), shp = f("shpqty")->AsFloat();
    cell("j_no")->Caption = f("j_no")->AsString();
    cell("custpo")->Caption = f("custpo")->AsString();
    cell("j2_job")->Caption = f("j2_job")->AsString();
    cell("cstyle")->Caption = f("cstyle")->AsString();
    cell("acol")->Caption = f("acol")->AsString();
    cell("poqty")->Caption = roundHalfAway(po);
    cell("woqty")->Caption = roundHalfAway(po);
    cell("sqty")->Caption = roundHalfAway(sqty);
    cell("cname")->Caption = f("cname")->AsString();
    cell("shpqty")->Caption = roundHalfAway(shp);
    // What remains of the PO quantity after this notice and earlier shipments: 100 - 60 - 30
    // leaves 10, in red. A negative result is green and zero is black. The colour is assigned on
    // every line because the label is reused and would keep the previous one.
    const double os = po - sqty - shp;
    cell("os")->Caption = roundHalfAway(os);
    cell("os")->FontColor = os > 0 ? QColor(Qt::red) : os < 0 ? QColor(0, 128, 0) : QColor(Qt::black);
    cell("box")->Caption = roundHalfAway(f("box")->AsFloat());
    cell("wght")->Caption = QString::number(f("wght")->AsFloat(), 'f', 2);
    cell("cbm")->Caption = QString::number(f("cbm")->AsFloat(), 'f', 2);
    cell("dest")->Caption = f("dest")->AsString();
    cell("eta")->Caption = QStringLiteral("n.a. ");
    cell("hold")->Caption = QStringLiteral("n.a. ");
    // Delay and others apportioned by the PO quantity over the manifest's quantity.
    cell("delay")->Caption.clear();
    cell("others")->Caption.clear();
    const QDateTime tm = stamp();
    // The two cells were blanked first because a label keeps its caption from the line before, so
    // each early return from here on leaves them empty rather than stale.
    if (!tm.isValid())
        return;
    Query2->OpenWith(dispatch_sql::sql("summaryRow"), {f("seq")->AsInteger(), f("seq1")->AsInteger(), tm});
    if (Query2->IsEmpty())
        return;
    const double qty = Query2->FieldByName(QStringLiteral("qty"))->AsFloat();
    // The manifest quantity is the divisor below, so zero must not get past this point.
    if (qty <= 0)
        return;
    // For a PO quantity of 300 on a manifest of 1200 with a swing of 40, the line gets 300 * 40 /
    // 1200 = 10. Each share is rounded by itself, so the lines need not add up exactly to the
    // footer's figure. A null swing leaves the cell blank.
    if (!Query2->FieldByName(QStringLiteral("swing"))->IsNull())
        cell("delay")->Caption = roundHalfAway(po * Query2->FieldByName(QStringLiteral("swing"))->AsFloat() / qty);
    if (!Query2->FieldByName(QStringLiteral("s1"))->IsNull())
        cell("others")->Caption = roundHalfAway(po * Query2->FieldByName(QStringLiteral("s1"))->AsFloat() / qty);
}

// Totals one manifest from fresh queries on its seq and seq1 instead of adding up the printed
// lines. Each result is copied into a local or a caption before Query2 is reopened for the next
// one.
void Tfrmkestorpt7::ppGroupFooterBand1BeforePrint()
{
    Report* r = ppReport1;
    auto set = [r](const char* n, const QString& t) { r->Component<ReportLabel>(QStringLiteral("f_") + QLatin1String(n))->Caption = t; };
    const int seq = Query5->FieldByName(QStringLiteral("seq"))->AsInteger();
    const int seq1 = Query5->FieldByName(QStringLiteral("seq1"))->AsInteger();
    Query2->OpenWith(dispatch_sql::sql("counts"), {seq, seq1});
    auto s = [this](const char* n) { return Query2->FieldByName(QLatin1String(n))->AsString(); };
    set("count", QStringLiteral("Ttl:    Project=") + s("s3") + QStringLiteral("    Cust Style=") + s("s1")
                     + QStringLiteral("    Style Clr Code=") + s("s2") + QStringLiteral("    Cust Clr Name=") + s("s2")
                     + QStringLiteral("    Cust PO=") + s("s5") + QStringLiteral("    WO=") + s("s4"));
    double po = 0, shp = 0;
    // The query returns distinct combinations of project, work order, PO quantity and shipped
    // quantity. Two pack lines of one work order that both carry a PO quantity of 500 and the same
    // shipped quantity thus add 500, not 1000.
    Query2->OpenWith(dispatch_sql::sql("poShipped"), {seq, seq1});
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        po += Query2->FieldByName(QStringLiteral("poqty"))->AsFloat();
        shp += Query2->FieldByName(QStringLiteral("shpqty"))->AsFloat();
    }
    double sq = 0;
    Query2->OpenWith(dispatch_sql::sql("shippedQty"), {seq, seq1});
    // The sum has no alias in the SQL, so it is read by position. Unlike the PO quantity, sqty is
    // summed over every pack line.
    if (!Query2->IsEmpty())
        sq = Query2->Fields(0)->AsFloat();
    set("poqty", roundHalfAway(po));
    set("woqty", roundHalfAway(po));
    set("sqty", roundHalfAway(sq));
    set("shpqty", roundHalfAway(shp));
    // Same rule and colours as on the detail lines, applied to the manifest's totals.
    const double os = po - sq - shp;
    set("os", roundHalfAway(os));
    r->Component<ReportLabel>(QStringLiteral("f_os"))->FontColor =
        os > 0 ? QColor(Qt::red) : os < 0 ? QColor(0, 128, 0) : QColor(Qt::black);
    // These stay "0" when there is no run stamp or no summary row, whereas the detail cells are
    // left blank in that case. The values are the manifest's whole figures, not shares.
    QString delay = QStringLiteral("0"), others = QStringLiteral("0");
    const QDateTime tm = stamp();
    if (tm.isValid()) {
        Query2->OpenWith(dispatch_sql::sql("summaryRow"), {seq, seq1, tm});
        if (!Query2->IsEmpty()) {
            delay = roundHalfAway(Query2->FieldByName(QStringLiteral("swing"))->AsFloat());
            others = roundHalfAway(Query2->FieldByName(QStringLiteral("s1"))->AsFloat());
        }
    }
    set("delay", delay);
    set("others", others);
    set("hold", QStringLiteral("n.a. "));
}
