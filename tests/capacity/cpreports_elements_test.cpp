// The factory elements reports read back from their PDFs: the plant groups
// with their SAH-weighted averages, the comparison of the plants' operator
// performance, the workforce-difference colours, the factory filter and the
// week count, and a period without rows.
#include "tests/capacity/cpreports_fixture.h"

#include "platform/ui/colors.h"

#include <map>

class CpElementsReportTest : public CpReportsTest {
protected:
    // Plant ZR: a B and a U customer with T2 pieces (SAH 50 and 60) and ZQ
    // three customers without pieces, their workforce 2 above, 2 below and
    // 2.01 above LB3.
    static void twoPlants()
    {
        for (const ElementRow& r : {
                 ElementRow{"TZR1", "0", "ZR", "ZRA1-01", "B1", "2024-03-05", 20, 0, 20, 20, 76, 20, 0, 0, 0.5},
                 ElementRow{"TZR1", "0", "ZR", "ZRB2-01", "U1", "2024-03-05", 10, 0, 30, 25, 90, 33, 0, 0, 0.2},
                 ElementRow{"TZQ1", "0", "ZQ", "ZQA1-01", "B1", "2024-03-05", 20, 0, 100, 20, 80, 102, 0, 0, 0.5},
                 ElementRow{"TZQ1", "0", "ZQ", "ZQB2-01", "K1", "2024-03-05", 20, 0, 100, 20, 80, 98, 0, 0, 0.5},
                 ElementRow{"TZQ1", "0", "ZQ", "ZQC3-01", "U1", "2024-03-05", 20, 0, 100, 20, 80, 102.01, 0, 0, 0.5},
             })
            ledger(r);
    }
    static void qns()
    {
        qn("TZR1", 9301, "ZR", "ZRA1-01", "B1", {{100, "2024-03-10", 0, nullptr}});
        qn("TZR1", 9302, "ZR", "ZRB2-01", "U1", {{300, "2024-03-12", 0, nullptr}});
    }
    static int marchWeeks()
    {
        return SqlValue(QStringLiteral("select count(distinct wkno) from week52 where date1>='2024-03-01' and "
                                       "date1<='2024-03-31' and line='T001U'")).toInt();
    }
};

// The elements report: heading, class and period lines, a plant's sums and
// its W/A rows (a plant without SAH and a product code without rows leave
// theirs empty), the colour of each row's WF difference.
TEST_F(CpElementsReportTest, ElementsPerPlantWithWeightedAverages)
{
    twoPlants();
    qns();
    Tfrmnewcap_ftyelements* f = openElements();
    ASSERT_TRUE(f);
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), QDate::currentDate());
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit2")->Date(), QDate::currentDate());
    std::map<QString, QColor> colours;
    f->ppReport1->Detail()->AfterPrint = [&] {
        colours[f->Query1->FieldByName("cust")->AsString()] = f->ppReport1->Component<ReportDBText>("d_bwf")->FontColor;
    };
    QColor uDiff;
    f->ppReport1->Component<ReportLabel>("wfu03")->Band()->AfterPrint = [&] {
        uDiff = f->ppReport1->Component<ReportLabel>("wfu03")->FontColor;
    };
    printElements(f, "BitBtn1", "ALL");
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString pdf = lastPdfText();
    EXPECT_TRUE(pdf.contains("Elements for Factory Capacity Planning Analysis Report (Opt Perf & GAI)")) << pdf.toStdString();
    EXPECT_EQ(linesWith(pdf, "- Customer Dependent"), QStringList{"- Customer Dependent (NoT)"});
    EXPECT_EQ(linesWith(pdf, "Date from"),
              QStringList{QStringLiteral("Date from 2024-03-01 to 2024-03-31 (# of week: %1) Page 1 of 1").arg(marchWeeks())});
    // ZQ without SAH: its averages stay empty; ZR: B and U, no K.
    EXPECT_EQ(linesWith(pdf, "W/A (B):"), (QStringList{"W/A (B):", "W/A (B): 0.38 20.00 20.00 0.00 0.5000 76.00 76.00 0.00"}));
    EXPECT_EQ(linesWith(pdf, "W/A (K):"), (QStringList{"W/A (K):", "W/A (K):"}));
    EXPECT_EQ(linesWith(pdf, "W/A (U):"), (QStringList{"W/A (U):", "W/A (U): 0.23 30.00 33.00 10.00 0.6000 90.00 99.00 0.00"}));
    EXPECT_EQ(uDiff, TColorToQColor(TColors::clRed));
    // Plant totals: pieces and SAH.
    EXPECT_EQ(linesWith(pdf, "Total"), (QStringList{"Total 0 0.0", "Total 400 110.0"}));
    // Rows: ZR's B customer with its shares and figures.
    EXPECT_EQ(linesWith(pdf, "ZR ZRA1"),
              QStringList{"ZR ZRA1 B 100 50.0 25.00 45.45 0.83 20.00 20.00 0.00 0.5000 76.00 76.00 0.00 12.00 0.00"});
    EXPECT_TRUE(pdf.contains("Opt Perf % (as LB3 dWF) Ref only = Opt Perf % (LB6) x (1+WF diff below %)"));
    // WF difference 2 and -2 green, 2.01 red.
    EXPECT_EQ(colours["ZQA1"], TColorToQColor(TColors::clGreen));
    EXPECT_EQ(colours["ZQB2"], TColorToQColor(TColors::clGreen));
    EXPECT_EQ(colours["ZQC3"], TColorToQColor(TColors::clRed));
    EXPECT_EQ(colours["ZRB2"], TColorToQColor(TColors::clRed));   // 10
}

