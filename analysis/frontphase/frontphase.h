#pragma once
// The rules and writes the front-phase team and core-tech forms share.
#include "platform/data/writedescription.h"
#include "platform/report/bandcolumns.h"

#include <QPageLayout>
#include <initializer_list>

#include <QString>
#include <QVariant>

// The four team entries of the main window: caption of the schedule form.
inline constexpr const char* kFrontTeamCaptions[] = {
    "PP - Front Phase Stitching Team", "PP - Front Phase Bonding Team", "PP - Pad Print and Welding Team",
    "PP - Strap Making Team"};

// The team name stored in tblshedule_ws.ws for a team caption; empty when none matches.
QString FrontTeamName(const QString& caption);

// A core-tech row's figures from its hours, output and price: T = csect × xjs,
// O = sjcl (empty counts 0); xc = O − T, eff = O × 100 ÷ T (0 when T ≤ 0), je = dj × O.
struct CoreTechFigures {
    double xc = 0, eff = 0, je = 0;
};
CoreTechFigures CoreTechRow(const QVariant& csect, double xjs, const QVariant& sjcl, double dj);

// The detail report's efficiency total: x1 × 100 ÷ (x1 − x2) as "0.00"; "0.00"
// when x1 is empty or the target x1 − x2 is not above 0.
QString CoreTechEffTotal(const QVariant& x1, const QVariant& x2);

// tblshedule_ws: the actual dates and the lock of a team row, by line, sequence and team.
const WriteDescription& FrontWsWrite();
// tblshedule_ws_detail: a day's output (insert bound; the update as text).
const WriteDescription& FrontWsDetailWrite();
// tbl_coretech_d: the entered and derived figures of a day's row.
const WriteDescription& CoreTechWrite();

void registerFrontPhaseWrites();

class DataSource;
// A report of `owner` on the rows of `source` (its pipeline named `pipeline`).
Report* FrontReport(QObject* owner, const char* name, const char* pipeline, DataSource* source,
                    QPageLayout::Orientation orientation);
// The title across the page: Arial 14 bold, centred.
ReportLabel* FrontTitle(Report* r, const QString& name, const QString& caption, double top = 0);
// The head of each column, its lines split at "|", one every 4 mm from `top`;
// numbers' heads right-aligned.
void FrontHeads(const BandColumns& cols, ReportBand* h, std::initializer_list<const char*> heads, double top,
                const ColumnLook& look);
