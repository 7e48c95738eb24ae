// Create QN through the planning board: the board's line and factory boxes,
// the tool button, the form's list and "Confirm".
#include <QPushButton>
#include <QTest>

#include "tests/common/mainwindowtest.h"

#include "board/boardforms.h"
#include "board/intake/Tfrmworder.h"
#include "board/worksheet/Tworksheet1.h"
#include "masterdata/masterdataforms.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"

#include <QComboBox>

namespace {

// One row for the order list that Create QN offers. The table comes last and has a default, so an
// initialiser with seven values goes to tbl_sop and one with an eighth, "tbl_sop_ppws", goes to
// the PPWS list.
struct Sop {
    const char* j_no;
    const char* wo;
    const char* rwo;
    const char* artno;
    const char* cstyle;
    int qty;
    int rqty;
    const char* table = "tbl_sop";
};

} // namespace

class CreateQnTest : public MainWindowDbTest {
protected:
    // The forms are registered after the base set-up, and the lines and IE data go in before a
    // test opens the board. TCQ1 has workforce 31 while CS-01 has 30 heads, so a check on lstrs
    // can tell which of the two a QN took.
    void SetUp() override
    {
        MainWindowDbTest::SetUp();
        registerMasterdataForms();
        registerBoardForms();
        run("insert into tblline (pline, tplant, tshop, lactive, ysjhl, workero) values ('TCQ1', 'SL', '3A', 1, 80, 31)");
        run("insert into tblline (pline, tplant, tshop, lactive, ysjhl, workero) values ('TCQ2', 'SL', 'SC', 1, 80, 28)");
        run("insert into tblline (pline, tplant, tshop, lactive, ysjhl, workero) values ('PPWS', 'SL', 'PP', 1, 80, 10)");
        // IE data: customer style CS-01 of class FG, and CS-02 with 28 heads.
        run("insert into ppc_zygx (cstyle, cls, cls1, lstrs, a_mc, tmu, flag2, tbu, sp, sp_wf, mantbl, a_sah, ct, ct_wf, "
            "a_wf, a_opt, dta, bd, bd_wf) values ('CS-01', 'FG', 'A', 30, 12, 7, 'L3', 90, 2.5, 10, 3, 5, 4, 8, 20, 77, "
            "'D1', 0.6, 21)");
        run("insert into ppc_zygx (cstyle, cls, cls1, lstrs, a_mc, tmu, flag2, tbu, a_sah, a_wf) "
            "values ('CS-02', 'FG', 'A', 28, 12, 7, 'L3', 90, 5, 20)");
    }
    void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }
    QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }
    // Adds the order row and its customer style row, which share sopno, ordline and j_no. The
    // customer is the first four letters of the project and the SO number is built from the work
    // order: DADU7001 with W7001 gives customer DADU and sopno SOW7001.
    void addSop(const Sop& s)
    {
        // The values are listed in the order :x1 to :x10, not in the order of the columns: sopno
        // comes first in the insert but takes :x10, the last value. A new column needs the next
        // free number and its value at the end of the list.
        run(QString("insert into %1 (sopno, ordline, j_no, customer, j2_job, cwo, rwo, rid, cwono1, flag6, cstyle, artno, "
                    "acol, qty, rqty, iqty, fdt, exfty, ddt, tplant, flag1, stat) values (:x10, 1, :x1, :x8, :x2, "
                    "'01', :x3, 1, :x9, 'B1', :x4, :x5, 'BLK', :x6, :x7, 0, '2027-03-01', '2027-04-10', '2027-05-01', "
                    "'SL', '0', '2')").arg(s.table),
            {s.j_no, s.wo, s.rwo, s.cstyle, s.artno, s.qty, s.rqty, QString(s.j_no).left(4), s.wo, QString("SO") + s.wo});
        run("insert into tbl_erpcstyle (sopno, ordline, j_no, cstyle) values (:x3, 1, :x1, :x2)",
            {s.j_no, s.cstyle, QString("SO") + s.wo});
    }
    // Signs on, opens the board, fills the factory and line boxes and then presses the button that
    // loads it. The line may be empty; with factory SL the QNs then go to the line SIM.SL.
    Tworksheet1* openBoard(const QString& plant, const QString& line)
    {
        signOn("admin", "admin");
        w->Assembly1Click();
        flush();
        Tworksheet1* b = frmworksheet1.get();
        b->findChild<QComboBox*>("Edit6")->setEditText(plant);
        b->findChild<QComboBox*>("Edit2")->setEditText(line);
        b->SpeedButton1Click();
        return b;
    }
    // The board's tool button opens Create QN; the project's row is made current and confirmed.
    Tfrmworder* confirm(const QString& project)
    {
        // A form that is still open is used again, so several projects can be confirmed in a row
        // from one list. A test that changes the line must close the form first to get a new one.
        if (!frmworder)
            w->tbn7Click();
        flush();
        Tfrmworder* f = frmworder.get();
        if (!f)
            return nullptr;
        ClientDataSet* ds = f->tblsop;
        // The loop leaves the dataset on the project's row, because the button works on the
        // current row. Reaching Eof means the project is not in the list, which the next check
        // reports.
        for (ds->First(); !ds->Eof(); ds->Next())
            if (ds->FieldByName("j_no")->AsString() == project)
                break;
        EXPECT_FALSE(ds->Eof()) << project.toStdString();
        f->SpeedButton1Click();
        return f;
    }
    // Reads one QN by its line and sequence number. When there is none the map is empty, and its
    // missing keys read as 0 or empty text, so a caller that expects zeros has to check for
    // emptiness first.
    QVariantMap qn(const QString& line, int seq)
    {
        ClientDataSet q;
        q.OpenWith("select * from tblshedule where pline = :x1 and seq = :x2", {line, seq});
        return q.IsEmpty() ? QVariantMap() : RowOf(q);
    }
};

