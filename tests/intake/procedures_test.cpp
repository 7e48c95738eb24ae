/*
 * Runs the scheduling database's stored procedures against rows inserted by the test and compares
 * what they write or return. Two are executed and their effect read back from tblshedule; the
 * other two are queried like tables. Where rows are made from a case array, the inserting and
 * checking loops number them alike and must walk them in the same order.
 */
#include "tests/intake/intakefixture.h"

using namespace intaketest;

namespace {
// The full quantity is still open because :x4 fills both qty and rqty. Order number, line, work
// order and colour are fixed, so callers tell rows apart by plant, customer and rwo; an invalid
// exfty is stored as null.
void addSop(IntakeTest* t, const QString& plant, const QString& cust, const QString& rwo, const QDate& fdt,
            const QDate& exfty, int rqty)
{
    ClientDataSet q;
    q.ExecuteWith("insert into tbl_sop (sopno, ordline, j_no, customer, j2_job, rwo, acol, qty, rqty, fdt, fdt01, exfty, "
                  "tplant, flag1) values ('SO1', 1, :x1, :x2, 'W1', :x3, 'BLK', :x4, :x4, :x5, :x6, :x7, :x8, '0')",
                  {cust + "0001", cust, rwo, rqty, fdt, fdt.toString("yyyy-MM"),
                   exfty.isValid() ? QVariant(QDateTime(exfty, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime)),
                   plant});
    (void)t;
}
} // namespace

TEST_F(IntakeTest, PreparingStageOutputPerSection)
{
    struct Case { QVariant pfsah, pfrs_a; double pfxjs; };
    // The first two rows have the same quotient, 20 / 0.5 = 10 / 0.25 = 40, and so the same
    // output; a zero, negative or null pfsah, or a negative pfrs_a, gives 0.
    const Case cases[] = {
        {0.5, 20.0, 20.0}, {0.25, 10.0, 20.0}, {0.0, 20.0, 0.0}, {-1.0, 20.0, 0.0}, {0.5, -4.0, 0.0},
        {QVariant(QMetaType(QMetaType::Double)), 20.0, 0.0},
    };
    int seq = 0;
    for (const Case& c : cases) {
        ++seq;
        // Starting pfxjs at 99 shows that the procedure really replaced the value where 0 is
        // expected.
        run("insert into tblshedule (pline, seq, sopno, ordline, acol, pfsah, pfrs_a, pfxjs) "
            "values ('TPF1', :x1, 'SO1', 1, 'BLK', :x2, :x3, 99)", {seq, c.pfsah, c.pfrs_a});
        run("execute procedure sp_merovan_updpfews_seq('SL', 'TPF1', :x1)", {seq});
        EXPECT_DOUBLE_EQ(value("select pfxjs from tblshedule where pline = 'TPF1' and seq = :x1", {seq}).toDouble(),
                         c.pfxjs) << seq;
    }
}

TEST_F(IntakeTest, CustomerGroupOfOpenQns)
{
    const QString cust = value("select first 1 pgrp from cust_exfty where coalesce(grp, '') <> '' and pgrp is not null "
                               "order by seq").toString();
    ASSERT_FALSE(cust.isEmpty());
    const QString grp = value("select first 1 left(grp, 1) from cust_exfty where pgrp = :x1 and coalesce(grp, '') <> '' "
                              "order by seq", {cust}).toString();
    struct Case { const char* j_no; int yzh; bool takes; };
    // The customer is put in with replace because arg would read %10 as marker number ten. Only
    // the first row should take the group: the second has yzh 1 and the third another customer.
    const Case cases[] = {{"%10001", 0, true}, {"%10002", 1, false}, {"ZZZZ0001", 0, false}};
    int seq = 0;
    for (const Case& c : cases)
        run("insert into tblshedule (pline, seq, sopno, ordline, acol, j_no, yzh, grp) values "
            "('TGR1', :x1, 'SO1', 1, 'BLK', :x2, :x3, '#')",
            {++seq, QString(c.j_no).replace("%1", cust), c.yzh});
    run("execute procedure sp_updgrp_1(:x1)", {cust});
    seq = 0;
    for (const Case& c : cases)
        EXPECT_EQ(value("select grp from tblshedule where pline = 'TGR1' and seq = :x1", {++seq}).toString(),
                  c.takes ? grp : QString("#")) << c.j_no;
}

