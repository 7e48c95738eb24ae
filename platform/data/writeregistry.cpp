#include "platform/data/writeregistry.h"

namespace {
std::vector<WriteEntry>& registry()
{
    static std::vector<WriteEntry> all;
    return all;
}
} // namespace

namespace WriteRegistry {

void add(const QString& name, std::function<const WriteDescription&()> write, const QStringList& notInserted,
         const QStringList& notUpdated, bool updateAsText, const QVariantMap& seed)
{
    WriteEntry e{name, std::move(write), notInserted, notUpdated, updateAsText, seed};
    for (WriteEntry& old : registry())
        if (old.name == name) {
            old = std::move(e);
            return;
        }
    registry().push_back(std::move(e));
}

const std::vector<WriteEntry>& entries() { return registry(); }

} // namespace WriteRegistry
