/*
 * Opens the machine forms by their registered names; static_cast checks nothing at run time, so
 * each name must stay registered for the very class it is cast to.
 */
#include "ie/ieopen.h"

#include "ie/capacity/Tfrmmachcapacity.h"
#include "ie/mcpool/Tfrmallmc.h"
#include "ie/mematch/Tfrmmematch.h"
#include "platform/ui/forms.h"

Tfrmallmc* OpenMachinePool()
{
    return static_cast<Tfrmallmc*>(FormRegistry::open(QStringLiteral("Tfrmallmc")));
}

Tfrmmachcapacity* OpenMachineCapacity()
{
    return static_cast<Tfrmmachcapacity*>(FormRegistry::open(QStringLiteral("Tfrmmachcapacity")));
}

Tfrmmematch* OpenMachinePreparation()
{
    return static_cast<Tfrmmematch*>(FormRegistry::open(QStringLiteral("Tfrmmematch")));
}
