/*
 * Registers the seven transit list forms under their class names, each with its form variable and
 * the way it is shown, and the two row writes used by the balancing form. The names are plain
 * strings, so a renamed class needs its string changed by hand.
 */
#include "analysis/transit/transitlistforms.h"

#include "analysis/transit/TfrmDanviraData.h"
#include "analysis/transit/Tfrmcompletedprojectlist.h"
#include "analysis/transit/Tfrmcusttrans.h"
#include "analysis/transit/Tfrmkesto_dest.h"
#include "analysis/transit/Tfrmoutstandingsample.h"
#include "analysis/transit/Tfrmt3at3_qtyamt.h"
#include "analysis/transit/Tfrmtransitbalancing.h"
#include "analysis/transit/transitlistwrites.h"
#include "platform/data/writeregistry.h"

void registerTransitListForms()
{
    // The string is the key of the registration and the variable beside it holds the form, so the
    // two must name the same class.
    RegisterForm(QStringLiteral("Tfrmtransitbalancing"), frmtransitbalancing, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmcusttrans"), frmcusttrans, {{FormOwner::None, ShowAs::Show, {}, false}});
    // An MDI child owned by the application; its opener loads it and sets its editing.
    RegisterForm(QStringLiteral("Tfrmkesto_dest"), frmkesto_dest, {{FormOwner::Application, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmcompletedprojectlist"), frmcompletedprojectlist,
                 {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("TfrmDanviraData"), frmDanviraData, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmt3at3_qtyamt"), frmt3at3_qtyamt, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmoutstandingsample"), frmoutstandingsample, {{FormOwner::None, ShowAs::Show, {}, false}});
    // Lines made by sp_gen_newtransit; the form writes their four front-stage quantities.
    WriteRegistry::addUpdating(QStringLiteral("transitlists.line"), &NewTransitWrite, {QStringLiteral("*")});
    // Entries can be inserted as well as updated, unlike the lines above. The four columns listed
    // are those NewTransitEntryWrite marks as insert-only.
    WriteRegistry::add(QStringLiteral("transitlists.entry"), &NewTransitEntryWrite, {},
                       {QStringLiteral("j_no"), QStringLiteral("j2_job"), QStringLiteral("acol"), QStringLiteral("rwo")});
}
