// Manifest detail work rows: one per packing line of the manifests of a plant
// and week (or of one manifest), the notice's short shipment of a colour once,
// the difference of shipped and notice quantity; the hub's print and
// workbook read back.
#include "tests/shipping/shipfixture.h"
#include "tests/common/pdftext.h"
#include "tests/common/xlsxreader.h"

#include "delivery/dashboard/Tfrmselkesto.h"
#include "platform/report/report.h"

#include <QCheckBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QComboBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <iostream>

namespace voyagetmp_tests {
using namespace shiptest;

class VoyageTmp : public ShipTest {
protected:
    void SetUp() override
    {
        ShipTest::SetUp();
        run("delete from tbl_kesto_writeoff");
        run("delete from tbl_kesto_voyage_tmp");
        // Notice 1 (SL): manifest 1 with R1 and R2 split over two POs; manifest 2 with R3.
        manifest(1, 1, "SL", 5, "2024-02-01", {{"R1", 100, 90, 9, 45}, {"R2", 50, 50, 5, 25}, {"R2", 80, 85, 8, 40}});
        manifest(1, 2, "SL", 5, "2024-02-01", {{"R3", 40, 40, 4, 20}});
        manifest(2, 1, "GG", 5, "2024-02-02", {{"R1", 30, 30, 3, 15}});
        manifest(3, 1, "RX", 5, "2024-02-02", {{"R1", 20, 18, 2, 10}});
        manifest(4, 1, "SL", 6, "2024-02-08", {{"R1", 10, 10, 1, 5}});
        run("update tbl_kesto_pack set custpo = 'PO' || dseq, qty = 500, bal = 60");
        run("insert into tbl_kesto_writeoff (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, spqty, writeoff, lstqty) "
            "values (1, 'CUS1P1', 'W1', 1, 'R1', '01', 1, 'S', 3, 4, 2)");
        run("insert into tbl_kesto_writeoff (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, spqty, writeoff, lstqty) "
            "values (1, 'CUS1P1', 'W1', 1, 'R1', '01', 2, 'M', 1, 0, 1)");
    }
    QString rows(const QDateTime& tm)
    {
        QStringList out;
        ClientDataSet q;
        q.OpenWith("select seq, seq1, dseq, tplant, t4qty, diff, spqty, writeoff, lstqty from tbl_kesto_voyage_tmp "
                   "where tm = :x1 order by seq, seq1, dseq",
                   {tm});
        for (q.First(); !q.Eof(); q.Next())
            out << QStringLiteral("%1/%2/%3 %4 %5 %6 %7-%8-%9")
                       .arg(q.Fields(0)->AsString(), q.Fields(1)->AsString(), q.Fields(2)->AsString(), q.Fields(3)->AsString(),
                            q.Fields(4)->AsString(), q.Fields(5)->AsString(), q.Fields(6)->AsString(),
                            q.Fields(7)->AsString(), q.Fields(8)->AsString());
        return out.join(QStringLiteral(" | "));
    }
};

TEST_F(VoyageTmp, RowsPerPackingLineByPlantAndWeek)
{
    const QDateTime tm(QDate(2024, 2, 10), QTime(9, 0));
    struct Case { const char* plant; const char* rows; };
    const Case cases[] = {
        {"SL", "1/1/1 SL 90 -10 4-4-3 | 1/1/2 SL 50 0 0-0-0 | 1/1/3 SL 85 5 0-0-0 | 1/2/1 SL 40 0 0-0-0"},
        {"GX", "2/1/1 GG 30 0 0-0-0 | 3/1/1 RX 18 -2 0-0-0"},
        {"RX", "3/1/1 RX 18 -2 0-0-0"},
        {"", "1/1/1 SL 90 -10 4-4-3 | 1/1/2 SL 50 0 0-0-0 | 1/1/3 SL 85 5 0-0-0 | 1/2/1 SL 40 0 0-0-0 | "
             "2/1/1 GG 30 0 0-0-0 | 3/1/1 RX 18 -2 0-0-0"},
    };
    for (const Case& c : cases) {
        run("execute procedure sp_kesto_updvoyagetmp(:x1, :x2, 2024, 5)", {tm, QLatin1String(c.plant)});
        EXPECT_EQ(rows(tm), QLatin1String(c.rows)) << c.plant;
    }
    // Before / after: the work rows hold every shipped piece of the week's SL packing lines once, and the
    // notice's short shipment once.
    run("execute procedure sp_kesto_updvoyagetmp(:x1, 'SL', 2024, 5)", {tm});
    EXPECT_EQ(num("select sum(t4qty) from tbl_kesto_voyage_tmp where tm = :x1", {tm}),
              num("select sum(p.t4qty) from tbl_kesto_pack p join tbl_kesto_m m on m.seq = p.seq "
                  "where m.tplant = 'SL' and m.wk = 5"));
    EXPECT_EQ(num("select sum(spqty + writeoff + lstqty) from tbl_kesto_voyage_tmp where tm = :x1", {tm}),
              num("select sum(spqty + writeoff + lstqty) from tbl_kesto_writeoff where seq = 1"));
    // One manifest, and a second run under the same stamp replaces the first.
    run("execute procedure sp_kesto_updvoyagetmp_sing(:x1, 1, 2)", {tm});
    run("execute procedure sp_kesto_updvoyagetmp_sing(:x1, 1, 2)", {tm});
    EXPECT_EQ(rows(tm), "1/2/1 SL 40 0 0-0-0");
    // A colour's short shipment stands once on its first line of each manifest (R2's is its second line, the
    // PO split after it gets none); a colour no manifest of the run carries lands nowhere.
    for (const char* w : {"'R2', 1, 'S', 2, 1, 0", "'R2', 2, 'M', 0, 2, 1", "'R3', 1, 'S', 1, 0, 0", "'R9', 1, 'S', 5, 5, 5"})
        run(QStringLiteral("insert into tbl_kesto_writeoff (seq, j_no, j2_job, ordline, acol, rwo, did, psiz, spqty, "
                           "writeoff, lstqty) values (1, 'CUS1P1', 'W1', 1, '01', %1)")
                .arg(QLatin1String(w)));
    run("execute procedure sp_kesto_updvoyagetmp(:x1, 'SL', 2024, 5)", {tm});
    EXPECT_EQ(rows(tm), "1/1/1 SL 90 -10 4-4-3 | 1/1/2 SL 50 0 2-3-1 | 1/1/3 SL 85 5 0-0-0 | 1/2/1 SL 40 0 1-0-0");
}

// The work rows belong to the connection that filled them: a second user's
// run under the same stamp neither sees nor replaces the first user's rows.
TEST_F(VoyageTmp, RowsStayWithTheConnectionThatFilledThem)
{
    const QDateTime tm(QDate(2024, 2, 10), QTime(9, 0));
    run("execute procedure sp_kesto_updvoyagetmp(:x1, 'SL', 2024, 5)", {tm});
    const QString mine = rows(tm);
    const QString name = QStringLiteral("voyagetmp_other");
    {
        QSqlDatabase other = Databases::openExtra(dbs_->schedulingConfig(), name);
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec("select count(*) from tbl_kesto_voyage_tmp")) << q.lastError().text().toStdString();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
        ASSERT_TRUE(q.prepare("execute procedure sp_kesto_updvoyagetmp(?, 'GX', 2024, 5)"));
        q.addBindValue(tm);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        ASSERT_TRUE(q.exec("select count(*), sum(t4qty) from tbl_kesto_voyage_tmp"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 2);
        EXPECT_EQ(q.value(1).toInt(), 48);
        q.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(name);
    EXPECT_EQ(rows(tm), mine);
    EXPECT_EQ(mine, QStringLiteral("1/1/1 SL 90 -10 4-4-3 | 1/1/2 SL 50 0 0-0-0 | 1/1/3 SL 85 5 0-0-0 | 1/2/1 SL 40 0 0-0-0"));
}

class HubDetail : public VoyageTmp {
protected:
    void SetUp() override
    {
        VoyageTmp::SetUp();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        VoyageTmp::TearDown();
    }
    QTemporaryDir pdfDir;
};

TEST_F(HubDetail, WorkbookHoldsThePlantAndOneRowPerColourFromRowEight)
{
    Tfrmselkesto* s = hub("SL");
    QTemporaryDir out;
    MessageService::pushText(out.filePath("report"));
    click(s, "BitBtn8");
    const QString path = out.filePath("report.xlsx");
    ASSERT_TRUE(QFile::exists(path)) << QDir(out.path()).entryList().join(' ').toStdString();
    XlsxReadBack x;
    ASSERT_TRUE(x.load(path));
    std::cout << "workbook B3: " << x.text("B3").toStdString() << std::endl;
    QStringList row8;
    for (const char* c : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "X", "Y", "AB", "AC", "AD", "AE",
                          "AG", "AH", "AJ"})
        row8 << QStringLiteral("%1=%2").arg(QLatin1String(c), x.text(QStringLiteral("%1%2").arg(QLatin1String(c)).arg(8)));
    std::cout << "workbook row 8: " << row8.join(QStringLiteral("; ")).toStdString() << std::endl;
    EXPECT_EQ(x.text("B3"), "SL");
    EXPECT_EQ(x.text("A8"), "K1");
    EXPECT_EQ(x.text("B8"), "1");
    EXPECT_EQ(x.text("C8"), "BOAT");
    EXPECT_EQ(x.text("G8"), "R1");
    EXPECT_EQ(x.text("K8"), "100");
    EXPECT_EQ(x.text("X8"), "90");
    EXPECT_EQ(x.text("Y8"), "PO1");
    EXPECT_EQ(x.text("AE8"), "11");
    EXPECT_EQ(x.text("AG8"), "-10");
    EXPECT_EQ(x.text("AH8"), "-10.00");
    EXPECT_FALSE(x.has("AK8"));
    EXPECT_EQ(x.maxRow(), 11);   // four SL packing lines from row 8
}

TEST_F(HubDetail, PrintShowsTheWeeksManifests)
{
    Tfrmselkesto* s = hub("SL");
    click(s, "BitBtn9");
    const QStringList files = Report::redirectedFiles();
    ASSERT_EQ(files.size(), 1);
    const QString text = pdftext::text(files.last());
    EXPECT_TRUE(text.contains("Kesto Manifest - RWO (by Color)"));
    EXPECT_TRUE(text.contains("(-10.00)"));
    EXPECT_TRUE(text.contains("2024-02-01"));
    // A week without manifests prints nothing.
    Report::clearRedirectedFiles();
    formCtl<QSpinBox>(s, "wEdit1")->setValue(9);
    click(s, "BitBtn9");
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

} // namespace voyagetmp_tests
