#pragma once
// How other families open the factory and workshop calendar forms: typed openers.
class TForm;

// The factory calendar.
TForm* OpenFactoryCalendar();
// The workshop calendar (its caption and columns as the main window sets them).
TForm* OpenWorkshopCalendar();
