#pragma once
// The main window's planning-board buttons (tbn7 ...) run commands that the
// board area registers, so the main window needs neither the board's header
// nor its member names. So do the main-window items whose form an area sets
// up: the area registers its typed opener under the item's name.
#include <QString>
#include <functional>

namespace BoardCommands {
using Command = std::function<void()>;
// Registers (or replaces) the command of a main-window action.
void add(const QString& action, Command command);
bool has(const QString& action);
// Runs the action's command; false when none is registered.
bool run(const QString& action);

// Showing and hiding the main window's board buttons: the main window installs
// the hook (and clears it when it goes); the board calls setShown.
using ShowHook = std::function<void(const QString& action, bool shown)>;
void setShowHook(ShowHook hook);
void setShown(const QString& action, bool shown);
} // namespace BoardCommands
