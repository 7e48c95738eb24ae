#pragma once
// One unit of work on a connection, on whichever road serves it: the client
// library's unit when it is available, else a driver transaction. Rolls back
// unless committed.
#include "platform/data/connection.h"
#include "platform/data/fbwork.h"

#include <QSqlDatabase>
#include <optional>

class DbUnit {
public:
    explicit DbUnit(const QSqlDatabase& db)
    {
        if (FbRoadAvailable(db))
            unit_.emplace(db);
        else
            driverTr_.emplace(db);
    }
    void commit() { unit_ ? unit_->commit() : driverTr_->commit(); }   // throws DataError

private:
    std::optional<FbWork> unit_;
    std::optional<DbTransaction> driverTr_;
};
