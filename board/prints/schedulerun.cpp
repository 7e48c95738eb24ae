/*
 * Carries one schedule print from the user's selection to a filled layout. snapshot() copies the
 * matching rows into a work table under a fresh stamp, and the later queries find the run's rows
 * by that stamp, so it has to come before counts(), rowsStatement() and fill(). The request
 * decides both the SQL conditions and the printed heading, which are built by separate code that
 * must agree. fill() sets the labels at once but leaves the efficiencies to a handler that queries
 * the work table when the summary prints. writePdf() and addArrangedSubReport() are static and
 * need no run.
 */
#include "board/prints/schedulerun.h"
#include "board/prints/prints_sql.h"

#include "board/prints/widelayout.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/data/sqltext.h"
#include "platform/format/formatting.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
// Indexed by the request's flow number, so the order here is bound to the order of the flow items.
// A number outside the list falls back to the first clause in snapshot().
const QStringList kSrFlowClauses{
    QStringLiteral("yzh=0"),
    QStringLiteral("yzh=0 and flag3>='1' and flag3<'w'"),
    QStringLiteral("yzh=0 and substr(flag3,1,1) in ('X','x')"),
    QStringLiteral("yzh=1"),
    QStringLiteral("yzh=0 and ((flag3<='w') or (flag3 is null))"),
    QStringLiteral("yzh=0 and flag3 in ('W','w','h1','h2','h3','h4','!h1','!h2','!h3','!h4')"),
    QStringLiteral("yzh=0 and ((flag3='') or (flag3 is null))"),
};
// The columns and the two name lists share one index with limitOn and limitValue in the request. A
// limit added or moved in one of them has to be added or moved in all, or the heading would name a
// different limit from the one applied.
const char* const kSrLimitColumns[] = {"rqxc", "qrxc", "rqxc1", "xc4", "unbal", "xc1", "xc2", "xc3"};
const char* const kSrLimitNames[] = {"現況離廠期日差", "離廠期鎖定日差", "實際離廠期日差", "輪制單廠開始期日差",
                                   "輪制單廠開始期鎖定日差", "齊料到縫合前時框", "數頁安排時框", "輪制單製作時框"};
const char* const kSrLimitNamesEn[] = {"ex-fty date current diff", "ex-fty date locked diff", "ex-fty date actual diff",
                                     "RWO fty start date diff", "RWO fty start date locked diff", "QN start CT",
                                     "QN org. CT", "RWO work CT"};
const QString kSrTestEnding = QStringLiteral(" -Test");

// The function-local static is built at first use, so an opener can be set at any time, even
// during start-up. An empty function means that none was set.
std::function<void(const QString&)>& srPdfOpener()
{
    static std::function<void(const QString&)> f;
    return f;
}

// Gives the fallback text for a null or an invalid value. The second case matters for fill(),
// whose query helper returns an invalid QVariant when the database field is null.
QString srFormatOr(const QVariant& v, const QString& format, const QString& none)
{
    return v.isNull() || !v.isValid() ? none : FormatFloat(format, v.toDouble());
}
} // namespace

// The column list is read once and kept for the life of the process, so a column added to the
// table shows up after a restart. An empty result is not kept: the next call asks again. Names are
// put in lower case so that snapshot() can take out "hc" by an exact match.
QString SchedulePrint::qnColumns()
{
    static QString cols;
    if (cols.isEmpty()) {
        ClientDataSet ds;
        ds.OpenWith(prints_sql::sql("qnColumns"));
        QStringList names;
        for (ds.First(); !ds.Eof(); ds.Next()) names << ds.Fields(0)->AsString().toLower();
        cols = names.join(QLatin1Char(','));
    }
    return cols;
}

// Gives strictly rising stamps within the process, since the stamp is what tells one run's rows
// from another's. Two calls in the same millisecond, both at .005, get .005 and .006; if the clock
// is set back, stamps go on from the last one a millisecond at a time.
QDateTime SchedulePrint::newStamp()
{
    static QDateTime last;
    QDateTime now = QDateTime::currentDateTime();
    if (last.isValid() && now <= last) now = last.addMSecs(1);
    last = now;
    return now;
}

