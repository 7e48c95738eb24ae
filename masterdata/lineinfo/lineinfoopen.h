#pragma once
// How other forms reach the Line Profile family: typed openers and the
// parameters of its prints, so a caller needs neither the forms' headers nor
// their member names.
#include <QString>

class ClientDataSet;
class DataSource;
class TForm;

// The plant / workshop / line filter of the Line Profile's first page and of
// its work-force summary print; an empty part does not filter.
struct LineFilter {
    QString plant;      // tplant
    QString workshop;   // tshop
    QString line;       // pline
    bool isEmpty() const { return plant.isEmpty() && workshop.isEmpty() && line.isEmpty(); }
};

// Opens the Line Profile (the signed-on user needs r1 while a main window
// runs; otherwise "You have no right!" and nullptr). A filter that is not
// empty is typed into the filter boxes and applied ("OK").
TForm* OpenLineProfile(const LineFilter& filter = {});

// The daily operation report's line profile: the form as a hidden plain
// window (no owner when new), standing on the first active line whose code
// begins with `line` (the current row stays when none does), the single-line
// page, then "Preview". nullptr when not built.
TForm* PrintLineProfileOf(const QString& line);

// The lines of the open Line Profile (its tblline, whose current row is the
// current line) and their data source; nullptr when the form is not open.
ClientDataSet* LineProfileLines();
DataSource* LineProfileSource();
