// Fully released items: the styles of a period with their figures, the
// footer counts under the grid's filter, the date recorded here and in the
// maker's table (one row, the later date), and the r3 right.
#include "tests/progress/progress_fixture.h"

#include "board/progress/Tfrmfullyreleased.h"
#include "platform/ui/dbcontrols.h"

namespace progress_tests {

class FullyReleasedTest : public ProgressTest {
protected:
    // Plant ZF: style ZSTY1 of ZFPR001 (one QN due in March, one shipped in
    // January), ZSTY2 of ZFPR002 (open, division B), ZSTY3 only in January.
    void SetUp() override
    {
        ProgressTest::SetUp();
        run("insert into tblline (pline, tplant, tshop, lactive) values ('TZF1', 'ZF', 'ZF1', 1)");
        const Qn qns[] = {
            {.line = "TZF1", .seq = 1, .plant = "ZF", .ws = "ZF1", .jno = "ZFPR001", .wo = "W1", .artno = "ZSTY1",
             .qty = 100, .ex = mar(10), .yzh = 1, .t3 = 98, .exq = 95, .ex1 = mar(9), .ex2 = mar(11), .t3wr = 2,
             .t3ls = 1},
            {.line = "TZF1", .seq = 2, .plant = "ZF", .ws = "ZF1", .jno = "ZFPR001", .wo = "W2", .artno = "ZSTY1",
             .qty = 50, .ex = QDate(2027, 1, 5), .yzh = 1, .t3 = 50, .exq = 50, .ex1 = QDate(2027, 1, 4)},
            {.line = "TZF1", .seq = 3, .plant = "ZF", .ws = "ZF1", .jno = "ZFPR002", .wo = "W3", .artno = "ZSTY2",
             .grp = "B", .qty = 80, .ex = mar(15)},
            {.line = "TZF1", .seq = 4, .plant = "ZF", .ws = "ZF1", .jno = "ZFPR003", .wo = "W4", .artno = "ZSTY3",
             .qty = 70, .ex = QDate(2027, 1, 20)},
        };
        for (const Qn& q : qns)
            addQn(q);
    }

