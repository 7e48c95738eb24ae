// The classic hub, the factory capacity and requisition inputs and the line
// capacity form, driven as a user does.
#include "tests/capacity/classic_fixture.h"

#include "capacity/classic/classic_sql.h"
#include "masterdata/simfactory/Tfrmsimfactory.h"

namespace classictest {

// The hub: the next line of the session (2 without lines), one authority
// record, the end stamp of that line only when it closes; "Customer Order
// Enquiry" disabled; the simulated factory set to "SL" every time.
TEST_F(ClassicTest, HubLogsItsUseAndOpensItsForms)
{
    const struct {
        int session, highest, expected;
    } cases[] = {{801, 0, 2}, {802, 5, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.session);
        for (int d = 1; d <= c.highest; ++d)
            run("insert into tbl_logging (seq, dseq, usr, strdt) values (:x1, :x2, 'CLSUSER', current_timestamp)",
                {c.session, d});
        CurrentSession().usageSession = c.session;
        const QString authority = QStringLiteral("select count(*) from sysuseinfo where menuid = "
                                                 "'Talvex - Capacity Planning' and userid = 'CLSUSER'");
        const int before = scalarMaker(authority).toInt();
        auto* hub = dynamic_cast<Tfrmcap*>(OpenClassicCapacityPlanning());
        ASSERT_NE(hub, nullptr);
        settle();
        EXPECT_EQ(hub->Caption(), "Capacity Planning and Utilization - Test");
        EXPECT_EQ(hub->dseq(), c.expected);
        EXPECT_EQ(scalarMaker(authority).toInt(), before + 1);
        // The hub writes no line itself; the usage log's line of this use is stamped.
        EXPECT_EQ(value("select count(*) from tbl_logging where seq = :x1", {c.session}).toInt(), c.highest);
        run("insert into tbl_logging (seq, dseq, usr, strdt) values (:x1, :x2, 'CLSUSER', current_timestamp)",
            {c.session, c.expected});
        EXPECT_FALSE(formCtl<QPushButton>(hub, "BitBtn1")->isEnabled());
        UiTestUtil::screenshot(hub, QStringLiteral("classic_hub"));
        for (int i = 0; i < 2; ++i) {
            press(hub, "BitBtn9");
            auto* sim = openedForm<Tfrmsimfactory>("Tfrmsimfactory");
            ASSERT_NE(sim, nullptr);
            EXPECT_EQ(formCtl<QComboBox>(sim, "ComboBox1")->currentText(), "SL");
            formCtl<QComboBox>(sim, "ComboBox1")->setCurrentText(QStringLiteral("KB"));
        }
        press(hub, "BitBtn5");
        EXPECT_EQ(value("select count(*) from tbl_logging where seq = :x1 and dseq = :x2 and enddt is not null",
                        {c.session, c.expected}).toInt(), 1);
        EXPECT_EQ(value("select count(*) from tbl_logging where seq = :x1 and enddt is not null", {c.session}).toInt(), 1);
        UiTestUtil::closeAllForms();
        settle();
    }
}

// The hub's buttons open their forms, the weekly reports among them.
TEST_F(ClassicTest, HubButtonsOpenTheModuleForms)
{
    auto* hub = dynamic_cast<Tfrmcap*>(OpenClassicCapacityPlanning());
    ASSERT_NE(hub, nullptr);
    settle();
    const struct {
        const char* button;
        const char* form;
    } cases[] = {{"BitBtn6", "Tfrmocpreq"},   {"BitBtn7", "Tfrmcpreq"},  {"BitBtn8", "Tfrmlinecap"},
                 {"BitBtn2", "Tfrmcpreport"}, {"BitBtn3", "Tfrmocprep"}, {"BitBtn4", "Tfrmcpreport1"}};
    for (const auto& c : cases) {
        press(hub, c.button);
        TForm* f = FormRegistry::current(QString::fromLatin1(c.form));
        ASSERT_NE(f, nullptr) << c.form;
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->isMaximized());
        press(hub, c.button);
        EXPECT_EQ(FormRegistry::current(QString::fromLatin1(c.form)), f);   // the same window again
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    formCtl<QPushButton>(hub, "BitBtn1")->setEnabled(true);
    press(hub, "BitBtn1");
    auto* enq = openedForm<Tfrmcustenq>("Tfrmcustenq");
    ASSERT_NE(enq, nullptr);
    EXPECT_TRUE(enq->isMaximized());
}

// Factory capacity: the filter, rows saved with their defaults, the first
// seq 1, delete at once, and the two-column print.
TEST_F(ClassicTest, FactoryCapacityRowsAndPrint)
{
    auto* f = open<Tfrmocpreq>("Tfrmocpreq");
    ASSERT_NE(f, nullptr);
    MessageService::clear();
    EXPECT_FALSE(f->Query1->Active());
    press(f, "BitBtn1");   // no factory chosen yet: the error box
    EXPECT_FALSE(MessageService::records().isEmpty());
    type(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("kb"));
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox1")->currentText(), "KB");
    press(f, "BitBtn1");
    typeCell(formCtl<DataGrid>(f, "DBGridEh1"), 0, QStringLiteral("WK"), QStringLiteral("7"));
    typeCell(formCtl<DataGrid>(f, "DBGridEh1"), 0, QStringLiteral("QTY3"), QStringLiteral("125"));
    press(f, "BitBtn3");
    EXPECT_EQ(value("select tplant || '|' || ny || '|' || wk || '|' || f6 || '|' || cast(qty3 as integer) from tmp_tplantcap where seq = 1").toString(),
              QStringLiteral("KB|%1|7|B|125").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM"))));
    for (int w = 8; w <= 9; ++w) {
        press(f, "BitBtn1");
        typeCell(formCtl<DataGrid>(f, "DBGridEh1"), f->Query1->RecNo() - 1, QStringLiteral("WK"), QString::number(w));
        typeCell(formCtl<DataGrid>(f, "DBGridEh1"), f->Query1->RecNo() - 1, QStringLiteral("QTY3"), QString::number(w * 10));
        press(f, "BitBtn3");
    }
    run("insert into tmp_tplantcap (seq, tplant, ny, wk, f6, qty3) values (50, 'SL', '2031-01', 1, 'U', 999)");
    EXPECT_EQ(value("select list(seq, ',') from (select seq from tmp_tplantcap order by seq)").toString(), "1,2,3,50");
    // Delete the week 8 row: gone from the table at once.
    ASSERT_TRUE(f->Query1->Locate(QStringLiteral("wk"), 8));
    clickCell(formCtl<DataGrid>(f, "DBGridEh1"), f->Query1->RecNo() - 1, QStringLiteral("NY"));
    MessageService::pushAnswer(IDOK);
    press(f, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "Delete this record?");
    EXPECT_EQ(value("select count(*) from tmp_tplantcap where wk = 8").toInt(), 0);
    EXPECT_EQ(f->Query1->RecordCount(), 2);

    press(f, "BitBtn4");
    const QString pdf = lastPdfText();
    for (const char* s : {"Factory Capacity", "Factory: KB", "(dz/week)", "125", "90"})
        EXPECT_TRUE(pdf.simplified().contains(QLatin1String(s))) << s << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QLatin1String("999")));
    // The empty filter lists every factory.
    type(formCtl<QComboBox>(f, "ComboBox1"), QString());
    EXPECT_EQ(f->Query1->RecordCount(), 3);
}