// The request and the executing dataset are held by reference, so both must outlive the run, and a
// change to the request between calls would make the heading differ from the rows copied.
ScheduleRun::ScheduleRun(const ScheduleRequest& q, ClientDataSet& exec) : q_(q), exec_(exec) {}

QDate ScheduleRun::periodEnd(const QDate& to)
{
    return to.isValid() ? to : QDate(QDate::currentDate().year() + 1, 12, 31);
}

// Two characters: the second sort level, with 2 for none, then the date type less one. Second
// level 1 with date type 4 gives "13"; no second level with date type 3 gives "22". The split run
// has the fixed code "27".
QString ScheduleRun::optionCode() const
{
    if (split()) return QStringLiteral("27");
    const QString first = q_.secondLevel < 0 ? QStringLiteral("2") : QString::number(q_.secondLevel);
    return first + QString::number(q_.dateType - 1);
}

// Builds the conditions, copies the rows and then runs the server procedure on the copy. Most user
// input is bound; what goes into the text directly is fixed wording, integers and the checked
// operator. The statement and its values are kept in members so that callers can read back what
// was run.
void ScheduleRun::snapshot()
{
    stamp_ = SchedulePrint::newStamp();
    QStringList cols = SchedulePrint::qnColumns().split(QLatin1Char(','));
    // The QN run gets its print order as it is copied (see numberedCopy()).
    if (!split()) cols.removeAll(QStringLiteral("hc"));
    // The target columns and the "a." source columns are built from the same list and must keep
    // the same order, as the insert matches them by position.
    QStringList source;
    for (const QString& c : cols) source << QStringLiteral("a.") + c;
    const bool preview = q_.mode == ScheduleRequest::Preview, pdf = q_.mode == ScheduleRequest::Pdf;
    // Numbering starts at 2 because the stamp is put in front of the criteria's values as the
    // first parameter.
    SqlCriteria c(2);
    const QStringList& f = q_.fields;
    // value(i) on a list that is too short gives an empty string, so missing fields are treated
    // like blank ones and add no condition.
    auto text = [&](const QString& cond, int i) {
        if (!f.value(i).isEmpty()) c.add(cond, f.value(i));
    };
    auto prefix = [&](const QString& cond, int i) {
        if (!f.value(i).isEmpty()) c.add(cond, f.value(i) + QLatin1Char('%'));
    };
    text(QStringLiteral("upper(pline)="), 0);
    prefix(QStringLiteral("j_no like "), 1);
    prefix(QStringLiteral("tshop like "), 2);
    prefix(QStringLiteral("cstyle like "), 3);
    WorksheetClauses::plantCondition(f.value(4), c);   // "CN" and "GX" as on the board
    text(QStringLiteral("grp="), 5);
    prefix(QStringLiteral("j_no like "), 6);
    prefix(QStringLiteral("flag6 like "), 7);
    text(QStringLiteral("flag6="), 8);
    text(QStringLiteral("dbzs="), 9);
    text(QStringLiteral("acol="), 10);
    text(QStringLiteral("flag2="), 11);
    const ScheduleFlags& fl = q_.flags;
    // A PDF run takes none of the tick boxes, the season or the hidden-line filter, so the same
    // request can select more rows there than in the other modes.
    if (!pdf) {
        if (fl.reschedule)
            c.addFixed(QStringLiteral("((lflag like '!%')) and (substr(pline,1,2) not in ('SG','PS','NS','RS','SB')) "
                                      "and ((fccs not like '%u%') and (fccs not like '%d%') and (fccs not like '%D%'))"));
        if (fl.split) c.addFixed(QStringLiteral("((fccs like '%u%') or (fccs like '%d%') or (fccs like '%D%'))"));
        if (fl.noFws) c.addFixed(QStringLiteral("plan_date is null"));
        if (fl.toArrange) c.addFixed(QStringLiteral("pline like '%SB%'"));
        if (fl.merged) c.addFixed(QStringLiteral("substr(flag3,1,2) in ('2s','3s','4s','5s','6s','7s','8s','9s')"));
        if (fl.withoutBd && preview)
            c.addFixed(QStringLiteral("tshop in ('3A','3B','3D','3G','4A','4B','4C','4D','KB1A','KB1B','KB2','KB1C',"
                                      "'KB1D','KB1E') and flag4 in ('a')"));
        if (!q_.season.isEmpty()) c.add(QStringLiteral("jhrs="), q_.season);
        c.addFixed(QStringLiteral("pline not in (select pline from tblschedule_hide where hide=1)"));
    }
    // For the first five limits the sign of the value picks the direction: 3 gives ">=3", while -2
    // gives "<-2", or "<=-2" for a PDF. The sixth uses the chosen operator except in a PDF, and
    // the last two are upper bounds. A PDF leaves out index 4. title() repeats these choices for
    // the heading, so change both together.
    for (int i = 0; i < 8; ++i) {
        if (!q_.limitOn[i] || (pdf && i == 4)) continue;
        const int v = q_.limitValue[i];
        const QString col = QString::fromLatin1(kSrLimitColumns[i]);
        QString op;
        if (i < 5) op = v >= 0 ? QStringLiteral(">=") : pdf ? QStringLiteral("<=") : QStringLiteral("<");
        else if (i == 5) op = pdf ? QStringLiteral("<=") : xc1Operator();
        else op = QStringLiteral("<=");
        c.addFixed(col + op + QString::number(v));
    }
    if (preview) {
        if (fl.st3) c.addFixed(QStringLiteral("rqxc<qrxc and rqxc<0"));
        if (fl.packing) {
            // bind() stores the value and hands back its placeholder, which is then set into the
            // condition by hand because the two dates belong to one clause.
            const QString x1 = c.bind(q_.board.packFrom);
            const QString x2 = c.bind(q_.board.packTo);
            c.addFixed(QStringLiteral("(rqxc>0) and (tzlcrq>=%1) and (tzlcrq<=%2)").arg(x1, x2));
        }
    }
    c.addFixed(kSrFlowClauses.value(q_.flow, kSrFlowClauses[0]));
    if (preview) {
        if (q_.board.startFrom.isValid()) c.add(QStringLiteral("cfwcrq>="), q_.board.startFrom);
        if (q_.board.startTo.isValid()) c.add(QStringLiteral("cfksrq<="), q_.board.startTo);
        if (!q_.board.projectProcess.isEmpty()) c.add(QStringLiteral("flag1="), q_.board.projectProcess);
    }
    // A blank start date becomes the zero date, so the period has no real lower bound; periodEnd()
    // closes the other side.
    const QDate d1 = q_.from.isValid() ? q_.from : ZeroDateValue();
    if (split()) {
        statement_ = prints_sql::sql("snapshotSplit").arg(cols.join(QLatin1Char(',')), source.join(QLatin1Char(',')), c.text());
    } else {
        // Rows outside the period stay out and the rest are numbered 1..n in
        // sp_gentemp_hc's order in the same statement: no second pass rewrites
        // the copied rows. The dates come from f_sched_date as in the procedures.
        const QString cond = c.text();
        // The code is taken apart again, and the names run against the positions: "second" is its
        // first character, "first" its last digit. With "13" they are '1' and 3, so rows sort by
        // date type 4, then by pline. A digit outside 1 to 6 makes first 0.
        const QString option = optionCode();
        auto optionAt = [&option](int i) { return i < option.size() ? option.at(i) : QChar(); };
        const QChar second = optionAt(0);
        const int first = optionAt(1) >= QLatin1Char('1') && optionAt(1) <= QLatin1Char('6') ? optionAt(1).digitValue() : 0;
        auto schedDate = [&](int type) {
            return QStringLiteral("f_sched_date(%1,a.cplan,a.plan_date,a.cfksrq,a.tzlcrq,a.yqlcrq,a.pd8)").arg(type);
        };
        // The date leads, and rows without one come last. Date type 5 adds yqlcrq and date type 7
        // adds j_no; the second level then adds style or line. The closing pline and seq settle
        // ties left by the keys before them.
        QString order = QStringLiteral("q.d nulls last");
        if (first == 4) order += QStringLiteral(",q.yqlcrq nulls last");
        if (first == 6) order += QStringLiteral(",q.j_no nulls last");
        if (second == QLatin1Char('0')) order += QStringLiteral(",q.cstyle nulls last");
        if (second == QLatin1Char('1')) order += QStringLiteral(",q.pline nulls last");
        order += QStringLiteral(",q.pline,q.seq");
        // For date types 2 to 7, first + 1 equals the date type, so the sort date also serves for
        // the period test and q.e is passed as null. A second date is worked out just when the two
        // differ.
        const QString period = first + 1 == q_.dateType ? QStringLiteral("q.d") : QStringLiteral("q.e");
        // These are bound after the criteria, so their parameter numbers follow on from them. The
        // values are collected further down, once the last bind() has been made.
        const QString type = c.bind(q_.dateType), from = c.bind(d1), to = c.bind(periodEnd(q_.to));
        // One arg() call puts in all the pieces in a single pass, so percent signs inside the
        // pieces, such as those of the like patterns, are not taken for place markers.
        statement_ = prints_sql::sql("snapshot").arg(
            cols.join(QLatin1Char(',')), source.join(QLatin1Char(',')), order, schedDate(first + 1),
            period == QLatin1String("q.e") ? schedDate(q_.dateType) : QStringLiteral("null"), cond, type, from, to, period);
    }
    values_ = QVariantList{stamp_} + c.values();
    exec_.ExecuteWith(statement_, values_);

    // The procedure works on the copied rows and finds them by the stamp, so it must follow the
    // copy. It gets the same date type and period as the copy statement.
    exec_.ExecuteWith(split() ? prints_sql::sql("genTempScheduleSqn")
                              : prints_sql::sql("genTempSchedule"),
                      {stamp_, q_.dateType, d1, periodEnd(q_.to)});
    // Just the split run still needs its print order at this point; the other run was numbered
    // while it was copied.
    if (split()) exec_.ExecuteWith(prints_sql::sql("genTempHc"), {stamp_, optionCode()});
}

