// The GAI below-index event lists: open and completed events of both schemes
// as the analysis hub opens them, one row per ticked cause under one QN
// block, and the grid's filter carried into the print and its counts.
#include "tests/gai/gaisum_fixture.h"

#include "achievement/gaisummary/Tfrmgaievents.h"
#include "app/analysis/analysisopen.h"
#include "platform/ui/datagrid.h"

#include <QPushButton>

using namespace gaisumtest;

class GaiEventsTest : public GaiSumTest {
protected:
    void SetUp() override
    {
        GaiSumTest::SetUp();
        clearRemarks();
    }
    // The 850 cause rows of a QN-day made as the remarks form does, then ticked.
    static void causes(const QString& pline, int seq, const QDate& d)
    {
        run("execute procedure sp_line_shjs_remarks_new_sp(:x1, :x2, :x3)", {pline, seq, d});
    }
    // Ticks cause fl_zb ‖ yy_zb of the day; done on `done` when valid.
    static void tick(const QString& pline, int seq, const QDate& d, const QString& code, const QDate& done = {},
                     double rs = 0, double js = 0)
    {
        run("update line_shjs_remarks_new1 set chk = 1, rs = :x1, js = :x2, cmp1 = :x3, act_cmpdt = :x4 "
            "where pline = :x5 and seq = :x6 and dt1 = :x7 and spe = 'SPE' and fl_zb || yy_zb = :x8",
            {rs, js, done.isValid() ? 1 : 0, done.isValid() ? QVariant(done) : QVariant(QMetaType(QMetaType::QDate)), pline,
             seq, d, code});
    }
    // The fixture's events: TZ1 (4B) day 1 2.203 open, 2.301 done 03-05; day 2 2.203 done 03-06;
    // TZ5 (4C) day 1 2.101 open; one day of TZ1 with nothing ticked.
    static void events()
    {
        line("TZ1", "SL", "4B");
        line("TZ5", "SL", "4C");
        qn("TZ1", 1);
        qn("TZ5", 1, "4C");
        day("TZ1", 1, mar26(3), {16, 20, 256, 272, 20, 21, 22, 1, 80, 84.375, 75},
            {{"muser", "LEE"}, {"marks_sp", "two on leave"}});
        run("insert into line_shjs (pline, seq, dseq, flag, tplant, tshop, dt1, csect_sp, psect, alrs, sjyc) "
            "values ('TZ1', 1, 2, '0', 'SL', '4B', :x1, 4, 20, 25, 22)", {mar26(4)});
        run("insert into line_shjs (pline, seq, dseq, flag, tplant, tshop, dt1, csect_sp, psect) "
            "values ('TZ1', 1, 3, '0', 'SL', '4B', :x1, 4, 20)", {mar26(5)});
        day("TZ5", 1, mar26(3), {10, 10, 100, 80, 20, 20, 20, 0, 80, 70, 70}, {{"muser", "WONG"}});
        for (const QDate& d : {mar26(3), mar26(4), mar26(5)}) causes("TZ1", 1, d);
        causes("TZ5", 1, mar26(3));
        tick("TZ1", 1, mar26(3), "2.203", {}, 2, 2);
        tick("TZ1", 1, mar26(3), "2.301", mar26(5), 3, 1);
        tick("TZ1", 1, mar26(4), "2.203", mar26(6), 4, 3);
        tick("TZ5", 1, mar26(3), "2.101");
        // the latest follow-up of the open cause
        run("insert into tbl_gaiactionlog_detail (pline, seq, dt1, typ, rseq, dseq, a_seq, usr, remarks) "
            "values ('TZ1', 1, :x1, '850', 15, 1, 1, 'LEE', 'first note')", {mar26(3)});
        run("insert into tbl_gaiactionlog_detail (pline, seq, dt1, typ, rseq, dseq, a_seq, usr, remarks) "
            "values ('TZ1', 1, :x1, '850', 15, 2, 2, 'LEE', 'floaters moved in')", {mar26(3)});
    }
    // A 915 week of TZ1 with an open cause and an "other" cause described by its supplement.
    static void week915()
    {
        struct Cause { int rseq; const char* zb; const char* group; const char* yz; int yseq; const char* desc; const char* oth; };
        for (const Cause& c : {Cause{15, "2.2", "Workforce", "03", 15, "On leave", ""},
                               Cause{30, "9", "Other", "01", 60, "Other", "Power cut"}})
            run("insert into tbl_e915_remarks1 (pline, seq, sdt1, sdt2, rseq, chk, cmp1, fl_zb, fl, fl_e, yy_seq, yy_zb, "
                "yy_desc, yy_desc_e, oth, usr, dt1) values ('TZ1', 1, :x1, :x2, :x3, 1, 0, :x4, :x5, :x6, :x7, :x8, :x9, "
                ":x10, :x11, 'CHAN', :x12)",
                {mar26(2), mar26(8), c.rseq, c.zb, c.group, c.group, c.yseq, c.yz, c.desc, c.desc, c.oth, mar26(4)});
    }
    static QStringList listed(Tfrmgaievents* f)
    {
        QStringList r;
        ClientDataSet* q = f->Query1;
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName("pline")->AsString() + " " + q->FieldByName("dt1")->AsDate().toString("MM-dd") + " " +
                     q->FieldByName("rseq")->AsString() + " " + q->FieldByName("hday")->AsString();
        return r;
    }
};


