// The demo data through the reports: the elements and the comparison of the
// demo ledger's last three months, and the open items of the demo action log.
#include "tests/capacity/cpreports_fixture.h"

#include "capacity/reports/Tfrmnewcap_reports.h"
#include "platform/data/adoconnection.h"

#include <map>

class CpReportsDemoTest : public CpReportsTest {};

// The two reports of the demo ledger's last three months, all plants.
TEST_F(CpReportsDemoTest, ElementsOfTheLastThreeMonths)
{
    const QDate to = QDate::currentDate();
    const QByteArray d1 = to.addMonths(-3).toString(Qt::ISODate).toLatin1();
    const QByteArray d2 = to.toString(Qt::ISODate).toLatin1();
    Tfrmnewcap_ftyelements* f = openElements();
    ASSERT_TRUE(f);
    printElements(f, "BitBtn1", "ALL", 0, d1.constData(), d2.constData());
    printElements(f, "BitBtn2", "ALL", 0, d1.constData(), d2.constData());
    ASSERT_EQ(Report::redirectedFiles().size(), 2);
    const QString elements = pdftext::raw(Report::redirectedFiles().at(0));
    const QString comparison = pdftext::raw(Report::redirectedFiles().at(1));
    pdftext::keepCopy(Report::redirectedFiles().at(0));
    pdftext::keepCopy(Report::redirectedFiles().at(1));
    EXPECT_TRUE(elements.contains("W/A (B):"));
    EXPECT_GE(linesWith(elements, "Total").size(), 1u) << elements.toStdString();
    EXPECT_TRUE(comparison.contains("Rank"));
    EXPECT_EQ(linesWith(comparison, "Date from " + QString::fromLatin1(d1)).size(), 1);
}

// The demo's open items: the urgent one due yesterday with three follow-ups,
// the one due in five days with one, beside the older demo items.
TEST_F(CpReportsDemoTest, OpenActionLogItems)
{
    auto* hub = dynamic_cast<Tfrmnewcap_reports*>(OpenCapacityReports());
    settle();
    ASSERT_TRUE(hub);
    std::map<QString, QString> codes;
    hub->ppReport1->Detail()->AfterPrint = [&] {
        auto* code = hub->ppReport1->Component<ReportDBText>("d_act_item");
        codes[hub->qry1->FieldByName("act_log")->AsString() + "." + hub->qry1->FieldByName("act_cnt")->AsString()] =
            code->FontColor.name() + (code->Font.bold() ? " bold" : "");
    };
    QPushButton* b = formCtl<QPushButton>(hub, "BitBtn7");
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
    settle();
    ASSERT_EQ(Report::redirectedFiles().size(), 1);
    const QString pdf = pdftext::text(Report::redirectedFiles().last()).simplified();
    pdftext::keepCopy(Report::redirectedFiles().last());
    for (const char* n : {"CP-901.1", "CP-901.2", "CP-901.3"})
        EXPECT_EQ(codes[n], "#ff0000 bold") << n;
    EXPECT_EQ(codes["CP-902.1"], "#000000");
    EXPECT_EQ(codes.count("CP-902.2"), 0u);
    EXPECT_TRUE(pdf.contains(QString::fromUtf8("Line balancing gap 生產線平衡差距"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("Rebalance of the waistband step still open."));
}
