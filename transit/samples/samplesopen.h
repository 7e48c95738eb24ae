#pragma once
// How other families open the sample forms: typed openers.
#include <QString>

class TForm;

// "Sample Checking", its grid filtered by `gridFilter` when one is given.
// nullptr when not built or not opened.
TForm* OpenSampleChecking(const QString& gridFilter);
