// The finished samples of a check run: the deductions of every QN of the same
// WO, colour, RWO and size, without the cutting and PP samples.
#include "tests/samples/samplefixture.h"

namespace samplecheck_tests {
using namespace sampletest;

class SampleCheckTest : public SampleTest {};

TEST_F(SampleCheckTest, FinishedSamplesAddUpOverTheQnsOfOneRwoSize)
{
    addQn("TL01", 3, 100);   // a second QN of the same RWO
    run("execute procedure sp_tbllwo('TL01', 3)");
    run("execute procedure sp_tbllwo_sample('TL01', 1)");
    run("execute procedure sp_tbllwo_sample('TL01', 3)");
    run("update tbl_lwo_sample set s_sp = 3, aq_sp = 2, ppsp = 4 where pline = 'TL01' and seq = 1 and psiz = 'S'");
    run("update tbl_lwo_sample set t2_sp = 1, t1_sp = 9 where pline = 'TL01' and seq = 3 and psiz = 'S'");
    run("update tbl_lwo_sample set tst_sp = null, t3_sp = 5 where pline = 'TL01' and seq = 3 and psiz = 'M'");
    const QDateTime tm(QDate(2026, 3, 1), QTime(8, 0, 0, 125));
    const QDateTime older = QDateTime::currentDateTime().addDays(-8);
    struct Row {
        const char* job;
        const char* rwo;
        const char* size;
        int fsample;
    };
    const Row rows[] = {{"W1", "R1", "S", 6}, {"W1", "R1", "M", 5}, {"W1", "R1", "L", 0}, {"W1", "R9", "S", 0},
                        {"W8", "R1", "S", 0}};
    for (const Row& r : rows)
        run("insert into tbl_rwo_sample (tm, j_no, j2_job, cstyle, acol, rwo, psiz, sample) "
            "values (:x1, 'CUS1P1', :x2, 'ST1', '01', :x3, :x4, 10)",
            {tm, r.job, r.rwo, r.size});
    run("insert into tbl_rwo_sample (tm, j2_job, acol, rwo, psiz, sample) values (:x1, 'W1', '01', 'R1', 'S', 1)", {older});
    run("execute procedure sp_rwo_updsample(:x1)", {tm});
    std::cout << "Sample check run:\n";
    for (const Row& r : rows) {
        const int got = value("select fsample from tbl_rwo_sample where tm = :x1 and j2_job = :x2 and rwo = :x3 and psiz = :x4",
                              {tm, r.job, r.rwo, r.size}).toInt();
        std::cout << "  " << r.job << " " << r.rwo << " " << r.size << "  FSAMPLE " << got << "\n";
        EXPECT_EQ(got, r.fsample) << r.job << r.rwo << r.size;
    }
    // Runs older than a week are cleared.
    EXPECT_EQ(value("select count(*) from tbl_rwo_sample where tm = :x1", {older}).toInt(), 0);
    EXPECT_EQ(value("select count(*) from tbl_rwo_sample where tm = :x1", {tm}).toInt(), 5);
}

} // namespace samplecheck_tests
