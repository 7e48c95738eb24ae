/*
 * Builds and runs the printed reports of six pool forms, written as members of those forms so they
 * can read their queries and controls. The methods share one path: open a query where needed, get
 * the report from mdr::makeReport, lay out its bands only when fresh is set, fill in what differs
 * between runs, then call mdr::run. Because the layout is kept, changing values must be set after
 * the fresh block or in a BeforePrint handler. Both find their labels by component name, so a name
 * given in the layout must match the one looked up later.
 */
#include "masterdata/pools/Tfrmmwf.h"
#include "masterdata/pools/Tfrmmwfskill.h"
#include "masterdata/pools/Tfrmswf_profile.h"
#include "masterdata/pools/Tfrmswflog.h"
#include "masterdata/pools/Tfrmswfpool.h"
#include "masterdata/pools/Tfrmswfskill.h"

#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "ui_Tfrmswfpool.h"
#include "ui_Tfrmswf_profile.h"
#include "masterdata/common/mdreport.h"
#include "masterdata/common/mdcommon.h"
#include "platform/ui/dbcontrols.h"
#include "ui_Tfrmswfskill.h"
#include "ui_Tfrmmwfskill.h"
#include "masterdata/pools/pools_sql.h"

#include <cmath>

// Counts the workers of one pool code by work type, within the plant, workshop and line boxes of
// the form. Query2 is opened, read and closed for each step, so whatever a caller had open in it
// is lost. Figures for types that get no row stay at zero.
Tfrmswfpool::Breakdown Tfrmswfpool::breakdown(const QString& smf)
{
    Breakdown b;
    // The pool code takes parameter 1, so the place conditions are numbered from 2. The value list
    // below puts smf first for the same reason; changing one without the other would bind values
    // to the wrong conditions.
    const SqlCriteria filters = placeFilter(QString(), 2);
    const QVariantList values = QVariantList{smf} + filters.values();
    Query2->OpenWith(pools_sql::sql("poolByWorkType").arg(filters.text()), values);
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        const QString t = Query2->Fields(0)->AsString();
        const int n = Query2->Fields(1)->AsInteger();
        // Each figure is assigned, not added up, which relies on the query giving one row per work
        // type. Types that match none of these names are not lost: they end up in the remainders
        // worked out below.
        if (t == QLatin1String("Sewing Machinist")) b.sm = n;
        else if (t == QLatin1String("Hand Worker")) b.hw = n;
        else if (t == QLatin1String("In-line Inspector")) b.ii = n;
        else if (t == QLatin1String("Line Leader")) b.ll = n;
        else if (t == QLatin1String("QC Leader")) b.qc = n;
    }
    Query2->Close();
    if (smf == QLatin1String("1")) {
        // Workers whose dWF flag is empty count with the indirect group.
        int d = 0, n = 0;
        Query2->OpenWith(pools_sql::sql("poolByDirect").arg(filters.text()), values);
        for (Query2->First(); !Query2->Eof(); Query2->Next()) {
            if (Query2->Fields(0)->AsInteger() == 1)
                d += Query2->Fields(1)->AsInteger();
            else
                n += Query2->Fields(1)->AsInteger();
        }
        Query2->Close();
        // Both "other" figures are remainders. With 50 direct workers, of whom 30 are machinists,
        // 8 hand workers and 4 in-line inspectors, other is 8; with 10 indirect workers, 4 line
        // leaders and 2 QC leaders, iother is 4. The named types are counted without regard to the
        // flag, so a machinist who is not flagged direct lowers other by one and raises iother by
        // one.
        b.other = d - b.sm - b.hw - b.ii;
        b.iother = n - b.ll - b.qc;
    } else {
        // Other pool codes are not split into direct and indirect. A total of 20 with 12
        // machinists, 3 hand workers and 1 inspector gives other = 4, which takes in line leaders
        // and QC leaders too, and iother stays 0.
        Query2->OpenWith(pools_sql::sql("poolCount").arg(filters.text()), values);
        const int t = Query2->IsEmpty() ? 0 : Query2->Fields(0)->AsInteger();
        Query2->Close();
        b.other = t - b.sm - b.hw - b.ii;
    }
    b.filled = true;
    return b;
}


namespace {
// Places a row of column heads, each as wide as the gap to the next one; the last runs to 200.
// With heads at 0 and 12 the first is 12 wide, and a last head at 184 gets 16. Positions must
// therefore rise from left to right. The labels are named hd0, hd1 and so on, so a second call on
// the same report would repeat the names.
void poolHeads(ReportBand* h, double y, const std::vector<std::pair<QString, double>>& heads, double pt = 7)
{
    for (size_t i = 0; i < heads.size(); ++i) {
        const double w = (i + 1 < heads.size() ? heads[i + 1].second : 200) - heads[i].second;
        mdr::label(h, QStringLiteral("hd%1").arg(i), heads[i].first, heads[i].second, y, w, pt);
    }
}
}

