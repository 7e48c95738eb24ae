// The option worksheets on screen: the week by line opened from a week
// heading (footers, typed rows saved and carried into the option, product
// defaults, the factory page, delete), the factory-capacity worksheet's
// panels and week bar, the sub-contractor quantities into the option's
// elements 160-162, and a line's past performance applied to the week.
#include "tests/capacity/fcws_fixture.h"

#include "capacity/firstchoice/worksheets_sql.h"
#include "platform/format/formatting.h"

#include <QRadioButton>
#include <QTabWidget>
#include <QTabBar>
#include <QToolButton>

namespace fcws_forms_tests {
using namespace fcwstest;
using GridTyping::typeCell;

// Drives the option worksheets with mouse and key events, then compares what the forms show with
// what the server tables hold. Most tests call loadOption first, because a worksheet needs the
// first-choice form to be open, and then open a worksheet from it. Figures typed there are saved
// to the worksheet's own rows and, where the option may be updated, carried into its weekly slots
// and month value. The expected averages are weighted, so a change to the fixture's workforce or
// pieces shifts them.
class FcwsForms : public FcwsDb {
protected:
    // Goes through the week heading rather than calling the opening function, so the click itself
    // is covered. Callers assert the pointer before they use it.
    static Tfrmnewcap_1stchoice_dtl* openWeek1(Tfrmnewcap_1stchoice* fc)
    {
        clickWeekHeading(fc, 1);
        return openedForm<Tfrmnewcap_1stchoice_dtl>("Tfrmnewcap_1stchoice_dtl");
    }
    // Returns the footer texts in the order of the given fields, as formatted on screen, so a
    // comparison also covers decimals and thousands separators.
    static QStringList footers(DataGrid* g, const QStringList& fields)
    {
        QStringList out;
        for (const QString& f : fields)
            out << g->column(f).footerText();
        return out;
    }
    // Types into a bound edit as a user does: click, replace, Tab.
    static void typeEdit(QLineEdit* e, const QString& text)
    {
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        // The old text is deleted separately so that an empty argument really leaves the field
        // empty instead of keeping the former figure.
        QTest::keyClick(e, Qt::Key_Delete);
        if (!text.isEmpty())
            QTest::keyClicks(e, text);
        // Leaving the field is part of the entry: the callers check totals and saved rows that
        // depend on the edit having been left.
        QTest::keyClick(e, Qt::Key_Tab);
        settle();
    }
    // Reads the week's rows back from the table, remarks included, so what was saved can be told
    // apart from what the grid merely shows.
    static QStringList serverLines()
    {
        return rows("select pline, flag6, f_wf, a_wf, e_wf, ttl_wf, eff, sah, remarks from tbl_cap_ftyelements_wk_dtl "
                    "where tplant = 'ZE' and yr = 2027 and m1 = 3 and seq = 3 and wk = 1 order by pline");
    }
};

// Follows one week from typed cells to the footers, the option's slot 1, the month value and the
// open first-choice sheet. The same path is then repeated with the update switch off, where it has
// to stop at the footers.
TEST_F(FcwsForms, LineWorksheetFootersSavesAndCarryBack)
{
    Tfrmnewcap_1stchoice* fc = loadOption();
    Tfrmnewcap_1stchoice_dtl* d = openWeek1(fc);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->windowState() & Qt::WindowMaximized);
    QStringList labels;
    for (QLabel* l : {formCtl<QLabel>(d, "Label2"), formCtl<QLabel>(d, "Label4"), formCtl<QLabel>(d, "Label6"), formCtl<QLabel>(d, "Label8"), formCtl<QLabel>(d, "Label9"), formCtl<QLabel>(d, "Label10")})
        labels << l->text();
    EXPECT_EQ(labels, (QStringList{"ZE", "2027", "3", fc->option().weekTitles[0], "Balancing 1", "1"}));
    DataGrid* g = formCtl<DataGrid>(d, "DBGridEh1");
    const QStringList cols{"pline", "flag6", "f_wf", "a_wf", "e_wf", "ttl_wf", "eff", "sah"};
    EXPECT_EQ(shown(d->Query1, cols), (QStringList{"TZE01|B|5|22|5|32|70|0.4", "TZE02|K|0|17|5|22|70|0.4"}));
    const QStringList feet{"PLINE", "TTL_WF", "EFF", "SAH"};
    // The footers are the line count, the summed workforce 32 + 22 = 54, and Eff and SAH averages,
    // which here equal the value common to both lines.
    EXPECT_EQ(footers(g, feet), (QStringList{"2", "54", "70.00", "0.4000"}));

