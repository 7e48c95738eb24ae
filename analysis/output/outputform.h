#pragma once
// What the output and on-hold report forms share: their window placement,
// boxes and labels of the printed tables, SMV per piece, and the SL / KB
// block table of the output comparisons.
#include "platform/report/report.h"

#include <QStringList>

class QWidget;
class UpperComboBox;
class ClientDataSet;

// In the middle of the main window (of the desktop when there is none).
void CentreOnMainWindow(QWidget* w);
// The box's items; its text set.
void FillUpperBox(UpperComboBox* box, const QStringList& items, const QString& text = QString());
// Replaces the box's items by the first column of a query's rows (the message
// pump running after each row); the text typed stays.
void RefillUpperBox(UpperComboBox* box, ClientDataSet& q, const QString& sql);

// A report's set-up: margins 6.35 mm, the preview at 100 %, the rows' pipeline
// ppDBPipeline1 (none without rows); returns the header band ppHeaderBand1.
ReportBand* OutputReport(Report* r, ClientDataSet* rows);
// "Printed on" with its date (kind and format), and "Page n of m" ending at
// the right edge, on one line of a header band.
void OutputPrintedAndPages(ReportBand* h, double y, const QString& printed, ReportSystemVariable::VarKind kind, const QString& format,
                           const QString& pageCaption);
// A ruled box.
ReportShape* OutputBox(ReportBand* b, const QString& name, double x, double y, double w, double h);
// The report's label of that name.
ReportLabel* OutputCell(Report* r, const QString& name);
// "Jan" .. "Dec".
extern const char* const kOutputMonths[12];
// The message pump after a row read.
void OutputProcessEvents();
// Section hours x 30 / output; 0 when the output is not above 0.
double OutputSmv(double sect, double qty);

// The SL and KB blocks with their totals, below `top` of a header band:
// one year column ("Total " and "SMV/pc ") per year (cells x..., y...), and
// with `diff` a "Diff" column (d...) and the total section hours. Names:
// block b (0 SL, 1 KB) rows 5b+1 .. 5b+5, SMV cells 2b+1, 2b+2 (x0...);
// totals 011 (output), 012 / 013 (shares), 014 and 0005 (sections, SMV);
// difference cells d001..d010, d011 (output), d012 (sections).
void BuildPlantTable(ReportBand* h, double top, int years, bool diff);
// Every cell of the table emptied.
void ClearPlantTable(Report* r, int years, bool diff);
// One plant and year: sections, output, chase sections, chase output and the
// SMV bases of both.
struct PlantYear {
    double sect = 0, qty = 0, smvSect = 0, csect = 0, cqty = 0, csmvSect = 0;
};
// Fills the block of a plant (0 SL, 1 KB) of one year column ("x" or "y").
void FillPlantBlock(Report* r, const QString& col, int block, const PlantYear& v);
// The output totals and shares of a year column: "SL: 12.50%" ... ("SL: 0.00%"
// when the plant has no output).
void FillPlantShares(Report* r, const QString& col, double sl, double kb);
