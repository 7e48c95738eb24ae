// Column round trip of every table this area writes through a write
// description: each written column takes a distinct value through the insert,
// another through the update (the update text sent through UpdateTalvex), and
// is read back column by column.
#include "common/roundtrip.h"
#include "common/testdb.h"

#include "lineinfo/linerules.h"
#include "platform/data/writedescription.h"

#include <functional>

namespace {

struct WriteCase {
    const char* table;
    std::function<const WriteDescription&()> write;
    QVariantMap keys;
};

class LineWriteTest : public DbTest {};

} // namespace

TEST_F(LineWriteTest, EveryWrittenColumnSurvivesInsertThenUpdate)
{
    const WriteCase cases[] = {
        {"tblline", &lineinfo::lineWrite, {{"pline", "RT01A"}}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.table);
        ExpectColumnRoundTrip(c.write(), sched(), c.keys, QuorinService.get());
    }
}

TEST_F(LineWriteTest, LineRecordWritesTheColumnsItsFormOwns)
{
    // Columns the form does not write stay out of both statements.
    const WriteDescription& d = lineinfo::lineWrite();
    for (const char* c : {"ltype", "need_mp", "sim_line", "wf_code", "wf41", "wf48"})
        EXPECT_EQ(d.find(QLatin1String(c)), nullptr) << c;
    EXPECT_EQ(d.insertColumns().size(), 114);
    EXPECT_EQ(d.updateColumns().size(), 114);                 // line_seq in, pline out
    EXPECT_FALSE(d.insertColumns().contains("line_seq"));
    EXPECT_FALSE(d.updateColumns().contains("pline"));
}
