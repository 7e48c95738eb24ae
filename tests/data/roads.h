#pragma once
// Data-layer tests run twice: on the embedded engine and through a private
// Firebird server on 127.0.0.1.
#include "tests/common/testdb.h"

enum class Road { Embedded, Server };

class RoadTest : public DbTest, public ::testing::WithParamInterface<Road> {
protected:
    bool useServer() const override { return GetParam() == Road::Server; }
};

inline std::string roadName(const ::testing::TestParamInfo<Road>& i)
{
    return i.param == Road::Server ? "Server" : "Embedded";
}

#define MEROVAN_ROADS(Suite) \
    INSTANTIATE_TEST_SUITE_P(Roads, Suite, ::testing::Values(Road::Embedded, Road::Server), roadName)

inline void PrintTo(Road r, std::ostream* os)
{
    *os << (r == Road::Server ? "Server" : "Embedded");
}
