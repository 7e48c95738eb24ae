// Postbox marks and pay slips of the board's current QN (T801Z/901, sizes S 95
// and M 40): the cutting into postboxes, the slips' ticks per button, the
// workshop slips' figures, RX's second preview and the bulk-sample mode.
#include "tests/worksheet/worksheet_fixture.h"

#include "board/postbox/Tfrmprintfjticket.h"
#include "platform/report/report.h"
#include "tests/common/pdftext.h"

#include <QAction>
#include <QFileInfo>
#include <QSpinBox>
#include <QTemporaryDir>

#include <map>

namespace {

class PostboxTest : public WorksheetTest {
protected:
    void SetUp() override
    {
        WorksheetTest::SetUp();
        Report::setRedirectFolder(pdfs.path());
        Report::clearRedirectedFiles();
        exec("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, pqty) values "
             "('T801Z', 901, 'CUSA-001', 1, 'W1', '1/1', '01', 1, 'S', 95)");
        exec("insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, pqty) values "
             "('T801Z', 901, 'CUSA-001', 1, 'W1', '1/1', '01', 2, 'M', 40)");
        exec("update tblshedule set iecls = '1', cwo = '01', e_wcrq1 = '2027-01-15', sah_b = 0.2, sah_bw = 6, "
             "pfsah = 0.3, pfrs_a = 10, awf = 20, ewf = 4, tbu = 12.5, sah_ttl = 0.8125 "
             "where pline = 'T801Z' and seq = 901");
        ASSERT_NE(openBoard(), nullptr);
        setFty("ZZ");
        b()->SpeedButton1Click();
        flush();
        ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"T801Z", 901}));
    }
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        WorksheetTest::TearDown();
    }
    Tfrmprintfjticket* openFrom(const char* item)
    {
        QApplication::setActiveWindow(w);
        auto* a = b()->findChild<QAction*>(QString::fromLatin1(item));
        EXPECT_TRUE(a) << item;
        if (!a) return nullptr;
        a->trigger();
        flush();
        return frmprintfjticket.get();
    }
    void click(Tfrmprintfjticket* f, const char* button)
    {
        auto* p = f->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(p) << button;
        QTest::mouseClick(p, Qt::LeftButton, {}, p->rect().center());
        flush();
    }
    QStringList printed() const
    {
        QStringList out;
        for (const QString& p : Report::redirectedFiles()) out << QFileInfo(p).fileName().section('_', 0, 0);
        return out;
    }
    QString pdfText(int i) const { return pdftext::text(Report::redirectedFiles().value(i)).simplified(); }
    QTemporaryDir pdfs;
};

// Boxes of n pieces per size line, the last one short, numbered over the QN;
// the slips' run gives each size its number of boxes and their numbers.
TEST_F(PostboxTest, CuttingIntoPostboxes)
{
    struct Case {
        int n;
        QStringList boxes;     // bundle:size:qty
        QStringList slipRows;  // size:qty:boxes:numbers
    };
    const Case cases[] = {
        {20, {"1:S:20", "2:S:20", "3:S:20", "4:S:20", "5:S:15", "6:M:20", "7:M:20"}, {"S:95:5:1-5", "M:40:2:6-7"}},
        {40, {"1:S:40", "2:S:40", "3:S:15", "4:M:40"}, {"S:95:3:1-3", "M:40:1:4-4"}},
        {500, {"1:S:95", "2:M:40"}, {"S:95:1:1-1", "M:40:1:2-2"}},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ClientDataSet q;
        q.OpenWith("select bundle, psiz, qty from sp_printfjticket('T801Z', 901, :x1) order by bundle", {c.n});
        QStringList got;
        std::map<QString, int> perSize;
        for (q.First(); !q.Eof(); q.Next()) {
            got << q.Fields(0)->AsString() + ":" + q.Fields(1)->AsString() + ":" + q.Fields(2)->AsString();
            perSize[q.Fields(1)->AsString()] += q.Fields(2)->AsInteger();
        }
        EXPECT_EQ(got, c.boxes);
        // Before (size lines) and after (boxes): every piece in exactly one box.
        EXPECT_EQ(perSize, (std::map<QString, int>{{"S", 95}, {"M", 40}}));
        const QDateTime tm(QDate(2026, 12, 1), QTime(9, 0, 0, ++k));
        RunSql("execute procedure sp_printfjticket_cut('T801Z', 901, :x1, :x2)", {c.n, tm});
        ClientDataSet s;
        s.OpenWith("select psiz, b_qty, b_box, b_box1, qty from tbl_gxtkt where tm = :x1 order by b_seq", {tm});
        QStringList rows;
        for (s.First(); !s.Eof(); s.Next()) {
            rows << s.Fields(0)->AsString() + ":" + s.Fields(1)->AsString() + ":" + s.Fields(2)->AsString() + ":" +
                        s.Fields(3)->AsString();
            EXPECT_EQ(s.Fields(4)->AsInteger(), c.n);
        }
        EXPECT_EQ(rows, c.slipRows);
    }
}

