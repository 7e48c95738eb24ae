// Column round trip of the tables the workforce pools and the simulated
// factory write (see common/roundtrip.h): the statements each form sends,
// every column written or left out by name.
#include "tests/common/roundtrip.h"
#include "tests/common/testdb.h"

#include "masterdata/pools/poolwrites.h"
#include "masterdata/simfactory/simwrites.h"
#include "platform/data/clientdataset.h"
#include "platform/data/writedescription.h"

#include <QDateTime>
#include <functional>

namespace poolwrite_tests {

struct WriteCase {
    const char* name;
    std::function<const WriteDescription&()> write;
    QVariantMap keys;
    QStringList notInserted, notUpdated;   // left out on purpose
};

class PoolWriteTest : public DbTest {};

} // namespace poolwrite_tests
using namespace poolwrite_tests;

TEST_F(PoolWriteTest, EveryWrittenColumnSurvivesInsertThenUpdate)
{
    const QStringList workerNever = {"skl", "xh", "grd", "grd1", "swfimg"};
    const QStringList lineWorkerLeaves = QStringList{"cline", "swftyp", "seniority", "smf", "dt1chk", "sex", "inact",
                                                     "res_dt", "direct", "smf_status", "idpool"} + workerNever;
    const QStringList skillExtras = {"swfop1", "sah", "fd", "zx", "sq", "jb", "hzb", "kd", "swfmc1", "swfmc2", "swfmtm1"};
    const QStringList skillKeys = {"pline", "swfid", "swfseq"};
    const QStringList opLogNever = {"j_no", "j2_job", "rwo", "fccs", "marks"};
    const QDateTime stamp(QDate(2024, 3, 5), QTime(10, 20, 30));
    const WriteCase cases[] = {
        {"stationed pool worker", &pools::poolWorkerSave, {{"seq", 901}}, workerNever,
         workerNever + QStringList{"tplant", "smf", "lend"}},
        {"line's stationed worker", &pools::lineWorkerSave, {{"seq", 902}}, lineWorkerLeaves,
         lineWorkerLeaves + QStringList{"tplant", "lend"}},
        {"pool skill", &pools::poolSkillSave, {{"seq", 903}}, {}, skillKeys},
        {"line skill", &pools::lineSkillSave, {{"seq", 904}}, skillExtras, skillExtras + skillKeys},
        {"operation log", &pools::operationLogSave, {{"seq", 905}}, opLogNever, opLogNever + QStringList{"swfid", "swfna"}},
        {"transfer log", &pools::transferSave, {{"seq", 906}}, {}, {"swfid", "swfna"}},
        {"mobile pool", &pools::poolSave, {{"pline", "MP9"}}, {}, {}},
        {"mobile member", &pools::memberSave, {{"pline", "MP9"}, {"mwfid", "M1"}}, {}, {}},
        {"mobile skill", &pools::memberSkillSave, {{"seq", 907}}, {}, {"pline", "mwfid"}},
        {"candidate line", &simfactory::candidateLineWrite, {{"tm", stamp}, {"pline", "RT01A"}}, {}, {}},
        {"simulation row", &simfactory::simLineWrite, {{"tm", stamp}, {"pline", "RT01A"}, {"yr1", 2024}, {"wk1", 10}}, {},
         {}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectColumnRoundTrip(c.write(), sched(), c.keys, c.notInserted, c.notUpdated);
    }
}

TEST_F(PoolWriteTest, FormsSendTheirOwnTexts)
{
    // The statements come from each form's texts; parameters keep their names.
    const QVariantMap row = {{"seq", 5}, {"pline", "T001A"}, {"swfid", "W1"}};
    const WriteDescription& pool = pools::poolWorkerSave();
    const BoundStatement up = pool.boundUpdate(row);
    EXPECT_TRUE(up.sql.endsWith("smf_status=:x20,idpool=:x21 where seq=:x7")) << up.sql.toStdString();
    EXPECT_EQ(up.names.last(), "x7");
    EXPECT_EQ(up.values.last().toInt(), 5);
    // Empty values as each table says: the pool's defaults, null dates, 0 for inact.
    const BoundStatement ins = pool.insert(row);
    auto value = [&ins](const char* p) { return ins.values.at(ins.names.indexOf(QLatin1String(p))); };
    EXPECT_EQ(value("x17").toString(), "1");                        // smf
    EXPECT_EQ(value("x19").toString(), "Female");                   // sex
    EXPECT_EQ(value("x22").toString(), "SWF");                      // smf_status
    EXPECT_EQ(value("x23").toString(), "dWF");                      // idpool
    EXPECT_FALSE(value("x2").isValid());                            // swfdt
    EXPECT_EQ(value("x8").toInt(), 0);                              // lend
    EXPECT_EQ(value("x21").toInt(), 1);                             // direct
    EXPECT_TRUE(ins.sql.contains(":x19,0,:x20")) << ins.sql.toStdString();   // inact written as 0
    // A text naming a column the table's description lacks is refused.
    EXPECT_THROW(pools::workerWrite().shaped(QString(), "insert into tblswfid(seq,xh) values(:x1,:x2)", QString()),
                 DataError);
}
