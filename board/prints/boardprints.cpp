/*
 * Copies the unshipped QNs that one dashboard selects into tblshedule_plc and previews them as a
 * grouped plan report. The run stamp links the steps: the copied rows carry it in tm, and the
 * marking, the reading and the summary queries select by it. The order matters, because plc is
 * marked before the rows are read and plcRows sorts by it. One layout form is kept in frmprint5
 * and reused, so the title, selection text, dataset and summary handler are set again before
 * Print.
 */
#include "board/prints/boardprints.h"
#include "board/prints/prints_sql.h"

#include "board/prints/Tfrmprintschedule.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"

FormVar<WideLayoutForm> frmprint5;

// Codes 1 to 3 count only '!' as a pending PLC, while the other codes also count '^'. So dta "5"
// with lflag "^2" gives "PLC to be acted and DTA not applicable". An empty lflag gives a null
// character, which matches neither sign and reads as acted. An empty or unlisted dta falls through
// to the last line, DTA acted.
QString BoardPrints::planHeading(const QString& dta, const QString& lflag)
{
    const QChar first = lflag.isEmpty() ? QChar() : lflag.at(0);
    const bool pending = first == QLatin1Char('!') || first == QLatin1Char('^');
    if (dta == QLatin1String("1") || dta == QLatin1String("2") || dta == QLatin1String("3"))
        return first == QLatin1Char('!') ? QStringLiteral("PLC to be acted and DTA to be acted")
                                         : QStringLiteral("PLC acted and DTA to be acted");
    if (dta == QLatin1String("5"))
        return pending ? QStringLiteral("PLC to be acted and DTA not applicable")
                       : QStringLiteral("PLC acted and DTA not applicable");
    return pending ? QStringLiteral("PLC to be acted and DTA acted") : QStringLiteral("PLC acted and DTA acted");
}

namespace {
// Builds the layout on the first call and returns the kept form afterwards. frmprint5 is set last,
// once the bands and fixed labels are in place.
WideLayoutForm* planPrintForm()
{
    if (frmprint5) return frmprint5;
    WideLayoutSpec s = WideLayouts::schedule();
    s.title = QStringLiteral("---- QN Split Conduct Dashboard (QN halt -> DSQN keep or jump -> DSQN re-active) - DTA & "
                             "PLC, if applicable");
    s.dateWord = QStringLiteral("打印日期:");
    s.pageWord = QStringLiteral("頁碼:");
    s.designCaptions = false;
    auto* f = new WideLayoutForm(QStringLiteral("Tfrmprint5"), s);
    Report* r = f->ppReport1;
    ReportGroup* dta = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("dta"));
    dta->Header()->Height = 0;
    dta->Footer()->Height = 0;
    ReportGroup* plc = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("plc"));
    plc->Footer()->Height = 0;
    ReportBand* h = plc->Header();
    h->Height = 4.5;
    ReportLabel* heading =
        h->addLabel(QStringLiteral("sbtitle001"), QStringLiteral("SQN's data* waiting for conduct & not yet ex-fty"), 10.1, 0.5, 120, 3.5);
    heading->Font = QFont(QStringLiteral("Arial"));
    heading->Font.setPointSizeF(7);
    heading->Font.setBold(true);
    // The caption is worked out as the header prints, from the row the pipeline stands on at that
    // moment, because dta and lflag differ from block to block.
    h->BeforePrint = [f, heading] {
        ReportPipeline* p = f->ppBDEPipeline1;
        heading->Caption = BoardPrints::planHeading(p->Value(QStringLiteral("dta")).toString(),
                                                    p->Value(QStringLiteral("lflag")).toString());
    };
    // This loop also blanks pttl1 to pttl3, so their captions must be set after it.
    for (const char* l : {"dt01", "dt02", "project1", "pline", "wks001", "avgtmu", "pttl1", "pttl2", "pttl3"})
        f->setLabel(QString::fromLatin1(l), QString());
    f->setLabel(QStringLiteral("pttl1"), QStringLiteral("拉總數:"));
    f->setLabel(QStringLiteral("pttl2"), QStringLiteral("客戶款號總數:"));
    f->setLabel(QStringLiteral("pttl3"), QStringLiteral("拉總數:"));
    f->setLabel(QStringLiteral("subtitle01"), QStringLiteral("輪制單離廠日期 "));
    frmprint5 = f;
    return f;
}
} // namespace

