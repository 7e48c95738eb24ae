#pragma once
// How other families open the line calendar forms: typed openers.
class TForm;

// The current line work calendar.
TForm* OpenCurrentLineCalendar();