// The result is pasted into the SQL text and cannot be bound, so text other than the four
// operators must not get through.
QString ScheduleRun::xc1Operator() const
{
    static const QStringList ops{QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">=")};
    return ops.contains(q_.xc1Operator) ? q_.xc1Operator : QStringLiteral(">=");
}

// Puts together flow(order, separator, criteria). With flow F, second level S, date type D, the
// first limit at 3 and workshop 3A, a previewed schedule reads "F(S/D/現況離廠期日差>=3/--/3A)". Blank
// criteria are left out, but the separator stays even if none is left.
QString ScheduleRun::title(Layout layout) const
{
    const bool pdf = q_.mode == ScheduleRequest::Pdf;
    QString flow = q_.flowCaption;
    QString order;
    if (q_.secondLevel >= 0) order = q_.secondLevelCaption + QLatin1Char('/');
    order += q_.dateTypeCaption;
    for (int i = 0; i < 8; ++i) {
        if (!q_.limitOn[i] || (pdf && i == 4)) continue;
        const int v = q_.limitValue[i];
        QString op;
        if (i < 5) op = v >= 0 ? QStringLiteral(">=") : pdf ? QStringLiteral("<=") : QStringLiteral("<");
        else if (i == 5) op = pdf ? QStringLiteral("<=") : xc1Operator();
        else op = QStringLiteral("<=");
        order += QLatin1Char('/') + QString::fromUtf8(english() ? kSrLimitNamesEn[i] : kSrLimitNames[i]) + op +
                 QString::number(v);
    }
    // On a split run the heading names the unfinished split QNs and their number order, so the
    // date type and limits gathered above are dropped, except on the performance layout.
    if (split() && layout != Performance) {
        flow = layout == PpcPrd ? QStringLiteral("Non-completed SQNs") : QStringLiteral("未完成數頁");
        order = layout == PpcPrd ? QStringLiteral("QN #") : QStringLiteral("數頁號");
    }
    QString plant = q_.fields.value(4);
    // In a preview these two plant values are not shown as a criterion; the other modes print them
    // as given.
    if (q_.mode == ScheduleRequest::Preview && (plant == QLatin1String("CN") || plant == QLatin1String("ALL")))
        plant.clear();
    QStringList crit;
    for (const QString& v : {plant, q_.fields.value(2), q_.fields.value(5)})
        if (!v.isEmpty()) crit << v;
    const QString wide = QStringLiteral("/--/"), slash = QStringLiteral("/");
    QString sep;
    // The PDF uses the two separators the other way round from preview and PPC.
    switch (q_.mode) {
    case ScheduleRequest::Preview: sep = layout == Performance ? slash : wide; break;
    case ScheduleRequest::Pdf: sep = layout == Performance ? wide : slash; break;
    case ScheduleRequest::Ppc: sep = layout == Performance ? slash : wide; break;
    }
    return flow + QLatin1Char('(') + order + sep + crit.join(slash) + QLatin1Char(')');
}

