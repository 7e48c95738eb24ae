#pragma once
// How other families open the capacity-use analysis forms: typed openers.
class TForm;

// The calendar chart (capacity use by calendar).
TForm* OpenCalendarChart();
