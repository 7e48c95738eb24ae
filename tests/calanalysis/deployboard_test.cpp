// dWF deploy board: a new day from the factory's latest board, the field
// rules, the merged cells and the edits written back to the maker database.
#include "tests/calendar/calendar_fixture.h"
#include "tests/common/xlsxreader.h"

#include "masterdata/deployboard/TfrmdWFDeployBoard.h"
#include "platform/data/adoconnection.h"
#include "platform/ui/dbcontrols.h"

namespace deployboard_tests {

// Drives the deploy board form against the maker database with rows for factory ZZ. The fixture
// supplies the default ADO connection that the form's data needs, boardRow seeds a day, and
// openBoard shows the form with factory and date filled in but nothing loaded. A test then clicks
// BitBtn1 to load or create the day, and reads results from the form's dataset or straight from
// the table.
class DeployBoardTest : public CalendarTest {
protected:
    void SetUp() override
    {
        CalendarTest::SetUp();
        ado = std::make_unique<AdoConnection>(nullptr, QStringLiteral("ADOConnection1"));
        AdoConnection::setDefaultConnection(ado.get());
    }
    // The reverse of SetUp: forms close while the connection still exists, then the default
    // pointer is cleared before the object it refers to is destroyed. Another order could leave a
    // form or the default pointing at a dead connection.
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        settle();
        AdoConnection::setDefaultConnection(nullptr);
        ado.reset();
        CalendarTest::TearDown();
    }
    void boardRow(const QString& dt, int seq, const QString& ws, const QString& wsd, const QString& wsl, int allocated)
    {
        // dwf is 'E' and wf_h 30 in any seeded row, so tests can rely on equal dwf cells and on a
        // head count that must not turn up in a copied day.
        execMaker(QStringLiteral("insert into tbl_merovan_wfdeploy1 (fty, dt, seq, ws, wsd, wsl, dwf, wf_h, wf_i3) "
                                 "values ('ZZ', '%1', %2, '%3', '%4', '%5', 'E', 30, %6)")
                      .arg(dt).arg(seq).arg(ws, wsd, wsl).arg(allocated));
    }
    TfrmdWFDeployBoard* openBoard(const QDate& day)
    {
        TfrmdWFDeployBoard* f = OpenForm(frmdWFDeployBoard, {FormOwner::Application, ShowAs::Show});
        formCtl<QComboBox>(f, "ComboBox1")->setEditText("ZZ");
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(day);
        return f;
    }
    // Owns the connection; the default set in SetUp is a plain pointer to it.
    std::unique_ptr<AdoConnection> ado;
};

TEST_F(DeployBoardTest, NewDayCopiesTheLatestLayout)
{
    boardRow("2030-05-02", 1, "1E", "End phase", "A", 41);
    boardRow("2030-05-02", 2, "2E", "End phase", "B", 42);
    // An older board with one row: had the copy used it, or mixed both days, the record count
    // would not be 2.
    boardRow("2030-04-30", 1, "9X", "Old", "Z", 7);
    TfrmdWFDeployBoard* f = openBoard(QDate(2030, 5, 4));
    click(f, "BitBtn1");
    ASSERT_EQ(f->ADODataSet1->RecordCount(), 2);
    EXPECT_EQ(scalarMaker("select count(*) from tbl_merovan_wfdeploy1 where fty='ZZ' and dt='2030-05-04'").toInt(), 2);
    // The new day starts from where the last one ended: the allocated figure (wf_i3) of 42 becomes
    // wf_i1, while the day's own entries such as wf_h start as null.
    EXPECT_EQ(scalarMaker("select wf_i1 from tbl_merovan_wfdeploy1 where fty='ZZ' and dt='2030-05-04' and seq=2").toInt(), 42);
    EXPECT_TRUE(scalarMaker("select wf_h from tbl_merovan_wfdeploy1 where fty='ZZ' and dt='2030-05-04' and seq=2").isNull());
    // Equal descriptions merge; different locations do not.
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    // Row indexes start at 0, so this asks whether the second row joins the first.
    EXPECT_TRUE(g->mergedWithPrevious(1, g->column("wsd").index()));
    EXPECT_FALSE(g->mergedWithPrevious(1, g->column("wsl").index()));
    EXPECT_TRUE(g->mergedWithPrevious(1, g->column("dwf").index()));
    EXPECT_FALSE(g->mergedWithPrevious(1, g->column("ws").index()));
    // A second OK keeps the day as it is.
    click(f, "BitBtn1");
    EXPECT_EQ(scalarMaker("select count(*) from tbl_merovan_wfdeploy1 where fty='ZZ' and dt='2030-05-04'").toInt(), 2);
}

