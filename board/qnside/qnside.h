#pragma once
// What the QN side forms share: the QN columns of the PII grids.
#include <QString>

class DataGrid;
class DataSource;
class Tworksheet1;

namespace qnside {

// The QN columns of the PII grids, two-level titles, the flag columns tinted.
void addQnColumns(DataGrid& grid);

} // namespace qnside

class QLabel;
namespace qnside {
// Shows the picture file in `image`; false when it cannot be read.
bool loadPicture(QLabel& image, const QString& path);
// The picture open dialog; empty when cancelled.
QString pickPicture(QWidget* parent);
} // namespace qnside
