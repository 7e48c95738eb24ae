// The CWO detail list's Preview (the lines, totals and the summary by date,
// read back from the PDF) and Export (the kind's lines in a workbook, read
// back), each by a click on its button; an empty list does neither.
#include "tests/capacity/cwodetail_fixture.h"
#include "tests/common/xlsxreader.h"

#include "platform/report/report.h"
#include "platform/ui/messages.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace cwodetail_print_tests {
using namespace cwodetail;

class CwoDetailPrint : public CwoDetailDb {
protected:
    void SetUp() override
    {
        CwoDetailDb::SetUp();
        Report::setRedirectFolder(dir.path());
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        CwoDetailDb::TearDown();
    }
    static QPushButton* button(Tfrmnewcap_rwodetail* f, const char* name)
    {
        return f->findChild<QPushButton*>(QLatin1String(name));
    }
    QStringList preview(Tfrmnewcap_rwodetail* f) { return printedBy(button(f, "BitBtn1")); }
    QTemporaryDir dir;
};

TEST_F(CwoDetailPrint, PreviewPrintsTheLinesTotalsAndSummaryByDate)
{
    Tfrmnewcap_rwodetail* f = open(3, 1, "B");
    const QStringList lines = preview(f);
    ASSERT_FALSE(lines.isEmpty());
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("Detail Info of CWOs - Product Code & Customer Dependent")));
    EXPECT_TRUE(all.contains(QStringLiteral("- Del Qty (Sorting by Delivery Date) - (B)")));
    EXPECT_TRUE(all.contains(QStringLiteral("For: 2031-3")));
    // the quantity's head names the kind over "Quantity"
    EXPECT_TRUE(all.contains(QStringLiteral("CWO Clr Del FW Start")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Code Code Quantity Date (Std ahead)")));
    // the lines in delivery order
    const QStringList wanted = {"ZQBK0001 B2 S4 W4 R4 BLK 60 2031/02/20 2031/02/25 2031/03/10",
                                "ZQBK0001 B2 S1 W1 R1 BLK 100 2031/03/20 2031/03/18 2031/03/15 2031/03/25",
                                "ZQBK0001 B2 S2 W2 R2 BLK 50 2031/03/20 2031/03/18 2031/03/25 2031/03/28",
                                "ZQBK0001 B2 S5 W5 R5 BLK 40 2031/03/25 2031/03/20 2031/03/31"};
    for (const QString& w : wanted)
        EXPECT_TRUE(lines.contains(w)) << w.toStdString() << "\n" << all.toStdString();
    // the totals: 1 project, 4 styles, 4 WOs, 4 CWOs, 1 colour, 250
    EXPECT_TRUE(lines.contains(QStringLiteral("TTL: 1 4 4 4 1 250"))) << all.toStdString();
    // the summary by delivery date, its heads and its total line
    EXPECT_TRUE(lines.contains(QStringLiteral("Delivery Date # of Cust Style # of WO # of CWO # of Clr Code Del Qty")))
        << all.toStdString();
    for (const char* w : {"2031/03/10 1 1 1 1 60", "2031/03/25 1 1 1 1 100", "2031/03/28 1 1 1 1 50",
                          "2031/03/31 1 1 1 1 40", "TTL: 4 4 4 1 250"})
        EXPECT_TRUE(lines.contains(QLatin1String(w))) << w << "\n" << all.toStdString();

    // By FW start date the summary groups by the FW start (R1 and R2 share 03-20).
    click(f->xh2);
    const QStringList byFw = preview(f);
    const QString fw = byFw.join(QLatin1Char('\n'));
    EXPECT_TRUE(fw.contains(QStringLiteral("- Del Qty (Sorting by FW Start Date) - (B)")));
    for (const char* w : {"FW Start Date # of Cust Style # of WO # of CWO # of Clr Code Del Qty",
                          "2031/02/20 1 1 1 1 60", "2031/03/20 2 2 2 1 150", "2031/03/25 1 1 1 1 40",
                          "TTL: 4 4 4 1 250"})
        EXPECT_TRUE(byFw.contains(QLatin1String(w))) << w << "\n" << fw.toStdString();
}

TEST_F(CwoDetailPrint, PreviewOfEachKindAndOfAnEmptyList)
{
    struct Case {
        int kind;
        const char* flag6;
        const char* sub;
        const char* summaryHead;
        const char* total;
    };
    const Case cases[] = {
        // the T3 kind prints no aT3 dates; its summary groups by the T3 date with advance
        {2, "B", "- T3 Qty (Sorting by T3 Date) - (B)", "T3 Date # of Cust Style # of WO # of CWO # of Clr Code T3 Qty",
         "TTL: 1 1 1 1 40"},
        {3, "B", "- aT3 Qty (Sorting by aT3 Date) - (B)",
         "aT3 Date # of Cust Style # of WO # of CWO # of Clr Code aT3 Qty", "TTL: 2 2 2 1 150"},
        {4, "B", "- T3/aT3 Qty go to previous months (Sorting by Delivery Date) - (B)",
         "Delivery Date # of Cust Style # of WO # of CWO # of Clr Code Go to previous Qty", "TTL: 1 1 1 1 60"},
        {5, "K", "- T3/aT3 Qty come from future months (Sorting by Delivery Date) - (K)",
         "Delivery Date # of Cust Style # of WO # of CWO # of Clr Code Come fm future Qty", "TTL: 1 1 1 1 80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QStringList lines = preview(open(3, c.kind, c.flag6));
        const QString all = lines.join(QLatin1Char('\n'));
        EXPECT_TRUE(all.contains(QLatin1String(c.sub))) << all.toStdString();
        EXPECT_TRUE(lines.contains(QLatin1String(c.summaryHead))) << all.toStdString();
        EXPECT_TRUE(lines.contains(QLatin1String(c.total))) << all.toStdString();
        if (c.kind == 2) {
            EXPECT_TRUE(lines.contains(QStringLiteral("ZQBK0001 B2 S5 W5 R5 BLK 40 2031/03/25 2031/03/20 2031/03/31")))
                << all.toStdString();
        }
    }
    // The T3 list by FW start: its summary groups by FW start over lines whose T3 date is in the month.
    Tfrmnewcap_rwodetail* t3 = open(3, 2, "B");
    click(t3->xh2);
    const QStringList byFw = preview(t3);
    const QString fw = byFw.join(QLatin1Char('\n'));
    for (const char* w : {"FW Start Date # of Cust Style # of WO # of CWO # of Clr Code T3 Qty", "2031/03/25 1 1 1 1 40",
                          "TTL: 1 1 1 1 40"})
        EXPECT_TRUE(byFw.contains(QLatin1String(w))) << w << "\n" << fw.toStdString();
    EXPECT_TRUE(fw.contains(QStringLiteral("- T3 Qty (Sorting by FW Start Date) - (B)")));
    // An empty list: nothing printed, nothing said.
    MessageService::clear();
    EXPECT_TRUE(preview(open(3, 5, "B")).isEmpty());
    EXPECT_TRUE(MessageService::records().isEmpty());
}

TEST_F(CwoDetailPrint, ExportWritesTheKindsLinesToAWorkbook)
{
    struct Case {
        int kind;
        const char* flag6;
        QStringList cwos;
    };
    const Case cases[] = {
        {1, "B", {"R4", "R1", "R2", "R5"}},
        // T3: only lines whose T3 date equals their aT3 date, like the list
        {2, "B", {"R5"}},
        {3, "B", {"R1", "R2"}},
        {4, "B", {"R4"}},
        {5, "K", {"R3"}},
    };
    const QStringList captions = {"Project #", "Prod Code", "Cust Style", "WO #", "RWO #", "Clr Code", "qty",
                                  "FW Start Date", "T3 Date (Std Ahead)", "aT3 Date", "T3 Window (Std Ahead)",
                                  "Ex-fty Date", "Del Date", "Transit Mode"};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Tfrmnewcap_rwodetail* f = open(3, c.kind, c.flag6);
        // the export is named .xls by habit and written as .xlsx
        const QString file = dir.filePath(QStringLiteral("cwo%1.xlsx").arg(++n));
        MessageService::clear();
        MessageService::pushText(file);
        click(button(f, "BitBtn2"));
        ASSERT_EQ(MessageService::records().size(), 1);
        EXPECT_EQ(MessageService::records().first().kind, MessageRecord::SaveFile);
        XlsxReadBack x;
        ASSERT_TRUE(x.load(file));
        for (int i = 0; i < captions.size(); ++i) {
            const QString ref = QString(QChar('A' + i)) + QStringLiteral("1");
            EXPECT_EQ(x.text(ref), captions[i]);
            EXPECT_TRUE(x.style(ref).bold) << ref.toStdString();
        }
        ASSERT_EQ(x.maxRow(), 1 + c.cwos.size());
        QStringList cwos;
        int qty = 0;
        for (int r = 2; r <= x.maxRow(); ++r) {
            cwos << x.text(QStringLiteral("E%1").arg(r));
            qty += x.text(QStringLiteral("G%1").arg(r)).toInt();
            EXPECT_EQ(x.text(QStringLiteral("A%1").arg(r)), "ZQBK0001");
        }
        EXPECT_EQ(cwos, c.cwos);
        if (c.kind == 1) {
            // kept beside the kept PDFs when asked
            if (!qEnvironmentVariableIsEmpty("MEROVAN_KEEP_PDF"))
                QFile::copy(file, qEnvironmentVariable("MEROVAN_KEEP_PDF") + QStringLiteral("/cwo_delivery_export.xlsx"));
            EXPECT_EQ(qty, 250);
            EXPECT_TRUE(x.sheetXml.contains(QStringLiteral("Page &amp;P of &amp;N")));
            EXPECT_TRUE(unzipMember(file, QStringLiteral("xl/workbook.xml")).contains(QStringLiteral("name=\"Sheet 1\"")));
        }
    }
    // Cancelled: no file. An empty list: no dialog, no file.
    Tfrmnewcap_rwodetail* f = open(3, 1, "B");
    MessageService::clear();
    MessageService::pushText(std::nullopt);
    click(button(f, "BitBtn2"));
    f = open(3, 5, "B");
    MessageService::clear();
    click(button(f, "BitBtn2"));
    EXPECT_TRUE(MessageService::records().isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.xlsx")}).size(), 5);
}

} // namespace cwodetail_print_tests