// Requisition: filters bound, the customer list from the profile, a row
// saved empty gets "SL", "C", "RAZI", the current month, "B"; a typed row
// keeps its values; "Confirmed" ticked and saved writes 1.
TEST_F(ClassicTest, RequisitionFiltersAndDefaults)
{
    run("insert into cust_plan (seq, tplant, grp, cust, ny, wk, f6, qty, qty1, cfm) values (10, 'SL', 'A', 'ZQA', '2031-02', 6, 'K', 5, 1, 0)");
    run("insert into cust_plan (seq, tplant, grp, cust, ny, wk, f6, qty, qty1, cfm) values (11, 'SL', 'B', 'Z''Q', '2031-02', 6, 'K', 7, 2, 0)");
    auto* f = open<Tfrmcpreq>("Tfrmcpreq");
    ASSERT_NE(f, nullptr);
    const struct {
        QString team, cust;
        int rows;
    } cases[] = {{QString(), QString(), 2}, {QStringLiteral("A"), QString(), 1}, {QString(), QStringLiteral("Z'Q"), 1},
                 {QStringLiteral("A"), QStringLiteral("Z'Q"), 0}, {QString(), QStringLiteral("ZQABC"), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cust.toStdString());
        type(formCtl<QComboBox>(f, "ComboBox1"), c.team);
        type(formCtl<QLineEdit>(f, "Edit1"), c.cust);
        press(f, "BitBtn5");
        EXPECT_EQ(f->Query1->RecordCount(), c.rows);
    }
    EXPECT_EQ(formCtl<QLineEdit>(f, "Edit1")->text(), "ZQAB");   // cut at four characters
    EXPECT_FALSE(formCtl<DataGrid>(f, "DBGridEh1")->column(2).pickList().isEmpty());
    type(formCtl<QComboBox>(f, "ComboBox1"), QString());
    type(formCtl<QLineEdit>(f, "Edit1"), QString());
    press(f, "BitBtn5");
    press(f, "BitBtn1");
    const int seq = f->Query1->FieldByName(QStringLiteral("seq"))->AsInteger();
    EXPECT_EQ(seq, 12);
    press(f, "BitBtn3");
    EXPECT_EQ(value("select tplant || '|' || grp || '|' || cust || '|' || ny || '|' || f6 || '|' || wk || '|' || cfm "
                    "from cust_plan where seq = :x1", {seq}).toString(),
              QStringLiteral("SL|C|RAZI|%1|B|0|0").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM"))));
    // Tick "Confirmed" on the row and save.
    ASSERT_TRUE(f->Query1->Locate(QStringLiteral("seq"), 10));
    clickCell(formCtl<DataGrid>(f, "DBGridEh1"), f->Query1->RecNo() - 1, QStringLiteral("CFM"));
    press(f, "BitBtn4");   // "Confirm" does nothing
    EXPECT_EQ(value("select cfm from cust_plan where seq = 10").toInt(), 0);
    press(f, "BitBtn3");
    EXPECT_EQ(value("select cfm from cust_plan where seq = 10").toInt(), 1);
}

// The rows of a span of weeks: within one year from week to week; across
// years the from-year from its week, the years between whole, the to-year to
// its week; a backward span in one year lists nothing.
TEST_F(ClassicTest, LineCapacitySpanOfWeeks)
{
    for (int y : {2018, 2019, 2020, 2021})
        for (int w : {1, 3, 4, 10, 40, 50, 52})
            run("insert into tbl_simline_test (pline, yr1, wk1, tplant, tshop, cap) values ('T961', :x1, :x2, 'ZP', 'Z1', 10)",
                {y, w});
    // must not count: a row without capacity and a row of another factory
    run("insert into tbl_simline_test (pline, yr1, wk1, tplant, tshop, cap) values ('T962', 2019, 51, 'ZP', 'Z1', 0)");
    run("insert into tbl_simline_test (pline, yr1, wk1, tplant, tshop, cap) values ('T963', 2019, 51, 'ZR', 'Z1', 10)");
    const struct {
        int y1, w1, y2, w2;
        QString rows;
    } cases[] = {
        {2019, 50, 2021, 3, "2019-50,2019-52,2020-1,2020-3,2020-4,2020-10,2020-40,2020-50,2020-52,2021-1,2021-3"},
        {2019, 50, 2020, 3, "2019-50,2019-52,2020-1,2020-3"},
        {2019, 10, 2019, 5, ""},
        {2019, 3, 2019, 10, "2019-3,2019-4,2019-10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.toStdString());
        SqlCriteria k(7);
        k.add(QStringLiteral("tplant="), QStringLiteral("ZP"));
        ClientDataSet q;
        if (c.y1 == c.y2)
            q.OpenWith(classic_sql::sql("lineSameYear").arg(k.text()), QVariantList{c.y1, c.y2, c.y1, c.w1, c.y2, c.w2} + k.values());
        else
            q.OpenWith(classic_sql::sql("lineSpan").arg(k.text()), QVariantList{c.y1, c.w1, c.y1, c.y2, c.y2, c.w2} + k.values());
        QStringList got;
        for (q.First(); !q.Eof(); q.Next())
            got << QStringLiteral("%1-%2").arg(q.FieldByName(QStringLiteral("yr1"))->AsInteger()).arg(q.FieldByName(QStringLiteral("wk1"))->AsInteger());
        EXPECT_EQ(got.join(QLatin1Char(',')), c.rows);
    }
}

// The form: factory presets, OK refreshes and lists the weeks of the line,
// a "Default SHV" settled with Save prints and is gone after the next OK;
// the print's totals are the grid's.
TEST_F(ClassicTest, LineCapacityFormListsEditsAndPrintsTotals)
{
    const int yr = QDate::currentDate().year();
    run("insert into tblline (pline, tplant, tshop, lactive, workert) values ('T971', 'ZP', 'Z7', 1, 20)");
    run("insert into tblline (pline, tplant, tshop, lactive, workert) values ('T972', 'ZP', 'Z7', 1, 30)");
    ClientDataSet w;
    w.OpenWith(QStringLiteral("select wk, dt1, dt2 from sp_ftydef_weeks(:x1) where wk in (10, 11)"), {yr});
    for (w.First(); !w.Eof(); w.Next())
        for (QDate d = w.FieldByName(QStringLiteral("dt1"))->AsDate(); d <= w.FieldByName(QStringLiteral("dt2"))->AsDate(); d = d.addDays(1))
            for (const char* l : {"T971", "T972"})
                run("insert into week52 (line, date1, tplant, tshop, lactive, arr_ky) values (:x1, :x2, 'ZP', 'Z7', 1, 20)",
                    {QString::fromLatin1(l), d});
    // The lines' past performance: SAH 0.5 at 80 %.
    int dseq = 0;
    for (const char* l : {"T971", "T972"})
        run("insert into line_shjs (pline, seq, dseq, flag, dt1, j_no, flag6, csect, ceot, lstr, xjs, eff2, diff_sp, alrs) "
            "values (:x1, 1, :x2, '0', current_date - 3, 'ZQZQ0001', 'B1', 20, 0, 20, 20, 80, 100, 20)",
            {QString::fromLatin1(l), ++dseq});

    auto* f = open<Tfrmlinecap>("Tfrmlinecap");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit1")->value(), yr);
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit2")->value(), QDate::currentDate().weekNumber());
    formCtl<SpinEdit>(f, "SpinEdit1")->setValue2(2099);
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit1")->value(), yr + 1);
    type(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("KB"));
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox2")->currentText(), "KB2");
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox3")->currentText(), "T098");
    type(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("ZP"));
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox2")->count(), 1);
    type(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("Z7"));
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox3")->currentText(), "T971");
    type(formCtl<QComboBox>(f, "ComboBox3"), QString());
    formCtl<SpinEdit>(f, "SpinEdit1")->setValue2(yr);
    formCtl<SpinEdit>(f, "SpinEdit2")->setValue2(10);
    formCtl<SpinEdit>(f, "SpinEdit3")->setValue2(yr);
    formCtl<SpinEdit>(f, "SpinEdit4")->setValue2(11);
    press(f, "BitBtn1");
    // Without a reference SAH the capacity is 0 and the row is not listed.
    const int rows = f->Query1->RecordCount();
    EXPECT_EQ(rows, value("select count(*) from tbl_simline_test where tshop = 'Z7' and yr1 = :x1 and wk1 in (10, 11) and cap > 0", {yr}).toInt());
    ASSERT_EQ(rows, 4);
    const double capSum = value("select sum(cap) from tbl_simline_test where tshop = 'Z7' and yr1 = :x1 and wk1 in (10, 11) and cap > 0", {yr}).toDouble();
    EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->footerText(formCtl<DataGrid>(f, "DBGridEh1")->column(QStringLiteral("CAP")).index()), QString::number(capSum, 'f', 0));
    typeCell(formCtl<DataGrid>(f, "DBGridEh1"), 0, QStringLiteral("PSAH"), QStringLiteral("0.8765"));
    std::cout << "screenshot: " << UiTestUtil::screenshot(f, QStringLiteral("classic_linecap")).toStdString() << std::endl;
    press(f, "BitBtn3");
    press(f, "BitBtn4");
    const QString pdf = lastPdfText();
    EXPECT_TRUE(pdf.simplified().contains(QLatin1String("Workshop Capacity - Z7"))) << pdf.toStdString();
    // The totals: the number of rows and the sums of the grid.
    EXPECT_TRUE(pdf.simplified().contains(QStringLiteral("Total: 4 560 100.00")));
    EXPECT_TRUE(pdf.simplified().endsWith(QStringLiteral("13,410")));
    EXPECT_TRUE(pdf.contains(QLatin1String("0.8765")));
    EXPECT_TRUE(pdf.contains(QLatin1String("Total:")));
    press(f, "BitBtn1");
    EXPECT_NE(f->Query1->FieldByName(QStringLiteral("psah"))->AsFloat(), 0.8765);
}

} // namespace classictest

