// Column round trip of the PLC standard tables (see common/roundtrip.h).
#include "tests/common/roundtrip.h"
#include "tests/common/testdb.h"

#include "masterdata/plc/Tfrmplc_comb.h"
#include "platform/data/writedescription.h"

namespace plcwrite_tests {
class PlcWriteTest : public DbTest {};
} // namespace plcwrite_tests
using namespace plcwrite_tests;

TEST_F(PlcWriteTest, EveryWrittenColumnSurvivesInsertThenUpdate)
{
    ExpectColumnRoundTrip(plc01Write(), sched(), {{"seq", 901}}, {"std"}, {"std"}, QuorinService.get());
    ExpectColumnRoundTrip(plc02Write(), sched(), {{"seq", 902}}, {}, {}, QuorinService.get());
}