// The comparison: the plants' rows ranked, rank 2 showing 1 vs 2, rank 3 the
// two others, rank 1 none; a factory typed in keeps its row only; NoT + CsT
// in the subtitle.
TEST_F(CpElementsReportTest, ComparisonRanksAndBelowPercent)
{
    for (const ElementRow& r : {
             ElementRow{"TZQ1", "0", "ZQ", "ZQA1-01", "B1", "2024-03-05", 20, 0, 20, 20, 80, 20, 90, 100, 0.5},
             ElementRow{"TZR1", "0", "ZR", "ZRA1-01", "B1", "2024-03-05", 20, 0, 20, 20, 76, 20, 0, 0, 0.5},
             ElementRow{"TZS1", "0", "ZS", "ZSA1-01", "B1", "2024-03-05", 20, 0, 20, 20, 72, 20, 0, 0, 0.5},
         })
        ledger(r);
    Tfrmnewcap_ftyelements* f = openElements();
    ASSERT_TRUE(f);
    std::map<QString, QString> shown;
    f->ppReport2->Detail()->AfterPrint = [&] {
        QString s;
        for (const char* n : {"c_be1", "c_be2", "c_be3"})
            s += f->ppReport2->Component<ReportDBText>(n)->Visible ? "1" : "0";
        shown[f->Query1->FieldByName("tplant")->AsString()] = s;
    };
    printElements(f, "BitBtn2", "ALL", 1);
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    QString pdf = lastPdfText();
    EXPECT_TRUE(pdf.contains("Factory Performance Comparison Analysis Report (Opt Perf & GAI)"));
    EXPECT_EQ(linesWith(pdf, "- Customer Dependent"), QStringList{"- Customer Dependent (NoT + CsT)"});
    EXPECT_EQ(linesWith(pdf, "ZQ "), QStringList{"ZQ 0.00 0.00 20.00 20.00 0.00 0.5000 80.00 80.00 90.00 1"});
    EXPECT_EQ(linesWith(pdf, "ZR "), QStringList{"ZR 0.00 0.00 20.00 20.00 0.00 0.5000 76.00 76.00 0.00 2 5.00"});
    EXPECT_EQ(linesWith(pdf, "ZS "), QStringList{"ZS 0.00 0.00 20.00 20.00 0.00 0.5000 72.00 72.00 0.00 3 10.00 5.26"});
    EXPECT_EQ(shown, (std::map<QString, QString>{{"ZQ", "000"}, {"ZR", "100"}, {"ZS", "011"}}));
    EXPECT_TRUE(pdf.contains("One example: 1 vs 2 = (opt perf%(LB6) of rank 1 - opt perf% (LB6) of rank 2)"));

    // A factory typed in (lower case is raised): its row only.
    printElements(f, "BitBtn2", "zr", 0);
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    pdf = lastPdfText();
    EXPECT_EQ(linesWith(pdf, "ZR ").size(), 1);
    EXPECT_TRUE(linesWith(pdf, "ZQ ").isEmpty());
    EXPECT_TRUE(linesWith(pdf, "ZS ").isEmpty());

    // A period without rows prints nothing and says nothing.
    MessageService::clear();
    printElements(f, "BitBtn2", "ALL", 0, "2030-04-01", "2030-04-30");
    printElements(f, "BitBtn1", "ALL", 0, "2030-04-01", "2030-04-30");
    EXPECT_EQ(Report::redirectedFiles().size(), 2);
    EXPECT_EQ(MessageService::count(), 0);
}