// In hand 40, absences 3 and 2: on duty 35; a replenish request of 5: allocated 40.
TEST_F(DeployBoardTest, FieldRulesAndEditsReachTheMakerDatabase)
{
    boardRow("2030-05-02", 1, "1E", "End phase", "A", 41);
    TfrmdWFDeployBoard* f = openBoard(QDate(2030, 5, 2));
    click(f, "BitBtn1");
    AdoQuery* q = f->ADODataSet1;
    q->Edit();
    q->FieldByName("wf_h")->setAsInteger(40);
    q->FieldByName("an_y")->setAsInteger(3);
    q->FieldByName("an_n")->setAsInteger(2);
    // On duty is in hand less both absences: 40 - 3 - 2 = 35.
    EXPECT_EQ(q->FieldByName("wf_d")->AsInteger(), 35);
    q->FieldByName("wf_i2")->setAsInteger(5);
    // Setting the request adds it to the figure on duty at that moment: 35 + 5 = 40.
    EXPECT_EQ(q->FieldByName("wf_i3")->AsInteger(), 40);
    // Allocated follows the replenish request only.
    q->FieldByName("an_n")->setAsInteger(0);
    // On duty is worked out again, 40 - 3 - 0 = 37, but allocated keeps its 40 and does not become
    // 42. Setting wf_i2 is what triggers that sum, so the order of edits matters.
    EXPECT_EQ(q->FieldByName("wf_d")->AsInteger(), 37);
    EXPECT_EQ(q->FieldByName("wf_i3")->AsInteger(), 40);
    // The edits are still pending in the dataset here; after this click they are read back from
    // the table itself.
    click(f, "BitBtn3");
    const QString row = " from tbl_merovan_wfdeploy1 where fty='ZZ' and dt='2030-05-02' and seq=1";
    EXPECT_EQ(scalarMaker("select wf_d" + row).toInt(), 37);
    EXPECT_EQ(scalarMaker("select wf_i3" + row).toInt(), 40);
    EXPECT_EQ(scalarMaker("select an_y" + row).toInt(), 3);
}

TEST_F(DeployBoardTest, EmptyFactoryOrDateLeavesTheBoard)
{
    boardRow("2030-05-02", 1, "1E", "End phase", "A", 41);
    TfrmdWFDeployBoard* f = openBoard(QDate(2030, 5, 2));
    click(f, "BitBtn1");
    ASSERT_EQ(f->ADODataSet1->RecordCount(), 1);
    // With the date or the factory missing, OK does nothing: the day loaded before stays in the
    // dataset.
    formCtl<DateEdit>(f, "DateEdit1")->clear();
    click(f, "BitBtn1");
    EXPECT_EQ(f->ADODataSet1->RecordCount(), 1);
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(QDate(2030, 5, 9));
    formCtl<QComboBox>(f, "ComboBox1")->setEditText(QString());
    click(f, "BitBtn1");
    EXPECT_EQ(f->ADODataSet1->RecordCount(), 1);
    // 9 May was entered while the factory was blank, so no new day may have been made for it.
    EXPECT_EQ(scalarMaker("select count(*) from tbl_merovan_wfdeploy1 where dt='2030-05-09'").toInt(), 0);
}

TEST_F(DeployBoardTest, ExportWritesTheBoardToTheChosenFile)
{
    boardRow("2030-05-02", 1, "1E", "End phase", "A", 41);
    TfrmdWFDeployBoard* f = openBoard(QDate(2030, 5, 2));
    click(f, "BitBtn1");
    const QString path = dir() + "/board.xlsx";
    // The file name is queued before the click, because the export asks for it while the click is
    // being handled.
    MessageService::pushText(path);
    click(f, "BitBtn2");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(path));
    QStringList texts;
    for (const XlsxReadCell& c : x.cells)
        texts << c.text;
    // Covers column titles as well as data: "End phase" and 41 come from the seeded row.
    for (const char* t : {"Workshop", "dWF related to SAH / DEZAD", "In line (3)", "End phase", "41"})
        EXPECT_TRUE(texts.contains(QLatin1String(t))) << t;
}

} // namespace deployboard_tests
