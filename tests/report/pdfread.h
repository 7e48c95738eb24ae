#pragma once
// Reads a written PDF back through poppler's command-line tools.
#include "common/pdftext.h"
#include "common/testdb.h"   // PrintTo for QString / QStringList

namespace pdfread = pdftext;