QString ScheduleRun::rowsStatement() const
{
    // Walked along the (dt, hc) index: sorting the wide rows costs more.
    const QString t = table();
    return prints_sql::sql("snapshotRows").arg(t);
}

// Reads the totals of this run's rows. A null count leaves its text empty, so the label prints
// blank instead of showing a caption without a number. Customers and projects share one text that
// hangs on cnt3 alone.
ScheduleCounts ScheduleRun::counts()
{
    ClientDataSet ds;
    ds.OpenWith(prints_sql::sql("snapshotCounts").arg(table()),
                {stamp_});
    auto n = [&](const char* f) { return ds.FieldByName(QString::fromLatin1(f))->AsString(); };
    auto isNull = [&](const char* f) { return ds.FieldByName(QString::fromLatin1(f))->IsNull(); };
    ScheduleCounts r;
    const bool en = english();
    if (!isNull("cnt1")) r.styles = (en ? QStringLiteral("Ttl # of cust style: ") : QStringLiteral("客款數: ")) + n("cnt1");
    if (!isNull("cnt2")) r.lines = (en ? QStringLiteral("Ttl # of line: ") : QStringLiteral("拉數: ")) + n("cnt2");
    if (!isNull("cnt3"))
        r.customers = en ? QStringLiteral("Ttl # of customer: ") + n("cnt3") + QStringLiteral("  Ttl # of project: ") + n("cnt4")
                         : QStringLiteral("客數: ") + n("cnt3") + QStringLiteral("  工程數: ") + n("cnt4");
    r.avgtmu = srFormatOr(ds.FieldByName(QStringLiteral("avgtmu"))->Value(), QStringLiteral("0.0000"), QStringLiteral("0.0000"));
    return r;
}