BoardPrints::PlanRun BoardPrints::printPlan(Dashboard d, const WorksheetCriteria& c, ClientDataSet& rows)
{
    PlanRun run;
    run.stamp = SchedulePrint::newStamp();
    ClientDataSet exec;
    // Snapshots outlive their run and are cleared here by age: a run stamped 14:00 deletes rows
    // stamped before 02:00 that day, and younger runs keep theirs.
    exec.ExecuteWith(prints_sql::sql("dropOldPlc"), {run.stamp.addSecs(-12 * 3600)});
    const QString cols = SchedulePrint::qnColumns();
    QStringList source;
    for (const QString& col : cols.split(QLatin1Char(','))) source << QStringLiteral("a.") + col;
    // Numbering starts at 2 because :x1 is the run stamp, so w.values() must follow the stamp in
    // the bound list.
    WorksheetClauses w(c, 2);
    w.add({WsClause::Line, WsClause::Project, WsClause::Workshop, WsClause::CustStyle, WsClause::Factory,
           WsClause::Division, WsClause::CustClass, WsClause::Product, WsClause::ProductCode, WsClause::ImpactCode,
           WsClause::Colour, WsClause::LbProcess});
    w.fixed(QStringLiteral("yzh=0"));
    switch (d) {
    case Dashboard::Stream:
        w.fixed(QStringLiteral("((fccs like '%u') or (fccs like '%D') or (fccs like '%d%'))"));
        break;
    case Dashboard::Merged:
        // Tests the first two characters of flag3, so 2s to 9s pass, while 1s and 10s (cut to 10)
        // do not.
        w.fixed(QStringLiteral("substr(flag3,1,2) in ('2s','3s','4s','5s','6s','7s','8s','9s')"));
        break;
    case Dashboard::Rearrange:
        // The rows copied here have an lflag starting with '!', so markPlc below sets plc to '!'
        // on the whole run.
        w.fixed(QStringLiteral("(lflag like '!%') and (fccs not like '%u%') and (fccs not like '%d%') and "
                               "(fccs not like '%D%') and (substr(pline,1,2) not in ('SG','PS','NS','RS','SB'))"));
        break;
    case Dashboard::Transfer:
    case Dashboard::SkuExchange: break;
    }
    w.fixed(QStringLiteral("pline not in (select pline from tblschedule_hide where hide=1)"));
    if (d != Dashboard::Transfer && d != Dashboard::SkuExchange)
        w.fixed(QStringLiteral("pline not in ('T056F','T057F')"));
    exec.ExecuteWith(prints_sql::sql("fillPlc").arg(cols, source.join(QLatin1Char(',')), w.text()),
                     QVariantList{run.stamp} + w.values());
    // Copies start with plc '0'. Stream and Merged skip the marking, so their rows share that one
    // value.
    if (d == Dashboard::Rearrange || d == Dashboard::Transfer || d == Dashboard::SkuExchange)
        exec.ExecuteWith(prints_sql::sql("markPlc"), {run.stamp});
    rows.OpenWith(d == Dashboard::SkuExchange ? prints_sql::sql("plcRowsByLine") : prints_sql::sql("plcRows"),
                  {run.stamp});
    run.rows = rows.RecordCount();
    // With nothing copied, no layout is built or shown; the caller sees it from rows = 0.
    if (run.rows == 0) return run;

    WideLayoutForm* f = planPrintForm();
    f->ppBDEPipeline1->setDataSet(&rows);
    const QString plant = c.factory;
    QString title, selection;
    switch (d) {
    case Dashboard::Stream: title = QStringLiteral("---- 分游數頁提示"); break;
    case Dashboard::Merged: title = QStringLiteral("---- 夾數頁提示"); break;
    case Dashboard::Rearrange:
    case Dashboard::Transfer: title = QStringLiteral(" ----  數頁重排或轉移 (待落實段學提示)"); break;
    case Dashboard::SkuExchange: title = QStringLiteral(" ----  QN/DSQN SKU exchange Dashboard - DTA"); break;
    }
    selection = d == Dashboard::SkuExchange
                    ? QStringLiteral("All excluding actual ex-fty(Line/QN start date/--/") + plant + QLatin1Char(')')
                    : QStringLiteral("全部數頁(不含實際已離廠)(拉/縫合開始日期/--/") + plant + QLatin1Char(')');
    if (FormHost::testMode()) title += QStringLiteral(" -Test");
    f->setLabel(QStringLiteral("ppLabel59"), title);
    f->setLabel(QStringLiteral("xdhq"), selection);
    // The efficiencies of the rows printed (the snapshot's own QNs).
    const QDateTime stamp = run.stamp;
    // The handler runs while the report prints and holds its own copy of the stamp. It is replaced
    // on each run, since the reused form would otherwise average an earlier snapshot. A null
    // average, as when no row has zjs above 0, prints as 0.0.
    f->ppReport1->Summary()->BeforePrint = [f, stamp] {
        ClientDataSet ds;
        auto eff = [&](const QString& sql) {
            ds.OpenWith(sql, {stamp});
            return ds.Fields(0)->IsNull() ? QStringLiteral("0.0") : FormatFloat(QStringLiteral("0.0"), ds.Fields(0)->AsFloat());
        };
        f->setLabel(QStringLiteral("pjys01"),
                    eff(prints_sql::sql("plcEffDefault")));
        f->setLabel(QStringLiteral("pjjhl"),
                    eff(prints_sql::sql("plcEffCurrent")));
    };
    f->ppReport1->Print();
    return run;
}
