#pragma once
// SQL texts of the board prints: the procedures that fill the print tables and the reads of them.
#include "platform/data/sqltext.h"

namespace prints_sql {
inline constexpr SqlText texts[] = {
    {"updWeekday", "execute procedure sp_updweekday"},
    {"genzzz", "execute procedure sp_genzzz(:x1,:x2,:x3,:x4)"},
    {"genzzz1", "execute procedure sp_genzzz1(:x1,:x2,:x3,:x4,:x5)"},
    {"genzzz2", "execute procedure sp_genzzz2(:x1,:x2,:x3,:x4,:x5)"},
    {"updHc", "execute procedure sp_updhc(:x1)"},
    {"genTempScheduleSqn", "EXECUTE PROCEDURE SP_GEN_TEMPSHEDULE_SQN(:x1,:x2,:x3,:x4)"},
    {"genTempSchedule", "EXECUTE PROCEDURE SP_GEN_TEMPSHEDULE(:x1,:x2,:x3,:x4)"},
    {"genTempHc", "execute procedure sp_gentemp_hc(:x1,:x2)"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace prints_sql
