/*
 * Builds the command line of the external platform host for the WO, RWO and QN reports and starts
 * it as a detached process. A cell button or menu item reaches the board overload of
 * LaunchPlatformReport, which copies the current row into a PlatformQn and hands it to the
 * overload that checks the setup and starts the host. PlatformArguments gets the day as a
 * parameter and runs no statement, so its date rules depend only on its inputs. An empty argument
 * list means there is nothing to start.
 */
#include "board/launch/platformlaunch.h"

#include "app/admin/usersadmin.h"
#include "app/session/session.h"
#include "board/launch/launch_sql.h"
#include "board/worksheet/Tworksheet1.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

namespace {

QString setting(const char* key, const QString& def = QString())
{
    return SiteSettings::instance().text(QStringLiteral("platform/") + QLatin1String(key), def);
}

// The host's folder: the first line of quorinplatformpath.ini, as the session holds it.
QString hostFolder() { return CurrentSession().platformFolder; }

// Copies the row's columns by name. A name the row lacks reads as empty text, since
// QVariantMap::value then returns an invalid QVariant.
PlatformQn currentQn(const BoardContext& b)
{
    const QVariantMap row = b.qnRow(b.currentQn());
    auto text = [&row](const char* f) { return row.value(QString::fromLatin1(f)).toString(); };
    PlatformQn q{text("tplant"), text("pline"), text("j2_job"), text("acol"), text("rwo"), text("fccs"),
                 row.value(QStringLiteral("flag3")), QDate()};
    const QVariant start = row.value(QStringLiteral("cfksrq"));
    // A null start leaves the date invalid, which PlatformArguments then treats as 90 days from
    // today.
    if (!start.isNull()) q.cfksrq = start.toDateTime().date();
    return q;
}

} // namespace

QStringList PlatformArguments(PlatformReport report, const PlatformQn& qn, const QDate& today)
{
    QString language = QStringLiteral("EN");
    QString job, reportArgs;
    switch (report) {
    case PlatformReport::Wo:
        job = setting("wo_job");
        reportArgs = qn.j2_job;
        break;
    case PlatformReport::Rwo: {
        job = setting("rwo_job");
        // Of rwo only the part before the first slash is sent: 12/3 gives 12, and a value without
        // a slash leaves the last part empty.
        const qsizetype slash = qn.rwo.indexOf(QLatin1Char('/'));
        reportArgs = qn.j2_job + QLatin1Char(';') + qn.acol + QLatin1Char(';') + (slash < 0 ? QString() : qn.rwo.left(slash));
        break;
    }
    case PlatformReport::Qn: {
        job = setting("qn_job");
        const QString flag3 = qn.flag3.isNull() ? QString() : qn.flag3.toString();
        const bool started = flag3.contains(QLatin1Char('s')) || flag3.contains(QLatin1Char('x'));
        // A QN without a start counts as 90 days off, so it exceeds the limit below and gives no
        // arguments. A start exactly 60 days off still passes.
        const QDate start = qn.cfksrq.isValid() ? qn.cfksrq : today.addDays(90);
        if (today.daysTo(start) > 60) return {};
        const QString fmt = QStringLiteral("yyyy-MM-dd");
        // Ten parts told apart by position alone, so an empty value must keep its place. The two
        // dates lie 30 and 15 days before the start: 31 May gives 1 May and 16 May.
        reportArgs = QStringList{QStringLiteral("0"), qn.pline, qn.j2_job, qn.acol, qn.rwo, qn.fccs,
                                 started ? QStringLiteral("true") : QStringLiteral("false"),
                                 start.addDays(-30).toString(fmt), start.addDays(-15).toString(fmt), QStringLiteral("2")}
                         .join(QLatin1Char(';'));
        break;
    }
    }
    // Plant KB gets its WO and RWO reports in TH; a QN report stays EN for every plant.
    if (report != PlatformReport::Qn && qn.tplant == QLatin1String("KB")) language = QStringLiteral("TH");
    const bool qnReport = report == PlatformReport::Qn;
    return {setting("user"),
            setting("password", NewUserDefaultPassword()),
            language,
            setting(qnReport ? "qn_module" : "wo_module"),
            setting(qnReport ? "qn_class" : "wo_class"),
            setting("backend") + QLatin1Char(',') + job + QLatin1Char(',') + reportArgs};
}

void LaunchPlatformReport(PlatformReport report, const PlatformQn& qn, ClientDataSet& exec)
{
    QString program = setting("program").trimmed();
    if (program.isEmpty()) {
        ShowMessage(QStringLiteral("The platform host program is not set up (platform/program in merovan.ini)."));
        return;
    }
    // Runs before the arguments are worked out, so it is also executed when the 60-day limit then
    // ends the launch without a message.
    if (report == PlatformReport::Qn) exec.ExecuteWith(launch_sql::sql("clearSheduleWs"));
    const QStringList args = PlatformArguments(report, qn, QDate::currentDate());
    if (args.isEmpty()) return;
    QString folder = hostFolder();
    // A folder that does not exist is dropped: a relative program is then left as configured, and
    // the host starts in this program's own working directory.
    if (!folder.isEmpty() && !QDir(folder).exists()) folder.clear();
    if (!folder.isEmpty() && QFileInfo(program).isRelative()) program = QDir(folder).filePath(program);
    if (!QProcess::startDetached(program, args, folder))
        ShowMessage(QStringLiteral("The platform host program could not be started: ") + program);
}

void LaunchPlatformReport(Tworksheet1& b, PlatformReport report)
{
    if (b.currentQn().isNull()) return;
    LaunchPlatformReport(report, currentQn(b), *b.ClientDataSet1);
}

void WireLaunchButtons(Tworksheet1& b)
{
    Tworksheet1* w = &b;
    struct Launch {
        const char* field;
        const char* item;
        const char* caption;
        PlatformReport report;
    };
    static const Launch launches[] = {{"j2_job", "ERPWO1", "WO", PlatformReport::Wo},
                                      {"cwo_n", "CopWO1", "Cop WO", PlatformReport::Rwo},
                                      {"fccs", "LineWO1", "Line WO", PlatformReport::Qn}};
    auto* pm1 = new QMenu(&b);
    pm1->setObjectName(QStringLiteral("pm1"));
    for (const Launch& l : launches) {
        const PlatformReport r = l.report;
        b.cxView1->column(QString::fromLatin1(l.field)).OnEditButtonClick = [w, r](GridColumn&, bool& handled) {
            handled = true;
            guarded(w, [&] { LaunchPlatformReport(*w, r); });
        };
        QAction* a = pm1->addAction(QString::fromLatin1(l.caption));
        a->setObjectName(QString::fromLatin1(l.item));
        QObject::connect(a, &QAction::triggered, w, [w, r] { guarded(w, [&] { LaunchPlatformReport(*w, r); }); });
    }
    // The button is found by its object name; without one of that name the menu exists but nothing
    // here pops it up.
    if (auto* button = b.findChild<QPushButton*>(QStringLiteral("BitBtn12")))
        QObject::connect(button, &QPushButton::clicked, pm1, [pm1] { pm1->popup(QCursor::pos()); });
}
