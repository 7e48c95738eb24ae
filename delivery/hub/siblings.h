#pragma once
// The hub's sibling programs (exports and charts): each is a command line of
// merovan.ini under [kesto], started with its arguments apart in the temporary
// folder; one not set up is named to the user and nothing starts.
#include <QStringList>

namespace kestoreports {
// False when the program is not set up or could not be started.
bool startSibling(const char* key, const char* what, const QStringList& args);
}
