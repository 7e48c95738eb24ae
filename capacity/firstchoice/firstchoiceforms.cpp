#include "capacity/firstchoice/firstchoiceforms.h"

#include "app/capacity/capacityopen.h"
#include "capacity/firstchoice/Tfrmnewcap_1stchoice.h"
#include "capacity/firstchoice/Tfrmnewcap_simfty1.h"
#include "capacity/firstchoice/Tfrmonhand_dwf.h"
#include "capacity/firstchoice/firstchoice_sql.h"
#include "capacity/firstchoice/firstchoicepost.h"

void registerFirstChoiceForms()
{
    const FormAttributes plain{{FormOwner::None, ShowAs::Show}};
    RegisterForm(QStringLiteral("Tfrmnewcap_simfty1"), frmnewcap_simfty1, plain);
    RegisterForm(QStringLiteral("Tfrmnewcap_1stchoice"), frmnewcap_1stchoice, plain);
    RegisterForm(QStringLiteral("Tfrmonhand_dwf"), frmonhand_dwf, plain);
    for (const AwaitedForm& a : kFirstChoiceDetailForms)
        AwaitedForms::add(a);
    firstchoice::RegisterWrites();
}

std::vector<SqlFamily> firstChoiceSqlTexts()
{
    return {{"firstchoice", firstchoice_sql::texts}};
}