// Pool list: workers by factory, workshop and line with head counts and the
// factory breakdown of the pools by work type.
void Tfrmswfpool::printPoolList(const QString& pdfFile)
{
    const SqlCriteria c = listFilter();
    Query7->OpenWith(pools_sql::sql("workerList").arg(c.text()), c.values());
    static const char* titles[5] = {"Stationed", "Mobile", "Floater", "Other", "All"};
    // Bounding the index keeps the lookup inside the five titles; an index of -1, with no button
    // chosen, prints "Stationed".
    rptTitle = QStringLiteral("Workforce Pool Profile - ") + QLatin1String(titles[qBound(0, ui->rg1->ItemIndex(), 4)]);
    // The factory comes from the current row of the on-screen list when there is one, and from the
    // box text otherwise, so the heading is filled even if the box was left empty.
    rptFactory = Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(QStringLiteral("tplant"))->AsString()
                                                        : ui->ComboBox1->currentText().trimmed();
    rptWorkshop = ui->ComboBox2->currentText().trimmed();
    rptLine = ui->Edit1->text().trimmed();
    bool fresh = false;
    Report* r = mdr::makeReport(this, QStringLiteral("ppReport1"), QPageSize::Letter, QPageLayout::Portrait, DataSource7, &fresh);
    if (fresh) {
        ReportBand* h = r->Header();
        h->Height = 30;
        mdr::label(h, QStringLiteral("title001"), QString(), 0, 0, 203, 16, true, TextAlign::Center);
        mdr::printedAndPage(h, 203, 8);
        mdr::label(h, QStringLiteral("ppLabel2"), QStringLiteral("Factory"), 0, 10, 14);
        mdr::label(h, QStringLiteral("fty001"), QString(), 14, 10, 20);
        mdr::label(h, QStringLiteral("ppLabel3"), QStringLiteral("Workshop"), 36, 10, 16);
        mdr::label(h, QStringLiteral("ws001"), QString(), 52, 10, 20);
        mdr::label(h, QStringLiteral("ppLabel4"), QStringLiteral("Line"), 74, 10, 10);
        mdr::label(h, QStringLiteral("line001"), QString(), 84, 10, 20);
        poolHeads(h, 20, {{"Workshop", 0}, {"Line Stationed", 12}, {"Current", 24}, {"Workforce ID", 36}, {"Workforce Name", 52},
                          {"IDc Pool", 72}, {"Join Quorin Date", 84}, {"Join Line Date", 102}, {"Seniority", 122},
                          {"Region", 136}, {"Sex", 152}, {"Work Type", 162}, {"Remarks", 184}}, 6);
        // Groups are added from the outside in: factory, workshop, line. Only a change of factory
        // starts a new page. The rows have to arrive sorted in this order, or a group would break
        // and print its subtotal more than once.
        ReportGroup* gf = r->addGroup(QStringLiteral("grpFty"), QStringLiteral("tplant"));
        gf->NewPage = true;
        ReportGroup* gw = r->addGroup(QStringLiteral("grpWs"), QStringLiteral("tshop"));
        ReportGroup* gl = r->addGroup(QStringLiteral("grpLine"), QStringLiteral("pline"));
        for (ReportGroup* g : {gf, gw, gl})
            g->Header()->Height = 0;
        ReportBand* d = r->Detail();
        d->Height = 4;
        // Field, left edge and width. The left edges follow the heads placed above, so a column
        // moved here must be moved there as well. For example, SWFID starts at 36 and is 16 wide,
        // ending where the name begins at 52.
        const std::vector<std::tuple<const char*, double, double>> cols = {
            {"TSHOP", 0, 12}, {"PLINE", 12, 12}, {"CLINE", 24, 12}, {"SWFID", 36, 16}, {"SWFNA", 52, 20}, {"IDPOOL", 72, 12},
            {"SWFDT", 84, 18}, {"SWFDT1", 106, 16}, {"SWFAREA", 136, 16}, {"SEX", 152, 10}, {"SWFTYP", 162, 22}, {"SWFCP", 184, 19}};
        for (auto [f, x, w] : cols)
            mdr::text(d, QStringLiteral("d") + QLatin1String(f), QLatin1String(f), x, 0, w, QString(), TextAlign::Left, 6);
        // Shares the "Join Line Date" head with SWFDT1: the box stands at 102 and the date beside
        // it at 106.
        auto* chk = d->add<ReportCheckBox>(QStringLiteral("dDt1chk"), 102, 0.3, 3, 3);
        chk->DataField = QStringLiteral("DT1CHK");
        mdr::text(d, QStringLiteral("dSeniority"), QStringLiteral("SENIORITY"), 122, 0, 12, QStringLiteral("#,0.0;-#,0.0"), TextAlign::Right, 6);
        // Adds a subtotal to a group footer. The counter resets with its own group, so one detail
        // row is counted once for its line, once for its workshop and once for its factory.
        auto footer = [&](ReportGroup* g, const char* cap, const char* name) {
            g->Footer()->Height = 5;
            mdr::label(g->Footer(), QStringLiteral("cap_") + QLatin1String(name), QLatin1String(cap), 100, 0.5, 40, 7, true);
            auto* c = g->Footer()->add<ReportDBCalc>(QLatin1String(name), 140, 0.5, 20, 4);
            c->DBCalcType = ReportDBCalc::Count;
            c->DataField = QStringLiteral("SWFID");
            c->ResetGroup = g;
            c->DisplayFormat = QStringLiteral("#,0");
        };
        footer(gl, "Sub Total(line)", "cntLine");
        footer(gw, "Sub Total(workshop)", "cntWs");
        footer(gf, "Grand Total:", "cntFty");
        ReportBand* ff = gf->Footer();
        // Makes room for the breakdown under the grand total. This has to come after the footer
        // call for gf, which sets the height to 5.
        ff->Height = 44;
        const char* colCaps[4] = {"1. Stationed WF :", "2. Mobile WF :", "3. Floater WF :", "4. Supporting WF :"};
        // Four columns, 50 apart. The first three get value labels for direct workers, the first
        // one also for indirect workers, and the fourth holds captions only.
        for (int c = 0; c < 4; ++c) {
            const double x = c * 50;
            mdr::label(ff, QStringLiteral("bk%1").arg(c), QLatin1String(colCaps[c]), x, 7, 48, 8, true);
            if (c < 3) {
                mdr::label(ff, QStringLiteral("bkd%1").arg(c), QStringLiteral("1. dWF :"), x + 2, 12, 30);
                const char* rows[4] = {"Sewing Machinist:", "Hand Worker:", "In-line Inspector:", "Other:"};
                for (int i = 0; i < 4; ++i) {
                    mdr::label(ff, QStringLiteral("bkl%1%2").arg(c).arg(i), QLatin1String(rows[i]), x + 4, 16 + i * 4, 28);
                    // The name carries column and row, and the handler below uses it to find the
                    // label: column 1, row 2 is bkv12, placed at x 82 and y 24.
                    mdr::label(ff, QStringLiteral("bkv%1%2").arg(c).arg(i), QString(), x + 32, 16 + i * 4, 12, 8, false, TextAlign::Right);
                }
                if (c == 0) {
                    mdr::label(ff, QStringLiteral("bki0"), QStringLiteral("2. iWF :"), x + 2, 32, 30);
                    const char* irows[3] = {"Line Leader:", "Line QC:", "Other:"};
                    for (int i = 0; i < 3; ++i) {
                        mdr::label(ff, QStringLiteral("bkiL%1").arg(i), QLatin1String(irows[i]), x + 4 + i * 15, 36, 12, 7);
                        mdr::label(ff, QStringLiteral("bkiv%1").arg(i), QString(), x + 4 + i * 15, 40, 12, 7, false, TextAlign::Right);
                    }
                } else {
                    mdr::label(ff, QStringLiteral("bkna%1").arg(c), QStringLiteral("2. iWF (na)"), x + 2, 32, 30);
                }
            } else {
                mdr::label(ff, QStringLiteral("bkd3"), QStringLiteral("1. dWF (na)"), x + 2, 12, 30);
                mdr::label(ff, QStringLiteral("bki3"), QStringLiteral("2. iWF :"), x + 2, 32, 30);
            }
        }
        // Runs while the report prints, long after this method's local variables are gone, hence
        // the copies of this and r. The figures go through Query2, so the list rows opened in
        // Query7 keep their place. Columns outside the chosen pool get empty text instead of
        // zeros, which also wipes the values of an earlier run.
        ff->BeforePrint = [this, r] {
            const int sel = ui->rg1->ItemIndex();
            // A button from 0 to 2 fills its own column and button 4 fills all three. Button 3
            // matches none, so the whole breakdown stays blank.
            const bool cols[3] = {sel == 0 || sel == 4, sel == 1 || sel == 4, sel == 2 || sel == 4};
            const char* codes[3] = {"1", "2", "5"};
            for (int c = 0; c < 3; ++c) {
                Breakdown b;
                if (cols[c])
                    b = breakdown(QLatin1String(codes[c]));
                const int v[4] = {b.sm, b.hw, b.ii, b.other};
                for (int i = 0; i < 4; ++i)
                    r->Component<ReportLabel>(QStringLiteral("bkv%1%2").arg(c).arg(i))->Caption = cols[c] ? QString::number(v[i]) : QString();
                if (c == 0) {
                    const int iv[3] = {b.ll, b.qc, b.iother};
                    for (int i = 0; i < 3; ++i)
                        r->Component<ReportLabel>(QStringLiteral("bkiv%1").arg(i))->Caption = cols[0] ? QString::number(iv[i]) : QString();
                }
            }
        };
    }
    // Set on each run, outside the fresh block, because a reused report still carries the captions
    // of the last print.
    r->Component<ReportLabel>(QStringLiteral("title001"))->Caption = rptTitle;
    r->Component<ReportLabel>(QStringLiteral("fty001"))->Caption = rptFactory;
    r->Component<ReportLabel>(QStringLiteral("ws001"))->Caption = rptWorkshop;
    r->Component<ReportLabel>(QStringLiteral("line001"))->Caption = rptLine;
    lastReportFile = pdfFile;
    mdr::run(r, pdfFile);
}

