// Which procedure, members and key a view load of a factory or region text runs.
#include "capacity/simulation/simulationviews.h"

#include <gtest/gtest.h>


TEST(SimulationViews, RoutingByTextYearAndView)
{
    struct Case {
        const char* text;
        int year;
        simulation::View view;
        // The text after yearRename. It can depend on the view as well as the year: in 2014 "CHINA
        // (SL+CS+GG+RX)" stays as it is for CurrentStatus but turns into "CHINA (SL+GG/RX)" for
        // Balancing2.
        const char* renamed;
        // Empty when no region sum has to run; the slots are then all 0 and the rows are read
        // directly.
        const char* proc;
        // The procedure's member slots. A used slot holds the option number of the view (999,
        // -666, -888 or -333 in these cases), an unused one 0.
        int x2, x3, x4;
        const char* key;   // rows read: region key, or the plant
    } cases[] = {
        {"GUANGXI (GG+RX)", 2016, simulation::View::CurrentStatus, "GUANGXI (GG+RX)", "sp_cap_balsum_new_new_GX", 999, 0, 0, "GG+RX"},
        {"GUANGXI (GG+RX)", 2014, simulation::View::CurrentStatus, "GG", "", 0, 0, 0, "GG"},
        {"CHINA", 2031, simulation::View::Budget, "CHINA", "sp_cap_balsum_new_new_GX8", -666, -666, 0, "GG+RX+SL"},
        {"CHINA", 2031, simulation::View::Balancing2, "CHINA", "sp_cap_balsum_new_new8", -888, -888, 0, "SL+FJ"},
        {"CHINA (SL+GG/RX)", 2013, simulation::View::CurrentStatus, "CHINA (SL+FJ+GG/RX)", "", 0, 0, 0, "CHINA (SL+FJ+GG/RX)"},
        {"CHINA (SL+CS+GG+RX)", 2014, simulation::View::CurrentStatus, "CHINA (SL+CS+GG+RX)", "", 0, 0, 0, "CHINA (SL+CS+GG+RX)"},
        {"CHINA (SL+CS+GG+RX)", 2014, simulation::View::Balancing2, "CHINA (SL+GG/RX)", "sp_cap_balsum_new_new8", -888, -888, 0, "SL+FJ"},
        {"CHINA (SL+GG/RX)", 2016, simulation::View::CurrentStatus, "CHINA (SL+GG+RX)", "sp_cap_balsum_new_new", 999, 999, 0, "SL+FJ"},
        {"THAI (KBT+KBC)", 2031, simulation::View::Balancing3, "THAI (KBT+KBC)", "sp_cap_balsum_new_new8", 0, -333, -333, "KB"},
        {"THAI (KB)", 2031, simulation::View::CurrentStatus, "THAI (KB)", "", 0, 0, 0, "KB"},
        {"GROUP", 2031, simulation::View::CurrentStatus, "GROUP", "sp_cap_balsum_new_new", 999, 999, 999, "SL+FJ+KB"},
        {"GUANGDONG (SL+CS)", 2031, simulation::View::Budget, "GUANGDONG (SL+CS)", "sp_cap_balsum_new_new_GD8", -666, 0, 0, "SL+CS"},
        {"OFF-SHORE (CG)", 2031, simulation::View::CurrentStatus, "OFF-SHORE (CG)", "", 0, 0, 0, "CG"},
        {"SL", 2031, simulation::View::Budget, "SL", "", 0, 0, 0, "SL"},
    };
    for (const Case& c : cases) {
        const QString t = simulation::yearRename(QLatin1String(c.text), c.year, c.view);
        EXPECT_EQ(t, QLatin1String(c.renamed)) << c.text << " " << c.year;
        // Takes the renamed text, not the one typed: "GUANGXI (GG+RX)" of 2014 has already become
        // GG here and so needs no procedure.
        const simulation::RegionCall r = simulation::regionCall(t, c.view);
        EXPECT_EQ(r.proc, QLatin1String(c.proc)) << c.text;
        EXPECT_EQ(r.x2, c.x2) << c.text;
        EXPECT_EQ(r.x3, c.x3) << c.text;
        EXPECT_EQ(r.x4, c.x4) << c.text;
        // With a procedure the key follows from its name and slots, e.g. GX8 with -666, -666, 0
        // gives GG+RX+SL. Without one, factoryCode takes the code out of the text, or returns a
        // text such as "CHINA (SL+FJ+GG/RX)" whole.
        EXPECT_EQ(r.proc.isEmpty() ? simulation::factoryCode(t) : simulation::callKey(r), QLatin1String(c.key)) << c.text;
    }
}

// Saved and reference rows of a region label are read under one key.
TEST(SimulationViews, LabelKeys)
{
    const struct {
        const char* label;
        const char* key;
    } cases[] = {
        {"CHINA (SL+RX)", "SL+FJ"},       {"CHINA (SL+FJ)", "SL+FJ"},   {"CHINA (SL+FJ+GG/RX)", "SL+FJ"},
        {"GROUP", "SL+FJ+KB"},            {"THAI (KBT+KBC)", "KB"},     {"THAI (KB)", "KB"},
        {"GUANGXI (GG+RX)", "GG+RX"},     {"GUANGDONG (SL+CS)", "SL+CS"}, {"OFF-SHORE (CG)", "CG"},
        {"sl", "SL"},
    };
    // No year or view is involved, and the result can differ from factoryCode: "CHINA
    // (SL+FJ+GG/RX)" gives SL+FJ here. Lower case is accepted too.
    for (const auto& c : cases)
        EXPECT_EQ(simulation::regionKey(QLatin1String(c.label)), QLatin1String(c.key)) << c.label;
}
