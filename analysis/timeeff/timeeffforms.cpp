/*
 * Registers five forms under their class names, each with its form variable and without an owner,
 * Tfrmtimeeff_new and Tfrmoutput_faesah maximized and the others shown at normal size, then calls
 * registerTimeEffWrites, so that a single call at startup sets up both the windows and the writes
 * of this family.
 */
#include "analysis/timeeff/timeeffforms.h"

#include "analysis/timeeff/Tfrmoutput_faesah.h"
#include "analysis/timeeff/Tfrmsewerwkhrs.h"
#include "analysis/timeeff/Tfrmtimeeff.h"
#include "analysis/timeeff/Tfrmtimeeff_new.h"
#include "analysis/timeeff/Tfrmtimeeff_notepad.h"
#include "analysis/timeeff/timeeffwrites.h"

void registerTimeEffForms()
{
    // Plain windows without owner, opened by the report hubs.
    RegisterForm(QStringLiteral("Tfrmtimeeff_new"), frmtimeeff_new, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtimeeff_notepad"), frmtimeeff_notepad, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmtimeeff"), frmtimeeff, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmsewerwkhrs"), frmsewerwkhrs, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmoutput_faesah"), frmoutput_faesah, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    registerTimeEffWrites();
}
