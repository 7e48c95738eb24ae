#pragma once
// Grabs a widget (or the whole window holding it) to a PNG file.

#include <QString>

class QWidget;

// Renders the widget to fileName (folders created). Returns the written path,
// empty on failure. A relative name is put under dir (default: the current folder).
QString SaveScreenshot(QWidget* w, const QString& fileName, const QString& dir = QString());
