/*
 * Keeps one process-wide table from action name to command and one show hook, each a static local
 * built on first use, so an area can register before the main window asks.
 */
#include "app/board/boardcommands.h"

#include <QHash>

namespace BoardCommands {
namespace {
QHash<QString, Command>& table()
{
    static QHash<QString, Command> t;
    return t;
}
} // namespace

void add(const QString& action, Command command) { table().insert(action, std::move(command)); }

bool has(const QString& action) { return table().contains(action); }

bool run(const QString& action)
{
    const auto it = table().constFind(action);
    if (it == table().constEnd() || !*it) return false;
    const Command c = *it;   // a command may replace itself
    c();
    return true;
}
namespace {
ShowHook& showHook()
{
    static ShowHook h;
    return h;
}
} // namespace

void setShowHook(ShowHook hook) { showHook() = std::move(hook); }

void setShown(const QString& action, bool shown)
{
    // With no hook installed the call does nothing, and the state is not kept for a hook installed
    // later.
    if (showHook()) showHook()(action, shown);
}
} // namespace BoardCommands
