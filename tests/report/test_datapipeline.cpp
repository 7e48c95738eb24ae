// Reports fed by real ClientDataSets on the embedded test database.
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "tests/common/testdb.h"
#include "tests/report/pdfread.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test starts from the same four rows. SL has two rows of type A and one of type B, and KB
// has a single row, so grouping on plant and then type gives three groups of 1, 2 and 1 rows.
class ReportDataTest : public DbTest {
protected:
    QTemporaryDir tmp;
    void SetUp() override
    {
        // The base set-up has to come first, because the exec calls below already work on its
        // database.
        DbTest::SetUp();
        exec("create table rpt_line (pline varchar(10) not null primary key, tplant varchar(10), "
             "ltype varchar(10), workert integer, workero integer, ldate date)");
        // K001 is inserted last but sorts first, so a print in insertion order would show up. T003
        // has no date, which covers a null field in a detail line.
        const char* rows[] = {
            "('T001','SL','A',30,28,'2024-01-05')", "('T002','SL','A',32,35,'2024-02-10')",
            "('T003','SL','B',25,25,null)", "('K001','KB','A',40,37,'2023-12-31')",
        };
        for (const char* r : rows) exec(QStringLiteral("insert into rpt_line values ") + QLatin1String(r));
    }
};

TEST_F(ReportDataTest, GroupsOnDataSetFieldsAndQueriesInBandHandlers)
{
    ClientDataSet Query1(nullptr, "Query1");
    // Groups break where a value changes from one row to the next, so the order has to match the
    // nesting of the groups: plant first, then type.
    Query1.OpenWith("select * from rpt_line order by tplant,ltype,pline");
    ASSERT_EQ(Query1.RecordCount(), 4);
    Query1.Last();   // the print must leave the grid's row where it was
    const int before = Query1.RecNo();

    DataSource DataSource1(nullptr, "DataSource1");
    DataSource1.setDataSet(&Query1);
    Report ppReport1(nullptr, "ppReport1");
    auto* pipe = new DataPipeline(&ppReport1, "ppBDEPipeline1");
    pipe->setDataSource(&DataSource1);
    ppReport1.setPipeline(pipe);
    ReportGroup* g1 = ppReport1.addGroup("ppGroup1", "tplant");
    g1->Header()->Height = 6;
    g1->Header()->addDBText("ppDBText1", "tplant", 0, 0, 20, 5);
    ReportGroup* g2 = ppReport1.addGroup("ppGroup2", "ltype");
    g2->Header()->Height = 6;
    g2->Header()->addDBText("ppDBText2", "ltype", 5, 0, 20, 5);
    ppReport1.Detail()->Height = 5;
    ppReport1.Detail()->addDBText("ppDBText3", "pline", 10, 0, 20, 5);
    ppReport1.Detail()->addDBText("ppDBText4", "ldate", 35, 0, 25, 5, "yy/MM/dd");
    ppReport1.Detail()->addDBText("ppDBText5", "workero", 65, 0, 20, 5, "#,0;-#,0");
    g2->Footer()->Height = 6;
    auto* line0002 = g2->Footer()->addLabel("line0002", "Total:", 10, 0, 150, 5);
    // The footer's handler queries the database with the current row's values.
    ClientDataSet ClientDataSet1(nullptr, "ClientDataSet1");
    // The handler relies on Query1 still standing on a row of the group being closed. For SL and A
    // it binds those two values, counts T001 and T002 and sums workert as 30 + 32 = 62.
    g2->Footer()->BeforePrint = [&] {
        ClientDataSet1.OpenWith("select count(*) as c1,sum(workert) as s1 from rpt_line where tplant=:x1 and ltype=:x2",
                                {Query1.FieldByName("tplant")->AsString(), Query1.FieldByName("ltype")->AsString()});
        // The caption is set before the band prints, so it shows in this same footer and not in
        // the next one.
        line0002->Caption = "Sub-total # of lines:" + ClientDataSet1.FieldByName("c1")->AsString() +
                            " ttl default dSWF: " + ClientDataSet1.FieldByName("s1")->AsString();
    };

    const QString file = tmp.filePath("lines.pdf");
    ASSERT_TRUE(ppReport1.PrintToPdf(file));
    // The inner break from A to B prints no second SL, since the outer value did not change. The
    // null date of T003 leaves no text, so its line holds only the name and 25.
    EXPECT_EQ(pdfread::simpleLines(pdfread::text(file)),
              (QStringList{"KB", "A", "K001 23/12/31 37", "Sub-total # of lines:1 ttl default dSWF: 40",
                           "SL", "A", "T001 24/01/05 28", "T002 24/02/10 35", "Sub-total # of lines:2 ttl default dSWF: 62",
                           "B", "T003 25", "Sub-total # of lines:1 ttl default dSWF: 25"}));
    EXPECT_EQ(Query1.RecNo(), before);

    // Re-pointing the pipeline at another data source prints that one's rows.
    ClientDataSet Query4(nullptr, "Query4");
    // The footer handler still reads Query1, which is back on its last row, T003. Query4 holds
    // that same row, so the sub-total of 1 line and 25 fits; a row of another plant or type here
    // would need the handler changed too.
    Query4.OpenWith("select * from rpt_line where pline=:x1", {QStringLiteral("T003")});
    DataSource DataSource2(nullptr, "DataSource2");
    DataSource2.setDataSet(&Query4);
    pipe->setDataSource(&DataSource2);
    ASSERT_TRUE(ppReport1.PrintToPdf(file));
    EXPECT_EQ(pdfread::simpleLines(pdfread::text(file)),
              (QStringList{"SL", "B", "T003 25", "Sub-total # of lines:1 ttl default dSWF: 25"}));
}