// IDc summary: one card per direct worker with the particulars and skills.
void Tfrmswfpool::printIdcSummary(const QString& pdfFile)
{
    const QString fty = ui->ComboBox1->currentText().trimmed();
    const QString ws = ui->ComboBox2->currentText().trimmed();
    const QString line = ui->Edit1->text().trimmed();
    // The card query knows the worker table by the alias a, so the place conditions need that
    // prefix, as do the fixed pool conditions that follow. Button 4 adds no pool condition and so
    // takes in the workers of all pools.
    SqlCriteria c = placeFilter(QStringLiteral("a."));
    const int sel = ui->rg1->ItemIndex();
    if (sel == 0) c.addFixed(QStringLiteral("a.smf='1'"));
    else if (sel == 1) c.addFixed(QStringLiteral("a.smf='2'"));
    else if (sel == 2) c.addFixed(QStringLiteral("a.smf='5'"));
    Query6->OpenWith(pools_sql::sql("idcCards").arg(c.text()), c.values());
    // Nothing is printed for an empty result or for button 3. lastReportFile then keeps its former
    // value, so it does not show that this call printed anything.
    if (Query6->IsEmpty() || sel == 3)
        return;
    const QString id = ui->Edit2->text().trimmed();
    const QString wt = ui->ComboBox3->currentText().trimmed();
    QString first;
    // Takes the narrowest entry that is filled in: worker, line, work type, workshop, then
    // factory. With workshop "A" and work type "Hand Worker" the subtitle starts with " - Hand
    // Worker".
    for (const QString& v : {id, line, wt, ws, fty})
        if (!v.isEmpty()) { first = v; break; }
    rptSubtitle = QStringLiteral(" - ") + first;
    // The pool is named only when neither a line nor a worker was given. The example above becomes
    // " - Hand Worker / SWF" for button 0, while line "L12" gives just " - L12".
    if (line.isEmpty() && id.isEmpty()) {
        static const char* p[5] = {"SWF", "MWF", "FWF", "", "All"};
        rptSubtitle += QStringLiteral(" / ") + QLatin1String(p[qBound(0, sel, 4)]);
    }
    bool fresh = false;
    Report* r = mdr::makeReport(this, QStringLiteral("ppReport2"), QPageSize::A4, QPageLayout::Portrait, DataSource6, &fresh);
    if (fresh) {
        ReportBand* h = r->Header();
        h->Height = 16;
        mdr::label(h, QStringLiteral("ppLabel1"), QStringLiteral("WF Pool - dWF IDc Summary (with skill data)"), 0, 0, 150, 16, true);
        mdr::label(h, QStringLiteral("sub001"), QString(), 0, 8, 150, 11, true);
        mdr::label(h, QStringLiteral("ppLabel2"), QStringLiteral("Page"), 160, 0, 10);
        mdr::sysvar(h, QStringLiteral("pg001"), ReportSystemVariable::PageSetDesc, 170, 0, 27);
        // One group is one card: the particulars stand in the group header, the skills in the
        // detail rows and the frame for records in the footer. The rows of one worker have to come
        // together, or that worker would get several cards. KeepTogether asks for a card not to be
        // split over two pages.
        ReportGroup* g = r->addGroup(QStringLiteral("grpId"), QStringLiteral("swfid"));
        g->KeepTogether = true;
        ReportBand* gh = g->Header();
        gh->Height = 58;
        const std::vector<std::tuple<const char*, const char*, double, double, const char*>> items = {
            {"IDc #", "SWFID", 0, 0, ""}, {"Name", "SWFNA", 50, 0, ""}, {"Work Type", "SWFTYP", 100, 0, ""},
            {"Join Quorin Date", "SWFDT", 0, 10, ""}, {"Join Line Date", "SWFDT1", 50, 10, ""},
            {"Seniority", "SENIORITY", 100, 10, "0.0"}, {"Region", "SWFAREA", 140, 10, ""},
            {"個人表現", "GRD", 60, 20, ""}, {"基本執手水平", "GRD1", 110, 20, ""}};
        int n = 0;
        // Caption and value of an item share one number, because n is raised only in the second
        // call: cl0 goes with cv0, cl1 with cv1. Adding an item shifts the numbers of those after
        // it, which does no harm as long as nothing looks these names up.
        for (auto [cap, f, x, y, fmt] : items) {
            mdr::label(gh, QStringLiteral("cl%1").arg(n), QString::fromUtf8(cap), x, y, 22);
            mdr::text(gh, QStringLiteral("cv%1").arg(n++), QLatin1String(f), x + 22, y, 26, QLatin1String(fmt));
        }
        mdr::label(gh, QStringLiteral("clPrinted"), QStringLiteral("Printed On"), 150, 0, 18);
        mdr::sysvar(gh, QStringLiteral("cvPrinted"), ReportSystemVariable::PrintDate, 168, 0, 28, QStringLiteral("yyyy-MM-dd"));
        const char* pools[3] = {"SWF", "MWF", "FWF"};
        // These boxes are bound to no field. They start unticked and are set for each worker by
        // the header's BeforePrint handler, which finds them by the names chkSWF, chkMWF and
        // chkFWF.
        for (int i = 0; i < 3; ++i) {
            auto* c = gh->add<ReportCheckBox>(QStringLiteral("chk%1").arg(pools[i]), i * 18, 5, 3, 3);
            mdr::label(gh, QStringLiteral("lbl%1").arg(pools[i]), QLatin1String(pools[i]), i * 18 + 4, 5, 12);
            c->Checked = false;
        }
        mdr::label(gh, QStringLiteral("clLine"), QStringLiteral("Line Nr (apply to SWF only)"), 60, 5, 40);
        mdr::label(gh, QStringLiteral("cvLine"), QString(), 100, 5, 20);
        // This caption and the next have no value beside them, so their space stays blank on the
        // card.
        mdr::label(gh, QStringLiteral("clBorrow"), QStringLiteral("Borrow from(if any)"), 0, 15, 40);
        mdr::label(gh, QStringLiteral("clLend"), QStringLiteral("Lend to (if any)"), 60, 15, 40);
        mdr::label(gh, QStringLiteral("clStd"), QStringLiteral("Standard opt skill level : -"), 0, 20, 50);
        // The frame reaches from y 25 to 45. What is printed inside it is fixed text; no field is
        // bound there.
        gh->add<ReportShape>(QStringLiteral("box1"), 0, 25, 196, 20);
        mdr::label(gh, QStringLiteral("clBox"), QString::fromUtf8("車縫與MTM基礎評分"), 2, 26, 40);
        mdr::label(gh, QStringLiteral("clAsAt"), QStringLiteral("Data as at"), 60, 26, 30);
        mdr::label(gh, QStringLiteral("clFam"), QString::fromUtf8("對下列衣車熟練程度"), 100, 26, 40);
        const char* mrows[5] = {"OV2", "BT", "ZZ", "CS", "DN1"};
        for (int i = 0; i < 5; ++i)
            mdr::label(gh, QStringLiteral("mrow%1").arg(i), QLatin1String(mrows[i]), 2 + i * 20, 36, 18);
        poolHeads(gh, 50, {{"Code", 0}, {"Description", 14}, {"SAH", 50}, {QString::fromUtf8("弧度"), 62}, {QString::fromUtf8("直線"), 72},
                           {QString::fromUtf8("摔起"), 82}, {QString::fromUtf8("捲邊"), 92}, {QString::fromUtf8("厚/中/薄"), 102},
                           {QString::fromUtf8("開度范圍"), 116}, {"Mc Code", 130}, {"Desc", 144}, {"Attach", 160},
                           {"MTM Proj", 174}, {"Curr", 187}});
        // Reads the row Query6 stands on when the header is printed, so the ticks and the line
        // belong to the worker of that card. At most one box is ticked. The line appears only for
        // pool code "1", in keeping with its caption, and is cleared for the others so that it
        // cannot carry over from the card before.
        gh->BeforePrint = [this, r] {
            const QString smf = Query6->FieldByName(QStringLiteral("smf"))->AsString();
            r->Component<ReportCheckBox>(QStringLiteral("chkSWF"))->Checked = smf == QLatin1String("1");
            r->Component<ReportCheckBox>(QStringLiteral("chkMWF"))->Checked = smf == QLatin1String("2");
            r->Component<ReportCheckBox>(QStringLiteral("chkFWF"))->Checked = smf == QLatin1String("5");
            r->Component<ReportLabel>(QStringLiteral("cvLine"))->Caption =
                smf == QLatin1String("1") ? Query6->FieldByName(QStringLiteral("pline"))->AsString() : QString();
        };
        ReportBand* d = r->Detail();
        d->Height = 4;
        const std::vector<std::tuple<const char*, double, double, const char*>> cols = {
            {"SWFOP1", 0, 14, ""}, {"SWFOP", 14, 36, ""}, {"SAH", 50, 12, "0.0000"}, {"SQ", 82, 10, ""}, {"HZB", 102, 14, ""},
            {"KD", 116, 14, ""}, {"SWFMC1", 130, 14, ""}, {"SWFMC", 144, 16, ""}, {"SWFMC2", 160, 14, ""},
            {"SWFMTM", 174, 13, "0.00"}, {"SWFMTM1", 187, 12, "0.00"}};
        for (auto [f, x, w, fmt] : cols)
            mdr::text(d, QStringLiteral("d") + QLatin1String(f), QLatin1String(f), x, 0, w, QLatin1String(fmt), TextAlign::Left, 7);
        // Three of the four feature columns between 62 and 102 are tick boxes. The one at 82, SQ,
        // is text and is therefore in the column table above.
        for (auto [f, x] : std::vector<std::pair<const char*, double>>{{"FD", 62}, {"ZX", 72}, {"JB", 92}}) {
            auto* c = d->add<ReportCheckBox>(QStringLiteral("d") + QLatin1String(f), x, 0.3, 3, 3);
            c->DataField = QLatin1String(f);
        }
        ReportBand* gf = g->Footer();
        gf->Height = 30;
        mdr::label(gf, QStringLiteral("clOpt"), QStringLiteral("Opt records : -"), 0, 2, 40);
        // An empty frame with no field bound to it.
        gf->add<ReportShape>(QStringLiteral("box2"), 0, 7, 196, 20);
    }
    r->Component<ReportLabel>(QStringLiteral("sub001"))->Caption = rptSubtitle;
    lastReportFile = pdfFile;
    mdr::run(r, pdfFile);
}

