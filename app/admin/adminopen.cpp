/*
 * Opens the usage log and the caption editor by registered name; the editor's module box is filled
 * through a callback, and its FormShow loads from that text.
 */
#include "app/admin/adminopen.h"

#include "app/admin/Tfrmlogging.h"
#include "app/admin/Tfrmver_engchn.h"
#include "platform/ui/dbcontrols.h"
#include "ui_Tfrmver_engchn.h"

Tfrmlogging* OpenUsageLogging()
{
    return OpenRegistered<Tfrmlogging>(QStringLiteral("Tfrmlogging"));
}

Tfrmver_engchn* OpenEngChnVersion(const QString& module)
{
    return OpenRegistered<Tfrmver_engchn>(QStringLiteral("Tfrmver_engchn"),
                                          [&](Tfrmver_engchn& f) { f.ui->ComboBox1->setEditText(module); });
}