TEST_F(ReportDataTest, EmptyDataSetPrintsHeaderAndSummaryOnly)
{
    ClientDataSet Query1(nullptr, "Query1");
    // No row has this plant, so the query opens with a valid set of fields but no records.
    Query1.OpenWith("select * from rpt_line where tplant=:x1", {QStringLiteral("XX")});
    Report r(nullptr, "ppReport1");
    auto* pipe = new DataPipeline(&r, "ppBDEPipeline1");
    pipe->setDataSet(&Query1);
    r.setPipeline(pipe);
    r.Header()->Height = 6;
    r.Header()->addLabel("ppLabel1", "Heading", 0, 0, 40, 5);
    r.addGroup("ppGroup1", "tplant")->Header()->addDBText("ppDBText1", "tplant", 0, 0, 20, 5);
    r.Detail()->Height = 5;
    r.Detail()->addDBText("ppDBText2", "pline", 0, 0, 20, 5);
    r.Summary()->Height = 5;
    r.Summary()->addLabel("ppLabel2", "No more", 0, 0, 40, 5);
    const QString file = tmp.filePath("empty.pdf");
    ASSERT_TRUE(r.PrintToPdf(file));
    // Neither the group header nor the detail band leaves a line, although both have a field
    // bound.
    EXPECT_EQ(pdfread::simpleLines(pdfread::text(file)), (QStringList{"Heading", "No more"}));
}