// Prints the log of one worker in one of two forms, chosen by kind_: operation and machine, or
// event and target line. The date and hours columns are the same in both. The choice is built into
// the headings and field names while the layout is fresh, so kind_ must be settled before the
// first print; changing it later would leave a kept report with its old columns.
void Tfrmswflog::printReport(const QString& pdfFile)
{
    bool fresh = false;
    Report* r = mdr::makeReport(this, QStringLiteral("ppReport1"), QPageSize::A4, QPageLayout::Portrait, DataSource1, &fresh);
    if (fresh) {
        ReportBand* h = r->Header();
        h->Height = 24;
        mdr::label(h, QStringLiteral("ppLabel1"), kind_ == Operation ? QStringLiteral("Workforce  -  Operation / Machine")
                                                                     : QStringLiteral("Workforce  -  Transfer / Leave"), 0, 0, 140, 14, true);
        mdr::label(h, QStringLiteral("ppLabel2"), QStringLiteral("Workforce ID"), 0, 8, 24);
        mdr::label(h, QStringLiteral("id001"), QString(), 24, 8, 30);
        mdr::label(h, QStringLiteral("ppLabel3"), QStringLiteral("Workforce Name"), 60, 8, 26);
        mdr::label(h, QStringLiteral("na001"), QString(), 86, 8, 40);
        mdr::printedAndPage(h, 197, 6);
        h->add<ReportShape>(QStringLiteral("box"), 0, 17, 197, 6);
        const bool op = kind_ == Operation;
        poolHeads(h, 18, {{"Date", 2}, {"Sect Hr", 30}, {op ? "Operation" : "Event", 60}, {op ? "Mc ID" : "Transfer to Line", 140}}, 8);
        ReportBand* d = r->Detail();
        d->Height = 5;
        mdr::text(d, QStringLiteral("dDt"), QStringLiteral("DT"), 2, 0.5, 26);
        mdr::text(d, QStringLiteral("dSect"), QStringLiteral("SECT"), 30, 0.5, 20, QStringLiteral("#,0.00;-#,0.00"), TextAlign::Right);
        mdr::text(d, QStringLiteral("dA"), op ? QStringLiteral("OPT") : QStringLiteral("TYP"), 60, 0.5, 78);
        mdr::text(d, QStringLiteral("dB"), op ? QStringLiteral("MC") : QStringLiteral("TOLINE"), 140, 0.5, 50);
    }
    // Taken from the form on each run, so that a kept layout shows the worker now selected.
    r->Component<ReportLabel>(QStringLiteral("id001"))->Caption = workerId();
    r->Component<ReportLabel>(QStringLiteral("na001"))->Caption = workerName();
    lastReportFile = pdfFile;
    mdr::run(r, pdfFile);
}