TEST_F(IntakeTest, WaitingSummaryByExFactoryMonth)
{
    const QDate mar(2027, 3, 15);
    // Offsets of the ex-factory month from the FW start month, and the column each lands in.
    struct Case { int months; const char* column; };
    // The columns do not run in order: offsets 3 to 6 use rqty5 to rqty8, while rqty4 takes 7 and
    // 12 months. The month before the start joins rqty1.
    const Case cases[] = {{-1, "rqty1"}, {0, "rqty1"}, {1, "rqty2"}, {2, "rqty3"}, {3, "rqty5"},
                          {4, "rqty6"}, {5, "rqty7"}, {6, "rqty8"}, {7, "rqty4"}, {12, "rqty4"}};
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        addSop(this, "SL", "DADU", QString("%1/20").arg(n), mar, mar.addMonths(c.months), 10 * n);
    }
    addSop(this, "SL", "DADU", "98/99", mar, QDate(2027, 3, 1), 0);          // nothing left: not counted
    addSop(this, "CL", "DADU", "99/99", mar.addMonths(1), mar, 5);
    const auto list = rows("select * from sp_rwos order by tplant,cust,fdt");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0]["tplant"].toString(), "CL");
    EXPECT_EQ(list[0]["fdt"].toString(), "2027-04");
    EXPECT_EQ(list[0]["rqty1"].toInt(), 5);
    const QVariantMap& sl = list[1];
    EXPECT_EQ(sl["cwo"].toInt(), 10);
    EXPECT_EQ(sl["fdt"].toString(), "2027-03");
    EXPECT_EQ(sl["rqty"].toInt(), 550);
    QMap<QString, int> want;
    n = 0;
    for (const Case& c : cases) {
        ++n;
        // Offsets sharing a column are summed: rqty1 expects 10 + 20 = 30 and rqty4 90 + 100 =
        // 190.
        want[c.column] += 10 * n;
    }
    for (const char* col : {"rqty1", "rqty2", "rqty3", "rqty4", "rqty5", "rqty6", "rqty7", "rqty8"})
        EXPECT_EQ(sl[col].toInt(), want.value(col)) << col;
}

TEST_F(IntakeTest, LearningCurveFlagOfANewQn)
{
    run("insert into tblshedule (pline, seq, sopno, ordline, acol, cstyle, ysdx) values ('TLC1', 1, 'SO1', 1, 'BLK', 'STY', 2.6)");
    run("insert into tblshedule (pline, seq, sopno, ordline, acol, cstyle, ysdx) values ('TLC2', 1, 'SO1', 1, 'BLK', 'STY', 10)");
    // Takes the latest edt that is not in the future; undated entries count only when no dated one
    // applies, and seq settles ties.
    const QString start = value("select first 1 flr from tblplant_learn where tplant = 'SL' and "
                                "(edt is null or edt <= current_date) order by edt desc nulls last, seq").toString();
    // The start phase is held within 1 to 10, and a plant without an applicable entry starts at 1,
    // giving !1.
    const QString fresh = "!" + QString::number(qBound(1, start.isEmpty() ? 1 : start.toInt(), 10));
    struct Case { const char* style; const char* line; int seq; QString flag; };
    const Case cases[] = {
        {"STY", "TLC1", 2, "!3"},       // same style follows: the next phase
        {"STY", "TLC2", 2, "!10"},      // never past phase 10
        {"NEW", "TLC1", 2, fresh},      // a new style: the plant's start phase
        {"STY", "TLC3", 1, fresh},      // first QN of the line
    };
    for (const Case& c : cases)
        EXPECT_EQ(value("select o_lflag from sp_auto_updplc(:x1, 'SL', :x2, :x3)", {c.style, c.line, c.seq}).toString(),
                  c.flag) << c.style << c.line;
}
