#pragma once
// The sewing-schedule print as other areas run it (the department launchers'
// print runs), without the print dialog's header.
#include <QString>

// One report of a launcher's print run: the schedule print set to the
// launcher's criteria and flow item, previewed without showing its dialog.
void PreviewScheduleForLauncher(const QString& custStyle, const QString& factory, const QString& customer,
                                const QString& team, int flow);
