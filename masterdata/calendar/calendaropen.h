#pragma once
// How other families open the factory and workshop calendar forms: typed openers.
class QString;
class TForm;

// The factory calendar.
TForm* OpenFactoryCalendar();
// The factory calendar of one plant ("HK" for the head office): a normal
// window at 0, 0, 666 x 483, the plant chosen and its calendar shown.
TForm* OpenFactoryCalendarOf(const QString& plant);
// The workshop calendar: "Workshop Calendar", or with `endPhase` the end-phase
// (915) workshops' one with their four extra columns.
TForm* OpenWorkshopCalendar(bool endPhase);
// The capacity-planning calendar chooser, shown.
TForm* OpenCapacityCalendarChooser();
// The shifts, loaded.
TForm* OpenShifts();
// The efficiency set-up: the master (plants below 10) and its remarks, loaded.
TForm* OpenEfficiencySetup();