    Tfrmfullyreleased* openForm()
    {
        return qobject_cast<Tfrmfullyreleased*>(FormRegistry::open(QStringLiteral("Tfrmfullyreleased")));
    }
    static void criteria(Tfrmfullyreleased* f, const QString& fty, const QString& div, const QDate& from, const QDate& to)
    {
        formCtl<QComboBox>(f, "ComboBox1")->setEditText(fty);
        formCtl<QComboBox>(f, "ComboBox2")->setEditText(div);
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(from);
        formCtl<DateEdit>(f, "DateEdit2")->setDate2(to);
    }
    static QString row(DataGrid* g, int r)
    {
        QStringList out;
        for (const char* f : {"fty", "j_no", "j2_job", "artno", "scqty", "shpqty", "DEDUCTQTY", "BALQTY", "yqlcrq",
                              "kesto_a", "cmpl", "fullyreleased"})
            out << cell(g, r, f);
        return out.join('|');
    }
    static QString footers(DataGrid* g)
    {
        QStringList out;
        for (const char* f : {"j_no", "j2_job", "artno", "scqty", "fullyreleased"})
            out << g->column(QLatin1String(f)).footerText();
        return out.join('|');
    }
    // Sets the fully-released date of the grid's row r and saves.
    static void release(Tfrmfullyreleased* f, int r, const QDate& d)
    {
        f->Query1->setRecNo(r + 1);
        f->Query1->Edit();
        f->Query1->FieldByName("fullyreleased")->setAsDate(d);
        click(f, "BitBtn2");
    }
    QString makerRows()
    {
        ClientDataSet q;
        q.setDatabaseResolver([this] { return maker(); });
        q.OpenWith("select projectno, styleno, released_dt from tbl_proj_fullreleased where projectno starting with 'ZF' "
                   "order by projectno, styleno");
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.Fields(0)->AsString() + " " + q.Fields(1)->AsString() + " " + q.Fields(2)->AsString();
        return out.join(", ");
    }
};

TEST_F(FullyReleasedTest, StylesOfThePeriodAndTheirFigures)
{
    Tfrmfullyreleased* f = openForm();
    ASSERT_TRUE(f);
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox1")->currentText(), "ALL");
    DataGrid* g = formCtl<DataGrid>(f, "cxGrid1");
    const struct {
        const char* fty;
        const char* div;
        QStringList rows;
        const char* footer;
    } cases[] = {
        {"ZF", "", {"ZF|ZFPR001|2|ZSTY1|150|145|3|2|2027-03-10|2027-03-11|Shipped|", "ZF|ZFPR002|1|ZSTY2|80|0|0|80|2027-03-15||"
                                                                                         "|"},
         "2|3|2|230|0"},
        {"ZF", "B", {"ZF|ZFPR002|1|ZSTY2|80|0|0|80|2027-03-15|||"}, "1|1|1|80|0"},
        {"ZX", "", {}, "0|0|0|0|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fty + std::string(" ") + c.div);
        criteria(f, c.fty, c.div, mar(1), mar(31));
        click(f, "BitBtn1");
        QStringList rows;
        for (int r = 0; r < f->Query1->RecordCount(); ++r)
            rows << row(g, r);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(footers(g), c.footer);
    }
    // Both dates empty: the last 90 days up to today.
    const QDate today = QDate::currentDate();
    run("update tblshedule set yqlcrq1 = :x1 where pline = 'TZF1' and seq = 4", {today.addDays(-90)});
    criteria(f, "ZF", "", {}, {});
    click(f, "BitBtn1");
    ASSERT_EQ(f->Query1->RecordCount(), 1);
    EXPECT_EQ(cell(g, 0, "artno"), "ZSTY3");
    run("update tblshedule set yqlcrq1 = :x1 where pline = 'TZF1' and seq = 4", {today.addDays(-91)});
    click(f, "BitBtn1");
    EXPECT_EQ(f->Query1->RecordCount(), 0);
}

// The counts follow the grid's filter; a filter on blanks counts "is null".
TEST_F(FullyReleasedTest, FooterCountsUnderTheFilter)
{
    run("insert into tblshedule (pline, seq, tplant, sopno, ordline, j_no, j2_job, acol, artno, scqty, yqlcrq1) "
        "values ('TZF1', 5, 'ZF', 'SO1', 1, 'ZFPR002', 'W5', '01', 'ZSTY4', 10, :x1)",
        {mar(20)});
    Tfrmfullyreleased* f = openForm();
    DataGrid* g = formCtl<DataGrid>(f, "cxGrid1");
    criteria(f, "ZF", "", mar(1), mar(31));
    click(f, "BitBtn1");
    ASSERT_EQ(f->Query1->RecordCount(), 3);
    EXPECT_EQ(footers(g), "2|4|3|240|0");
    const int cmpl = g->column("cmpl").index();
    g->setColumnFilter(cmpl, {QVariant()});
    EXPECT_EQ(f->Query1->RecordCount(), 2);
    EXPECT_EQ(g->column("j_no").footerText() + "|" + g->column("artno").footerText(), "1|2");
    g->setColumnFilter(cmpl, {QString("Shipped")});
    EXPECT_EQ(g->column("j_no").footerText() + "|" + g->column("artno").footerText(), "1|1");
    // A filter value that quotes itself is bound, not pasted.
    g->setColumnFilter(g->column("j_no").index(), {QString("ZF' or 'a'='a")});
    EXPECT_EQ(g->column("j_no").footerText() + "|" + g->column("artno").footerText(), "0|0");
}

// Setting the date twice leaves one maker row with the later date; clearing
// it writes nothing; a refused maker insert keeps the row before it.
TEST_F(FullyReleasedTest, ReleasedTwiceKeepsOneMakerRow)
{
    Tfrmfullyreleased* f = openForm();
    DataGrid* g = formCtl<DataGrid>(f, "cxGrid1");
    g->column("fullyreleased").setReadOnly(false);
    criteria(f, "ZF", "", mar(1), mar(31));
    click(f, "BitBtn1");
    ASSERT_EQ(cell(g, 0, "artno"), "ZSTY1");
    release(f, 0, mar(12));
    release(f, 0, mar(14));
    EXPECT_EQ(makerRows(), "ZFPR001 ZSTY1 2027-03-14");
    EXPECT_EQ(scalar("select count(*) from tbl_fullyreleased where j_no = 'ZFPR001' and artno = 'ZSTY1'").toInt(), 1);
    EXPECT_EQ(scalar("select fullyreleased from tbl_fullyreleased where j_no = 'ZFPR001'").toDate(), mar(14));
    // The next run shows it; the dates footer counts distinct dates.
    click(f, "BitBtn1");
    EXPECT_EQ(cell(g, 0, "fullyreleased"), "2027-03-14");
    EXPECT_EQ(g->column("fullyreleased").footerText(), "1");
    // Clearing the date writes nothing anywhere.
    f->Query1->First();
    f->Query1->Edit();
    f->Query1->FieldByName("fullyreleased")->Clear();
    click(f, "BitBtn2");
    EXPECT_EQ(makerRows(), "ZFPR001 ZSTY1 2027-03-14");
    EXPECT_EQ(scalar("select fullyreleased from tbl_fullyreleased where j_no = 'ZFPR001'").toDate(), mar(14));
    // The maker refuses the insert: its delete is undone with it.
    execMaker("create exception e_refuse_released 'refused'");
    execMaker("create trigger t_refuse_released for tbl_proj_fullreleased before insert as begin "
              "if (new.released_dt = '2027-03-20') then exception e_refuse_released; end");
    MessageService::clear();
    release(f, 0, mar(20));
    ASSERT_FALSE(MessageService::records().isEmpty());
    EXPECT_TRUE(MessageService::last().text.contains("refused")) << MessageService::last().text.toStdString();
    EXPECT_EQ(makerRows(), "ZFPR001 ZSTY1 2027-03-14");
}

// The r3 right decides whether the date can be edited.
TEST_F(FullyReleasedTest, DateEditableOnlyWithR3)
{
    for (const auto& [user, password, editable] :
         {std::tuple{"ADMIN", "ADMIN", true}, std::tuple{"GUEST", "GUEST", false}}) {
        SCOPED_TRACE(user);
        signOn(user, password);
        ASSERT_TRUE(w->signedOn());
        w->action("fullyreleased1")->trigger();
        Tfrmfullyreleased* f = frmfullyreleased;
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->isMaximized());
        DataGrid* g = formCtl<DataGrid>(f, "cxGrid1");
        EXPECT_EQ(g->column("fullyreleased").readOnly(), !editable);
        EXPECT_TRUE(g->column("scqty").readOnly());
        criteria(f, "ZF", "", mar(1), mar(31));
        click(f, "BitBtn1");
        EXPECT_EQ(f->Query1->RecordCount(), 2);
        closeWindow();
    }
}

} // namespace progress_tests

