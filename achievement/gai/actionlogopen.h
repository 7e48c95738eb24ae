#pragma once
// The action log of a GAI row ("Action Log for GAI below index"), opened by
// class name: until it registers the opener says it is not built yet and
// runs nothing; then the row's remarks are made and the form opens on them.
#include <QDate>
#include <QString>

#include <functional>

class TForm;

struct GaiActionLogRow {
    bool spe = true;     // the 850 scheme: its remarks procedure
    QString line;
    int seq = 0;
    QDate day;
    QString plant;
    QString workshop;
    QString qn;          // work order-CWO-fccs
};

// week sets the form's week boxes (the caller's as-at date and plant).
// nullptr when not built or not opened.
TForm* OpenGaiActionLog(const GaiActionLogRow& row, const std::function<void(TForm&)>& week);

// The week of a QN in the 915 scheme (the weekly end-phase grid's row); its
// cause rows are made by the caller.
struct GaiActionLogWeek {
    QString line;
    int seq = 0;
    QDate first, last;
    QString plant;
    QString workshop;
    QString qn;          // cwono1
};
// The action log in its 915 mode on the week's ticked causes, page "915 GAI".
TForm* OpenGaiActionLogWeek(const GaiActionLogWeek& week);