// Prints the rows of the caller's skill source, the same ones the grid shows. BitBtn4Click makes
// sure that this source still has a dataset before it calls here; any other caller has to do the
// same.
void Tfrmswfskill::printReport(const QString& pdfFile)
{
    bool fresh = false;
    Report* r = mdr::makeReport(this, QStringLiteral("ppReport1"), QPageSize::Letter, QPageLayout::Portrait, skills_, &fresh);
    if (fresh) {
        ReportBand* h = r->Header();
        h->Height = 24;
        mdr::label(h, QStringLiteral("ppLabel1"), QStringLiteral("Workforce Skill Matrix"), 0, 0, 120, 16, true);
        mdr::label(h, QStringLiteral("ppLabel2"), QStringLiteral("Line"), 0, 9, 10);
        mdr::label(h, QStringLiteral("line001"), QString(), 10, 9, 20);
        mdr::label(h, QStringLiteral("ppLabel3"), QStringLiteral("SWF ID"), 34, 9, 14);
        mdr::label(h, QStringLiteral("id001"), QString(), 48, 9, 20);
        mdr::label(h, QStringLiteral("ppLabel4"), QStringLiteral("SWF Name"), 72, 9, 16);
        mdr::label(h, QStringLiteral("na001"), QString(), 88, 9, 40);
        mdr::printedAndPage(h, 203, 6);
        h->add<ReportShape>(QStringLiteral("box"), 0, 17, 203, 6);
        poolHeads(h, 18, {{"Machine", 2}, {"Operation", 70}, {"MTM", 170}}, 10);
        ReportBand* d = r->Detail();
        d->Height = 6;
        mdr::text(d, QStringLiteral("dMc"), QStringLiteral("SWFMC"), 2, 0.5, 66, QString(), TextAlign::Left, 10);
        mdr::text(d, QStringLiteral("dOp"), QStringLiteral("SWFOP"), 70, 0.5, 96, QString(), TextAlign::Left, 10);
        mdr::text(d, QStringLiteral("dMtm"), QStringLiteral("SWFMTM"), 168, 0.5, 30, QStringLiteral("#,0.00;-#,0.00"), TextAlign::Right, 10);
    }
    // The heading copies the labels that refreshHeader keeps in step with the worker list. With no
    // current worker they are empty, and so is the heading.
    r->Component<ReportLabel>(QStringLiteral("line001"))->Caption = ui->DBText1->text();
    r->Component<ReportLabel>(QStringLiteral("id001"))->Caption = ui->DBText2->text();
    r->Component<ReportLabel>(QStringLiteral("na001"))->Caption = ui->DBText3->text();
    lastReportFile = pdfFile;
    mdr::run(r, pdfFile);
}

