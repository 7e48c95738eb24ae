#include "app/appforms.h"

#include "app/admin/Tfrmhelp.h"
#include "app/analysis/analysisopen.h"
#include "app/capacity/capacityopen.h"
#include "app/admin/Tfrmlogging.h"
#include "app/admin/Tfrmmm.h"
#include "app/admin/Tfrmqxgl.h"
#include "app/admin/Tfrmver_engchn.h"
#include "app/mail/TfrmCAP_Mail.h"
#include "app/mail/TfrmDaduz_Mail.h"
#include "app/mail/Tfrmkesto_mail.h"
#include "app/main/Tfrmdb_rep.h"
#include "platform/ui/awaitedforms.h"
#include "app/rights/rights.h"
#include "app/session/session.h"
#include "app/tablewrites.h"
#include "platform/data/writeregistry.h"
#include "platform/ui/messages.h"

void registerAppForms()
{
    // A form that needs a right opens for a signed-on user who holds it; tools
    // and tests without a main window have no sign-on to check.
    FormRegistry::setGate([](const QString& right) {
        if (!CurrentSession().shell || HasRight(right))
            return true;
        ShowMessage(QStringLiteral("You have no right!"));
        return false;
    });

    // Forms of other areas the main window's openers name before they are built.
    for (const AwaitedForm& a : kCapacityHubs) AwaitedForms::add(a);
    for (const AwaitedForm& a : kCapacityForms) AwaitedForms::add(a);
    for (const AwaitedForm& a : kHeadcountSatellites) AwaitedForms::add(a);
    for (const AwaitedForm& a : kLevelOffForms) AwaitedForms::add(a);
    for (const AwaitedForm& a : kClassicReports) AwaitedForms::add(a);
    for (const AwaitedForm& a : kAnalysisForms) AwaitedForms::add(a);
    AwaitedForms::add({"Tfrmachieving", "Goal Achievement Index"});

    const FormOwner app = FormOwner::Application, none = FormOwner::None;
    RegisterForm(QStringLiteral("Tfrmmm"), frmmm, {{app, ShowAs::Normal, QRect(0, 0, 273, 260), true}});
    RegisterForm(QStringLiteral("Tfrmqxgl"), frmqxgl, {{app, ShowAs::Normal, QRect(0, 0, 449, 372), true}});
    // The rights r1..r14 of a user; the other columns of tbluser are not the form's own. They
    // stay "*": every area adds its rights as columns, which a list here would have to follow.
    WriteRegistry::add(QStringLiteral("admin.userRights"), &userRightsSave, {QStringLiteral("*")}, {QStringLiteral("*")});
    registerAppTableWrites();
    RegisterForm(QStringLiteral("Tfrmlogging"), frmlogging, {{none, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmhelp"), frmhelp, {{none, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmver_engchn"), frmver_engchn, {{app, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmdb_rep"), frmdb_rep, {{none, ShowAs::Show}});
    RegisterForm(QStringLiteral("TfrmCAP_Mail"), frmCAP_Mail, {{none, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmkesto_mail"), frmkesto_mail, {{none, ShowAs::Show}});
    RegisterForm(QStringLiteral("TfrmDaduz_Mail"), frmDaduz_Mail, {{none, ShowAs::Show}});
}