TEST_F(ReportDataTest, PrintsTheRowsAnotherFormsGridShowsInItsOrderAndFilter)
{
    // The grid's dataset belongs to another form: sorted on workers, filtered to one plant.
    ClientDataSet Query1(nullptr, "Query1");
    Query1.OpenWith("select * from rpt_line order by pline");
    // The printed order 35, 28, 25 shows that this index sorts workero downwards, which differs
    // from the order of the query.
    Query1.AddIndex("idx1", "workero", "workero");
    Query1.setIndexName("idx1");
    Query1.setFilterText("tplant = 'SL'");
    Query1.setFiltered(true);
    // The count follows the filter: K001 drops out of the four rows.
    ASSERT_EQ(Query1.RecordCount(), 3);
    // This stops on T001, the middle one of three rows. A print that left the dataset at either
    // end would then fail the check on the current row.
    Query1.First();
    Query1.Next();
    const QString current = Query1.FieldByName("pline")->AsString();

    Report r(nullptr, "ppReport1");
    auto* pipe = new DataPipeline(&r, "ppDBPipeline1");
    // The dataset is attached directly here, without a DataSource between it and the pipeline.
    pipe->setDataSet(&Query1);
    r.setPipeline(pipe);
    r.Detail()->Height = 5;
    r.Detail()->addDBText("ppDBText1", "pline", 0, 0, 20, 5);
    r.Detail()->addDBText("ppDBText2", "workero", 30, 0, 20, 5);
    const QString file = tmp.filePath("grid.pdf");
    ASSERT_TRUE(r.PrintToPdf(file));
    EXPECT_EQ(pdfread::simpleLines(pdfread::text(file)), (QStringList{"T002 35", "T001 28", "T003 25"}));
    // The grid keeps its order, filter and current row.
    EXPECT_TRUE(Query1.Filtered());
    EXPECT_EQ(Query1.IndexName(), "idx1");
    EXPECT_EQ(Query1.FieldByName("pline")->AsString(), current);

    // The user changes the filter on the grid: the next print follows it.
    Query1.setFilterText("tplant = 'KB'");
    // Nothing is bound again before this print. The pipeline reads through the live dataset, so
    // the new filter alone changes the rows.
    ASSERT_TRUE(r.PrintToPdf(file));
    EXPECT_EQ(pdfread::simpleLines(pdfread::text(file)), QStringList{"K001 37"});
}

TEST_F(ReportDataTest, BandHandlerRunningAWritingProcedureRunsAgainInEachPass)
{
    // The pass number is stored with each row, so that the calls of the two passes can be counted
    // apart.
    exec("create table rpt_log (id integer generated by default as identity primary key, pline varchar(10), pass_no integer)");
    exec("create or alter procedure sp_rpt_log (x1 varchar(10), x2 integer) as begin "
         "insert into rpt_log (pline, pass_no) values (:x1, :x2); end");
    ClientDataSet Query1(nullptr, "Query1");
    Query1.OpenWith("select * from rpt_line order by pline");
    Report r(nullptr, "ppReport1");
    auto* pipe = new DataPipeline(&r, "ppDBPipeline1");
    pipe->setDataSet(&Query1);
    r.setPipeline(pipe);
    r.Detail()->Height = 5;
    auto* label = r.Detail()->addLabel("ppLabel1", QString(), 0, 0, 80, 5);
    ClientDataSet Query2(nullptr, "Query2");
    // The procedure has to run before the count, so that the row it has just written is included.
    // In pass two the count for K001 is therefore already 2.
    r.Detail()->BeforePrint = [&] {
        Query2.ExecuteWith("execute procedure sp_rpt_log(:x1, :x2)",
                           {Query1.FieldByName("pline")->AsString(), r.CurrentPass()});
        Query2.OpenWith("select count(*) as c from rpt_log where pline=:x1", {Query1.FieldByName("pline")->AsString()});
        label->Caption = Query1.FieldByName("pline")->AsString() + " written " + Query2.FieldByName("c")->AsString();
    };
    const QString file = tmp.filePath("log.pdf");
    ASSERT_TRUE(r.PrintToPdf(file));
    // Two passes: the procedure ran twice per row, and the page shows the second pass.
    EXPECT_EQ(scalar("select count(*) from rpt_log where pass_no=1").toInt(), 4);
    EXPECT_EQ(scalar("select count(*) from rpt_log where pass_no=2").toInt(), 4);
    EXPECT_EQ(pdfread::simpleLines(pdfread::text(file)),
              (QStringList{"K001 written 2", "T001 written 2", "T002 written 2", "T003 written 2"}));
    // Four rows in a single pass add 4 to the 8 already logged, which gives 12. K001 has then been
    // written three times, as the log is not cleared between prints.
    r.Passes = PassSetting::OnePass;
    ASSERT_TRUE(r.PrintToPdf(file));
    EXPECT_EQ(scalar("select count(*) from rpt_log").toInt(), 12);
    EXPECT_TRUE(pdfread::text(file).contains("K001 written 3"));
}

} // namespace
