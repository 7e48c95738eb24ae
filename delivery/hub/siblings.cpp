/*
 * Starts an outside program whose path comes from the site settings; a blank setting or a failed
 * start ends in a message and false.
 */
#include "delivery/hub/siblings.h"

#include "platform/data/sitesettings.h"
#include "platform/ui/messages.h"

#include <QProcess>

namespace kestoreports {

bool startSibling(const char* key, const char* what, const QStringList& args)
{
    // Trimming makes a setting of blanks alone count as not set up.
    const QString program = SiteSettings::instance().text(QStringLiteral("kesto/") + QLatin1String(key)).trimmed();
    if (program.isEmpty()) {
        ShowMessage(QStringLiteral("The %1 is not set up (kesto/%2 in merovan.ini).")
                        .arg(QLatin1String(what), QLatin1String(key)));
        return false;
    }
    // Detached: true means the program started, not that it finished.
    if (!QProcess::startDetached(program, args, SiteSettings::instance().tempDir())) {
        ShowMessage(QStringLiteral("The %1 could not be started: ").arg(QLatin1String(what)) + program);
        return false;
    }
    return true;
}

} // namespace kestoreports
