#pragma once
// The grouped report of bench/report_grouped: one group a page (header 6 mm,
// 50 rows of 5 mm with a running sum, footer 6 mm) under a page header with
// "Page n of m" (two passes) and the print date. Other benchmarks print it
// as the bare engine to set their figures against.
#include "platform/report/report.h"

#include <QLatin1Char>
#include <QString>

inline void FillGroupedPipeline(MemoryPipeline& p, int groups)
{
    p.setFields({"grp", "pline", "name", "qty"});
    for (int grp = 0; grp < groups; ++grp)
        for (int i = 0; i < 50; ++i)
            p.addRow({QStringLiteral("G%1").arg(grp, 5, 10, QLatin1Char('0')),
                      QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')),
                      QStringLiteral("Row %1 of group %2").arg(i).arg(grp), 1.25 * i - 7});
}

inline void BuildGroupedReport(Report& r, MemoryPipeline* p)
{
    r.Orientation = QPageLayout::Portrait;
    r.setPipeline(p);
    r.Header()->Height = 12;
    r.Header()->addLabel("title001", "Grouped benchmark", 0, 0, 100, 7)->Font.setPointSize(14);
    auto* pg = r.Header()->add<ReportSystemVariable>("ppSystemVariable1", 150, 0, 45, 5);
    pg->VarType = ReportSystemVariable::PageNoDesc;
    auto* dt = r.Header()->add<ReportSystemVariable>("ppSystemVariable2", 150, 5, 45, 5);
    dt->VarType = ReportSystemVariable::PrintDateTime;
    ReportGroup* g = r.addGroup("ppGroup1", "grp");
    g->NewPage = true;
    g->Header()->Height = 6;
    g->Header()->addLabel("ppLabel1", "Group", 0, 0, 20, 5);
    g->Header()->addDBText("ppDBText1", "grp", 22, 0, 30, 5);
    r.Detail()->Height = 5;
    r.Detail()->addDBText("ppDBText2", "pline", 0, 0, 25, 5);
    r.Detail()->addDBText("ppDBText3", "name", 30, 0, 60, 5);
    r.Detail()->addDBText("ppDBText4", "qty", 95, 0, 30, 5, "#,0.00;-#,0.00")->Alignment = TextAlign::Right;
    auto* run = r.Detail()->add<ReportDBCalc>("ppDBCalc1", 130, 0, 30, 5);
    run->DataField = "qty";
    run->DisplayFormat = "#,0.00";
    run->ResetGroup = g;
    run->Alignment = TextAlign::Right;
    g->Footer()->Height = 6;
    auto* sub = g->Footer()->add<ReportDBCalc>("ppDBCalc2", 95, 0, 30, 5);
    sub->DataField = "qty";
    sub->DisplayFormat = "#,0.00";
    sub->ResetGroup = g;
    r.Footer()->Height = 6;
    r.Footer()->addLabel("ppLabel2", "Prepared by", 0, 0, 30, 5);
}
