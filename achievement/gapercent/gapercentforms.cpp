/*
 * Registers seven forms under their class names, each with the variable that holds it and the way
 * it is owned and shown.
 */
#include "achievement/gapercent/gapercentforms.h"

#include "achievement/gapercent/Tfrmftyanalysis.h"
#include "achievement/gapercent/Tfrmgapercentage.h"
#include "achievement/gapercent/Tfrmline_opt_cmp.h"
#include "achievement/gapercent/Tfrmlineeff_summary.h"
#include "achievement/gapercent/Tfrmpechart.h"
#include "achievement/gapercent/Tfrmpechart1.h"
#include "achievement/gapercent/Tfrmplctracking.h"

void registerGaPercentForms()
{
    RegisterForm(QStringLiteral("Tfrmgapercentage"), frmgapercentage, {{FormOwner::None, ShowAs::Show}});
    // Not shown on creation: printRun needs the form just as the holder of its datasets and
    // report.
    RegisterForm(QStringLiteral("Tfrmlineeff_summary"), frmlineeff_summary, {{FormOwner::None, ShowAs::None}});
    RegisterForm(QStringLiteral("Tfrmline_opt_cmp"), frmline_opt_cmp, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmpechart"), frmpechart, {{FormOwner::None, ShowAs::Show}});
    // These are the same owner and show values that BitBtn2Click of Tfrmpechart passes to
    // CreateForm for this form.
    RegisterForm(QStringLiteral("Tfrmpechart1"), frmpechart1, {{FormOwner::None, ShowAs::None}});
    RegisterForm(QStringLiteral("Tfrmftyanalysis"), frmftyanalysis, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmplctracking"), frmplctracking, {{FormOwner::None, ShowAs::Show}});
}