void Tfrmswf_profile::printReport(const QString& pdfFile)
{
    bool fresh = false;
    Report* r = mdr::makeReport(this, QStringLiteral("ppReport1"), QPageSize::Letter, QPageLayout::Portrait, DataSource1, &fresh);
    if (fresh) {
        ReportBand* h = r->Header();
        h->Height = 26;
        mdr::label(h, QStringLiteral("ppLabel1"), QStringLiteral("Stationed Workforce Pool Profile "), 0, 0, 120, 16, true);
        const char* caps[4] = {"Line ", "Line  Header", "Stationed WF ", "Current WF "};
        const char* vals[4] = {"line001", "head001", "swf001", "cwf001"};
        // Caption and value form pairs 45 apart, with the value 22 to the right of its caption:
        // the third pair stands at 90 and 112. The value labels take their names from vals, since
        // the captions set at the end look them up by these names.
        for (int i = 0; i < 4; ++i) {
            mdr::label(h, QStringLiteral("hc%1").arg(i), QLatin1String(caps[i]), i * 45, 9, 22);
            mdr::label(h, QLatin1String(vals[i]), QString(), i * 45 + 22, 9, 22);
        }
        mdr::printedAndPage(h, 203, 0);
        h->add<ReportShape>(QStringLiteral("box"), 0, 18, 203, 6);
        poolHeads(h, 19, {{"Workforce ID ", 2}, {"Workforce Name ", 32}, {"Join Quorin Date  ", 72}, {"Join Line Date  ", 102},
                          {"Region  ", 132}, {"Remarks  ", 160}}, 8);
        ReportBand* d = r->Detail();
        d->Height = 5;
        const std::vector<std::tuple<const char*, double, double>> cols = {
            {"SWFID", 2, 28}, {"SWFNA", 32, 38}, {"SWFDT", 72, 28}, {"SWFDT1", 102, 28}, {"SWFAREA", 132, 26}, {"SWFCP", 160, 43}};
        for (auto [f, x, w] : cols)
            mdr::text(d, QStringLiteral("d") + QLatin1String(f), QLatin1String(f), x, 0.5, w);
    }
    auto num = [](DBText* t) {
        bool ok = false;
        const double v = t->text().toDouble(&ok);
        return ok ? QString::number(qRound64(v)) : t->text();
    };
    r->Component<ReportLabel>(QStringLiteral("line001"))->Caption = ui->PLINE->text();
    r->Component<ReportLabel>(QStringLiteral("head001"))->Caption = ui->THEAD->text();
    r->Component<ReportLabel>(QStringLiteral("swf001"))->Caption = num(ui->WORKERT);
    r->Component<ReportLabel>(QStringLiteral("cwf001"))->Caption = num(ui->WORKERO);
    lastReportFile = pdfFile;
    mdr::run(r, pdfFile);
}

