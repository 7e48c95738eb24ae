/*
 * Connects the simulation sheet to the rest of the program: it hands out the sheet's SQL texts,
 * registers the form and its awaited targets, and fills in the print and refresh hooks that other
 * windows call. The hooks reach the sheet through the global form variable.
 */
#include "capacity/simulation/simulationforms.h"

#include "app/capacity/capacityopen.h"
#include "capacity/simulation/Tfrmnewcap_ftysimulation.h"
#include "capacity/simulation/simulation_sql.h"
#include "capacity/simprint/Tfrmnewcap_cprpt_option.h"

std::vector<SqlFamily> simulationSqlTexts() { return {{"simulation", simulation_sql::texts}}; }

void registerSimulationForms()
{
    RegisterForm(QStringLiteral("Tfrmnewcap_ftysimulation"), frmnewcap_ftysimulation,
                 {{FormOwner::None, ShowAs::Show}});
    for (const AwaitedForm& a : kSimulationTargets)
        AwaitedForms::add(a);
    // The balancing report option's Preview prints the shown simulation sheet.
    BalancingPrintRoutines& r = balancingPrintRoutines();
    // The lambdas read the form variable when they are called, not when they are registered, so
    // registration needs no open sheet. The print hooks do not test isOpen() themselves;
    // simulationOpen answers that question.
    r.current = [](const QString& code) { frmnewcap_ftysimulation->print_balancingrpt(code); };
    r.supplement = [] { frmnewcap_ftysimulation->print_balancingrpt_supplement(); };
    r.last = [](const QString& code) { frmnewcap_ftysimulation->print_balancingrpt1(code); };
    r.simulationOpen = [] { return frmnewcap_ftysimulation.isOpen(); };
    // The weekly breakdown closed with the simulation's label reloads the sheet.
    RegisterFactorySimulationRefresh([] {
        if (frmnewcap_ftysimulation.isOpen())
            frmnewcap_ftysimulation->ComboBox2Change();
    });
}
