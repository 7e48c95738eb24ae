#pragma once
// Registration of the weekly worksheet family: its forms, the worksheet's
// opening, its write descriptions and SQL texts; and its demo.
#include "platform/data/sqltext.h"

#include <QDate>
#include <vector>

void registerWorksheetForms();
std::vector<SqlFamily> worksheetSqlTexts();

namespace worksheet {
// The demo projection of plant SL for today's and next month, made through
// the worksheet's row code: a "First Qty" entry for every row (its CWO month
// total, spread evenly over the weeks), then on the first row an "Add Qty"
// and a "Reduce Qty", the reference SAH and Eff% on one row, and an aT3 of
// 40 pieces on one week.
void LoadDemo(const QDate& today);
} // namespace worksheet
