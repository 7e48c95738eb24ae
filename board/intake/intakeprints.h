#pragma once
// The prints of the waiting list ("Waiting for Create QN" with its monthly
// summary) and of Create QN ("RWO  ----  Waiting for Scheduling"), and the
// flag explanation the list's process column opens.
#include <QDate>
#include <QString>

class ClientDataSet;
class Report;
class QWidget;

namespace IntakePrints {
// The month the summary prints in red up to: today + 28 days, or + 31 days
// when that is still this month ("YYYY-MM").
QString nextMonth(const QDate& today);
// The report of the waiting list over `list` (its order and filter), made on
// `owner` as ppReport1; project and plant are the list's filter.
Report* waitingListReport(QWidget* owner, ClientDataSet& list, const QString& project, const QString& plant,
                          const QDate& today = QDate::currentDate());
Report* createQnReport(QWidget* owner, ClientDataSet& list, const QString& project, const QString& plant, bool ppws);
void previewWaitingList(QWidget* owner, ClientDataSet& list, const QString& project, const QString& plant);
void previewCreateQn(QWidget* owner, ClientDataSet& list, const QString& project, const QString& plant, bool ppws);
void openFlagExplanation(const QString& caption);
}