TEST_F(PostboxTest, SlipButtonsTickTheirBoxAndCountTheSizes)
{
    Tfrmprintfjticket* f = openFrom("PrintTicketforFJ1");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->findChild<QSpinBox*>("sEdit1")->value(), 20);
    struct Case {
        const char* button;
        QString ticked;
    };
    // pdftotext reads the tick "[ X ]" as "[X]" and "[   ]" as "[ ]".
    const Case cases[] = {{"BitBtn3", "[X] Pick"}, {"BitBtn4", "[X] T1 (Received by sewing dept)"},
                          {"BitBtn5", "[X] T2 (Received by packing dept)"}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        click(f, c.button);
        ASSERT_EQ(Report::redirectedFiles().size(), ++n);
        const QString t = pdfText(n - 1);
        EXPECT_TRUE(t.contains(c.ticked)) << t.toStdString();
        EXPECT_EQ(t.count("[X]"), 1);
        EXPECT_EQ(t.count("[ ]"), 2);
        EXPECT_TRUE(t.contains("# of Size: 2")) << t.toStdString();
        EXPECT_TRUE(t.contains("1 S 95 5 20 1-5")) << t.toStdString();
        EXPECT_TRUE(t.contains("2 M 40 2 20 6-7"));
    }
    // Each print is a run of its own.
    EXPECT_EQ(scalar("select count(distinct tm) from tbl_gxtkt").toInt(), 3);
}

TEST_F(PostboxTest, WorkshopSlipsTakeTheirFiguresAndConditions)
{
    Tfrmprintfjticket* f = openFrom("PrintTicketforFJ1");
    ASSERT_TRUE(f);
    // "A Ws": its workforce and LB% 12.50% (the value is a percentage already).
    click(f, "BitBtn8");
    EXPECT_EQ(printed(), (QStringList{"ppReport4", "ppReport5"}));
    EXPECT_EQ(f->ppReport5->Component<ReportLabel>("lb001")->Caption, "12.50%");
    EXPECT_EQ(f->ppReport5->Component<ReportLabel>("wf001")->Caption, "20");
    // Style SAH as the board keeps it: sah_b + pfsah + asah + esah.
    EXPECT_EQ(f->ppReport5->Component<ReportLabel>("ss001")->Caption, "0.5000");
    EXPECT_EQ(f->ppReport5->Component<ReportLabel>("ta002")->Caption, "[ X ]       A");
    EXPECT_EQ(f->ppReport5->Component<ReportLabel>("tb002")->Caption, "[   ]       B");
    EXPECT_TRUE(pdfText(1).contains("[X] A")) << pdfText(1).toStdString();
    // "F Ws": pfrs_a - sah_bw; nothing when pfsah equals sah_b.
    click(f, "BitBtn7");
    EXPECT_EQ(f->ppReport5->Component<ReportLabel>("wf001")->Caption, "4");
    EXPECT_EQ(f->ppReport5->Component<ReportLabel>("lb001")->Caption, "");
    exec("update tblshedule set pfsah = 0.2 where pline = 'T801Z' and seq = 901");
    b()->SpeedButton1Click();
    flush();
    ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"T801Z", 901}));
    const int before = Report::redirectedFiles().size();
    click(f, "BitBtn7");
    EXPECT_EQ(Report::redirectedFiles().size(), before);
    // "B Ws" prints while sah_b is not 0.
    click(f, "BitBtn6");
    EXPECT_EQ(Report::redirectedFiles().size(), before + 2);
    EXPECT_EQ(f->ppReport5->Component<ReportLabel>("wf001")->Caption, "6");
}

