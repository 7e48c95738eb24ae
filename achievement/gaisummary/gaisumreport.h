#pragma once
// The prints of the GAI summary, event lists and notepad forms: an A4 report
// over a form's dataset, previewed maximised at 100 %, with its centred
// title label "ppTitle" in the page header.
#include <QFont>
#include <QString>

class ClientDataSet;
class QObject;
class Report;

Report* NewGaiReport(QObject* owner, ClientDataSet* rows, bool landscape, const QString& title, const QFont& titleFont);
// The printable width of the report's page, mm.
double GaiReportWidth(const Report* r);