// Ties a built layout to this run. The layout must already hold the labels named here, and
// snapshot() must have run, as the summary handler takes a copy of the stamp.
void ScheduleRun::fill(WideLayoutForm& layout, Layout kind, const ScheduleCounts& counts, ClientDataSet& rows,
                       ClientDataSet& arranged) const
{
    layout.ppBDEPipeline1->setDataSet(&rows);
    const QStringList& f = q_.fields;
    layout.setLabel(QStringLiteral("subtitle01"), q_.dateTypeCaption);
    layout.setLabel(QStringLiteral("dt01"), q_.fromText);
    layout.setLabel(QStringLiteral("dt02"), q_.toText);
    // Fields 6 and 1 both filter on j_no and share one label; if both are filled, the label shows
    // field 6.
    layout.setLabel(QStringLiteral("project1"), !f.value(6).isEmpty() ? f.value(6) : f.value(1));
    layout.setLabel(layout.spec().workshopLabel, f.value(2));
    layout.setLabel(QStringLiteral("pline"), f.value(0));
    layout.setLabelVisible(QStringLiteral("xdhq"), true);
    layout.setLabel(QStringLiteral("xdhq"), title(kind));
    layout.setLabel(QStringLiteral("pttl1"), counts.lines);
    layout.setLabel(QStringLiteral("pttl2"), counts.styles);
    layout.setLabel(QStringLiteral("pttl3"), counts.customers);
    layout.setLabel(QStringLiteral("avgtmu"), counts.avgtmu);

    QString dashboard = layout.spec().title;
    if (kind != Performance) {
        const ScheduleFlags& fl = q_.flags;
        const bool ppc = kind == PpcPrd;
        struct Step { bool on; const char* text; };
        // The first entry that is on gives the title, so the order is a ranking: with both
        // reschedule and toArrange ticked, the reschedule title wins. The last entry is always on
        // and serves as the default. Some entries depend on the layout kind, so a tick can select
        // rows without changing the title.
        const Step chain[] = {
            {fl.reschedule, " ----  數頁重排或轉移 (待落實段學提示)"},
            {fl.split, " ----  分游數頁提示"},
            {fl.skuExchange, " ----  QN/DSQN SKU exchange Dashboard - DTA"},
            {fl.toArrange, " ----  數頁安排 (待選拉提示)"},
            {ppc && fl.merged, " ----  夾數頁提示"},
            {!ppc && fl.withoutBd, " ----  數頁未有尺碼分配提示"},
            {!ppc && fl.st3, " ----  排期落後於付運期提示"},
            {!ppc && fl.packing, " ----  Waiting for packing (without Kesto)"},
            {!ppc && fl.partTwo, " ----  QN PII Report"},
            {fl.noFws, " ----  計劃與排程  -  No RWO Fty Start Date"},
            {true, " ----  計劃與排程"},
        };
        for (const Step& s : chain)
            if (s.on) {
                dashboard = QString::fromUtf8(s.text);
                break;
            }
        for (const char* x : {"xx01", "xx02", "xx03"}) layout.setLabelVisible(QString::fromLatin1(x), false);
        // Set both ways, so that red from an earlier fill does not stay on the layout.
        layout.lineField()->FontColor = fl.reschedule ? QColor(Qt::red) : QColor(Qt::black);
    }
    if (FormHost::testMode()) dashboard += kSrTestEnding;
    layout.setLabel(QStringLiteral("ppLabel59"), dashboard);

    // Layouts that did not go through addArrangedSubReport() have no such child and are passed
    // over. The sub-report is found by name, as is its pipeline.
    if (auto* sub = layout.findChild<ReportSubReport*>(QStringLiteral("ppSubReport1"))) {
        sub->Visible = kind == Schedule && q_.flags.toArrange;
        if (auto* p = layout.findChild<DataPipeline*>(QStringLiteral("ppDBPipeline1"))) p->setDataSet(&arranged);
    }

    // The summary's weighted line efficiencies, on the run's own rows.
    ReportBand* summary = layout.ppReport1->Summary();
    // The PPC layout shows no efficiencies, so a handler left on the band is taken off.
    if (kind == PpcPrd) {
        summary->BeforePrint = nullptr;
        return;
    }
    const QString table = this->table();
    const QDateTime stamp = stamp_;
    const bool shipped = kind == Performance && q_.board.shippedMode && q_.boardOpen;
    const QString project = q_.board.criteria.project, season = q_.board.criteria.season,
                  customer = q_.board.criteria.custClass;
    WideLayoutForm* form = &layout;
    // The handler runs while the report prints, possibly after this run is gone, so it captures
    // copies and not the run itself. The layout is held by plain pointer and must live as long as
    // its report, which it owns.
    summary->BeforePrint = [form, kind, table, stamp, shipped, project, season, customer] {
        ClientDataSet ds;
        const QString one = QStringLiteral("0.0");
        auto run = [&](const QString& sql, const QVariantList& v) {
            ds.OpenWith(sql, v);
            return ds.Fields(0)->IsNull() ? QVariant() : ds.Fields(0)->Value();
        };
        // A shipped-mode performance print takes its figures from a query by project or, without
        // one, by customer and season together, not from the work table. A missing first figure
        // prints "N.A.", a missing second one "0.00". If neither key is complete, the normal path
        // below is used.
        if (shipped && (!project.isEmpty() || (!season.isEmpty() && !customer.isEmpty()))) {
            if (!project.isEmpty())
                ds.OpenWith(prints_sql::sql("projectEff"),
                            {project});
            else
                ds.OpenWith(prints_sql::sql("seasonEff"),
                            {customer, season});
            const QString two = QStringLiteral("0.00");
            form->setLabel(QStringLiteral("pjys01"),
                           srFormatOr(ds.FieldByName(QStringLiteral("s1"))->Value(), two, QStringLiteral("N.A.")));
            form->setLabel(QStringLiteral("pjjhl"), srFormatOr(ds.FieldByName(QStringLiteral("s2"))->Value(), two, two));
            return;
        }
        // The schedule layout leaves rows without a positive zjs out of both averages; the
        // performance layout takes them in.
        const QString zjs = kind == Schedule ? QStringLiteral(" and zjs>0") : QString();
        form->setLabel(QStringLiteral("pjys01"),
                       srFormatOr(run(prints_sql::sql("snapshotEffDefault").arg(table, zjs), {stamp}),
                                one, one));
        form->setLabel(QStringLiteral("pjjhl"),
                       srFormatOr(run(prints_sql::sql("snapshotEffCurrent").arg(table, zjs), {stamp}),
                                one, one));
    };
}

