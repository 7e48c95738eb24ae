// Column round trip of every table this area writes through a write
// description: each written column takes a distinct value through the insert,
// another through the update (the update text sent through UpdateTalvex), and
// is read back column by column.
#include "tests/common/roundtrip.h"
#include "tests/common/testdb.h"

#include "masterdata/lineinfo/linerules.h"
#include "platform/data/writedescription.h"

#include <functional>

namespace linewrite_tests {

struct WriteCase {
    const char* table;
    std::function<const WriteDescription&()> write;
    QVariantMap keys;
    QStringList notInserted, notUpdated;   // left out on purpose
};

class LineWriteTest : public DbTest {};

// Columns of tblline the Line Profile does not write.
QStringList lineNotWritten()
{
    QStringList out = {"ltype", "need_mp", "sim_line", "wf_code"};
    for (int i = 41; i <= 48; ++i)
        out << QStringLiteral("wf%1").arg(i);
    return out;
}

} // namespace linewrite_tests
using namespace linewrite_tests;

TEST_F(LineWriteTest, EveryWrittenColumnSurvivesInsertThenUpdate)
{
    const WriteCase cases[] = {
        {"tblline", &lineinfo::lineWrite, {{"pline", "RT01A"}}, lineNotWritten(), lineNotWritten()},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.table);
        ExpectColumnRoundTrip(c.write(), sched(), c.keys, c.notInserted, c.notUpdated, QuorinService.get());
    }
}

TEST_F(LineWriteTest, LineRecordWritesTheColumnsItsFormOwns)
{
    // Columns the form does not write stay out of both statements.
    const WriteDescription& d = lineinfo::lineWrite();
    for (const char* c : {"ltype", "need_mp", "sim_line", "wf_code", "wf41", "wf48"})
        EXPECT_EQ(d.find(QLatin1String(c)), nullptr) << c;
    EXPECT_EQ(d.insertColumns().size(), 115);
    EXPECT_EQ(d.updateColumns().size(), 114);                 // pline out
    EXPECT_TRUE(d.insertColumns().contains("line_seq"));
    EXPECT_FALSE(d.updateColumns().contains("pline"));
}
