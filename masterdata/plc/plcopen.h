#pragma once
// How other forms reach the learning-curve forms: typed openers.
#include <QString>

class TForm;

// Line learning curves by customer and product code for one line (Edit1).
TForm* OpenLineLearningCurves(const QString& line);
// PLC start phase for new styles on the rows of one plant, as a plain window.
TForm* OpenPlantStartPhase(const QString& plant);
