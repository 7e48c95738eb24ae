// The planning board through its controls: loading by criteria and dashboard
// boxes, rights, footers, colours, the indicator and a failing "Confirm", on
// QNs of a plant of their own for the cases the demo cannot show (locked
// differences, lines to be arranged, kick-off factors, split QNs); the demo's
// QNs are in demoboard_test.cpp.
#include "tests/worksheet/worksheet_fixture.h"

#include "tests/common/uitest.h"
#include "platform/ui/awaitedforms.h"

#include <QFile>
#include <QHeaderView>
#include <QTest>

namespace {

// Works one planning board as a user would and compares the rows it then lists. The usual path is
// openBoard, setFty with plant ZZ, a change to some control, SpeedButton1Click to load, and
// keys(), which gives the rows as line and number, such as T801Z/901. MessageService keeps what
// the board told the user, so a test can look at the last message or clear it before the next
// step. The board stays open between steps unless a test closes it or signs off, so criteria,
// boxes and captions carry over; openBoard comes first, and criteria are cleared where cases must
// not add up.
struct LoadCase {
    // Goes to SCOPED_TRACE, so a failure inside the shared loop says which case it belongs to.
    const char* name;
    // Changes controls without loading; the loop presses the button afterwards. A std::function is
    // needed because the date cases capture today's date, which a plain function pointer cannot
    // carry.
    std::function<void(BoardControls&)> set;
    // The whole list expected, ascending by line and then number. It is compared for equality, so
    // a surplus, missing or misplaced entry fails the case.
    QStringList keys;
};

}  // namespace