// Pool profile: the members of the pool with the plant's stationed workforce.
void Tfrmmwf::printReport(const QString& pdfFile)
{
    // The profile is for the pool on which the list currently stands; its pline is the query's
    // only parameter.
    const QString id = Query1->FieldByName(QStringLiteral("pline"))->AsString();
    Query10->OpenWith(pools_sql::sql("poolProfile"), {id});
    // A first row without a pline counts as no result, just like an empty one. The method then
    // ends before lastReportFile is changed.
    if (Query10->IsEmpty() || Query10->FieldByName(QStringLiteral("pline"))->IsNull())
        return;
    bool fresh = false;
    Report* r = mdr::makeReport(this, QStringLiteral("ppReport1"), QPageSize::Letter, QPageLayout::Portrait, DataSource4, &fresh);
    if (fresh) {
        ReportBand* h = r->Header();
        h->Height = 12;
        mdr::label(h, QStringLiteral("ppLabel1"), QStringLiteral("Mobile Workforce Pool Profile "), 0, 0, 120, 16, true);
        mdr::printedAndPage(h, 203, 0, QStringLiteral("Printed On "), QStringLiteral("Page  "));
        ReportGroup* g = r->addGroup(QStringLiteral("grpFty"), QStringLiteral("TPLANT"));
        g->NewPage = true;
        ReportBand* gh = g->Header();
        gh->Height = 24;
        const std::vector<std::tuple<const char*, const char*, double, double>> items = {
            {"Factory  ", "TPLANT", 0, 0}, {"Pool Leader ", "THEAD", 50, 0}, {"Creation Date ", "CRDT", 110, 0},
            {"Projected MWF Qty ", "WORKERO", 0, 6}, {"Current MWF Qty ", "WORKERT", 50, 6}};
        int n = 0;
        // As on the worker cards, n is raised in the second call, so caption gl0 belongs to value
        // gv0.
        for (auto [cap, f, x, y] : items) {
            mdr::label(gh, QStringLiteral("gl%1").arg(n), QLatin1String(cap), x, y, 28);
            mdr::text(gh, QStringLiteral("gv%1").arg(n++), QLatin1String(f), x + 28, y, 22);
        }
        gh->add<ReportShape>(QStringLiteral("box"), 0, 12, 203, 11);
        mdr::label(gh, QStringLiteral("glMwf"), QStringLiteral("Mobile Workforce "), 2, 12.5, 40, 8, true);
        poolHeads(gh, 18, {{"ID ", 2}, {"Name ", 28}, {"Join Quorin Date  ", 62}, {"Join Pool Date  ", 94}, {"Region  ", 126},
                           {"Remarks   ", 156}}, 8);
        ReportBand* d = r->Detail();
        d->Height = 5;
        const std::vector<std::tuple<const char*, double, double>> cols = {
            {"MWFID", 2, 24}, {"MWFNA", 28, 32}, {"MWFDT", 62, 30}, {"MWFDT1", 94, 30}, {"MWFAREA", 126, 28}, {"MWFCP", 156, 47}};
        for (auto [f, x, w] : cols)
            mdr::text(d, QStringLiteral("d") + QLatin1String(f), QLatin1String(f), x, 0.5, w);
        ReportBand* gf = g->Footer();
        gf->Height = 40;
        mdr::label(gf, QStringLiteral("fSum"), QStringLiteral("Summary : - "), 0, 1, 30, 8, true);
        gf->add<ReportShape>(QStringLiteral("fbox"), 0, 6, 203, 32);
        // Three sections side by side: stationed, mobile (three rows each) and the four ratios.
        const char* caps[10] = {"TTL SWF  (Projected) ", "TTL SWF  (Current) ", "Over / Shortage  (+/-) ",
                                "TTL MWF  (Projected) ", "TTL MWF  (Current) ", "Over / Shortage  (+/-) ",
                                "TTL MWF (Projected)  Vs TTL SWF (Projected) ", "TTL MWF (Projected)  Vs TTL SWF (Current) ",
                                "TTL MWF (Current)  Vs TTL SWF (Projected) ", "TTL MWF (Current)  Vs TTL SWF (Current) "};
        // Captions 0 to 5 fill two columns of three, at x 2 and 69, and 6 to 9 form a third column
        // at 136 with closer rows. Number 4 lands at x 69, y 17; number 8 at x 136, y 22.5. Each
        // value stands 45 to the right of its caption. The last ratio ends at y 37, just inside
        // the frame, which ends at 38.
        for (int i = 0; i < 10; ++i) {
            const bool ratio = i >= 6;
            const double x = ratio ? 136 : (i / 3) * 67 + 2;
            const double y = ratio ? 7.5 + (i - 6) * 7.5 : 8 + (i % 3) * 9;
            ReportLabel* l = mdr::label(gf, QStringLiteral("sc%1").arg(i), QLatin1String(caps[i]), x, y, 45, 7);
            l->WordWrap = true;
            l->Height = ratio ? 7 : 8;
            mdr::label(gf, QStringLiteral("sv%1").arg(i), QString(), x + 45, y, 18, 8, false, TextAlign::Right);
        }
        // Computes the summary for the plant of the current Query10 row each time this footer
        // prints. The ten texts must keep the order of caps, as only the index ties them together:
        // sv3 stands beside "TTL MWF  (Projected)".
        gf->BeforePrint = [this, r] {
            const Summary s = summary(Query10->FieldByName(QStringLiteral("tplant"))->AsString(),
                                      Query10->FieldByName(QStringLiteral("workero"))->AsFloat(),
                                      Query10->FieldByName(QStringLiteral("workert"))->AsFloat());
            // Sign and rounded amount are worked out separately, so a plus is printed as well: 3
            // gives "+3", -2.4 gives "-2" and 0 gives "+0". A small shortage such as -0.3 rounds
            // to nothing but keeps its sign and prints "-0".
            auto sign = [](double v) { return (v >= 0 ? QStringLiteral("+") : QStringLiteral("-")) + QString::number(qRound64(std::fabs(v))); };
            const QString v[10] = {QString::number(qRound64(s.s1)), QString::number(qRound64(s.s2)), sign(s.s3),
                                   QString::number(qRound64(s.p)), QString::number(qRound64(s.c)), sign(s.c - s.p),
                                   ratioText(s.p, s.s1), ratioText(s.p, s.s2), ratioText(s.c, s.s1), ratioText(s.c, s.s2)};
            for (int i = 0; i < 10; ++i)
                r->Component<ReportLabel>(QStringLiteral("sv%1").arg(i))->Caption = v[i];
        };
        // Fixed text that closes the report once, after the last group; it depends on no data.
        ReportBand* sm = r->Summary();
        sm->Height = 24;
        sm->add<ReportShape>(QStringLiteral("tipbox"), 0, 2, 120, 21);
        auto* memo = sm->add<ReportMemo>(QStringLiteral("tip"), 2, 3, 116, 19);
        memo->Lines = {QStringLiteral("TIP"), QString::fromUtf8("Φ     1) Absence."), QStringLiteral("        2) Bottleneck."),
                       QStringLiteral("        3) Line Balance.")};
    }
    lastReportFile = pdfFile;
    mdr::run(r, pdfFile);
}

