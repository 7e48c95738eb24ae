/*
 * Makes the first-choice family known to the program: its forms by name, the loaders of two detail
 * worksheets, the awaited forms, the table writes and the SQL texts. A loader is registered under
 * the same string as its form, so renaming one means renaming the other.
 */
#include "capacity/firstchoice/firstchoiceforms.h"

#include "app/capacity/capacityopen.h"
#include "capacity/firstchoice/Tfrmnewcap_1stchoice.h"
#include "capacity/firstchoice/Tfrmnewcap_1stchoice_dtl.h"
#include "capacity/firstchoice/Tfrmnewcap_1stchoice_dtlpast.h"
#include "capacity/firstchoice/Tfrmnewcap_fcdetailworksheet.h"
#include "capacity/firstchoice/Tfrmnewcap_subcontractor.h"
#include "capacity/firstchoice/Tfrmnewcap_simfty1.h"
#include "capacity/firstchoice/Tfrmonhand_dwf.h"
#include "capacity/firstchoice/firstchoice_sql.h"
#include "capacity/firstchoice/firstchoicepost.h"
#include "capacity/firstchoice/worksheets_sql.h"
#include "capacity/firstchoice/worksheetswrite.h"

void registerFirstChoiceForms()
{
    // Shared by six of the seven forms; Tfrmnewcap_1stchoice_dtl alone opens maximized.
    const FormAttributes plain{{FormOwner::None, ShowAs::Show}};
    RegisterForm(QStringLiteral("Tfrmnewcap_simfty1"), frmnewcap_simfty1, plain);
    RegisterForm(QStringLiteral("Tfrmnewcap_1stchoice"), frmnewcap_1stchoice, plain);
    RegisterForm(QStringLiteral("Tfrmonhand_dwf"), frmonhand_dwf, plain);
    // The option worksheets.
    RegisterForm(QStringLiteral("Tfrmnewcap_1stchoice_dtl"), frmnewcap_1stchoice_dtl,
                 {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmnewcap_fcdetailworksheet"), frmnewcap_fcdetailworksheet, plain);
    RegisterForm(QStringLiteral("Tfrmnewcap_subcontractor"), frmnewcap_subcontractor, plain);
    RegisterForm(QStringLiteral("Tfrmnewcap_1stchoice_dtlpast"), frmnewcap_1stchoice_dtlpast, plain);
    // The cast inside is unchecked, so the loader must stand under the name of the very class it
    // casts to. The int it receives is ignored, and openWeek gets 1 instead.
    RegisterFirstChoiceDetailSetUp(QStringLiteral("Tfrmnewcap_fcdetailworksheet"),
                                   [](TForm& f, const FirstChoiceOption& o, int) {
                                       static_cast<Tfrmnewcap_fcdetailworksheet&>(f).openWeek(o.tplant, o.seq, o.yr,
                                                                                               o.m1, 1);
                                   });
    // The whole option is passed on, because load needs the week titles and the shown-week flags
    // besides the key.
    RegisterFirstChoiceDetailSetUp(QStringLiteral("Tfrmnewcap_subcontractor"),
                                   [](TForm& f, const FirstChoiceOption& o, int) {
                                       static_cast<Tfrmnewcap_subcontractor&>(f).load(o);
                                   });
    for (const AwaitedForm& a : kFirstChoiceDetailForms)
        AwaitedForms::add(a);
    firstchoice::RegisterWrites();
    // The sub-contractor form saves through a description of this second group.
    worksheets::RegisterWrites();
}

std::vector<SqlFamily> firstChoiceSqlTexts()
{
    return {{"firstchoice", firstchoice_sql::texts}, {"worksheets", worksheets_sql::texts}};
}