TEST_F(WorksheetTest, CriteriaAndDashboardsListTheirQns)
{
    // ASSERT rather than EXPECT: everything below uses the open board, so the test has to end here
    // when there is none.
    ASSERT_NE(openBoard(), nullptr);
    // Read once and captured by value, so the date criteria share one base. From t+15 on lists 901
    // and 902, up to t+2 lists 904, 905 and 907; 903 is in neither list.
    const QDate t = QDate::currentDate();
    // The plant's QNs that are not finished. T802Z/906 is missing here on purpose: it appears in
    // the finished list alone, which the last case asks for.
    const QStringList all{"OS801/904", "SIM.ZZ/905", "T056F/907", "T801Z/901", "T801Z/902", "T802Z/903"};
    // A case sets one criterion or box on top of the plant, so its list shows the effect of that
    // one alone. The values O'N and O' hold a quote that would end an SQL text early if it reached
    // the statement unescaped.
    const LoadCase cases[] = {
        {"plant only", [](BoardControls&) {}, all},
        {"line", [](BoardControls& u) { u.Edit2->setEditText("T801Z"); }, {"T801Z/901", "T801Z/902"}},
        {"project", [](BoardControls& u) { u.Edit1->setText("CUSB-002"); }, {"T802Z/903"}},
        {"workshop prefix", [](BoardControls& u) { u.Edit4->setEditText("3"); }, {"T056F/907", "T801Z/901", "T801Z/902"}},
        {"style with a quote", [](BoardControls& u) { u.Edit5->setText("O'N"); }, {"T801Z/902"}},
        {"division", [](BoardControls& u) { u.ComboBox1->setEditText("B"); }, {"T801Z/902"}},
        {"customer class", [](BoardControls& u) { u.Edit7->setText("CUSC"); }, {"OS801/904", "SIM.ZZ/905"}},
        {"product", [](BoardControls& u) { u.ComboBox2->setEditText("K"); }, {"T801Z/902"}},
        {"product code", [](BoardControls& u) { u.ComboBox3->setEditText("U1"); }, {"OS801/904", "SIM.ZZ/905"}},
        {"impact code", [](BoardControls& u) { u.ComboBox4->setEditText("K"); }, {"T801Z/902"}},
        {"colour", [](BoardControls& u) { u.Edit3->setText("02"); }, {"T801Z/902"}},
        {"work order", [](BoardControls& u) { u.Edit9->setText("W1"); }, {"T801Z/901"}},
        {"LB process", [](BoardControls& u) { u.ComboBox5->setEditText("L3"); }, {"OS801/904", "SIM.ZZ/905"}},
        {"season with a quote", [](BoardControls& u) { u.Edit8->setText("O'"); }, {"T801Z/902"}},
        {"project process", [](BoardControls& u) { u.ComboBox6->setEditText("8"); }, {"OS801/904", "SIM.ZZ/905"}},
        {"locked diff > 0", [](BoardControls& u) { u.ComboBox7->setCurrentIndex(u.ComboBox7->findText(">0")); }, {"T801Z/901"}},
        {"locked diff < 0", [](BoardControls& u) { u.ComboBox7->setCurrentIndex(u.ComboBox7->findText("<0")); }, {"T801Z/902"}},
        {"start date from", [t](BoardControls& u) { u.DateEdit1->setDate2(t.addDays(15)); }, {"T801Z/901", "T801Z/902"}},
        {"start date to", [t](BoardControls& u) { u.DateEdit2->setDate2(t.addDays(2)); }, {"OS801/904", "SIM.ZZ/905", "T056F/907"}},
        {"QNs to be arranged", [](BoardControls& u) { u.chk5->setChecked(true); }, {"OS801/904"}},
        {"QNs without B/D", [](BoardControls& u) { u.chk7->setChecked(true); }, {"T801Z/901"}},
        {"merged QNs", [](BoardControls& u) { u.chk6->setChecked(true); }, {"T801Z/902", "T802Z/903"}},
        {"u/d stream", [](BoardControls& u) { u.chk2->setChecked(true); }, {"T802Z/903"}},
        {"without CU marker", [](BoardControls& u) { u.chk13->setChecked(true); }, {"T801Z/902"}},
        {"PLC re-arrange", [](BoardControls& u) { u.chk1->setChecked(true); }, {"T801Z/901"}},
        {"split QNs", [](BoardControls& u) { u.chk15->setChecked(true); }, {"SIM.ZZ/905", "T801Z/902"}},
        {"sT3 due days limit", [](BoardControls& u) { u.chk11->setChecked(true); }, {"T056F/907", "T801Z/902", "T802Z/903"}},
        {"kick-off command", [](BoardControls& u) { u.chk14->setChecked(true); }, {"T801Z/902", "T802Z/903"}},
        {"re-scheduling pool", [](BoardControls& u) { u.chk17->setChecked(true); }, {"SIM.ZZ/905"}},
        {"SKU exchange", [](BoardControls& u) { u.chk4->setChecked(true); },
         {"OS801/904", "SIM.ZZ/905", "T801Z/901", "T801Z/902", "T802Z/903"}},
        {"finished list", [](BoardControls& u) { u.chk_exit->setChecked(true); }, {"T802Z/906"}},
    };
    BoardControls u = ctl();
    // The cases share one open board, so each round starts by undoing the one before. Without that
    // the criteria would add up, for example line T801Z with project CUSB-002, and lists would
    // come out too short.
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the plant criterion alone.
        clearCriteria();
        // The plant has to be set again after the clearing, because loading without one is
        // answered with a message instead of rows.
        setFty("ZZ");
        c.set(u);
        b()->SpeedButton1Click();
        // Checked before the rows, so that a refused or failed load shows its message text and not
        // just a wrong list.
        EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
        EXPECT_EQ(keys(), c.keys);
        // Keeps a message of this case from being counted in the next one, where count() is
        // expected to be 0.
        MessageService::clear();
    }
}