void Tfrmmwfskill::printReport(const QString& pdfFile)
{
    // The rows come from a data source owned by the mobile pool form, so without that form there
    // is nothing to print. The test has to stand before makeReport, which reads
    // frmmwf->DataSource3.
    if (!frmmwf)
        return;
    bool fresh = false;
    Report* r = mdr::makeReport(this, QStringLiteral("ppReport1"), QPageSize::Letter, QPageLayout::Portrait, frmmwf->DataSource3, &fresh);
    if (fresh) {
        ReportBand* h = r->Header();
        h->Height = 24;
        mdr::label(h, QStringLiteral("ppLabel1"), QStringLiteral("Skill of Mobile Workforce"), 0, 0, 120, 16, true);
        mdr::label(h, QStringLiteral("ppLabel2"), QStringLiteral("MWF Pool  "), 0, 9, 18);
        mdr::label(h, QStringLiteral("pool001"), QString(), 18, 9, 24);
        mdr::label(h, QStringLiteral("ppLabel3"), QStringLiteral("MWF ID "), 46, 9, 14);
        mdr::label(h, QStringLiteral("id001"), QString(), 60, 9, 20);
        mdr::label(h, QStringLiteral("ppLabel4"), QStringLiteral("MWF Name "), 84, 9, 18);
        mdr::label(h, QStringLiteral("na001"), QString(), 102, 9, 40);
        mdr::printedAndPage(h, 203, 6);
        h->add<ReportShape>(QStringLiteral("box"), 0, 17, 203, 6);
        poolHeads(h, 18, {{"Machine ", 2}, {"Operation  ", 70}, {"MTM  ", 170}}, 8);
        ReportBand* d = r->Detail();
        d->Height = 5;
        mdr::text(d, QStringLiteral("dMc"), QStringLiteral("MWFMC"), 2, 0.5, 66);
        mdr::text(d, QStringLiteral("dOp"), QStringLiteral("MWFOP"), 70, 0.5, 96);
        mdr::text(d, QStringLiteral("dMtm"), QStringLiteral("MWFMTM"), 168, 0.5, 30, QStringLiteral("#,0.00;-#,0.00"), TextAlign::Right);
    }
    // The rows come from the other form, but pool, ID and name are read from this window's own
    // controls, so the heading is only right while both stand on the same worker.
    r->Component<ReportLabel>(QStringLiteral("pool001"))->Caption = ui->PLINE->text();
    r->Component<ReportLabel>(QStringLiteral("id001"))->Caption = ui->MWFID->text();
    r->Component<ReportLabel>(QStringLiteral("na001"))->Caption = ui->MWFNA->text();
    lastReportFile = pdfFile;
    mdr::run(r, pdfFile);
}
