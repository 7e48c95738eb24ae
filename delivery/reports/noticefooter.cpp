/*
 * Fills the counts label and the two notepads of a notice footer: the counts come from two queries
 * run one after the other on a borrowed dataset, the notepads from fields of the notice itself.
 */
#include "delivery/reports/noticefooter.h"

#include "app/delivery/noticecontext.h"
#include "delivery/reports/reports_sql.h"
#include "delivery/reports/slotmatrix.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

namespace noticefooter {

void fillCounts(ReportLabel* label, ClientDataSet* scratch, int seq)
{
    auto v = [scratch](const char* f) { return scratch->FieldByName(QLatin1String(f))->Value(); };
    slotmatrix::Counts c;
    scratch->OpenWith(reports_sql::sql("rwoCounts"), {seq});
    if (!scratch->IsEmpty()) {
        c.projects = v("s1");
        c.wos = v("s2");
        c.styles = v("s3");
        c.colours = v("s4");
        c.pos = v("s5");
        c.rwos = v("s6");
    }
    // Reopening the same dataset replaces the first result, so s1 to s6 must be copied into c
    // before this point.
    scratch->OpenWith(reports_sql::sql("rwoQns"), {seq});
    if (!scratch->IsEmpty())
        c.qns = v("s7");
    label->Caption = slotmatrix::countsLine(c);
}

void fillNotepads(ReportMemo* factory, ReportMemo* office, NoticeContext* notice)
{
    factory->Lines.clear();
    office->Lines.clear();
    if (!notice || !notice->noticeField(QStringLiteral("marks")))
        return;
    for (auto [memo, f] : {std::pair{factory, "marks"}, std::pair{office, "marks1"}}) {
        // Null leaves the memo as cleared above; "a\nb" gives two lines, and a trailing newline
        // gives an empty last one.
        const QVariant v = notice->noticeField(QLatin1String(f))->Value();
        if (v.isValid() && !v.isNull())
            memo->Lines = v.toString().split(QLatin1Char('\n'));
    }
}

} // namespace noticefooter