namespace classictest {

// A new row whose highest-plus-one key another user took meanwhile is saved
// under the next free key; the other user's row stays as it was. Delete
// removes the requisition row at once.
TEST_F(ClassicTest, KeyTakenMeanwhileTakesTheNextOne)
{
    const struct {
        const char* form;
        const char* table;
        const char* other;   // the other user's row under :x1
        const char* column;  // a column typed into the new row
    } cases[] = {
        {"Tfrmocpreq", "tmp_tplantcap", "insert into tmp_tplantcap (seq, tplant, ny, wk, f6, qty3) values (:x1, 'SL', '2031-01', 1, 'U', 999)", "WK"},
        {"Tfrmcpreq", "cust_plan", "insert into cust_plan (seq, tplant, grp, cust, ny, wk, f6, qty, qty1, cfm) values (:x1, 'SL', 'D', 'OTHR', '2031-01', 1, 'U', 999, 0, 0)", "WK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        TForm* f = open<TForm>(c.form);
        ASSERT_NE(f, nullptr);
        if (QString::fromLatin1(c.form) == QLatin1String("Tfrmocpreq"))
            type(formCtl<QComboBox>(f, "ComboBox1"), QStringLiteral("SL"));
        else
            press(f, "BitBtn5");
        press(f, "BitBtn1");
        auto* g = formCtl<DataGrid>(f, "DBGridEh1");
        ClientDataSet* q = g->dataSet();
        const int taken = q->FieldByName(QStringLiteral("seq"))->AsInteger();
        run(QString::fromLatin1(c.other), {taken});
        typeCell(g, q->RecNo() - 1, QString::fromLatin1(c.column), QStringLiteral("33"));
        press(f, "BitBtn3");
        const QString t = QString::fromLatin1(c.table);
        EXPECT_EQ(value(QStringLiteral("select wk from %1 where seq = :x1").arg(t), {taken}).toInt(), 1);
        EXPECT_EQ(value(QStringLiteral("select wk from %1 where seq = :x1").arg(t), {taken + 1}).toInt(), 33);
        EXPECT_EQ(q->FieldByName(QStringLiteral("seq"))->AsInteger(), taken + 1);
        if (QString::fromLatin1(c.form) == QLatin1String("Tfrmcpreq")) {
            MessageService::pushAnswer(IDOK);
            press(f, "BitBtn2");
            EXPECT_EQ(value(QStringLiteral("select count(*) from cust_plan where seq = :x1"), {taken + 1}).toInt(), 0);
        }
        press(f, f->findChild<QPushButton*>(QStringLiteral("BitBtn7")) ? "BitBtn7" : "BitBtn6");
    }
}

} // namespace classictest
