/*
 * Holds what the balancing forms share: how their sheets are written, which plant and which rows
 * get special treatment, and the registration of forms, SQL texts and writes. The weekly breakdown
 * saves through the two write descriptions, and registerBalancingForms hands the same functions to
 * the write registry, so a column changed here changes for both.
 */
#include "capacity/balancing/balancingforms.h"

#include "capacity/balancing/Tfrmnewcap_budget.h"
#include "capacity/balancing/Tfrmnewcap_printbalancing.h"
#include "capacity/balancing/Tfrmnewcap_simfty.h"
#include "capacity/balancing/Tfrmnewcap_simfty_wk.h"
#include "capacity/balancing/balancing_sql.h"
#include "capacity/balancing/printbalancing_sql.h"
#include "capacity/simprint/Tfrmnewcap_cprpt_option.h"
#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"

const WriteDescription& ElementWeeksWrite()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_ftyelements_wk"));
        for (int k = 1; k <= 6; ++k)
            w.number(QStringLiteral("w%1").arg(k), 0);
        // Here m1 is the month number and part of the key, whereas in the yearly sheet m1 is
        // January's value. Without it an update would hit the element's rows of every month.
        w.key(QStringLiteral("tplant"), WriteType::Text)
            .key(QStringLiteral("yr"), WriteType::Integer)
            .key(QStringLiteral("m1"), WriteType::Integer)
            .key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("seq1"), WriteType::Integer);
        return w;
    }();
    return d;
}

const WriteDescription& ElementMonthsWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_ftyelements"));
        for (int k = 1; k <= 12; ++k)
            w.number(QStringLiteral("m%1").arg(k), 0);
        // Four keys are enough, as one row holds all twelve months; a caller narrows the columns
        // with only().
        w.key(QStringLiteral("tplant"), WriteType::Text)
            .key(QStringLiteral("yr"), WriteType::Integer)
            .key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("seq1"), WriteType::Integer);
        return w;
    }();
    return d;
}

namespace balancing {
QString WorkingPlant(const QString& factory)
{
    return factory == QLatin1String("KBT") ? QStringLiteral("KB") : factory;
}

bool Highlighted(int element)
{
    // The element is the row's seq1. This list is separate from printbal::rowShade: 24 is shaded
    // here but not there, 26 the other way round.
    switch (element) {
    case 4: case 7: case 9: case 17: case 18: case 19: case 24: case 60: case 61: case 65:
        return true;
    default:
        return false;
    }
}
} // namespace balancing

std::vector<SqlFamily> balancingSqlTexts()
{
    return {{"balancing", balancing_sql::texts}, {"printbalancing", printbalancing_sql::texts}};
}

void registerBalancingForms()
{
    const FormOwner none = FormOwner::None;
    RegisterForm(QStringLiteral("Tfrmnewcap_simfty"), frmnewcap_simfty, {{none, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmnewcap_simfty_wk"), frmnewcap_simfty_wk, {{none, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmnewcap_budget"), frmnewcap_budget, {{none, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmnewcap_printbalancing"), frmnewcap_printbalancing, {{none, ShowAs::Show}});
    // The option dialog's Preview of a rolling run prints through the form.
    balancingPrintRoutines().rolling = [](const QString& code) {
        // The form is looked up when the routine is called, not when it is set; with the form
        // closed nothing is printed.
        if (frmnewcap_printbalancing.isOpen())
            frmnewcap_printbalancing->print_balancingrpt(code);
    };
    for (const char* t : {"tbl_cap_ftyelements_printmaster", "tbl_cap_ftyelements_printdetail"})
        WriteRegistry::declareWorkTable(QString::fromLatin1(t), QStringLiteral("the rows of a balancing print run, "
                                                                               "cleared by the print procedure after 7 days"));
    // The engine makes the rows; the forms write week slots and month values only.
    WriteRegistry::addUpdating(QStringLiteral("balancing.weeks"), &ElementWeeksWrite, {QStringLiteral("*")});
    WriteRegistry::addUpdating(QStringLiteral("balancing.months"), &ElementMonthsWrite, {QStringLiteral("*")});
}
