#pragma once
// The selection of a GAI day: plant or plant group, workshops, line, mode and
// whether workshop PPW may be seen. One builder gives the conditions of the
// day's rows and of every footer query, values bound after the date (:x1).
#include "platform/data/sqltext.h"

#include <QDate>
#include <QString>
#include <QStringList>

// Plants of a plant text: "CN" SL, GG, RX; "GX" GG, RX; "GD" SL; "" none; else the text.
QStringList GaiPlants(const QString& plantText);

// " and <column> in (:xn, ...)" for the plants of a plant text (nothing when empty).
void AddPlantCondition(SqlCriteria& c, const QString& plantText, const QString& column);

struct GaiSelection {
    QDate asAt;
    QString plant;       // the plant text as chosen ("GD" is taken as SL)
    QString workshops;   // ticked workshops, ';'-joined
    QString line;
    bool is850 = false;
    bool ppw = false;    // the user may see workshop PPW

    // " and a.tplant in (...) ... and a.mpsect_sp>0", values from :x2 on.
    SqlCriteria conditions() const;
};
