#pragma once
// Reads a written PDF back through poppler's command-line tools.
#include "tests/common/pdftext.h"
#include "tests/common/testdb.h"   // PrintTo for QString / QStringList

namespace pdfread = pdftext;
