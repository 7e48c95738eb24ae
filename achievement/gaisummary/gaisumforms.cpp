/*
 * Registers the five GAI forms, pairing each class name text with its FormVar and its way of
 * showing, so that they can be opened by name. The summary opens maximised and the other four in
 * the plain way; the names must match what callers ask for.
 */
#include "achievement/gaisummary/gaisumforms.h"

#include "achievement/gaisummary/Tfrmgaievents.h"
#include "achievement/gaisummary/Tfrmgainotepad.h"
#include "achievement/gaisummary/Tfrmgainotepadanalysis.h"
#include "achievement/gaisummary/Tfrmgaisummary.h"

void registerGaiSummaryForms()
{
    RegisterForm(QStringLiteral("Tfrmgaisummary"), frmgaisummary, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    // opened by the analysis reports hub
    RegisterForm(QStringLiteral("Tfrm_outstandinggainotepad"), frm_outstandinggainotepad, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmcmpgainotepad"), frmcmpgainotepad, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmgainotepadanalysis"), frmgainotepadanalysis, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmgainotepad"), frmgainotepad, {{FormOwner::None, ShowAs::Show, {}, false}});
}