void ScheduleRun::setPdfOpener(std::function<void(const QString&)> opener) { srPdfOpener() = std::move(opener); }

// Returns the path, or an empty string after telling the user that the file could not be written.
// The prefix is B for performance and A for the rest.
QString ScheduleRun::writePdf(WideLayoutForm& layout, bool performance)
{
    QDir dir(SiteSettings::instance().tempDir());
    dir.mkpath(QStringLiteral("."));
    const QString prefix = performance ? QStringLiteral("B") : QStringLiteral("A");
    QDateTime at = QDateTime::currentDateTime();
    QString path;
    // Moves the stamp on by a millisecond until the name is free: if a name ending in 005 exists,
    // 006 is tried next.
    do {
        path = dir.filePath(prefix + at.toString(QStringLiteral("yyyyMMddhhmmsszzz")) + QStringLiteral(".pdf"));
        at = at.addMSecs(1);
    } while (QFileInfo::exists(path));
    if (!layout.ppReport1->PrintToPdf(path)) {
        ShowMessage(QStringLiteral("Can not write ") + QDir::toNativeSeparators(path));
        return QString();
    }
    // An opener that was set takes the place of the desktop's viewer. Without one, the file is not
    // opened while messages are being recorded.
    if (srPdfOpener()) srPdfOpener()(path);
    else if (!MessageService::recording()) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return path;
}