TEST_F(WorksheetTest, BoxesUntickOneAnotherAndEnterLoads)
{
    ASSERT_NE(openBoard(), nullptr);
    BoardControls u = ctl();
    setFty("ZZ");
    // click() acts as the mouse does and the box loads by itself; no SpeedButton1Click is needed
    // here, unlike after setChecked in the criteria cases.
    u.chk5->click();
    EXPECT_EQ(keys(), QStringList{"OS801/904"});
    u.chk15->click();   // unticks "QNs to be arranged"
    EXPECT_FALSE(u.chk5->isChecked());
    EXPECT_EQ(keys(), (QStringList{"SIM.ZZ/905", "T801Z/902"}));
    // A load with the plant alone would list six QNs, so the two remaining rows prove that
    // unticking did not load.
    u.chk15->click();   // unticked by hand: the rows stay
    EXPECT_EQ(keys(), (QStringList{"SIM.ZZ/905", "T801Z/902"}));

    // Enter in a criterion loads; on "Shipped Records" it loads the finished list.
    u.Edit1->setText("CUSB-002");
    // The key goes straight to the criterion field. No box is ticked any more at this point, so
    // the project alone narrows the plant to T802Z/903.
    QTest::keyClick(u.Edit1, Qt::Key_Return);
    EXPECT_EQ(keys(), QStringList{"T802Z/903"});
    w->setFocus();
    // Switches the same board to the shipped records; the Enter that follows must now fetch the
    // finished QN 906 instead of an open one.
    w->N15Click();
    flush();
    QTest::keyClick(u.Edit1, Qt::Key_Return);
    EXPECT_EQ(keys(), QStringList{"T802Z/906"});
    // "850 (AL)" after "Shipped Records": both buttons shown, the 850 caption.
    w->Assembly1Click();
    // isHidden reads the button's own flag, so the answer does not depend on whether its parents
    // are on screen, as isVisible would.
    EXPECT_FALSE(u.speedbutton1->isHidden());
    EXPECT_FALSE(u.SpeedButton4->isHidden());
    EXPECT_TRUE(b()->Caption().endsWith(" - AL Ws"));
    EXPECT_EQ(u.lbl850->text(), "SPE");

    // No plant: a message and the rows stay.
    setFty("");
    // The refused load must not empty the grid: the finished QN loaded before the change of mode
    // is still listed.
    b()->SpeedButton1Click();
    EXPECT_EQ(MessageService::last().text, "Please choose factory!");
    EXPECT_EQ(keys(), QStringList{"T802Z/906"});
}