// The open 850 events: the day with an open cause lists both its ticked causes
// under one QN block, with the sender, the latest follow-up and days open.
TEST_F(GaiEventsTest, IncompleteListsTheOpenDaysTickedCauses)
{
    events();
    auto* f = dynamic_cast<Tfrmgaievents*>(OpenGaiEventsIncomplete("850"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "850 GAI below index - Event Incomplete");
    const QString open = QString::number(mar26(3).daysTo(QDate::currentDate()));
    EXPECT_EQ(listed(f), QStringList({"TZ1 03-03 15 " + open, "TZ1 03-03 22 " + open, "TZ5 03-03 8 " +
                                      QString::number(mar26(3).daysTo(QDate::currentDate()))}));
    std::cout << "[ 850 open ] " << listed(f).join("; ").toStdString() << std::endl;
    ClientDataSet* q = f->Query1;
    q->First();
    EXPECT_EQ(q->FieldByName("qn_no")->AsString(), "W1-C1-01");
    EXPECT_EQ(q->FieldByName("muser")->AsString(), "LEE");
    EXPECT_EQ(q->FieldByName("marks_sp")->AsString(), "two on leave");
    EXPECT_EQ(q->FieldByName("m_sp")->AsString(), "floaters moved in");
    EXPECT_EQ(q->FieldByName("yy_desc1")->AsString(), "Workforce: On leave");
    EXPECT_EQ(q->FieldByName("sloc")->AsInteger(), 1);
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    EXPECT_EQ(g->cellText(0, g->column("dt1").index()), "03/03");
    EXPECT_TRUE(g->mergedWithPrevious(1, g->column("qn_no").index()));
    EXPECT_FALSE(g->mergedWithPrevious(2, g->column("qn_no").index()));
    EXPECT_FALSE(formCtl<QPushButton>(f, "BitBtn1")->isVisible());
    // Export: every row to a workbook
    const QStringList texts = exportedTexts(f, "BitBtn2", dir() + "/events.xls");
    EXPECT_TRUE(texts.contains("W1-C1-01"));
    EXPECT_TRUE(texts.contains("On leave"));

    // the hub switches the open list to 915: the week's causes, happen date its earliest tick
    week915();
    ASSERT_EQ(OpenGaiEventsIncomplete("915"), f);
    EXPECT_EQ(f->windowTitle(), "915 GAI below index - Event Incomplete");
    const QString open915 = QString::number(mar26(4).daysTo(QDate::currentDate()));
    EXPECT_EQ(listed(f), QStringList({"TZ1 03-04 15 " + open915, "TZ1 03-04 30 " + open915}));
    q->Last();
    EXPECT_EQ(q->FieldByName("yy_desc_cde01")->AsString(), "1");
    EXPECT_EQ(q->FieldByName("yy_desc_cde")->AsString(), "901 Power cut");
    EXPECT_EQ(q->FieldByName("muser")->AsString(), "CHAN");
    // its print: the coded reason on one line, the described one in Chinese and English
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn3"), Qt::LeftButton);
    const QString pdf = lastPdf();
    EXPECT_TRUE(pdf.contains(QString::fromUtf8("915 GAI below index - Event Incomplete 未完成事項"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("901 Power cut"));
    EXPECT_TRUE(pdf.contains("1 reasons") || pdf.contains("2 reasons"));
}

// The completed 850 events of March: the day whose every ticked cause is done,
// its days from happening to the last completion; nothing without both dates.
TEST_F(GaiEventsTest, CompletedListsTheDoneDaysOfTheRange)
{
    events();
    // a day whose two causes were done on different days: its days run to the later one
    run("insert into line_shjs (pline, seq, dseq, flag, tplant, tshop, dt1, csect_sp, psect) "
        "values ('TZ5', 1, 2, '0', 'SL', '4C', :x1, 10, 10)", {mar26(6)});
    causes("TZ5", 1, mar26(6));
    tick("TZ5", 1, mar26(6), "2.203", mar26(9), 1, 1);
    tick("TZ5", 1, mar26(6), "2.301", mar26(7), 1, 1);
    auto* f = dynamic_cast<Tfrmgaievents*>(OpenGaiEventsCompleted("850"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "850 GAI below index - Event Completed");
    EXPECT_FALSE(f->Query1->Active());
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(mar26(1));
    formCtl<DateEdit>(f, "DateEdit2")->clear();
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    EXPECT_FALSE(f->Query1->Active());
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(mar26(31));
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(listed(f), QStringList({"TZ1 03-04 15 2", "TZ5 03-06 15 3", "TZ5 03-06 22 3"}));
    std::cout << "[ 850 completed ] " << listed(f).join("; ").toStdString() << std::endl;
    // a range before the day: none
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(mar26(3));
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(listed(f), QStringList());
    // a reversed range lists nothing and the form says why
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(mar26(5));
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    EXPECT_FALSE(f->Query1->Active());
    EXPECT_EQ(ShownFormNote(f), "The start date 2026-03-05 is after the end date 2026-03-03: nothing to show.");
    std::cout << "[ reversed range ] " << ShownFormNote(f).toStdString() << std::endl;
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(mar26(1));
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(listed(f), QStringList());
    // empty list: the preview prints nothing
    Report::clearRedirectedFiles();
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn3"), Qt::LeftButton);
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    // the print of the range
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(mar26(31));
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn3"), Qt::LeftButton);
    const QString pdf = lastPdf();
    EXPECT_TRUE(pdf.contains(QString::fromUtf8("850 GAI below index - Event Completed 已完成事項"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("Happen dd from 2026/03/01 to 2026/03/31"));
    EXPECT_TRUE(pdf.contains(QString::fromUtf8("請假")));
    EXPECT_TRUE(pdf.contains("On leave"));
    // the 915 completed list: the open week is not listed
    week915();
    ASSERT_EQ(OpenGaiEventsCompleted("915"), f);
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(listed(f), QStringList());
    run("update tbl_e915_remarks1 set cmp1 = 1, cmp_dt = :x1 where pline = 'TZ1'", {mar26(7)});
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(listed(f), QStringList({"TZ1 03-04 15 3", "TZ1 03-04 30 3"}));
    // one cause done later: the week's days run to it
    run("update tbl_e915_remarks1 set cmp_dt = :x1 where pline = 'TZ1' and rseq = 30", {mar26(9)});
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(listed(f), QStringList({"TZ1 03-04 15 5", "TZ1 03-04 30 5"}));
}

// The grid filtered to one workshop: the print and its counts cover that workshop only.
TEST_F(GaiEventsTest, GridFilterReachesThePrintAndItsCounts)
{
    events();
    auto* f = dynamic_cast<Tfrmgaievents*>(OpenGaiEventsIncomplete("850"));
    ASSERT_TRUE(f);
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn3"), Qt::LeftButton);
    QString pdf = lastPdf();
    EXPECT_TRUE(pdf.contains("TZ5")) << pdf.toStdString();
    QStringList lines = pdftext::simpleLines(pdf);
    auto ttl = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("Ttl:"); });
    ASSERT_NE(ttl, lines.end());
    EXPECT_EQ(*ttl, "Ttl: 2 2 2 3 reasons");
    g->setColumnFilter(g->column("tshop").index(), {QStringLiteral("4B")});
    ASSERT_EQ(f->Query1->RecordCount(), 2);
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn3"), Qt::LeftButton);
    pdf = lastPdf();
    EXPECT_FALSE(pdf.contains("TZ5")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("TZ1"));
    lines = pdftext::simpleLines(pdf);
    ttl = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("Ttl:"); });
    ASSERT_NE(ttl, lines.end());
    EXPECT_EQ(*ttl, "Ttl: 1 1 1 2 reasons");
}