// Confirms three projects one after another on the same line, then one that Create QN must refuse.
// Since the QNs are numbered in the order of confirming, the order of the cases decides the seq
// under which each is looked up.
TEST_F(CreateQnTest, QnFiguresFromLineAndIeData)
{
    // The article's dashes are there to be dropped: "ABCDE-F---G-----HI" must reach the QN as
    // ABCDEFGHI. DADU7003 has the customer style NOIE, for which there is no IE row, so it shows
    // the defaults.
    addSop({"DADU7001", "W7001", "1/2", "ABCDE-F---G-----HI", "CS-01", 1000, 1000});
    addSop({"DADU7002", "W7002", "2/2", "ABCDE-F---G-----HI", "CS-02", 500, 500});
    addSop({"DADU7003", "W7003", "1/1", "PLAINSTYLE", "NOIE", 300, 300});
    addSop({"DADU7004", "X7004", "1/1", "PLAINSTYLE", "NOIE", 300, 300});    // not a W work order
    Tworksheet1* b = openBoard("SL", "TCQ1");
    ASSERT_TRUE(b);

    struct Case {
        // In the first two cases xjs is jxjs rounded up: 30 / 14 is about 2.14 and gives 3, while
        // 28 / 14 is exactly 2 and stays 2. In the three cases shjs is a quarter of quoriniszjs,
        // as in 500 / 4 = 125.
        const char* project; int seq; int xjs; double jxjs; double quoriniszjs; double shjs; const char* flag2;
        // With IE data lstrs is the style's own figure, 30 or 28, and not the line's workforce of
        // 31. Without IE data the QN falls back to tbu 100, lstrs 25 and flag2 "Q".
        double tbu; double lstrs; const char* artno;
    };
    const Case cases[] = {
        {"DADU7001", 1, 3, 30.0 / 14, 500, 125, "L3", 90, 30, "ABCDEFGHI"},
        {"DADU7002", 2, 2, 2, 250, 62.5, "L3", 90, 28, "ABCDEFGHI"},
        {"DADU7003", 3, 0, 0, 0, 0, "Q", 100, 25, "PLAINSTYLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        Tfrmworder* f = confirm(c.project);
        ASSERT_TRUE(f);
        const QVariantMap r = qn("TCQ1", c.seq);
        // This has to stop the test, because the third case expects zeros and a missing QN would
        // read as zeros too.
        ASSERT_FALSE(r.isEmpty());
        EXPECT_EQ(r["j_no"].toString(), c.project);
        EXPECT_EQ(r["artno"].toString(), c.artno);
        EXPECT_EQ(r["xjs"].toInt(), c.xjs);
        EXPECT_NEAR(r["jxjs"].toDouble(), c.jxjs, 1e-9);
        EXPECT_NEAR(r["quoriniszjs"].toDouble(), c.quoriniszjs, 1e-9);
        EXPECT_NEAR(r["shjs"].toDouble(), c.shjs, 1e-9);
        EXPECT_EQ(r["flag2"].toString(), c.flag2);
        EXPECT_DOUBLE_EQ(r["tbu"].toDouble(), c.tbu);
        EXPECT_DOUBLE_EQ(r["lstrs"].toDouble(), c.lstrs);
        EXPECT_EQ(r["fccs"].toString(), "1/1");
        EXPECT_EQ(r["tplant"].toString(), "SL");
        EXPECT_DOUBLE_EQ(r["ysjhl"].toDouble(), 80);
        EXPECT_EQ(r["flag4"].toString(), "a");
        EXPECT_TRUE(r["lflag"].toString().startsWith("!"));
        // The whole quantity went into the QN, so the order row has nothing left to place.
        EXPECT_EQ(value("select rqty from tbl_sop where j_no = :x1", {c.project}).toInt(), 0);
        // Nothing lost: per RWO colour the rest and the QNs add up to the quantity.
        EXPECT_EQ(value("select s.rqty + (select sum(q.scqty) from tblshedule q where q.j_no = s.j_no and "
                        "q.j2_job = s.j2_job and q.acol = s.acol and q.rwo = s.rwo) - s.qty from tbl_sop s "
                        "where s.j_no = :x1", {c.project}).toInt(), 0);
        // The board reloaded on the new QN, the form's list without the row.
        ClientDataSet* board = b->tblshedule;
        ASSERT_TRUE(board->Active());
        ASSERT_FALSE(board->IsEmpty()) << b->criteria().line.toStdString();
        // The board is read where it stands, without First(), so this also checks that the reload
        // put the cursor on the new QN and not just somewhere on the line.
        EXPECT_EQ(board->FieldByName("pline")->AsString() + "/" + board->FieldByName("seq")->AsString(),
                  QString("TCQ1/%1").arg(c.seq));
        // The form stays open for the next case, so its list must have been read again after the
        // confirm; otherwise the same project could be placed twice.
        for (f->tblsop->First(); !f->tblsop->Eof(); f->tblsop->Next())
            EXPECT_NE(f->tblsop->FieldByName("j_no")->AsString(), c.project);
    }
    // The figures that come straight from the data are checked once, on the first QN: trs 12 is
    // a_mc of CS-01, iecls1 is its cls1, and plan_date is the fdt that addSop writes.
    const QVariantMap first = qn("TCQ1", 1);
    EXPECT_DOUBLE_EQ(first["alxjs"].toDouble(), 2);
    EXPECT_DOUBLE_EQ(first["exjs"].toDouble(), 2);
    EXPECT_DOUBLE_EQ(first["pfxjs"].toDouble(), 1);     // 0.5 x 8 / 4
    EXPECT_EQ(first["trs"].toInt(), 12);
    EXPECT_EQ(first["cstyle"].toString(), "CS-01");
    EXPECT_EQ(first["dta"].toString(), "D1");
    EXPECT_EQ(first["iecls1"].toString(), "A");
    EXPECT_EQ(first["rwo"].toString(), "1/2");
    EXPECT_EQ(first["plan_date"].toDate(), QDate(2027, 3, 1));

    // Not a W work order: nothing happens.
    confirm("DADU7004");
    EXPECT_EQ(value("select count(*) from tblshedule where j_no = 'DADU7004'").toInt(), 0);
    EXPECT_EQ(value("select rqty from tbl_sop where j_no = 'DADU7004'").toInt(), 300);
}

TEST_F(CreateQnTest, SimulationLineWorkshopScAndSamples)
{
    addSop({"DADU7101", "W7101", "1/1", "ABCDE-F---G-----HI", "CS-01", 100, 100});
    openBoard("SL", "");
    confirm("DADU7101");
    EXPECT_EQ(value("select count(*) from tblshedule where pline = 'SIM.SL' and j_no = 'DADU7101'").toInt(), 1);
    // Closed and flushed before the next line is set, because confirm() would otherwise carry on
    // with the open form. The next order is also added before the form opens again, so that its
    // list can contain it.
    frmworder->Close();
    flush();

    // Workshop SC: the line's current workforce.
    addSop({"DADU7102", "W7102", "1/1", "ABCDE-F---G-----HI", "CS-01", 100, 100});
    frmworksheet1->findChild<QComboBox*>("Edit2")->setEditText("TCQ2");
    confirm("DADU7102");
    // The line's workforce of 28 replaces the 30 heads that CS-01 has in the IE data, unlike on
    // TCQ1, which is in workshop 3A.
    EXPECT_DOUBLE_EQ(qn("TCQ2", 1)["lstrs"].toDouble(), 28);
    frmworder->Close();
    flush();

    // PPWS: the list of tbl_sop_ppws, cleared there, no suffix numbering.
    addSop({"DADU7103", "W7103", "1/1P", "ABCDE-F---G-----HI", "CS-01", 40, 40, "tbl_sop_ppws"});
    frmworksheet1->findChild<QComboBox*>("Edit2")->setEditText("PPWS");
    confirm("DADU7103");
    // The rest is cleared in the list the row came from, and the QN carries the full 40.
    EXPECT_EQ(value("select rqty from tbl_sop_ppws where j_no = 'DADU7103'").toInt(), 0);
    EXPECT_EQ(value("select scqty from tblshedule where pline = 'PPWS' and seq = 1").toInt(), 40);
}

TEST_F(CreateQnTest, PhaseOfTheLearningCurveFlag)
{
    struct Case { const char* flag; double phase; };
    // The "!" is optional and the number may have more than one digit, so "!10" is phase 10 and
    // not 1. A flag without a number after the mark throws instead of giving phase 0.
    for (const Case& c : {Case{"!3", 3}, Case{"!1", 1}, Case{"4", 4}, Case{"!10", 10}})
        EXPECT_DOUBLE_EQ(CreateQn::phaseOf(c.flag), c.phase) << c.flag;
    EXPECT_THROW(CreateQn::phaseOf("!x"), DataError);
    struct Key { const char* artno; const char* key; const char* cls; };
    for (const Key& k : {Key{"ABCDE-F---G-----HI", "ABCDEFGHI", "FG"}, Key{"PLAINSTYLE", "PLAINSTYLE", "ST"}}) {
        EXPECT_EQ(CreateQn::styleKey(k.artno), k.key);
        // The IE class is the sixth and seventh character of the key, counted after the dashes are
        // gone: ABCDEFGHI gives FG and PLAINSTYLE gives ST. Taken from the raw article number, the
        // positions would be wrong.
        EXPECT_EQ(CreateQn::ieClass(CreateQn::styleKey(k.artno)), k.cls);
    }
}

// Create QN pressed where it cannot work says what it needs, and then works.
TEST_F(CreateQnTest, CreateQnSaysWhatItNeeds)
{
    // Goes through the steps by hand instead of calling openBoard(), because the first press must
    // happen while no board exists.
    signOn("admin", "admin");
    flush();
    ASSERT_TRUE(w->triggerItem("tbn21"));   // the waiting list, no board open
    flush();
    MessageService::clear();
    w->tbn7Click();
    flush();
    EXPECT_FALSE(frmworder);
    EXPECT_EQ(MessageService::texts(), QStringList{"Create QN works on the planning board: make the planning board "
                                                   "the active window and press Create QN again."});

    w->Assembly1Click();
    flush();
    Tworksheet1* b = frmworksheet1.get();
    ASSERT_TRUE(b);
    // A board is open now, but factory CN with an empty line does not say where a QN should go.
    // The press must give its own message and leave the form closed.
    b->findChild<QComboBox*>("Edit6")->setEditText("CN");
    b->findChild<QComboBox*>("Edit2")->setEditText("");
    MessageService::clear();
    w->tbn7Click();
    flush();
    EXPECT_FALSE(frmworder);
    EXPECT_EQ(MessageService::texts(),
              QStringList{"Choose a factory other than CN or a line (Line#) on the planning board first."});

    b->findChild<QComboBox*>("Edit6")->setEditText("SL");
    b->findChild<QComboBox*>("Edit2")->setEditText("TCQ1");
    b->SpeedButton1Click();
    flush();
    // Cleared after the board has loaded, so that the count below covers just this press.
    MessageService::clear();
    w->tbn7Click();
    flush();
    EXPECT_TRUE(frmworder);
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();
}

// "Complete Project" of Create QN: shown with right r38; on the sample lines
// T056F and T057F it clears the PPWS list, elsewhere the waiting list.
TEST_F(CreateQnTest, CompleteProjectByLine)
{
    addSop({"DADU7201", "W7201", "1/1", "PLAINSTYLE", "NOIE", 100, 100});
    addSop({"DADU7201", "W7201", "1/1P", "PLAINSTYLE", "NOIE", 10, 10, "tbl_sop_ppws"});
    struct Case { const char* line; const char* cleared; const char* kept; };
    // Where cleared and kept name the same table there is no second list to compare, and the check
    // on the kept list is skipped.
    const Case cases[] = {{"T056F", "tbl_sop_ppws", "tbl_sop"}, {"TCQ1", "tbl_sop", "tbl_sop"}};
    openBoard("SL", "TCQ1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Both rests are set back to the full quantity, since the case before has cleared one of
        // them and a zero left over would pass for a result of this case.
        run("update tbl_sop set rqty = qty where j_no = 'DADU7201'");
        run("update tbl_sop_ppws set rqty = qty where j_no = 'DADU7201'");
        // Changing the text of the line box is enough here; the board is not loaded again. The
        // form opened next must take its line from the box.
        frmworksheet1->findChild<QComboBox*>("Edit2")->setEditText(c.line);
        w->tbn7Click();
        flush();
        Tfrmworder* f = frmworder.get();
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->CompleteProject1->isVisible());
        for (f->tblsop->First(); !f->tblsop->Eof(); f->tblsop->Next())
            if (f->tblsop->FieldByName("j_no")->AsString() == "DADU7201")
                break;
        // The answer is queued before the action runs, because the confirmation question is asked
        // inside trigger().
        MessageService::pushAnswer(mrOk);
        f->CompleteProject1->trigger();
        EXPECT_EQ(value(QString("select rqty from %1 where j_no = 'DADU7201'").arg(c.cleared)).toInt(), 0);
        if (QString(c.cleared) != c.kept) {
            EXPECT_EQ(value(QString("select rqty from %1 where j_no = 'DADU7201'").arg(c.kept)).toInt(), 100);
        }
        // The project is completed in both cases and this table is not emptied between them, so
        // completing it a second time must not add another row.
        EXPECT_EQ(value("select count(*) from tbl_erpcmpsop where j_no = 'DADU7201'").toInt(), 1);
        f->Close();
        flush();
    }
}

