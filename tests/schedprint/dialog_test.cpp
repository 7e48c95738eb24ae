// The sewing-schedule print dialog driven through its controls: criteria,
// order, limits and flow, the snapshot under its stamp, the title and the
// layouts read back from their PDFs.
#include "tests/schedprint/dialogfixture.h"

// Every case gets a newly opened dialog over the same QNs from SetUp(), so two cases can differ in
// title, codes and rows through their controls alone.
TEST_F(ScheduleDialog, CriteriaOrderLimitsAndFlowThroughTheControls)
{
    using Set = std::function<void(Tfrmprintschedule&)>;
    struct Case {
        const char* name;
        Set set;
        QString title, option;
        int dateCode;
        // clauses are fragments looked for in snapshotSql; keys is the complete line/seq/hc list,
        // so a missing, extra or reordered row fails the case.
        QStringList clauses, keys;
    };
    auto ui = [](Tfrmprintschedule& f, const char* n) { return f.findChild<QWidget*>(QString::fromLatin1(n)); };
    // The defaults case shows the order: TS1/1 and TS4/1 start on 3 March and are split by line,
    // then come TS1/2 on 4 March and TS2/1 on 5 March. TS3 stays out because yzh is 1, TSH because
    // its line is hidden. In the codes here, the second digit of option is one below dateCode (3
    // gives 2, 7 gives 6) and the first is 2 while chk1 is clear, otherwise the item of opt1.
    const Case cases[] = {
        {"defaults", [](Tfrmprintschedule&) {}, "全部數頁 (不含實際已離廠)(數頁縫合開始日期/--/)", "22", 3,
         {" and yzh=0", " and pline not in (select pline from tblschedule_hide where hide=1)"},
         {"TS1/1/1", "TS4/1/2", "TS1/2/3", "TS2/1/4"}},
        {"example of the order, limit and criteria",
         [&](Tfrmprintschedule& f) {
             clickOn(ui(f, "chk1"));
             clickOn(ui(f, "chk3"));
             // A positive value asks for rqxc at or above it, so 3 keeps TS1/1 with 5 and drops
             // TS1/2 with -5.
             typeInto(f.findChild<QSpinBox*>("SpinEdit1"), 3);
             f.findChild<QLineEdit*>("Edit6")->setText("SL");
             f.findChild<QLineEdit*>("Edit4")->setText("3A");
             f.findChild<QComboBox*>("ComboBox2")->setCurrentText("A");
         },
         "全部數頁 (不含實際已離廠)(客款號/數頁縫合開始日期/現況離廠期日差>=3/--/SL/3A/A)", "02", 3,
         {" and rqxc>=3", " and tplant=:x"}, {"TS1/1/1"}},
        {"negative day difference",
         [&](Tfrmprintschedule& f) {
             clickOn(ui(f, "chk3"));
             // A negative value turns the comparison round: -3 asks for rqxc below -3, which TS1/2
             // with -5 meets.
             typeInto(f.findChild<QSpinBox*>("SpinEdit1"), -3);
         },
         "全部數頁 (不含實際已離廠)(數頁縫合開始日期/現況離廠期日差<-3/--/)", "22", 3, {" and rqxc<-3"}, {"TS1/2/1"}},
        {"time frame with its operator",
         [&](Tfrmprintschedule& f) {
             clickOn(ui(f, "chk7"));
             f.findChild<QComboBox*>("ComboBox1")->setCurrentText("<");
             typeInto(f.findChild<QSpinBox*>("SpinEdit5"), 5);
         },
         "全部數頁 (不含實際已離廠)(數頁縫合開始日期/齊料到縫合前時框<5/--/)", "22", 3, {" and xc1<5"},
         {"TS1/1/1"}},
        {"plant group CN", [](Tfrmprintschedule& f) { f.findChild<QLineEdit*>("Edit6")->setText("CN"); },
         "全部數頁 (不含實際已離廠)(數頁縫合開始日期/--/)", "22", 3, {" and tplant in ('SL','GG','RX')"},
         {"TS1/1/1", "TS1/2/2", "TS2/1/3"}},
        {"plant group GX", [](Tfrmprintschedule& f) { f.findChild<QLineEdit*>("Edit6")->setText("GX"); },
         "全部數頁 (不含實際已離廠)(數頁縫合開始日期/--/GX)", "22", 3, {" and tplant in ('GG','RX')"},
         {"TS2/1/1"}},
        {"line second, project first",
         [&](Tfrmprintschedule& f) {
             // chk1 has to be ticked first, because opt1 holds no item while it is clear and the
             // click on its second button would be lost. The QNs share one project, so the line
             // decides the order.
             clickOn(ui(f, "chk1"));
             clickOn(f.findChild<RadioGroup*>("opt1")->button(1));
             clickOn(ui(f, "opt8"));
         },
         "全部數頁 (不含實際已離廠)(拉/工程號/--/)", "16", 7, {}, {"TS1/1/1", "TS1/2/2", "TS2/1/3", "TS4/1/4"}},
        {"actual ex-factory with its period",
         [&](Tfrmprintschedule& f) {
             // Both dates must be filled once opt6 is ticked, or the print is refused. pd8 of TS3
             // is 10 March, inside the period.
             clickOn(ui(f, "opt6"));
             f.findChild<DateEdit*>("DateEdit1")->setDate2(QDate(2027, 3, 1));
             f.findChild<DateEdit*>("DateEdit2")->setDate2(QDate(2027, 3, 31));
         },
         "實際已離廠數頁(數頁實際離廠日期/)", "25", 6, {" and yzh=1"}, {"TS3/1/1"}},
        {"a value with a quote", [](Tfrmprintschedule& f) { f.findChild<QLineEdit*>("Edit5")->setText("O'NE"); },
         "全部數頁 (不含實際已離廠)(數頁縫合開始日期/--/)", "22", 3, {" and cstyle like :x"}, {"TS1/1/1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tfrmprintschedule* f = open();
        ASSERT_TRUE(f);
        c.set(*f);
        clickOn(f->findChild<QPushButton*>("BitBtn1"));
        EXPECT_EQ(f->titleText, c.title);
        EXPECT_EQ(f->optionCode, c.option);
        EXPECT_EQ(f->dateTypeCode, c.dateCode);
        for (const QString& clause : c.clauses) EXPECT_TRUE(f->snapshotSql.contains(clause)) << clause.toStdString();
        EXPECT_EQ(keys(f), c.keys);
        EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
        EXPECT_FALSE(Report::redirectedFiles().isEmpty());   // printed
        // Messages and redirected files are held outside the dialog; left in place they would make
        // the next case count this case's message or take its file for a new print.
        MessageService::clear();
        Report::clearRedirectedFiles();
        f->Close();
        settle();
    }
}

// Item 3 of opt7 and opt6 belong together: ticking opt6 selects it, a click on another item is
// undone while opt6 is ticked, and without opt6 a click on item 3 ends on item 0.
TEST_F(ScheduleDialog, FlowFollowsTheActualExFactoryDateType)
{
    Tfrmprintschedule* f = open();
    auto* flow = f->findChild<RadioGroup*>("opt7");
    clickOn(f->findChild<QRadioButton*>("opt6"));
    EXPECT_EQ(flow->ItemIndex(), 3);
    clickOn(flow->button(1));
    EXPECT_EQ(flow->ItemIndex(), 3);               // held while opt6 is ticked
    clickOn(f->findChild<QRadioButton*>("opt5"));
    EXPECT_EQ(flow->ItemIndex(), 0);
    clickOn(flow->button(3));
    EXPECT_EQ(flow->ItemIndex(), 0);               // falls back without opt6
    // Second level: no item while chk1 is clear.
    auto* second = f->findChild<RadioGroup*>("opt1");
    clickOn(second->button(1));
    EXPECT_EQ(second->ItemIndex(), -1);
    clickOn(f->findChild<QCheckBox*>("chk1"));
    EXPECT_EQ(second->ItemIndex(), 0);
}

TEST_F(ScheduleDialog, ActualExFactoryNeedsBothDates)
{
    Tfrmprintschedule* f = open();
    clickOn(f->findChild<QRadioButton*>("opt6"));
    f->findChild<DateEdit*>("DateEdit1")->setDate2(QDate(2027, 3, 1));
    // The count is taken before the click to show that the check runs ahead of the copy: a refused
    // print leaves no rows in tempshedule.
    const int before = scalar("select count(*) from tempshedule").toInt();
    clickOn(f->findChild<QPushButton*>("BitBtn1"));
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Date can not be blank!"));
    EXPECT_EQ(scalar("select count(*) from tempshedule").toInt(), before);
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

TEST_F(ScheduleDialog, BlankEndIsTheEndOfNextYear)
{
    EXPECT_EQ(ScheduleRun::periodEnd(QDate()), QDate(QDate::currentDate().year() + 1, 12, 31));
    // A QN starting in the next year is printed with both dates blank.
    qn("TS5", 1, {{"j_no", "ZTST0009"}, {"cfksrq", QDate(QDate::currentDate().year() + 1, 12, 30)}});
    Tfrmprintschedule* f = open();
    clickOn(f->findChild<QPushButton*>("BitBtn1"));
    // 30 December is one day inside the default end, and as the latest start date it is numbered
    // 5, behind the four default rows.
    EXPECT_TRUE(keys(f).contains("TS5/1/5"));
}

TEST_F(ScheduleDialog, SplitQnRunAndItsDashboard)
{
    RunSql("update tblshedule set fccs='12u', lflag='!' where pline='TS1' and seq=2");
    Tfrmprintschedule* f = open();
    clickOn(f->findChild<QCheckBox*>("chk1"));   // any order: the split run has its own
    f->findChild<QCheckBox*>("CheckBox2")->setChecked(true);
    clickOn(f->findChild<QPushButton*>("BitBtn1"));
    EXPECT_EQ(f->optionCode, "27");
    EXPECT_EQ(f->runTable, "tempshedule_sqn");
    // keys() reads the table named by runTable, so the same helper serves the split run. TS1/2 is
    // the one QN given an fccs in this test.
    EXPECT_EQ(keys(f), QStringList{"TS1/2/1"});
    EXPECT_EQ(f->titleText, "未完成數頁(數頁號/--/)");
    ASSERT_TRUE(frmprint);
    EXPECT_TRUE(frmprint->label("ppLabel59").startsWith(" ----  分游數頁提示"));
    EXPECT_EQ(frmprint->lineField()->FontColor, QColor(Qt::black));
    // The reschedule flag comes first and prints the line codes in red.
    f->findChild<QCheckBox*>("CheckBox2")->setChecked(false);
    f->findChild<QCheckBox*>("CheckBox1")->setChecked(true);
    RunSql("update tblshedule set fccs='2/3' where pline='TS1' and seq=2");
    clickOn(f->findChild<QPushButton*>("BitBtn1"));
    EXPECT_EQ(keys(f), QStringList{"TS1/2/1"});
    EXPECT_TRUE(frmprint->label("ppLabel59").startsWith(" ----  數頁重排或轉移 (待落實段學提示)"));
    EXPECT_EQ(frmprint->lineField()->FontColor, QColor(Qt::red));
}

TEST_F(ScheduleDialog, PdfActionTakesTheBoardsBoxesAndFollowsPreviewForProjectAndFlowSix)
{
    // An opener that does nothing keeps the test from starting a PDF viewer.
    ScheduleRun::setPdfOpener([](const QString&) {});
    ScheduleBoardValues v;
    v.criteria.custClass = QStringLiteral("ZTST");
    v.criteria.workshop = QStringLiteral("3A");
    SchedulePrints::openFromBoard(v, {}, nullptr);
    Tfrmprintschedule* f = frmprintschedule;
    f->findChild<QLineEdit*>("Edit4")->setText("3B");   // the dialog's own field does not count
    clickOn(f->findChild<QRadioButton*>("opt8"));
    clickOn(f->findChild<RadioGroup*>("opt7")->button(6));
    clickOn(f->findChild<QCheckBox*>("chk7"));
    f->findChild<QComboBox*>("ComboBox1")->setCurrentText(">");
    typeInto(f->findChild<QSpinBox*>("SpinEdit5"), 5);
    f->BitBtn2Click();
    ScheduleRun::setPdfOpener(nullptr);
    EXPECT_EQ(f->dateTypeCode, 7);
    EXPECT_EQ(f->optionCode, "26");
    // The ">" chosen in ComboBox1 does not reach the SQL of this run: the clause reads <=5, which
    // keeps TS1/1 with its xc1 of 3.
    EXPECT_TRUE(f->snapshotSql.contains(" and xc1<=5"));
    EXPECT_TRUE(f->snapshotSql.contains(" and yzh=0 and ((flag3='') or (flag3 is null))"));
    EXPECT_EQ(f->titleText, "未完成數頁(工程號/QN start CT<=5/3A)");
    EXPECT_EQ(keys(f), QStringList{"TS1/1/1"});   // TS1/2 has 7 days
    EXPECT_TRUE(QFileInfo::exists(f->pdfFile));
}
