#pragma once
// How other forms open the end-phase workshop GAI forms: typed openers, also
// for forms not built yet (they say "not built yet" until they register).
#include <QDateTime>
#include <QString>

class TForm;

// The EWs GAI of a run.
TForm* OpenEwsGai();
// The detail of one workshop `ws` of the run `tm` (not built yet).
TForm* OpenEwsGaiDetail(const QDateTime& tm, const QString& ws);
