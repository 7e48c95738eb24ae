#pragma once
// Names longer than Firebird 3 accepts (31 characters) live in the database
// under short names. Code and scripts use the long names; the schema installer
// and the data layer pass every statement through NameMap::apply.
#include <QString>
#include <span>

class NameMap {
public:
    struct Entry {
        const char* longName;
        const char* shortName;
    };
    static constexpr int MaxLength = 31;

    static std::span<const Entry> entries();
    // Long names outside quoted text replaced by their short names (any case).
    static QString apply(const QString& sql);
    // The database name of one object name (unchanged when not in the map).
    static QString shortName(const QString& name);
};