    // Eff 80 / 60 and SAH 0.4 / 0.5: each row posts as the cursor leaves it;
    // the switch is on, so the week goes into the option's slot 1.
    typeCell(g, 0, "EFF", "80");
    typeCell(g, 1, "EFF", "60");
    typeCell(g, 1, "SAH", "0.5");
    // Moving back to the first row posts the second one; without this click the last typed figures
    // would still be pending when the footers are read.
    GridTyping::clickCell(g, 0, "PLINE");
    // Eff and SAH are weighted by TTL_WF: (32 * 80 + 22 * 60) / 54 = 71.85 and (32 * 0.4 + 22 *
    // 0.5) / 54 = 0.4407.
    EXPECT_EQ(footers(g, feet), (QStringList{"2", "54", "71.85", "0.4407"}));
    // Only slot 1 takes the week's 54; the others keep the on-hand 320. The month value is the
    // average of the five slots: (54 + 4 * 320) / 5 = 266.8.
    EXPECT_EQ(slotValues(4), "54|320|320|320|320|266.8");
    EXPECT_TRUE(slotValues(1).startsWith("2|")) << slotValues(1).toStdString();
    // The cast fixes two decimals, so the stored average can be compared with the footer's text.
    EXPECT_EQ(value("select cast(cast(w1 as numeric(18,2)) as varchar(20)) from tbl_cap_ftyelements_wk where tplant = 'ZE' "
                    "and yr = 2027 and m1 = 3 and seq = 3 and seq1 = 87").toString(), "71.85");
    // The first-choice sheet was refreshed: its e4 row shows the slot.
    ASSERT_TRUE(fc->Query1->Locate("SEQ1", 4));
    EXPECT_EQ(fc->Query1->FieldByName("W1")->AsFloat(), 54);

    // Switch off: the row and the footers are written, the option stays. A
    // quote in a remark is written as typed.
    run("update tbl_cap_updbydtl set canupd = 0");
    typeCell(g, 0, "REMARKS", "O'Brien's line");
    typeCell(g, 0, "EFF", "90");
    GridTyping::clickCell(g, 1, "PLINE");
    EXPECT_EQ(serverLines(), (QStringList{"TZE01|B|5|22|5|32|90|0.4|O'Brien's line", "TZE02|K|0|17|5|22|60|0.5|"}));
    // The footers follow the new Eff: (32 * 90 + 22 * 60) / 54 = 77.78. SAH was not touched and
    // stays.
    EXPECT_EQ(footers(g, feet).mid(2), (QStringList{"77.78", "0.4407"}));
    EXPECT_TRUE(slotValues(4).startsWith("54|"));
    // The option still holds 71.85 while the footer shows 77.78, which proves that the switch
    // stopped the carry and not the calculation.
    EXPECT_EQ(value("select cast(cast(w1 as numeric(18,2)) as varchar(20)) from tbl_cap_ftyelements_wk where tplant = 'ZE' "
                    "and yr = 2027 and m1 = 3 and seq = 3 and seq1 = 87").toString(), "71.85");
    UiTestUtil::screenshot(d, QStringLiteral("fcws_line_worksheet"));

    // Delete TZE02 after OK: gone on the server; footers and option untouched.
    MessageService::pushAnswer(IDOK);
    // The row to delete is the current one, TZE02, since the last click went to the second row.
    // The answer has to be queued beforehand because the question comes up during this click.
    click(d, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "Delete this record?");
    EXPECT_EQ(serverLines(), QStringList{"TZE01|B|5|22|5|32|90|0.4|O'Brien's line"});
    EXPECT_EQ(footers(g, feet).mid(2), (QStringList{"77.78", "0.4407"}));
    EXPECT_TRUE(slotValues(4).startsWith("54|"));
}

