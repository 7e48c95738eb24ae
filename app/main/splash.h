#pragma once
// The note shown while the first start builds the databases.
#include <QSplashScreen>
#include <memory>

// Shows the note and returns once it is painted on the screen (at most a
// couple of seconds' wait for the window system), so the screen is not left
// blank while the databases are made.
std::unique_ptr<QSplashScreen> showFirstStartSplash();

// Writes "Step n of m: what" under the note and paints it at once.
void showFirstStartStep(QSplashScreen* note, int step, int steps, const QString& what);