// The two data grids of Create QN lie under the list, over the same rows; the
// RWO column of the first starts the RWO print program as the waiting list's does.
TEST_F(CreateQnTest, CoveredGridsOverTheSameRows)
{
    addSop({"DADU7301", "W7301", "1/2", "PLAINSTYLE", "NOIE", 100, 60});
    addSop({"DADU7302", "W7302", "2/2", "PLAINSTYLE", "NOIE", 50, 50});
    openBoard("SL", "TCQ1");
    w->tbn7Click();
    flush();
    Tfrmworder* f = frmworder.get();
    ASSERT_TRUE(f);
    auto* list = f->findChild<DataGrid*>("cxGrid1DBTableView1");
    ASSERT_TRUE(list);
    for (const char* name : {"DBGridEh1", "DBGridEh3"}) {
        SCOPED_TRACE(name);
        auto* g = f->findChild<DataGrid*>(name);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->column(QStringLiteral("rwo")).title(), "RWO - Suffix");
        QStringList shown;
        // The cells are read as the grid shows them, with the column index looked up by field
        // name, so the check does not depend on the order of the columns.
        for (int r = 0; r < f->tblsop->RecordCount(); ++r)
            shown << g->cellText(r, g->column(QStringLiteral("j_no")).index()) + " " +
                         g->cellText(r, g->column(QStringLiteral("rwo")).index());
        EXPECT_TRUE(shown.contains("DADU7301 1/2")) << shown.join(", ").toStdString();
        EXPECT_TRUE(shown.contains("DADU7302 2/2")) << shown.join(", ").toStdString();
        // Covered: the list is what shows where the grid lies.
        QWidget* seen = f->childAt(g->mapTo(f, g->rect().center()));
        EXPECT_TRUE(seen == list || list->isAncestorOf(seen)) << (seen ? seen->objectName().toStdString() : "none");
    }
    auto* g1 = f->findChild<DataGrid*>("DBGridEh1");
    f->tblsop->First();
    MessageService::clear();
    bool handled = false;
    // The handler is called directly because the grid is covered and cannot be clicked. handled
    // starts as false, so true shows that a handler ran, and the message shows which program it
    // was for.
    g1->column(QStringLiteral("rwo")).OnEditButtonClick(g1->column(QStringLiteral("rwo")), handled);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(MessageService::last().text.contains("programs/rwo_print")) << MessageService::last().text.toStdString();
}
