/*
 * Opens the form registered as Tfrmsimfactory and sets its ComboBox1 to the plant passed by the
 * caller.
 */
#include "masterdata/simfactory/simfactoryopen.h"

#include "masterdata/simfactory/Tfrmsimfactory.h"
#include "ui_Tfrmsimfactory.h"

TForm* OpenSimulatedFactory(const QString& plant)
{
    return OpenRegistered<Tfrmsimfactory>(QStringLiteral("Tfrmsimfactory"),
                                          [&plant](Tfrmsimfactory& f) { f.ui->ComboBox1->setCurrentText(plant); });
}
