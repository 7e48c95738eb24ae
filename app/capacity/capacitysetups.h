#pragma once
// The set-up of each form the capacity openers open: the values a caller may
// set. The form applies its struct to its own controls (SetUpBy<S>); the
// openers fill the structs.
#include "app/capacity/capacityopen.h"
#include "platform/ui/formsetup.h"

#include <QDate>
#include <QString>
#include <optional>

class DataSource;

// The plant box of a form ("CHINA" for the ahead days).
struct PlantSetUp {
    QString plant;
};
// The plant box and the year spin (factory loading, the 4 key elements, the
// sales views and bookings).
struct PlantYearSetUp {
    QString plant;
    int year = 0;
};
// The head-count control: its mode, or only its factory box.
struct HeadCountSetUp {
    std::optional<HeadCountMode> mode;
    std::optional<QString> factory;
};
// Past-performance capture: the plant, and the reference period when given.
struct PastCaptureSetUp {
    QString plant;
    std::optional<PastPeriod> period;
};
// Whether the OK button of a shown form is enabled (the right it follows).
struct OkAllowedSetUp {
    bool allowed = false;
};
// Resources setup: plant, year and month; or only the option name.
struct ResourcesSetUp {
    std::optional<QString> plant;
    int year = 0;
    int month = 0;
    std::optional<QString> optionName;
};
// The 1st choice setup in a launcher mode (plant, year, month) or in a mode of
// the simulation (month only; plant and year stay as they are).
struct FirstChoiceSetUp {
    std::optional<FirstChoiceMode> mode;
    std::optional<SimulationChoiceMode> simulation;
    QString plant;
    int year = 0;
    int month = 0;
};
// A detail view of a first-choice option: the option and week (0: the month).
struct OptionDetailSetUp {
    FirstChoiceOption option;
    int week = 0;
};
// A line's past performance.
struct PastByLineSetUp {
    QString line;
};
// The factory simulation: its mode, plant and year.
struct SimulationSetUp {
    SimulationMode mode = SimulationMode::ReviewBalancing;
    QString plant;
    int year = 0;
};
// The balancing report option: the version (unset: left as it is) and the
// kind of print ("SIMULATION", "ROLLING").
struct ReportOptionSetUp {
    std::optional<bool> lastVersion;
    QString kind;
};
// The simple version's period.
struct SimpleVersionSetUp {
    int yearFrom = 0;
    int monthFrom = 0;
    int yearTo = 0;
    int monthTo = 0;
};
// Planning against actual SAH: the year and the option.
struct NewFormatsSetUp {
    int year = 0;
    QString option;
};
// Runs the comparison's "Preview".
struct NewFormatsPreview {
};
// The production-balancing print's two years.
struct PrintBalancingSetUp {
    int yearFrom = 0;
    int yearTo = 0;
};
// The sales value report's year (its report choice the whole period).
struct SalesValueSetUp {
    int year = 0;
};
// "How to monitor plus on-duty WF" of one head-count record.
struct PlusOnDutySetUp {
    QString tplant;
    QDate dt;
    QString mode;
    double plusOnDuty = 0;
};
// "Recruit / Resign" on a page.
struct RecruitSetUp {
    int page = 0;
};
// "Eff% for Ending Opt Ws" of a factory and day.
struct EndOptEffSetUp {
    QString tplant;
    QDate dt;
};
// The week view of a style row's month.
struct StyleWeekSetUp {
    int seq = 0;
    int month = 0;
};
// The progress statuses of the style view's factory and customer.
struct ProgressStatusSetUp {
    DataSource* styleSource = nullptr;
    QString tplant;
    QString cust;
};
// The aT3 dialog of the style-level view.
struct StyleAdjustSetUp {
    int year = 0;
    int month = 0;
    StyleAdjustKind kind = StyleAdjustKind::Adjust;
};
// The reference dialog in style mode, on the day given.
struct StyleReferenceSetUp {
    DataSource* styleSource = nullptr;
    QDate today;
};
// The level-off of a plant, year and month.
struct LevelOffSetUp {
    QString plant;
    int year = 0;
    int month = 0;
};
// The SO-issue checks: mode, plant, year and month.
struct SoIssueCheckSetUp {
    SoIssueCheckMode mode = SoIssueCheckMode::Wo;
    QString plant;
    int year = 0;
    int month = 0;
};
// The CWO detail list takes CwoDetailOpening.
