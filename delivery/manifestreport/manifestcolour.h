#pragma once
// The manifest-by-RWO-colour layout (A4 landscape): per notice, manifest, WO,
// colour and RWO the quantities through the transit points, the shipping
// figures, short shipment, outstanding and difference with its percentage;
// the manifest's grand totals. The notice form's manifest report and the
// selection hub's manifest detail both print on it.
#include <QString>

class ClientDataSet;
class DataPipeline;
class Report;
class ReportGroup;

struct ManifestColourLayout {
    Report* report = nullptr;
    DataPipeline* pipeline = nullptr;
    ReportGroup* notice = nullptr;
    ReportGroup* manifest = nullptr;
};

// Builds the layout into `r` over `rows`; `withBdc` adds the BDC column (the hub's detail).
ManifestColourLayout BuildManifestColourLayout(Report* r, ClientDataSet* rows, bool withBdc);
// "(" + diff × 100 ÷ notice quantity as "0.00" + ")"; a quantity of 0 or less gives "(0.00)".
QString ManifestDiffPercent(double diff, double sqty);
// The detail band's short-shipment total and percentage of the current row.
void ManifestRowFigures(Report* r, ClientDataSet* rows);
// The manifest footer's short-shipment total and percentage from its sums.
void ManifestTotals(Report* r);
// "Transit Mode " of the manifest header: the current row's manifest's ship mode.
void ManifestTransitMode(Report* r, ClientDataSet* rows, ClientDataSet* scratch);
// Plant CL: one sewn and one T2 column headed "CL"; any other plant the SL+GG, SC, SL, GG and SC columns.
void SetManifestPlantColumns(Report* r, bool cl);