// The main window's three entries of the board, one after another on the
// one open board, as the board area's opener sets them up.
TEST_F(WorksheetTest, MainWindowEntriesSetTheBoardsMode)
{
    ASSERT_NE(openBoard(), nullptr);
    BoardControls u = ctl();
    // One row for each menu entry clicked, with the state expected right after it. The order
    // matters: the board is not reopened in between, so a row also tests what the earlier ones
    // left behind.
    const struct {
        const char* entry;
        // A pointer to a member function of the main window, so the loop can call each entry's own
        // handler on w.
        void (Tfrmmain::*click)();
        const char* lbl850;
        // A count and not a flag, because choosing 850 (AL) twice must leave one mark in the
        // caption, not two.
        int alMarks;            // " - AL Ws" in the caption
        // Whether speedbutton1 and SpeedButton4 are shown. After the shipped records, 850 (AL)
        // brings the first back while the second stays, hence true for both in the last row.
        bool confirm, completed;
        const char* captionStart;
    } cases[] = {
        {"850 (AL) again", &Tfrmmain::Assembly1Click, "SPE", 1, true, false, "Planning"},
        {"915", &Tfrmmain::AssemblySpecific1Click, "", 1, true, false, "Planning"},
        {"Shipped Records", &Tfrmmain::N15Click, "", 0, false, true, "Shipped Records"},
        {"850 (AL) after the shipped records", &Tfrmmain::Assembly1Click, "SPE", 1, true, true, "Shipped Records"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        w->setFocus();
        (w->*c.click)();
        flush();
        // The entry has to reuse the open board. With another instance the controls held in u
        // would belong to the wrong form, so the test stops here.
        ASSERT_EQ(b(), frmworksheet1.get());
        EXPECT_EQ(u.lbl850->text(), QString::fromLatin1(c.lbl850));
        EXPECT_EQ(b()->Caption().count(QStringLiteral(" - AL Ws")), c.alMarks) << b()->Caption().toStdString();
        EXPECT_TRUE(b()->Caption().startsWith(QString::fromLatin1(c.captionStart))) << b()->Caption().toStdString();
        EXPECT_EQ(!u.speedbutton1->isHidden(), c.confirm);
        EXPECT_EQ(!u.SpeedButton4->isHidden(), c.completed);
        EXPECT_TRUE(b()->isMaximized());
    }
}

TEST_F(WorksheetTest, WaitingForPackingLeavesOutQnsOnNotices)
{
    ASSERT_NE(openBoard(), nullptr);
    // Puts order CUSD-004, the one of QN 907, on a notice. This is what takes 907 out of the list
    // expected below.
    exec("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol) values (9077, 1, 'CUSD-004', 'W7', '1/1', '07')");
    BoardControls u = ctl();
    setFty("ZZ");
    // These controls are fetched by object name. findChild returns null when name or type does not
    // match, so the assertion below has to come before their first use.
    auto* from = b()->findChild<DateEdit*>("DateEdit3");
    auto* to = b()->findChild<DateEdit*>("DateEdit4");
    auto* box = b()->findChild<QCheckBox*>("chk12");
    ASSERT_TRUE(from && to && box);
    // As the waiting-for-packing dialog does: the two dates, the box ticked, its handler run.
    from->setDate2(QDate::currentDate());
    to->setDate2(QDate::currentDate().addDays(14));
    box->setChecked(true);
    // setChecked emits toggled but not clicked, so the click handler is called by hand. It also
    // loads, as no button press follows.
    b()->chk12Click();
    // 907 stands on a notice, 901 is outside the dates, 904 has no positive due days.
    EXPECT_EQ(keys(), (QStringList{"SIM.ZZ/905", "T802Z/903"}));
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(u.chk5->isChecked());
}

TEST_F(WorksheetTest, PlantGroupsAndPpwByRight)
{
    // The rights come from the signed-in user; this one lacks the right to PPW lines, which the
    // last check of the loading step and the RX901 line below rely on.
    ASSERT_NE(openBoard("planner", "plan"), nullptr);
    BoardControls u = ctl();
    setFty("ZZ");
    b()->SpeedButton1Click();
    EXPECT_FALSE(keys().contains("T802Z/903"));   // PPW without r_ppw

    // Line lists of the plant groups.
    exec("insert into tblline (pline, tplant, tshop, lactive) values ('GG901', 'GG', '3A', 1)");
    exec("insert into tblline (pline, tplant, tshop, lactive) values ('RX901', 'RX', 'PPW', 1)");
    exec("insert into tblline (pline, tplant, tshop, lactive) values ('SL901', 'SL', '3A', 1)");
    // in and out name lines that must and must not be offered. Other lines may be present too, so
    // the test does not depend on the remaining content of the table.
    struct Case { const char* fty; QStringList in, out; } cases[] = {
        {"GX", {"GG901"}, {"SL901", "RX901"}},   // RX901 is a PPW line
        {"CN", {"GG901", "SL901"}, {"RX901"}},
        {"ALL", {"GG901", "SL901"}, {"RX901"}},
        {"", {"GG901", "SL901"}, {"RX901"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fty);
        setFty(c.fty);
        // Emptied so that a workshop left from before cannot narrow the line list; the plant group
        // alone decides.
        u.Edit4->setEditText(QString());
        // Entering the line field is what fills its list, so the handler runs after plant and
        // workshop are set and before the items are read.
        b()->Edit2Enter();
        QStringList items;
        for (int i = 0; i < u.Edit2->count(); ++i) items << u.Edit2->itemText(i);
        for (const QString& l : c.in) EXPECT_TRUE(items.contains(l)) << l.toStdString();
        for (const QString& l : c.out) EXPECT_FALSE(items.contains(l)) << l.toStdString();
    }
    // A line fills Fty and Ws.
    u.Edit2->setEditText("GG901");
    EXPECT_EQ(u.Edit6->currentText(), "GG");
    EXPECT_EQ(u.Edit4->currentText(), "3A");
}

TEST_F(WorksheetTest, RightsShapeTheBoardAndTheToolButtons)
{
    // Rights by user. The planner may edit the board but not the quantity, which is why
    // qtyEditable stands apart from editable; the class band follows the same split.
    struct Case {
        const char *user, *password;
        bool editable, qtyEditable, toolButtons, classBand;
    } cases[] = {
        {"admin", "admin", true, true, true, true},
        {"planner", "plan", true, false, true, false},
        {"guest", "guest", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        // In the first round there may be no main window yet. Later rounds must sign off first,
        // because rights are tied to the user who signed in.
        if (w) {
            w->N14Click();   // sign-off closes the board
            flush();
        }
        ASSERT_NE(openBoard(c.user, c.password), nullptr);
        setFty("ZZ");
        // Loaded before the checks because cellReadOnly below asks about row 0, which needs a
        // record.
        b()->SpeedButton1Click();
        EXPECT_EQ(b()->tblshedule->CanModify, c.editable);
        EXPECT_EQ(view()->isReadOnly(), !c.editable);
        EXPECT_EQ(ctl().BitBtn2->isEnabled(), c.editable);
        const int qty = view()->column("qty").index();
        EXPECT_EQ(!view()->cellReadOnly(0, qty), c.qtyEditable);
        EXPECT_EQ(w->action("tbn7")->isVisible(), c.toolButtons);
        EXPECT_EQ(w->action("tbs3")->isVisible(), c.toolButtons);
        EXPECT_FALSE(w->action("tbn10")->isVisible());
        EXPECT_EQ(view()->bandShown("D|D1|12 Class"), c.classBand);
    }
    b()->Close();
    flush();
    EXPECT_FALSE(w->action("tbn7")->isVisible());
}

TEST_F(WorksheetTest, FootersCountAsTheServerDoesWithAndWithoutAGridFilter)
{
    ASSERT_NE(openBoard(), nullptr);
    setFty("ZZ");
    b()->SpeedButton1Click();
    // Runs a statement in a data set of its own and returns the first field as text, the form in
    // which the footers give their values. The board's data set and its position are not touched.
    auto scalar = [this](const QString& sql) {
        ClientDataSet q;
        q.OpenWith(sql);
        return q.Fields(0)->AsString();
    };
    // Repeats the plain load in SQL: plant ZZ without the finished QN, which makes six rows.
    const QString where = "tplant='ZZ' and yzh=0";
    EXPECT_EQ(b()->footerItem(0), "6");
    EXPECT_EQ(b()->footerItem(1), scalar("select sum(scqty) from tblshedule where " + where));
    EXPECT_EQ(b()->footerItem(8), scalar("select count(distinct j_no) from tblshedule where " + where));
    EXPECT_EQ(b()->footerItem(11), scalar("select count(distinct pline) from tblshedule where " + where));
    EXPECT_EQ(b()->footerItem(16), "6");

    // A column filter (with a blank and a quoted value) reaches the counts as bound values.
    exec("update tblshedule set j_no='CU''S-009' where seq=904 and pline='OS801'");
    b()->SpeedButton1Click();
    // Two order numbers pass the filter, so the distinct count must be 2 and the line count must
    // shrink to the lines of those rows.
    view()->setColumnFilter(view()->column("j_no").index(), {QVariant("CU'S-009"), QVariant("CUSA-001")});
    EXPECT_EQ(b()->footerItem(8), "2");
    EXPECT_EQ(b()->footerItem(11),
              scalar("select count(distinct pline) from tblshedule where " + where + " and j_no in ('CU''S-009','CUSA-001')"));
    // An empty value list removes the filter, and the count returns to that of the whole load.
    view()->setColumnFilter(view()->column("j_no").index(), {});
    EXPECT_EQ(b()->footerItem(8), scalar("select count(distinct j_no) from tblshedule where " + where));
}

TEST_F(WorksheetTest, ColourRulesAndIndicatorNumbers)
{
    ASSERT_NE(openBoard(), nullptr);
    setFty("ZZ");
    ctl().Edit2->setEditText("T801Z");
    b()->SpeedButton1Click();
    ClientDataSet* ds = b()->tblshedule;
    ASSERT_EQ(ds->RecordCount(), 2);
    // Values on both sides of each limit. For rqxc, -1 is red and bold, 0 and 30 keep the default,
    // 31 is red; bt3 turns red from 22. For diff_m the outcome also depends on flag6, and a
    // missing value is red with either flag. QColor() is an invalid colour, meaning that no rule
    // set one.
    struct Case { const char* field; QVariant value; const char* flag6; QColor colour; bool bold; } cases[] = {
        {"rqxc", -1, "B1", Qt::red, true},   {"rqxc", 0, "B1", QColor(), false},  {"rqxc", 30, "B1", QColor(), false},
        {"rqxc", 31, "B1", Qt::red, false},  {"bt3", 21, "B1", QColor(), false},  {"bt3", 22, "B1", Qt::red, false},
        {"bt3", -3, "B1", Qt::red, true},    {"diff_m", 8, "B2", Qt::red, false}, {"diff_m", 8, "K1", Qt::black, false},
        {"diff_m", QVariant(), "B2", Qt::red, false}, {"diff_m", QVariant(), "K1", Qt::red, false},
        {"diff_s", 5, "B1", Qt::red, false}, {"diff_s", 6, "B1", Qt::black, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value.toString().toStdString() + " " + c.flag6);
        ds->First();
        // Changes the loaded row in place. Values of earlier cases stay in it, which does no harm
        // because each case looks at the cell of its own column.
        ds->RefreshCurrentValues({{c.field, c.value}, {"flag6", QString::fromLatin1(c.flag6)}});
        const CellParams p = view()->cellParams(0, view()->column(c.field).index());
        EXPECT_EQ(p.foreground, c.colour);
        // The font counts only when fontSet is true, so a rule that left the font alone is taken
        // as not bold.
        EXPECT_EQ(p.fontSet && p.font.bold(), c.bold);
    }
    EXPECT_EQ(ds->FieldByName("fw_wdn")->AsInteger(), 9);   // flag6 "B1"
    // The indicator numbers the rows in the grid's order, also after sorting.
    EXPECT_EQ(view()->model()->headerData(1, Qt::Vertical).toInt(), 2);
    view()->column("cwono1").setSortMarker(SortMarker::Down);
    b()->SpeedButton1Click();   // "Confirm" clears every sort
    EXPECT_EQ(view()->sortedColumnCount(), 0);
}

TEST_F(WorksheetTest, AFailingConfirmShowsItsErrorAndKeepsTheRows)
{
    ASSERT_NE(openBoard(), nullptr);
    setFty("ZZ");
    b()->SpeedButton1Click();
    const QStringList before = keys();
    // Makes sure there are rows to keep; otherwise the comparison at the end could pass with two
    // empty lists.
    ASSERT_EQ(before.size(), 6);
    // The load with "merged QNs" ticked needs this procedure, so dropping it makes the next load
    // fail on the server.
    exec("drop procedure sp_multqns_enddt");
    ctl().chk6->setChecked(true);
    b()->SpeedButton1Click();
    // last() is read next, so there must be a message at all before its kind is checked.
    ASSERT_GE(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    // A successful load with this box lists two QNs, so six unchanged rows show that neither an
    // empty nor a partial result replaced them.
    EXPECT_EQ(keys(), before);
}

TEST_F(WorksheetTest, HeaderClicksAndHiddenItems)
{
    ASSERT_NE(openBoard(), nullptr);
    // Forms of other families: their headers say they are not built yet (the
    // flag explanation as in a program built without the achievement area).
    AwaitedForms::takeBack({"Tfrmflag", "Flag Explanation"});
    // A band is addressed by the captions from the top level down, joined with "|"; line breaks
    // inside a caption belong to the path.
    view()->clickBand("A|Flag 1");
    EXPECT_EQ(MessageService::last().text, "Flag Explanation - not built yet");
    // The kick-off view is built: its header opens it.
    view()->clickBand("C|C1|Prdn kick-off Command\n[PRESS]\nlist in");
    TForm* kickOff = FormRegistry::current("Tfrmwl_pb");
    ASSERT_TRUE(kickOff);
    EXPECT_EQ(kickOff->Caption(), "Items standby, sample approval & Prdn kick off command");
    kickOff->Close();
    // The kick-off form had taken over as active window. Qt gives a shortcut to the active window,
    // so the board must be active again before the key press below.
    QApplication::setActiveWindow(b()->window());
    b()->activateWindow();
    flush();
    // Hidden popup items answer their shortcuts.
    EXPECT_FALSE(view()->bandVisible("C|C3|Ex-fty"));
    // The action switches the band on and the shortcut switches it off again, although the popup
    // menu does not offer the item.
    b()->findChild<QAction*>("showFinishedcolumns1")->trigger();
    EXPECT_TRUE(view()->bandVisible("C|C3|Ex-fty"));
    EXPECT_FALSE(b()->itemOffered("showFinishedcolumns1"));
    press(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(view()->bandVisible("C|C3|Ex-fty"));
    // The TBA band stays hidden; its two code columns look and click like the other code columns.
    EXPECT_FALSE(view()->bandShown("C|C2|TBA"));
    for (const char* cde : {"C|C2|TBA|Cde 1", "C|C2|TBA|Cde 2"}) {
        SCOPED_TRACE(cde);
        GridBand& band = view()->band(cde);
        EXPECT_TRUE(band.column()->fieldName().startsWith("tba_cde"));
        EXPECT_EQ(band.headerColor(), Tworksheet1::cxStyle1);
        EXPECT_EQ(band.column()->color(), Tworksheet1::cxStyle1);
        // The flag message from the first header click, or from the previous round, has the same
        // text; without clearing, a click that does nothing would pass.
        MessageService::clear();
        view()->clickBand(cde);
        EXPECT_EQ(MessageService::last().text, "Flag Explanation - not built yet");
    }
    const QString hint = view()->band("D|D1|12 Class|Suffix").column()->hint();
    // Six line breaks make seven lines of hint text.
    EXPECT_EQ(hint.count('\n'), 6);
    EXPECT_TRUE(hint.startsWith("Code 0 = GSD SAH is equal to line SAH"));
}

TEST_F(WorksheetTest, ScreenshotOfThe850BoardWithDemoData)
{
    ASSERT_NE(openBoard(), nullptr);
    setFty("ALL");
    b()->SpeedButton1Click();
    // Plant ZZ alone has six open QNs, so more than six means that rows of other plants were
    // loaded as well.
    EXPECT_GT(b()->tblshedule->RecordCount(), 6);
    const QString path = UiTestUtil::screenshot(w, "board_850");
    // Checks that the picture was written; its content is not compared.
    EXPECT_TRUE(QFile::exists(path));
}


TEST_F(WorksheetTest, DatesAsMonthAndDayCellRangesAndRowNumbersInGridOrder)
{
    ASSERT_NE(openBoard(), nullptr);
    setFty("ZZ");
    b()->SpeedButton1Click();
    BandedView* v = view();
    ClientDataSet* ds = b()->tblshedule;
    // Moves the data set to QN 901, so that currentRow gives the grid row whose finish date is
    // known to be 20 days ahead.
    ASSERT_TRUE(ds->Locate("pline;seq", QVariantList{"T801Z", 901}));
    const int row = ds->currentRow();
    const QDate finish = QDate::currentDate().addDays(20);
    EXPECT_EQ(v->model()->data(v->model()->index(row, v->column("cfwcrq").index())).toString(),
              finish.toString("MM/dd"));

    // Shift widens the selection to a range of cells; its rows are the selected rows.
    const int a = v->column("j_no").index(), c = v->column("cstyle").index();
    v->setCurrentIndex(v->model()->index(0, a));
    // Spans rows 0 to 2 from j_no to cstyle. With at least two columns that makes 3 x 2 = 6 cells
    // or more, while the row list names each row once.
    v->selectionModel()->select(QItemSelection(v->model()->index(0, a), v->model()->index(2, c)),
                                QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(v->selectedRows(), (QList<int>{0, 1, 2}));
    EXPECT_GE(v->selectedCells().size(), 6);

    // "Clear Sorting" takes the first sorted column's sort away; the rows follow
    // the sort left and the row numbers count them in the grid's order.
    ds->First();
    EXPECT_EQ(ds->FieldByName("j_no")->AsString(), "CUSD-004");   // T056F, first by plant, workshop, line
    // Two sorts are set so that the difference between removing one and removing all shows: flag1
    // goes, j_no remains, and the ascending order brings CUSA-001 to the top.
    v->column("flag1").setSortMarker(SortMarker::Down);
    v->column("j_no").setSortMarker(SortMarker::Up);
    b()->findChild<QAction*>("ClearSorting1")->trigger();
    EXPECT_EQ(v->sortedColumnCount(), 1);
    ds->First();
    EXPECT_EQ(ds->FieldByName("j_no")->AsString(), "CUSA-001");
    for (int r = 0; r < ds->RecordCount(); ++r) EXPECT_EQ(v->model()->headerData(r, Qt::Vertical).toInt(), r + 1);
}
