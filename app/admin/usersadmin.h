#pragma once
// User administration commands without a form of their own.
#include <QString>

// The default password a new user gets (setting users/default_password, "846").
QString NewUserDefaultPassword();

// "Create New User": asks for the id and department and inserts the user with
// the default password's digest. Needs a signed-on user holding r13.
void CreateNewUser();

// Re-hash: recomputes pwd from the plain-text passwrd of every user that still
// has one on file, then clears passwrd. Needs a signed-on user holding r13.
// Returns the number of users written.
int RehashAllUsers(class ClientDataSet& ds);
