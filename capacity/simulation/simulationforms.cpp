#include "capacity/simulation/simulationforms.h"

#include "app/capacity/capacityopen.h"
#include "capacity/simulation/Tfrmnewcap_ftysimulation.h"
#include "capacity/simulation/simulation_sql.h"

std::vector<SqlFamily> simulationSqlTexts() { return {{"simulation", simulation_sql::texts}}; }

void registerSimulationForms()
{
    RegisterForm(QStringLiteral("Tfrmnewcap_ftysimulation"), frmnewcap_ftysimulation,
                 {{FormOwner::None, ShowAs::Show}});
    for (const AwaitedForm& a : kSimulationTargets)
        AwaitedForms::add(a);
    // The weekly breakdown closed with the simulation's label reloads the sheet.
    RegisterFactorySimulationRefresh([] {
        if (frmnewcap_ftysimulation.isOpen())
            frmnewcap_ftysimulation->ComboBox2Change();
    });
}