// Adds the hidden table of QNs to be arranged to the summary. Call it once per layout and before
// fill(), which looks up the sub-report and pipeline by the names given here, sets the data and
// decides whether it shows.
void ScheduleRun::addArrangedSubReport(WideLayoutForm& layout)
{
    auto* sub = layout.ppReport1->Summary()->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 12.7, 130, 20);
    Report* r = sub->SubReport();
    auto* pipe = new DataPipeline(&layout, QStringLiteral("ppDBPipeline1"));
    r->setPipeline(pipe);
    QFont font(QStringLiteral("Arial Narrow"));
    font.setPointSizeF(6);
    const struct { const char* field; const char* head; double left; } cols[] = {
        {"FTY", "廠 ", 0}, {"CUST", "客戶 ", 12}, {"FDT", "輪制單 廠製作開始日期", 26}, {"QTY", "數頁件數", 50},
        {"RQTY1", "同週", 64}, {"RQTY2", "下週", 78}, {"RQTY3", "下下週", 92}, {"RQTY4", "其它", 106}};
    ReportBand* t = r->Title();
    t->Height = 12;
    auto* heading = t->addLabel(QStringLiteral("arr_title"), QStringLiteral("數頁安排 (待排拉)"), 0, 0, 120, 3.5);
    heading->Alignment = TextAlign::Center;
    heading->Font = font;
    heading->Font.setBold(true);
    auto* group = t->addLabel(QStringLiteral("arr_group"), QStringLiteral("根據輪制單離廠日期分配數頁明細"), 64, 4, 56, 3);
    group->Alignment = TextAlign::Center;
    group->Font = font;
    ReportBand* d = r->Detail();
    d->Height = 3.6;
    ReportBand* s = r->Summary();
    s->Height = 4;
    for (const auto& c : cols) {
        const QString f = QString::fromLatin1(c.field);
        // The left position doubles as the column's kind: from 50 on a column is a quantity, set
        // to the right and summed, and the one at 26 is the date. Moving a column can therefore
        // change how it is treated.
        const bool num = c.left >= 50;
        auto* h = t->addLabel(QStringLiteral("arr_h_") + f, QString::fromUtf8(c.head), c.left, 8, 14, 3);
        h->Font = font;
        auto* x = d->addDBText(QStringLiteral("arr_") + f, f, c.left, 0.3, 13, 3, c.left == 26 ? QStringLiteral("yyyy/mm/dd") : QString());
        x->Font = font;
        if (num) {
            x->Alignment = TextAlign::Right;
            auto* sum = s->add<ReportDBCalc>(QStringLiteral("arr_sum_") + f, c.left, 0.5, 13, 3);
            sum->DataField = f;
            sum->DisplayFormat = QStringLiteral("#,0");
            sum->Font = font;
            sum->Font.setBold(true);
            sum->Alignment = TextAlign::Right;
        }
    }
    sub->Visible = false;
}
