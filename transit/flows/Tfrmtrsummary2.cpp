/*
 * Lays out two size-level reports over one shared dataset, Query3, which the caller has to open
 * before printing. The constructor joins column tables, heading fields and print callbacks; no
 * query is run until a print starts. Then readTicks fetches the run's stage flags into ticks_, and
 * before each detail row tickRow looks up the flags of the row Query3 stands on. Query1 is opened
 * and closed within readTicks, so its flags live on only in the map.
 */
#include "transit/flows/Tfrmtrsummary2.h"

#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "transit/flows/trsummary_sql.h"

FormVar<Tfrmtrsummary2> frmtrsummary2;

namespace {

using trsummary::Col;
using trsummary::HeadField;
using trsummary::Kind;

// This print groups its rows by rwo, so rwo and acol are columns here; the CWO table below leaves
// both out and has them in its heading fields instead.
constexpr Col kSkuWoLeading[] = {
    {"CWO", "rwo", Kind::Text},
    {"CWO|Qty", "pqty", Kind::Qty, nullptr, true},
    {"CWO Fty|Start date", "plan_date", Kind::Date},
    {"Clr|Code", "acol", Kind::Text},
    {"Size", "psiz", Kind::Text},
    {"1st QN|Start date", "cfksrq", Kind::Date},
    {"Last QN|Org. ex-fty|date", "cfwcrq", Kind::Date},
    {"CWO |work CT|(day)", "xc3", Kind::Number},
    {"Def 1st|CWO |work CT", "yszq", Kind::Number},
};
constexpr Col kSkuCwoLeading[] = {
    {"Size", "psiz", Kind::Text},
    {" QN |Qty", "pqty", Kind::Qty, nullptr, true},
    {"CWO Fty|Start date", "plan_date", Kind::Date},
    {"1st QN|Start date", "cfksrq", Kind::Date},
    {"Last QN|Org. ex-fty|date", "cfwcrq", Kind::Date},
    {"CWO |work CT|(day)", "xc3", Kind::Number},
    {"Default 1st|CWO |work CT", "yszq", Kind::Number},
};
constexpr HeadField kSkuWoFields[] = {{"Factory ", "tplant"},      {"Project ", "j_no"}, {"WO# ", "j2_job"},
                                   {"Cust Style ", "cstyle"},   {"Total WO Qty:  ", "ttlwo", true}};
constexpr HeadField kSkuCwoFields[] = {{"Factory ", "tplant"},
                                    {"Project ", "j_no"},
                                    {"Cust Style ", "cstyle"},
                                    {"CWO# ", "j2_job", false, "rwo"},
                                    {"Clr Code ", "acol"}};

} // namespace

Tfrmtrsummary2::Tfrmtrsummary2(QWidget* parent) : TForm(parent)
{
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    pipe->setDataSet(Query3);

    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    const trsummary::Layout wo{"WO Transit Flow Summary  -  SKU", nullptr, true, kSkuWoFields, kSkuWoLeading,
                               trsummary::flowColumns(true), trsummary::flowTitles(true), "Total Transit Qty", false};
    woTicks_ = trsummary::build(*ppReport1, pipe, wo);
    // Has to follow build, which creates the label under the name given in kSkuWoFields. The CWO
    // heading has no such entry, so ttlwo belongs to this report alone.
    ttlwo = ppReport1->Component<ReportLabel>(QStringLiteral("ttlwo"));
    ppReport1->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("rwo"));
    ppReport1->BeforePrint = [this] { readTicks(); };
    ppReport1->Detail()->setObjectName(QStringLiteral("ppDetailBand1"));
    ppReport1->Detail()->BeforePrint = [this] { tickRow(woTicks_); };

    ppReport2 = new Report(this, QStringLiteral("ppReport2"));
    const trsummary::Layout cwo{"CWO Transit Flow Summary  -  SKU", nullptr, true, kSkuCwoFields, kSkuCwoLeading,
                                trsummary::flowColumns(true), trsummary::flowTitles(true), "Total Transit Qty", false};
    cwoTicks_ = trsummary::build(*ppReport2, pipe, cwo);
    // The header strip holds label and value pairs at 0 to 12, 12 to 32, 34 to 44 and 44 to 64;
    // each starts at 0.3 and is 3.5 high, ending at 3.8 within the band's 4. Rows of one fccs need
    // to be adjacent for the group to stay whole.
    ReportGroup* g = ppReport2->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("fccs"));
    ReportBand* gh = g->Header();
    gh->Height = 4;
    gh->addLabel(QStringLiteral("lline"), QStringLiteral("Line#:  "), 0, 0.3, 12, 3.5)->Font.setPointSizeF(7);
    gh->addDBText(QStringLiteral("gline"), QStringLiteral("pline"), 12, 0.3, 20, 3.5)->Font.setPointSizeF(7);
    gh->addLabel(QStringLiteral("lqn"), QStringLiteral("QN#:  "), 34, 0.3, 10, 3.5)->Font.setPointSizeF(7);
    gh->addDBText(QStringLiteral("gqn"), QStringLiteral("fccs"), 44, 0.3, 20, 3.5)->Font.setPointSizeF(7);
    g->Footer()->Visible = false;
    ppReport2->BeforePrint = [this] { readTicks(); };
    ppReport2->Detail()->setObjectName(QStringLiteral("ppDetailBand3"));
    ppReport2->Detail()->BeforePrint = [this] { tickRow(cwoTicks_); };
}

void Tfrmtrsummary2::readTicks()
{
    // Cleared before the early return, so that an empty Query3 doesn't keep the flags of the
    // former print.
    ticks_.clear();
    if (!Query3->Active() || Query3->IsEmpty()) return;
    Query1->OpenWith(trsummary_sql::sql("sizeFlags"), {Query3->FieldByName(QStringLiteral("tm"))->Value()});
    for (Query1->First(); !Query1->Eof(); Query1->Next()) {
        // The tab keeps the two parts of the key apart: without it A1 with 2 and A with 12 would
        // both be A12. If a pair recurs, the later row overwrites its flags.
        QMap<QString, bool>& t = ticks_[Query1->FieldByName(QStringLiteral("rwo"))->AsString() + QLatin1Char('\t')
                                        + Query1->FieldByName(QStringLiteral("psiz"))->AsString()];
        for (const char* f : {"cmp", "cmp1", "cmps", "cmp2", "cmp3", "cmp4", "cmpi"})
            t[QString::fromLatin1(f)] = Query1->FieldByName(QString::fromLatin1(f))->AsInteger() == 1;
    }
    Query1->Close();
}

void Tfrmtrsummary2::tickRow(trsummary::Ticks& t)
{
    // The key must be built exactly as in readTicks. A pair without flags yields an empty map, so
    // the flags of the row before aren't handed on.
    t.set(ticks_.value(Query3->FieldByName(QStringLiteral("rwo"))->AsString() + QLatin1Char('\t')
                       + Query3->FieldByName(QStringLiteral("psiz"))->AsString()));
}
