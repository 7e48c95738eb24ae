/*
 * Checks that statement texts written for SQL Server run on a Firebird database. The first test
 * hands single statements to tsqlToFirebird and compares the text that comes back, with no
 * database involved. The other tests share a fixture that creates two tables and a procedure on
 * the maker database, then send the same kind of text through AdoConnection and AdoQuery. Writes
 * are read back with scalarMaker, apart from the dataset that made them. The last test swaps the
 * content of a data link file between connects.
 */
#include "tests/data/roads.h"

#include "platform/data/adoconnection.h"
#include "platform/data/connection.h"
#include "platform/data/sitesettings.h"
#include "platform/data/tsqlrewrite.h"

#include <QDir>
#include <QFile>

TEST(TSqlRewrite, FormsTheSqlTextsUse)
{
    struct Case { const char* in; const char* out; };
    // Some pairs fix a choice the rewrite has to make. A plus becomes || only beside a text
    // operand such as a literal or a trim result: c+d and rtrim(a) + 1 stay sums. A bracketed name
    // with a blank turns into a quoted upper-case one, while [qty] just loses its brackets.
    // Firebird counts weekdays from 0 for Sunday and SQL Server by default from 1, hence the + 1
    // for dw. Firebird needs a from clause, so a bare select reads rdb$database.
    const Case cases[] = {
        {"select * from [Sys.Authority].dbo.sysuseinfo where id=1", "select * from sysuseinfo where id=1"},
        {"insert into quorindb..tbl_kesto_dest (a) values (1)", "insert into tbl_kesto_dest (a) values (1)"},
        {"select a.x from didezedi..t1 a, zavaruviz.dbo.t2 b", "select a.x from t1 a, t2 b"},
        {"delete from quoringdb..tbl_x", "delete from tbl_x"},
        {"select * from [quorin.talvex.wp].dbo.basecode", "select * from basecode"},
        {"select [user name], [qty] from [t]", "select \"USER NAME\", qty from t"},
        {"select top 10 * from t order by a", "select first 10 * from t order by a"},
        {"select distinct top (3) a from t", "select first 3 distinct a from t"},
        {"update t set stamp = getdate()", "update t set stamp = current_timestamp"},
        {"select isnull(a, 0) from t", "select coalesce(a, 0) from t"},
        {"select datepart(year, d), datepart(mm, d) from t", "select extract(year from d), extract(month from d) from t"},
        {"select datepart(dw, getdate())", "select (extract(weekday from current_timestamp) + 1) from rdb$database"},
        {"exec sp_upd 'a', 2", "execute procedure sp_upd 'a', 2"},
        {"EXECUTE sp_upd @p1='a', @p2=2", "execute procedure sp_upd 'a', 2"},
        {"select getdate()", "select current_timestamp from rdb$database"},
        {"select * from t with (nolock) where a = N'x'", "select * from t  where a = 'x'"},
        {"select cast(max(substring(act_log,6,3)) as int) as x1 from quorindb..tbl_cp_mailhead where act_log like 'A%'",
         "select cast(max(substring(act_log from 6 for 3)) as int) as x1 from tbl_cp_mailhead where act_log like 'A%'"},
        {"select * from quoringdb..tbl_cmpproj_list where datepart(year,cmpdt)=:x1",
         "select * from tbl_cmpproj_list where extract(year from cmpdt)=:x1"},
        {"exec quorindb..sp_merovan_wfdeploy0 :x1,:x2", "execute procedure sp_merovan_wfdeploy0 :x1,:x2"},
        {"select * from [quorin.rwo1]..view_woc_rwo where isnull(bulkqty,0)>0",
         "select * from view_woc_rwo where coalesce(bulkqty,0)>0"},
        {"select rtrim(usr), ltrim(rtrim(x)) from [Sys.Authority].dbo.sysuseinfo",
         "select trim(trailing from usr), trim(leading from trim(trailing from x)) from sysuseinfo"},
        {"select rtrim(a.rwo)+'P' as rwo, 'x' + b, c+d from t a",
         "select trim(trailing from a.rwo)||'P' as rwo, 'x' || b, c+d from t a"},
        {"select rtrim(custsize)+rtrim(custcup) as sizecup, rtrim(a) + 1 from t",
         "select trim(trailing from custsize)||trim(trailing from custcup) as sizecup, trim(trailing from a) + 1 from t"},
        // Four-part names of a linked server.
        {"select a.x from [quoring].zavaruviz_test.dbo.opc_swom a,[quoring].zavaruviz_test.dbo.opc_swod b where a.k=b.k",
         "select a.x from opc_swom a,opc_swod b where a.k=b.k"},
        {"select * from LNK1.zavaruviz_test..pk_gavrin02 where prjno=:x1", "select * from pk_gavrin02 where prjno=:x1"},
        {"select [Job No] from [lnk].[db].[dbo].[t] x", "select \"JOB NO\" from t x"},
        {"select x.a, y.b from x, y.z", "select x.a, y.b from x, y.z"},
        // Literals are left alone.
        {"insert into t (s) values ('quorindb..x [a] top 5 getdate() isnull(')",
         "insert into t (s) values ('quorindb..x [a] top 5 getdate() isnull(')"},
        {"select 'it''s' from t", "select 'it''s' from t"},
    };
    // The match is exact, blanks included: dropping the nolock hint leaves two blanks before
    // where, and the expected text has both.
    for (const Case& c : cases)
        EXPECT_EQ(tsqlToFirebird(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

class AdoLinkTest : public RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        // Only id is required, so a test can store a row with qty null and see how isnull and the
        // procedure treat it.
        execMaker("create table t_h1_useinfo (id integer not null primary key, usr varchar(20), stamp timestamp, "
                  "qty integer)");
        execMaker("create table t_h1_dest (dest varchar(10) not null primary key, txt varchar(20))");
        // The coalesce lets the procedure count up from null; without it null + n would stay null.
        execMaker("create or alter procedure sp_h1_upd (u varchar(20), n integer) as "
                  "begin update t_h1_useinfo set qty = coalesce(qty, 0) + :n where usr = :u; end");
    }
    // Replaces the link file beside the executable, so the next connect meets the new content. The
    // ASSERT leaves only this helper, not the test that called it.
    void writeUdl(const QString& initString, bool utf16 = true)
    {
        QFile f(SiteSettings::instance().exeDir() + "/SQL_CONN.udl");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QString text = "[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n" + initString + "\r\n";
        if (utf16) {
            // The byte order mark FF FE announces little-endian UTF-16. The text after it is
            // written in the machine's own byte order, two bytes for each QChar.
            f.write("\xFF\xFE");
            f.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        } else {
            f.write(text.toUtf8());
        }
    }
};

TEST_P(AdoLinkTest, StatementsOfThePiecesRunOnTheMakerDatabase)
{
    AdoConnection ado(nullptr, "ADOConnection1");
    AdoQuery q(nullptr, "DataSet2");
    q.setConnection(&ado);
    // The order matters: the update needs the KB row and the procedure needs ann's row, both
    // inserted earlier in the list.
    const char* statements[] = {
        "insert into [Sys.Authority].dbo.t_h1_useinfo (id, usr, stamp, qty) values (1, 'ann', getdate(), null)",
        "insert into quorindb..t_h1_useinfo (id, usr, stamp, qty) values (2, 'bob', getdate(), 5)",
        "insert into didezedi..t_h1_dest (dest, txt) values ('KB', 'Kabir')",
        "update zavaruviz..t_h1_dest set txt = isnull(txt, 'none') where dest = 'KB'",
        "exec sp_h1_upd 'ann', 3",
    };
    // One query object runs all the statements, so its text has to be cleared before each; Add
    // would otherwise append to the previous statement.
    for (const char* s : statements) {
        q.SQL.Clear();
        q.SQL.Add(QString::fromUtf8(s));
        EXPECT_NO_THROW(q.ExecSQL()) << s;
    }
    q.Close();
    q.SQL.Clear();
    // The statement is spread over two lines, with the from clause on the second, so the lines
    // have to be rewritten as one text.
    q.SQL.Add("select top 1 rtrim(usr) as usr, isnull(qty, 0) as qty, datepart(year, stamp) as y");
    q.SQL.Add("from [quorin.talvex.wp].dbo.t_h1_useinfo where usr = :usr order by id");
    q.Parameters().CreateParam(FieldType::String, "usr").setValue("ann");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // Ann's qty was inserted as null and the procedure added 3: coalesce(null, 0) + 3 = 3.
    EXPECT_EQ(q.FieldByName("qty")->AsInteger(), 3);
    EXPECT_EQ(q.FieldByName("y")->AsInteger(), QDate::currentDate().year());
    EXPECT_EQ(QuorinService->UpdateSQL("update zavaruviz..t_h1_dest set txt = 'K' where dest = 'KB'"), 1);
    // KB is already the primary key of a row, so the insert is refused; UpdateSQL reports this as
    // 0 and does not throw.
    EXPECT_EQ(QuorinService->UpdateSQL("insert into zavaruviz..t_h1_dest (dest) values ('KB')"), 0);
    EXPECT_EQ(scalarMaker("select txt from t_h1_dest").toString(), "K");
}

TEST_P(AdoLinkTest, LiveDatasetPostsAndDeletesAtOnce)
{
    AdoConnection ado;
    AdoQuery q;
    q.setConnection(&ado);
    q.SQL.Add("select * from [Sys.Authority].dbo.t_h1_useinfo order by id");
    q.Open();
    q.Append();
    q.FieldByName("id")->setAsInteger(7);
    q.FieldByName("usr")->setAsString("cy");
    q.Post();
    // Read from the table right after Post, with no further call that would apply or commit the
    // change.
    EXPECT_EQ(scalarMaker("select usr from t_h1_useinfo where id = 7").toString(), "cy");
    q.Edit();
    q.FieldByName("qty")->setAsInteger(12);
    q.Post();
    EXPECT_EQ(scalarMaker("select qty from t_h1_useinfo where id = 7").toInt(), 12);
    q.Append();
    q.FieldByName("id")->setAsInteger(7);   // key clash: refused, the row stays in insert
    EXPECT_THROW(q.Post(), DataError);
    EXPECT_EQ(q.State(), DataSetState::Insert);
    // Drops the refused row first, so that Locate and Delete work on the stored row 7.
    q.Cancel();
    q.Locate("id", 7);
    q.Delete();
    EXPECT_EQ(scalarMaker("select count(*) from t_h1_useinfo").toInt(), 0);
}

TEST_P(AdoLinkTest, DataLinkFileIsReadAtEveryConnect)
{
    AdoConnection ado(nullptr, "ADOConnection1");
    int connects = 0;
    // The handler sets the connection string again before each connect and counts the attempts.
    ado.BeforeConnect = [&](AdoConnection& c) {
        ++connects;
        c.ConnectionString = "FILE NAME=" + SiteSettings::instance().exeDir() + "/SQL_CONN.udl";
    };
    writeUdl("Provider=Merovan.Maker.1;Persist Security Info=False");
    ado.Open();
    EXPECT_TRUE(ado.ownProvider());
    ado.Close();
    // A file with no key=value pair and a file naming an unknown provider must both fail in Open
    // with a DataError, not fall back to the earlier good setting.
    writeUdl("garbage without any pair");
    EXPECT_THROW(ado.Open(), DataError);
    writeUdl("Provider=NoSuch.Provider;Data Source=x");
    EXPECT_THROW(ado.Open(), DataError);
    // The same setting as plain UTF-8 without a byte order mark must be read as well.
    writeUdl("Provider=Merovan.Maker.1", false);
    EXPECT_NO_THROW(ado.Open());
    // Four calls of Open, the two failing ones included: the event runs before the file is judged.
    EXPECT_EQ(connects, 4);
}

MEROVAN_ROADS(AdoLinkTest);