// Entering the product changes the workforce figures already in a new row, so each case types
// FLAG6 last. K turns a typed 8 into 0 and the zeros into 17 and 5. U fills the zeros with 5 but
// keeps the typed 3. B over untouched fields leaves them blank.
TEST_F(FcwsForms, NewLineRowsTakeTheProductDefaults)
{
    Tfrmnewcap_1stchoice* fc = loadOption();
    Tfrmnewcap_1stchoice_dtl* d = openWeek1(fc);
    ASSERT_TRUE(d);
    DataGrid* g = formCtl<DataGrid>(d, "DBGridEh1");
    // Read once the week is open, because opening it creates the rows for the existing lines and
    // these already use up numbers.
    const int before = value("select max(dseq) from tbl_cap_ftyelements_wk_dtl").toInt();
    struct Case {
        const char* line;
        QStringList typed;   // field=value, in order
        const char* expected;
        const char* stored;
    } cases[] = {
        {"TZE05", {"F_WF=8", "A_WF=0", "E_WF=0", "FLAG6=K"}, "0|17|5|22", "TZE05|K|0|17|5|22|0|0|"},
        {"TZE06", {"FLAG6=B"}, "|||", "TZE06|B|0|0|0|0|0|0|"},
        {"TZE07", {"F_WF=0", "A_WF=3", "E_WF=0", "FLAG6=U"}, "5|3|5|13", "TZE07|U|5|3|5|13|0|0|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        click(d, "BitBtn1");
        // RecNo counts from 1 and grid rows from 0. The added record is the current one, so this
        // finds its row wherever it was placed.
        const int row = d->Query1->RecNo() - 1;
        typeCell(g, row, "PLINE", QString::fromLatin1(c.line));
        for (const QString& t : c.typed)
            typeCell(g, row, t.section('=', 0, 0), t.section('=', 1));
        // Checked before saving, as the screen and the table differ for blanks: TZE06 shows empty
        // figures here but is stored with zeros.
        EXPECT_EQ(shown(d->Query1, {"f_wf", "a_wf", "e_wf", "ttl_wf"}).value(row), QString::fromLatin1(c.expected));
        click(d, "BitBtn3");
        // The appended plant, year, month, option and week were never typed; the new row must get
        // them from the open worksheet.
        EXPECT_EQ(rows(QStringLiteral("select pline, flag6, f_wf, a_wf, e_wf, ttl_wf, eff, sah, remarks, tplant, yr, m1, seq, wk "
                                      "from tbl_cap_ftyelements_wk_dtl where pline = '%1'").arg(QLatin1String(c.line))),
                  QStringList{QString::fromLatin1(c.stored) + "|ZE|2027|3|3|1"});
    }
    // Row numbers come from the generator, above every earlier one, unique.
    EXPECT_GT(value("select min(dseq) from tbl_cap_ftyelements_wk_dtl where pline in ('TZE05', 'TZE06', 'TZE07')").toInt(),
              before);
    // The difference is 0 only when no number occurs twice; a duplicate would make it negative.
    EXPECT_EQ(value("select count(distinct dseq) - count(*) from tbl_cap_ftyelements_wk_dtl").toInt(), 0);
}

// Covers the second tab, where the hours and CU of the whole factory are kept for the week and
// saved into elements 9 and 89.
TEST_F(FcwsForms, FactoryPageIntoTheOption)
{
    Tfrmnewcap_1stchoice* fc = loadOption();
    Tfrmnewcap_1stchoice_dtl* d = openWeek1(fc);
    ASSERT_TRUE(d);
    QTabBar* tabs = formCtl<QTabWidget>(d, "PageControl1")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    settle();
    EXPECT_EQ(formCtl<DBEdit>(d, "DBEdit3")->text(), "60.00");
    typeEdit(formCtl<DBEdit>(d, "DBEdit1"), "50");
    // The total follows the edit before any save: 48 + 12 = 60 becomes 50 + 12 = 62.
    EXPECT_EQ(formCtl<DBEdit>(d, "DBEdit3")->text(), "62.00");
    typeEdit(formCtl<DBEdit>(d, "DBEdit5"), "95");
    click(d, "BitBtn3");
    EXPECT_EQ(rows("select nhr, ohr, ttl, wday, cu from tbl_cap_ftyelements_wk_dtl1 where tplant = 'ZE' and wk = 1"),
              QStringList{"50|12|62|6|95"});
    // Slot 1 takes the 95 and the month value is averaged again: (95 + 4 * 97) / 5 = 96.6.
    EXPECT_EQ(slotValues(89), "95|97|97|97|97|96.6");
    EXPECT_TRUE(slotValues(9).startsWith("62|")) << slotValues(9).toStdString();
    UiTestUtil::screenshot(d, QStringLiteral("fcws_line_worksheet_factory"));
}

// Calls the opening function directly, with no first-choice form and an empty option. It must
// answer with a message and must not generate rows for the week.
TEST_F(FcwsForms, WorksheetsNeedTheFirstChoiceForm)
{
    MessageService::clear();
    OpenFirstChoiceWeekDetail(FirstChoiceOption{}, 1);
    settle();
    EXPECT_EQ(MessageService::last().text, "The first-choice form is closed.");
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements_wk_dtl where tplant = 'ZE'").toInt(), 0);
}

TEST_F(FcwsForms, FactoryCapacityPanelsAndWeekBar)
{
    projectWeek1();
    // The projection has to be in place before the week is generated, because the panels' assembly
    // workforce is split by its pieces.
    generate(1);
    Tfrmnewcap_1stchoice* fc = loadOption();
    fc->DetailWorksheet1->trigger();
    settle();
    auto* w = openedForm<Tfrmnewcap_fcdetailworksheet>("Tfrmnewcap_fcdetailworksheet");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(formCtl<QLineEdit>(w, "Edit1")->text(), "Week 10 (03/01-03/06)");
    EXPECT_EQ((QStringList{formCtl<QLabel>(w, "Label2")->text(), formCtl<QLabel>(w, "Label4")->text(), formCtl<QLabel>(w, "Label6")->text(), formCtl<QLabel>(w, "Label14")->text()}),
              (QStringList{"ZE", "2027", "3", "Balancing 1"}));
    DBCtrlGrid* cg = formCtl<DBCtrlGrid>(w, "DBCtrlGrid1");
    // Finds a panel's edit by its bound field, ignoring case. A missing field is reported by name
    // as a failure.
    auto edit = [&](int panel, const char* field) {
        for (DBEdit* e : cg->panel(panel)->findChildren<DBEdit*>())
            if (e->DataField().compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
                return e;
        ADD_FAILURE() << field;
        return static_cast<DBEdit*>(nullptr);
    };
    QStringList panels;
    for (int p = 0; p < 3; ++p)
        panels << cg->panel(p)->findChild<DBText*>("DBText1")->text() + "|" + edit(p, "awf")->text() + "|" +
                      edit(p, "fwf")->text() + "|" + edit(p, "ewf")->text() + "|" + edit(p, "aeff")->text() + "|" +
                      edit(p, "asah")->text() + "|" + edit(p, "acu")->text() + "|" + edit(p, "ahrs")->text();
    // The on-hand 320 is shared by the selected pieces: B gets 320 * 6,000 / 10,000 = 192 and K
    // gets 128. U has no selected pieces in ZE, so it gets 0.
    EXPECT_EQ(panels, (QStringList{"B|192|5|5|70.00|0.4000|97.00|60.00", "K|128|0|5|70.00|0.4000|97.00|60.00",
                                   "U|0|0|0|70.00|0.4000|97.00|60.00"}));
    // Eff 75 on B, 65 on K (moving to K's panel posts B), Save: slot e87 71.00.
    typeEdit(edit(0, "aeff"), "75");
    QTest::mouseClick(edit(1, "aeff"), Qt::LeftButton);
    settle();
    typeEdit(edit(1, "aeff"), "65");
    // An emptied figure must be stored as 0, as the second row of the result shows.
    typeEdit(edit(1, "fhrs"), "");
    click(w, "BitBtn1");
    EXPECT_EQ(rows("select rseq, aeff, fhrs from tbl_cap_ftyelements_worksheet_new where tplant = 'ZE' and seq = 3 "
                   "and wkno = 1 order by rseq"),
              (QStringList{"1|75|60", "2|65|0", "3|70|60"}));
    // Eff is weighted by the 192 and 128 workers, a share of 0.6 and 0.4: 0.6 * 75 + 0.4 * 65 =
    // 71.00. U's 70 has no weight.
    EXPECT_EQ(value("select cast(cast(w1 as numeric(18,2)) as varchar(20)) from tbl_cap_ftyelements_wk where tplant = 'ZE' "
                    "and yr = 2027 and m1 = 3 and seq = 3 and seq1 = 87").toString(), "71.00");
    UiTestUtil::screenshot(w, QStringLiteral("fcws_fc_worksheet_panels"));

    // The week bar saves, then moves; prior on the first and next on the
    // last week stay.
    struct Step {
        const char* button;
        const char* week;
    } steps[] = {{"SpeedButton2", "Week 10 (03/01-03/06)"}, {"SpeedButton3", "Week 11 (03/07-03/13)"},
                 {"SpeedButton4", "Week 14 (03/28-03/31)"}, {"SpeedButton3", "Week 14 (03/28-03/31)"},
                 {"SpeedButton2", "Week 13 (03/21-03/27)"}, {"SpeedButton1", "Week 10 (03/01-03/06)"}};
    // SpeedButton1 to SpeedButton4 go to the first, prior, next and last week. The steps build on
    // each other, so their order matters. March's weeks run from 10 to 14, and the first and last
    // are cut at the month's ends.
    for (const Step& s : steps) {
        QTest::mouseClick(formCtl<QToolButton>(w, s.button), Qt::LeftButton);
        settle();
        EXPECT_EQ(formCtl<QLineEdit>(w, "Edit1")->text(), QString::fromLatin1(s.week)) << s.button;
    }
}

// Pieces entered per sub-contract line and product are summed over the lines into the option: B
// into element 160 and U into element 162.
TEST_F(FcwsForms, SubContractorTotalsIntoElements160To162)
{
    // The second line must exist before the sheet is opened, since the sheet shows three product
    // rows for each sub-contract line.
    run("insert into tblline (pline, tplant, tshop, lactive, ldesc) values ('SZE02', 'ZE', 'SCZ', 1, 'Sub Y')");
    Tfrmnewcap_1stchoice* fc = loadOption();
    click(fc, "BitBtn3");
    auto* s = openedForm<Tfrmnewcap_subcontractor>("Tfrmnewcap_subcontractor");
    ASSERT_TRUE(s);
    EXPECT_EQ((QStringList{formCtl<QLineEdit>(s, "Edit1")->text(), formCtl<QLineEdit>(s, "Edit2")->text(), formCtl<QSpinBox>(s, "SpinEdit1")->text(), formCtl<QSpinBox>(s, "SpinEdit2")->text()}),
              (QStringList{"ZE", "Balancing 1", "3", "2027"}));
    DataGrid* g = formCtl<DataGrid>(s, "DBGridEh1");
    EXPECT_EQ(g->column("W1").title(), fc->option().weekTitles[0]);
    EXPECT_TRUE(g->column("W5").visible());
    // March 2027 has five weeks, so the sixth column has no week to show and is hidden.
    EXPECT_FALSE(g->column("W6").visible());
    EXPECT_EQ(shown(s->Query1, {"scode", "sdesc1", "flag6"}),
              (QStringList{"SZE01|Sub Z|B", "SZE01|Sub Z|K", "SZE01|Sub Z|U", "SZE02|Sub Y|B", "SZE02|Sub Y|K",
                           "SZE02|Sub Y|U"}));
    // Input elements of the option other than 160 and 162, before.
    const QString inputs = QStringLiteral(
        "select seq1, w1, w2, w3, w4, w5, w6 from tbl_cap_ftyelements_wk where tplant = 'ZE' and yr = 2027 and m1 = 3 "
        "and seq = 3 and seq1 in (1, 4, 8, 9, 69, 87, 88, 89, 90, 161) order by seq1");
    // Compared again after both saves, to show that saving pieces leaves these other inputs of the
    // option alone.
    const QStringList before = rows(inputs);

    // Rows 0 and 3 are the B rows of the two lines and row 2 is the U row of SZE01. Week 2 of
    // element 160 therefore becomes 1000 + 500, and week 1 of element 162 becomes 300.
    typeCell(g, 0, "W2", "1000");
    typeCell(g, 3, "W2", "500");
    typeCell(g, 2, "W1", "300");
    click(s, "BitBtn1");
    EXPECT_EQ(weekRow(160), "0|1500|0|0|0|0");
    EXPECT_EQ(weekRow(162), "300|0|0|0|0|0");
    EXPECT_EQ(rows(inputs), before);
    EXPECT_EQ((QStringList{g->column("TTL").footerText(), g->column("W1").footerText(), g->column("W2").footerText()}),
              (QStringList{"1,800", "300", "1,500"}));
    // The sheet's element 160 row on screen carries the week.
    ASSERT_TRUE(fc->Query1->Locate("SEQ1", 160));
    // The open first-choice sheet must show the new pieces without being loaded again by the test.
    EXPECT_EQ(fc->Query1->FieldByName("W2")->AsFloat(), 1500);
    UiTestUtil::screenshot(s, QStringLiteral("fcws_subcontractor"));

    // An emptied week is 0, and so is its part of the total.
    typeCell(g, 3, "W2", "");
    click(s, "BitBtn1");
    // Here seq1 2 is the second sub-contract line, SZE02. Its total must drop back to 0 with the
    // week, not stay at 500 or turn null.
    EXPECT_EQ(rows("select w2, ttl from tbl_cap_ftyelements_wk_sub where tplant = 'ZE' and seq1 = 2 and flag6 = 'B'"),
              QStringList{"0|0"});
    EXPECT_EQ(weekRow(160), "0|1000|0|0|0|0");
    EXPECT_EQ(rows(inputs), before);
}

// Pieces and workforce the worksheets take are never below 0 nor past their
// maximum, and a text that is no number is no figure: refused by the column's
// title with its range, the rows as they were.
TEST_F(FcwsForms, WorksheetFiguresOutsideTheirRangesAreRefused)
{
    Tfrmnewcap_1stchoice* fc = loadOption();
    Tfrmnewcap_1stchoice_dtl* d = openWeek1(fc);
    ASSERT_TRUE(d);
    DataGrid* lines = formCtl<DataGrid>(d, "DBGridEh1");
    // Taken after the week has opened, because the rows do not exist before that.
    const QStringList linesBefore = lineRows(1);
    click(fc, "BitBtn3");
    auto* s = openedForm<Tfrmnewcap_subcontractor>("Tfrmnewcap_subcontractor");
    ASSERT_TRUE(s);
    DataGrid* sub = formCtl<DataGrid>(s, "DBGridEh1");
    const QString subRows = "select w1, w2, ttl from tbl_cap_ftyelements_wk_sub where tplant = 'ZE' order by seq1, flag6";
    const QStringList subBefore = rows(subRows);
    struct Case {
        DataGrid* grid;
        const char* field;
        const char* typed;
        const char* range;   // the end of the message
    };
    // The negative figures lie below the range and 99999999999 lies above it, while 12.7 and 1,5
    // are not whole numbers. For 1e9 the expected ending is empty, which every text satisfies, so
    // only the start of its message is checked.
    const Case cases[] = {
        {sub, "W1", "-700", "from 0 to 99999999."},
        {sub, "W2", "99999999999", "from 0 to 99999999."},
        {sub, "W1", "1e9", ""},
        {lines, "F_WF", "-5", "from 0 to 9999."},
        {lines, "A_WF", "12.7", "from 0 to 9999."},
        {lines, "E_WF", "1,5", "from 0 to 9999."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        MessageService::clear();
        // Both worksheets are open at once. The right window has to be active, or the focused
        // widget picked up below could belong to the other one.
        c.grid->window()->activateWindow();
        GridTyping::clickCell(c.grid, 0, c.grid == sub ? "TTL" : "SAH");   // from another cell
        GridTyping::clickCell(c.grid, 0, c.field);
        QTest::keyClick(c.grid, Qt::Key_F2);
        // F2 opens the cell's editor, which then holds the keyboard focus; the grid offers no
        // direct handle to it here.
        auto* ed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(ed, nullptr);
        ed->selectAll();
        QTest::keyClicks(ed, c.typed);
        QTest::keyClick(ed, Qt::Key_Return);
        UiTestUtil::flushEvents();
        // Exactly one message: the entry must be refused, and the refusal must not be repeated as
        // the events run on.
        ASSERT_EQ(MessageService::count(), 1);
        // The message names the column by its caption, so the expected start is built from the
        // grid and not from the field name.
        const QString caption = c.grid->columnCaption(c.grid->column(c.field).index());
        EXPECT_TRUE(MessageService::last().text.startsWith(caption + " must be a ")) << MessageService::last().text.toStdString();
        EXPECT_TRUE(MessageService::last().text.endsWith(QString::fromLatin1(c.range))) << MessageService::last().text.toStdString();
        // Drops the refused text, so the next case does not start with an editor that still holds
        // it.
        QTest::keyClick(ed, Qt::Key_Escape);
        UiTestUtil::flushEvents();
    }
    // Saving after all the refusals shows that none of the rejected texts was left behind in the
    // rows.
    click(s, "BitBtn1");
    EXPECT_EQ(rows(subRows), subBefore);
    EXPECT_EQ(lineRows(1), linesBefore);
}

// Takes a line's ledger through the past-performance form: averages by customer, then one average
// over all customers, then that average written to the line's week.
TEST_F(FcwsForms, PastPerformanceAppliedToTheWeek)
{
    struct Case {
        QDate today, from, to;
    } periods[] = {{QDate(2024, 2, 15), QDate(2024, 1, 1), QDate(2024, 1, 31)},
                   {QDate(2024, 1, 10), QDate(2023, 12, 1), QDate(2023, 12, 31)},
                   {QDate(2024, 3, 31), QDate(2024, 2, 1), QDate(2024, 2, 29)}};
    // PreviousMonth gets the day as an argument, so the cases do not depend on the clock: a plain
    // month, January going back into the year before, and March 31 ending on February 29 of a leap
    // year.
    for (const Case& c : periods)
        EXPECT_EQ(Tfrmnewcap_1stchoice_dtlpast::PreviousMonth(c.today), std::make_pair(c.from, c.to)) << c.today.toString().toStdString();

    // Adds one B entry for TZE01 on 2027-02-10. The customer is the part of the job number before
    // the dash, so the first two entries fall together under ZCA1.
    auto ledger = [](int seq, const char* jno, double diffSp, double csect, double ceot, double lstr, double alrs,
                     double eff2, double tmu) {
        run("insert into line_shjs (pline, seq, dseq, tplant, dt1, flag, diff_sp, csect, ceot, lstr, alrs, eff2, tmu, j_no, "
            "flag6) values ('TZE01', :x1, 1, 'ZE', '2027-02-10', '0', :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, 'B')",
            {seq, diffSp, csect, ceot, lstr, alrs, eff2, tmu, QString::fromLatin1(jno)});
    };
    ledger(1, "ZCA1-02", 160, 10, 2, 20, 20, 80, 0.5);
    ledger(2, "ZCA1-03", 180, 8, 0, 30, 33, 90, 0.6);
    ledger(3, "ZCB2-01", 100, 10, 0, 30, 30, 60, 0.6);
    Tfrmnewcap_1stchoice* fc = loadOption();
    Tfrmnewcap_1stchoice_dtl* d = openWeek1(fc);
    ASSERT_TRUE(d);
    // The past-performance form opens for the current line, so TZE01 is made current first.
    GridTyping::clickCell(formCtl<DataGrid>(d, "DBGridEh1"), 0, "PLINE");
    click(d, "BitBtn4");
    auto* p = openedForm<Tfrmnewcap_1stchoice_dtlpast>("Tfrmnewcap_1stchoice_dtlpast");
    ASSERT_TRUE(p);
    EXPECT_EQ(formCtl<QLabel>(p, "Label2")->text(), "TZE01");
    const auto [from, to] = Tfrmnewcap_1stchoice_dtlpast::PreviousMonth(QDate::currentDate());
    EXPECT_EQ(formCtl<DateEdit>(p, "DateEdit1")->Date(), from);
    EXPECT_EQ(formCtl<DateEdit>(p, "DateEdit2")->Date(), to);
    // The default period depends on today's date, so it is replaced by the month that holds the
    // ledger entries.
    formCtl<DateEdit>(p, "DateEdit1")->setDate2(QDate(2027, 2, 1));
    formCtl<DateEdit>(p, "DateEdit2")->setDate2(QDate(2027, 2, 28));
    click(p, "BitBtn1");
    // Reads the first six cells of every row as displayed, so the rounding is checked as well. It
    // is called again after the grouping changes.
    auto shownRounded = [&] {
        DataGrid* g = formCtl<DataGrid>(p, "DBGridEh1");
        QStringList out;
        for (int r = 0; r < p->Query1->RecordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 6; ++c)
                cells << g->cellText(r, c);
            out << cells.join('|');
        }
        return out;
    };
    // ZCA1's entries are weighted by csect + ceot, 12 and 8: (20 * 12 + 30 * 8) / 20 = 24.0, (80 *
    // 12 + 90 * 8) / 20 = 84.00 and (0.5 * 12 + 0.6 * 8) / 20 = 0.5400.
    EXPECT_EQ(shownRounded(), (QStringList{"ZCA1|B|24.0|25.2|84.00|0.5400", "ZCB2|B|30.0|30.0|60.00|0.6000"}));
    // "Apply to this week" does nothing by customer.
    MessageService::clear();
    click(p, "BitBtn2");
    EXPECT_EQ(MessageService::count(), 0);

    // For all customers: weighted by 188 and 60 SAH hours; applied to TZE01.
    QTest::mouseClick(formCtl<QRadioButton>(p, "xh2"), Qt::LeftButton);
    settle();
    // The weights are diff_sp times tmu: 160 * 0.5 + 180 * 0.6 = 188 for ZCA1 and 100 * 0.6 = 60
    // for ZCB2. Eff is then (84 * 188 + 60 * 60) / 248 = 78.19.
    EXPECT_EQ(shownRounded(), QStringList{"All|B|25.5|26.4|78.19|0.5545"});
    MessageService::pushAnswer(IDOK);
    click(p, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "Apply to this week?");
    EXPECT_EQ(rows("select cast(cast(eff as numeric(18,2)) as varchar(20)), cast(cast(sah as numeric(18,4)) as varchar(20)) "
                   "from tbl_cap_ftyelements_wk_dtl where pline = 'TZE01' and wk = 1"),
              QStringList{"78.19|0.5545"});
    UiTestUtil::screenshot(p, QStringLiteral("fcws_past_by_line"));

    // A date left empty: OK does nothing, the grid keeps its rows.
    const int stamps = value("select count(distinct tm) from tbl_cap_pastbyline").toInt();
    formCtl<DateEdit>(p, "DateEdit2")->clear();
    click(p, "BitBtn1");
    EXPECT_EQ(p->Query1->RecordCount(), 1);
    // A run that went through would have added a new time stamp; the unchanged count shows that
    // nothing was written.
    EXPECT_EQ(value("select count(distinct tm) from tbl_cap_pastbyline").toInt(), stamps);
}

// The form's weighted selects: the Part's example, and a zero weight.
TEST_F(FcwsForms, PastSelectsWeighBySah)
{
    // Runs the stored SQL text without a form. For B the Eff is (50 * 10 + 70 * 30) / 40 = 65.00,
    // where a plain average would give 60.
    run("insert into tbl_cap_pastbyline (tm, cust, flag6, wf1, wf, eff, gsd, sah) values "
        "('2027-02-28 10:00:00', 'A', 'B', 10, 10, 50, 0.5, 10)");
    run("insert into tbl_cap_pastbyline (tm, cust, flag6, wf1, wf, eff, gsd, sah) values "
        "('2027-02-28 10:00:00', 'C', 'B', 10, 10, 70, 0.5, 30)");
    run("insert into tbl_cap_pastbyline (tm, cust, flag6, wf1, wf, eff, gsd, sah) values "
        "('2027-02-28 10:00:00', 'C', 'K', 10, 10, 70, 0.5, 0)");
    ClientDataSet q;
    // The select is bound to one time stamp, so it must equal the tm of the rows inserted above.
    q.OpenWith(worksheets_sql::sql("pastAll"), {QDateTime(QDate(2027, 2, 28), QTime(10, 0))});
    QStringList got;
    for (q.First(); !q.Eof(); q.Next())
        got << q.FieldByName("flag6")->AsString() + "|" + FormatFloat("0.00", q.FieldByName("eff")->AsFloat());
    // K's weights add up to 0; its row must still appear, with 0.00 instead of a division error.
    EXPECT_EQ(got, (QStringList{"B|65.00", "K|0.00"}));
}

} // namespace fcws_forms_tests