TEST_F(PostboxTest, RxGetsTheMarksWithPaySlipsAsASecondPreview)
{
    execMaker("insert into ie_zygx (seq, zd, tplant) values (7001, 'ST1', 'ZZ')");
    execMaker("insert into ie_zygx (seq, zd, tplant) values (7002, 'ST1', 'ZZ')");   // a later version
    execMaker("insert into ie_zygx1 (seq, gxh, egxm, xz04) values (7001, 20, 'Attach strap', 1)");
    execMaker("insert into ie_zygx1 (seq, gxh, egxm, xz04) values (7001, 10, 'Join cups', 1)");
    execMaker("insert into ie_zygx1 (seq, gxh, egxm, xz01) values (7001, 30, 'Class 2a only', 1)");
    execMaker("insert into ie_zygx1 (seq, gxh, egxm, xz04) values (7002, 40, 'Later version', 1)");
    Tfrmprintfjticket* f = openFrom("PrintTicketforFJ1");
    ASSERT_TRUE(f);
    click(f, "BitBtn1");
    EXPECT_EQ(printed(), QStringList{"ppReport7"});   // not RX: the marks only
    const QString marks = pdfText(0);
    EXPECT_TRUE(marks.contains("Box#: 5 Qty: 15")) << marks.toStdString();
    exec("update tblshedule set tplant = 'RX' where pline = 'T801Z' and seq = 901");
    b()->SpeedButton1Click();   // the board still shows plant ZZ's rows: reload RX's
    setFty("RX");
    b()->SpeedButton1Click();
    flush();
    ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"T801Z", 901}));
    click(f, "BitBtn1");
    EXPECT_EQ(printed(), (QStringList{"ppReport7", "ppReport7", "ppReport1"}));
    const QString slips = pdfText(2);
    // The operations of the lowest version for class 1, by number, under every postbox.
    EXPECT_EQ(slips.count("Join cups"), 2 * 7) << slips.toStdString();
    EXPECT_LT(slips.indexOf("Join cups"), slips.indexOf("Attach strap"));
    EXPECT_FALSE(slips.contains("Class 2a only"));
    EXPECT_FALSE(slips.contains("Later version"));
    EXPECT_TRUE(slips.contains("(5)"));
}

TEST_F(PostboxTest, BulkSampleModePrintsTheSampleBoxesOnly)
{
    exec("insert into tbl_rwo_sample_new (j2_job, acol, psiz, s_order, c_order, s_type, s_ws, s_qty) values "
         "('W1', '01', 'S', 1, 1, 'BULK', 'PW1', 30)");
    // The hidden command checks no right.
    exec("update tbluser set printfj = 0 where upper(usr) = 'ADMIN'");
    EXPECT_FALSE(b()->itemOffered("Printticketforbulksample1"));
    Tfrmprintfjticket* f = openFrom("Printticketforbulksample1");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Label9->text(), "SMPL");
    EXPECT_GT(scalar("select count(*) from tblshedule_sample where pline = 'T801Z' and seq = 901").toInt(), 0);
    click(f, "BitBtn1");
    EXPECT_EQ(printed(), QStringList{"ppReport1"});   // marks with pay slips, never the marks alone
    for (const char* slip : {"BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn7", "BitBtn8", "BitBtn9"}) click(f, slip);
    EXPECT_EQ(printed(), QStringList{"ppReport1"});
    // The QN command switches the open window back to the QN mode.
    EXPECT_EQ(openFrom("PrintTicketforFJ1"), f);
    EXPECT_EQ(f->Label9->text(), "QN");
    // A QN whose eyc is 0 cannot open the bulk-sample mode.
    f->Close();
    flush();
    exec("update tblshedule set eyc = 0 where pline = 'T801Z' and seq = 901");
    b()->SpeedButton1Click();
    flush();
    ASSERT_TRUE(b()->tblshedule->Locate("pline;seq", QVariantList{"T801Z", 901}));
    EXPECT_EQ(openFrom("Printticketforbulksample1"), nullptr);
}

} // namespace
