/*
 * Opens the two learning-curve forms through OpenRegistered, each with a callback that puts the
 * requested line or plant into the form.
 */
#include "masterdata/plc/plcopen.h"

#include "masterdata/plc/Tfrmftylearn.h"
#include "masterdata/plc/Tfrmlearn.h"
#include "masterdata/plc/plc_sql.h"
#include "platform/data/clientdataset.h"
#include "ui_Tfrmlearn.h"

TForm* OpenLineLearningCurves(const QString& line)
{
    return OpenRegistered<Tfrmlearn>(QStringLiteral("Tfrmlearn"), [&line](Tfrmlearn& f) { f.ui->Edit1->setText(line); });
}

TForm* OpenPlantStartPhase(const QString& plant)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return OpenRegistered<Tfrmftylearn>(QStringLiteral("Tfrmftylearn"), o, [&plant](Tfrmftylearn& f) {
        // This text has no date condition, so past, current and planned versions all load.
        f.Query1->OpenWith(plc_sql::sql("plantCurves"), {plant});
    });
}
