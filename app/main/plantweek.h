#pragma once
// The week of a date on plant SL's calendar (option 1): the main window's
// weekno, and every form that files a row under that week.
#include <QDate>

class ClientDataSet;

// Throws ConversionError when the calendar lacks the date. ds: the dataset
// to run it on (the main window's ClientDataSet1), else a dataset of its own.
int PlantWeekNo(const QDate& d, ClientDataSet* ds = nullptr);
// The same, or `otherwise` when the calendar lacks the date.
int PlantWeekNoOr(const QDate& d, int otherwise);
