// The line reports' QN loops on the real transit ledger form and flow sheets:
// the QN list (open, marked, in sewing on the as-at date, of the line when
// given), one question before the flows, each QN's four flows computed under
// the run stamp and printed with the stage titles.
#include "tests/dailyreport/dailyfixture.h"

#include "tests/common/pdftext.h"

#include "app/session/session.h"

#include <iostream>

namespace dailytest {
namespace {

const QDate kDay(2030, 3, 4);

class LoopsTest : public DailyTest {
protected:
    void SetUp() override
    {
        DailyTest::SetUp();
        CurrentSession().userId = QStringLiteral("ADMIN");
        for (const char* l : {"ZDL1", "ZDL2"})
            RunSql("insert into tblline (pline, tplant, tshop, lactive) values (:x1, 'ZD', 'ZD1', 1)", {QString::fromLatin1(l)});
        // counted: ZDL1/1 (CGKp), ZDL2/1 (EHLM); not: no mark, closed, finished before, another workshop
        qn("ZDL1", 1, "X", 0, kDay.addDays(-3), kDay.addDays(3), "CGKp");
        qn("ZDL2", 1, "X", 0, kDay, kDay, "EHLM");
        qn("ZDL1", 2, nullptr, 0, kDay.addDays(-3), kDay.addDays(3), "CGKm");
        qn("ZDL1", 3, "X", 1, kDay.addDays(-3), kDay.addDays(3), "CGKm");
        qn("ZDL1", 4, "X", 0, kDay.addDays(-9), kDay.addDays(-1), "CGKm");
        RunSql("update tblshedule set tshop = 'ZD2' where pline = 'ZDL1' and seq = 3");
    }
    void qn(const char* line, int seq, const char* mark, int closed, const QDate& from, const QDate& to, const char* flag4,
            const QString& job = QString())
    {
        const QString rwo = QStringLiteral("R%1%2").arg(QString::fromLatin1(line)).arg(seq);
        const QString project = job.isEmpty() ? QStringLiteral("P%1%2").arg(QString::fromLatin1(line)).arg(seq) : job;
        RunSql("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, cwo, fccs, "
               "scqty, yzh, flag3, cfksrq, cfwcrq, flag4) values (:x1, :x2, 'SO1', 1, '01', 'ZD', 'ZD1', :x9, 'W1', "
               ":x3, 'C1', '1/1', 300, :x4, :x5, :x6, :x7, :x8)",
               {QString::fromLatin1(line), seq, rwo, closed, mark ? QVariant(QString::fromLatin1(mark)) : QVariant(),
                from, to, QString::fromLatin1(flag4), project});
        for (int i = 0; i < 2; ++i)
            RunSql("insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) "
                   "values (:x4, 'SO1', 1, 'W1', :x1, '01', :x2, '', :x3, 150)",
                   {rwo, i + 1, i ? QStringLiteral("M") : QStringLiteral("S"), project});
        RunSql("execute procedure sp_tbllwo(:x1, :x2)", {QString::fromLatin1(line), seq});
    }
    Tfrmdailyreport1* form(const QString& line)
    {
        standIns({"Tfrmzktd"});
        Tfrmdailyreport1* f = openForm();
        criteriaOf(f, "ZD", "ZD1", line, kDay);
        untickAll(f);
        return f;
    }
    static QString titleLine(const QString& pdf, const QString& start)
    {
        for (const QString& l : pdftext::text(pdf).split('\n'))
            if (l.simplified().startsWith(start)) return l.simplified();
        return QString();
    }
};

TEST_F(LoopsTest, LedgerSheetsWalkTheQnList)
{
    for (const char* line : {"", "ZDL2"}) {
        SCOPED_TRACE(line);
        Tfrmdailyreport1* f = form(QString::fromLatin1(line));
        tick(f, {"lo01"});
        calls.clear();
        preview(f);
        EXPECT_EQ(calls.size(), *line ? 1 : 2);
        StandIn* sheet = standInOf("Tfrmzktd");
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->Query1->CommandText, "select * from line_shjs where pline=:x1 and seq=:x2 AND FLAG='0'");
        EXPECT_EQ(sheet->Query1->ParamByName("x1").Value().toString(), "ZDL2");
        UiTestUtil::closeAllForms();
        settle();
    }
}

TEST_F(LoopsTest, SummariesThenFlowsWithOneQuestion)
{
    Tfrmdailyreport1* f = form(QString());
    tick(f, {"lo02", "lo03"});
    preview(f);
    EXPECT_EQ(MessageService::texts(), QStringList{"Continue?"});
    const QStringList pdfs = Report::redirectedFiles();
    // two summaries, then four sheets per QN
    ASSERT_EQ(pdfs.size(), 10) << pdfs.join('\n').toStdString();
    // the flows computed under the one run stamp (each run replaces the
    // stamp's rows, so each sheet prints right after its own run)
    EXPECT_EQ(SqlValue("select count(distinct tm) from tbl_trans_dt where pline in ('ZDL1','ZDL2')").toInt(), 1);
    // ZDL1/1 first (CGKp): WIP WIP WIP Planning; ZDL2/1 (EHLM): all Finished
    const QStringList firstQn{titleLine(pdfs[2], "QN Flow 1"), titleLine(pdfs[3], "QN Flow 2"),
                              titleLine(pdfs[4], "QN Flow 3"), titleLine(pdfs[5], "QN Flow 4")};
    for (const QString& t : firstQn) std::cout << t.toStdString() << "\n";
    EXPECT_TRUE(firstQn[0].endsWith("- WIP"));
    EXPECT_TRUE(firstQn[1].endsWith("- WIP"));
    EXPECT_TRUE(firstQn[2].endsWith("- WIP"));
    EXPECT_TRUE(firstQn[3].endsWith("- Planning"));
    for (int i = 6; i < 10; ++i) EXPECT_TRUE(titleLine(pdfs[i], "QN Flow").endsWith("- Finished")) << i;
}

TEST_F(LoopsTest, NoBeforeTheFlowsComputesNothing)
{
    Tfrmdailyreport1* f = form(QString());
    tick(f, {"lo02", "lo03"});
    MessageService::pushAnswer(mrNo);
    preview(f);
    EXPECT_EQ(Report::redirectedFiles().size(), 2);
    EXPECT_EQ(SqlValue("select count(*) from tbl_trans_dt").toInt(), 0);
}

// Flow 2 of a "RAZI" project on plant SL takes the AQL run and its own sheet;
// the same project on another plant the plain run and sheet.
TEST_F(LoopsTest, Flow2OfRaziProjectsOnSl)
{
    const struct {
        const char* plant;
        const char* line;
        const char* sheet;
        const char* other;
    } cases[] = {{"SL", "ZDL3", "Tfrmflow2report1", "TfrmdailyT2"}, {"ZD", "ZDL4", "TfrmdailyT2", "Tfrmflow2report1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plant);
        qn(c.line, 1, "X", 0, kDay, kDay, "CGKm", QStringLiteral("RAZIP%1").arg(QString::fromLatin1(c.plant)));
        RunSql("update tblshedule set tplant = :x1 where pline = :x2", {QString::fromLatin1(c.plant), QString::fromLatin1(c.line)});
        for (const char* id : {"Tfrmflow2report1", "TfrmdailyT2"}) FormRegistry::forget(QString::fromLatin1(id));
        Tfrmdailyreport1* f = form(QString());
        criteriaOf(f, QString::fromLatin1(c.plant), "ZD1", QString::fromLatin1(c.line), kDay);
        tick(f, {"lo03"});
        Report::clearRedirectedFiles();
        preview(f);
        EXPECT_EQ(Report::redirectedFiles().size(), 4);
        EXPECT_NE(FormRegistry::current(QString::fromLatin1(c.sheet)), nullptr);
        EXPECT_EQ(FormRegistry::current(QString::fromLatin1(c.other)), nullptr);
        UiTestUtil::closeAllForms();
        settle();
    }
}

} // namespace
} // namespace dailytest
