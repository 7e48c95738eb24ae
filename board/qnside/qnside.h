#pragma once
// What the QN side forms share: the QN columns of the PII grids and the
// board they work on.
#include <QString>

class DataGrid;
class DataSource;
class Tworksheet1;

namespace qnside {

// The open planning board; nullptr when it is closed.
Tworksheet1* board();
// The board's data source (nullptr without a board).
DataSource* boardSource();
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
