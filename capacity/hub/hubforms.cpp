/*
 * Announces the capacity hub family to the rest of the program: its forms with the way each is
 * shown, the write description of the notepad, and the SQL texts of its parts grouped under a
 * family name.
 */
#include "capacity/hub/hubforms.h"

#include "capacity/actionlog/TfrmDaduz_Requestaction.h"
#include "capacity/actionlog/Tfrmcap_actionreason.h"
#include "capacity/actionlog/actionlog_sql.h"
#include "capacity/hub/Tfrmnewcap.h"
#include "capacity/hub/Tfrmnewcap_cpsettings.h"
#include "capacity/hub/Tfrmnewcap_fcbal.h"
#include "capacity/hub/Tfrmnewcap_fcsetup.h"
#include "capacity/hub/hub_sql.h"
#include "capacity/notepad/Tfrmnewcap_notepad.h"
#include "capacity/notepad/notepad_sql.h"
#include "capacity/notepad/notepadwrite.h"
#include "platform/data/writeregistry.h"

void registerCapacityHubForms()
{
    const FormOwner none = FormOwner::None;
    // The launchers open their windows by these strings, for example "Tfrmnewcap_fcbal" in
    // OpenCapacitySetupLauncher, so a renamed entry must be renamed there too.
    RegisterForm(QStringLiteral("Tfrmnewcap"), frmnewcap, {{none, ShowAs::Show, {}, true}});
    RegisterForm(QStringLiteral("Tfrmnewcap_cpsettings"), frmnewcap_cpsettings, {{none, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmnewcap_fcbal"), frmnewcap_fcbal, {{none, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmnewcap_fcsetup"), frmnewcap_fcsetup, {{none, ShowAs::Show}});
    // The action log and the notepad are registered to open maximised, unlike the launchers.
    RegisterForm(QStringLiteral("TfrmDaduz_Requestaction"), frmDaduz_Requestaction, {{none, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmcap_actionreason"), frmcap_actionreason, {{none, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmnewcap_notepad"), frmnewcap_notepad, {{none, ShowAs::Maximized}});
    // The client writes neither the dates nor the year and month of effect.
    WriteRegistry::add(QStringLiteral("capacity.notepad"), &CapNotepadWrite, {"amd", "affdt", "affyr", "affmn"},
                       {"affdt", "affyr", "affmn"});
}

std::vector<SqlFamily> capacityHubSqlTexts()
{
    // Each family keeps its own name, so equal text names in two families can be told apart.
    return {{"caphub", caphub_sql::texts}, {"capactionlog", actionlog_sql::texts}, {"capnotepad", capnotepad_sql::texts}};
}
