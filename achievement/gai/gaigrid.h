#pragma once
// The ledger grid of the goal achievement index form: its 74 columns from one
// table (titles, 915 fields, formats, read-only, hidden, buttons, colours),
// the day's footers and the two warning colours.
#include <QColor>

class ClientDataSet;
class DataGrid;
struct GaiSelection;

namespace GaiGrid {

enum : unsigned {
    ReadOnly = 1, Hidden = 2, Button = 4, FlagColour = 8, CfmTitle = 16, Actual = 32,
};

struct Column {
    const char* title;
    const char* field;    // the 915 field; the 850 field comes from the mode routine
    const char* format;
    unsigned flags;
};

constexpr int kColumns = 74;
const Column& column(int i);

// Column numbers the form's commands refer to.
enum : int {
    ColFlag6 = 7, ColQnQty = 13, ColActSect = 20, ColOutput = 35, ColGai = 36, ColActWf = 39,
    ColPpmc = 44, ColSewing = 45, ColPrdnMgt = 46, ColLossSect = 49, ColImpact = 68,
};

inline const QColor kFlagColour{0xC9, 0xFA, 0xD6};
inline const QColor kCfmTitle{0xF4, 0xB7, 0x80};
inline const QColor kActualColour{0xD7, 0xE4, 0xF2};   // inactive caption gradient

// Builds the columns (915 bindings), the two footer rows and the cell colours.
void build(DataGrid& g);
// The day's footers: totals, seven counts and the weighted averages over the selection.
void fillFooters(DataGrid& g, ClientDataSet& q, const GaiSelection& s);

} // namespace GaiGrid
