// Column round trip of the rights Rights Management writes (see common/roundtrip.h).
#include "tests/common/roundtrip.h"
#include "tests/common/testdb.h"

#include "app/admin/Tfrmqxgl.h"
#include "platform/data/writedescription.h"

namespace rightswrite_tests {
class RightsWriteTest : public DbTest {};
} // namespace rightswrite_tests
using namespace rightswrite_tests;

TEST_F(RightsWriteTest, EveryWrittenRightSurvivesTheUpdate)
{
    // The form writes r1..r14 of a user; the other columns of tbluser are not its own.
    ExpectColumnRoundTrip(userRightsSave(), sched(), {{"usr", "RTUSER"}}, {"*"}, {"*"});
}
