#pragma once
// The end of the program's database work.

// Detaches both databases of the registry, each in a thread of its own, and
// returns once every detach has returned or the engine has closed every
// database file (at most limitMs). The connections are left unusable: the
// caller ends the process.
void detachDatabasesForExit(int limitMs);