namespace progress_tests {

// The demo's fully released style, shipped over two months, with its date
// here and in the maker's table.
TEST_F(ProgressTest, DemoStyleFullyReleased)
{
    const QDateTime tm = QDateTime::currentDateTime();
    const QDate today = tm.date();
    run("execute procedure sp_merovan_fullyreleased(:x1, :x2, :x3, :x4, :x5, :x6, :x7)",
        {tm, "SL", "", "PRGS", "", today.addDays(-90), today});
    ClientDataSet q;
    q.OpenWith("select j2_job, scqty, shpqty, balqty, cmpl, fullyreleased from tbl_merovan_fullyreleased "
               "where tm = :x1 and artno = 'PG400-B---1-----04'",
               {tm});
    ASSERT_FALSE(q.IsEmpty());
    const QDate released = std::min(QDate(today.year(), today.month(), 2), today);
    EXPECT_EQ(q.Fields(0)->AsInteger(), 2);
    EXPECT_EQ(q.Fields(1)->AsInteger(), 600);
    EXPECT_EQ(q.Fields(2)->AsInteger(), 600);
    EXPECT_EQ(q.Fields(3)->AsInteger(), 0);
    EXPECT_EQ(q.Fields(4)->AsString(), "Shipped");
    EXPECT_EQ(q.Fields(5)->AsDate(), released);
    EXPECT_EQ(scalarMaker("select released_dt from tbl_proj_fullreleased where projectno = 'PRGS26P01'").toDate(), released);
}

} // namespace progress_tests
