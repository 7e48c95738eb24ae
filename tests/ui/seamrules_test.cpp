// Rules of the seams between form families and areas, read off the source
// tree: a change that reaches across a seam again fails here, not in a
// user's hands. Each table lists what is still allowed; entries may only
// shrink.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <map>

namespace seamrules {

const char* const kAreas[] = {"app",         "masterdata", "board",    "transit",  "achievement", "ie",
                              "delivery",    "shipping",   "capacity", "analysis", "program"};

struct Source {
    QString path;   // relative to the source tree
    QString family; // its folder
    QStringList lines;
};

const QList<Source>& sources()
{
    static const QList<Source> all = [] {
        QList<Source> out;
        const QString root = QStringLiteral(MEROVAN_SOURCE_DIR);
        for (const char* area : kAreas) {
            QDirIterator it(root + QLatin1Char('/') + QLatin1String(area), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile f(path);
                if (!f.open(QIODevice::ReadOnly))
                    continue;
                Source s;
                s.path = path.mid(root.size() + 1);
                s.family = s.path.left(s.path.lastIndexOf(QLatin1Char('/')));
                s.lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
                out << s;
            }
        }
        std::sort(out.begin(), out.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
        return out;
    }();
    return all;
}

// A line as code: without its comment; empty for a comment line.
QString code(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1String("//")) || t.startsWith(QLatin1Char('*')))
        return {};
    const qsizetype c = line.indexOf(QLatin1String("//"));
    return c < 0 ? line : line.left(c);
}

// The form variables by the family (folder) that defines them.
const QHash<QString, QString>& formGlobals()
{
    static const QHash<QString, QString> all = [] {
        QHash<QString, QString> out;
        const QRegularExpression def(QStringLiteral("^(?:FormVar|QPointer)<\\s*T\\w+\\s*>\\s+(frm\\w+)\\s*;"));
        for (const Source& s : sources())
            if (s.path.endsWith(QLatin1String(".cpp")))
                for (const QString& l : s.lines)
                    if (const auto m = def.match(l); m.hasMatch())
                        out.insert(m.captured(1), s.family);
        return out;
    }();
    return all;
}

// Files over their allowance (files not listed are allowed none).
QStringList overAllowance(const std::map<QString, int>& counts, const std::map<QString, int>& allowed)
{
    QStringList out;
    for (const auto& [path, n] : counts) {
        const auto it = allowed.find(path);
        const int may = it == allowed.end() ? 0 : it->second;
        if (n > may)
            out << QStringLiteral("%1: %2 (allowed %3)").arg(path).arg(n).arg(may);
    }
    return out;
}

// Forms are set up by type: an opener fills the form's set-up struct and the
// form applies it (SetUpBy<S>). No set-up by object name through Member<> in
// the capacity and analysis openers; no form reaches into another form's
// controls through that form's variable. The files below still use Member<>:
// the family openers on their own family's forms and forms on themselves.
TEST(SeamRules, NoSetUpByNameBetweenFamilies)
{
    const std::map<QString, int> allowed{
        {"achievement/dialogs/Tfrmesewn.cpp", 2},       {"achievement/dialogs/Tfrmttlcsh.cpp", 1},
        {"achievement/dialogs/lossopen.cpp", 2},        {"achievement/gai/actionlogopen.cpp", 13},
        {"achievement/gai/gaicommands.cpp", 2},         {"achievement/gai/reviewopen.cpp", 4},
        {"analysis/dailyreport/Tfrmdailyreport1.cpp", 1}, {"analysis/mmmodule/Tfrmoamodule.cpp", 1},
        {"analysis/order_summary/seasongenerator.cpp", 9}, {"app/board/ledgersheetopen.cpp", 4},
        {"app/flag/flagopen.cpp", 4},                   {"app/gai/gaimode.cpp", 2},
        {"app/gai/gaiopen.cpp", 5},                     {"board/cellbuttons/cellbuttons.cpp", 1},
        {"board/qnside/qnsideopen.cpp", 1},             {"board/sideforms/sideopeners.cpp", 1},
        {"board/worksheet/boardcommands.cpp", 2},
        {"capacity/headcount/Tfrmnewcap_wf_specific.cpp", 1}, {"delivery/dashboard/kestoselectionopen.cpp", 5},
        {"delivery/kesto/kestoopen.cpp", 3},            {"masterdata/cuanalysis/cuanalysisopen.cpp", 3},
        {"masterdata/ewsgai/ewsgaiopen.cpp", 1},        {"masterdata/linecalendar/linecalendaropen.cpp", 2},
        {"masterdata/lineinfo/lineinfoopen.cpp", 2},    {"masterdata/profiles/profilesopen.cpp", 1},
        {"transit/flows/FlowSheet.cpp", 3},             {"transit/flows/flowsopen.cpp", 1},
        {"transit/flows/lwoflows.cpp", 1},              {"transit/lwo/Tfrmlwo.cpp", 2},
        {"transit/setup/setupopen.cpp", 1},             {"transit/stages/StageDialog.cpp", 3},
        {"transit/stages/stagelaunchers.cpp", 8},
    };
    // Member<> on another family's form variable, or a control of it found by name.
    const QRegularExpression reach(QStringLiteral("Member<[^>]+>\\(\\s*\\*\\s*(frm\\w+)|\\b(frm\\w+)\\s*->\\s*findChild"));
    std::map<QString, int> counts;
    QStringList reaches;
    int files = 0;
    for (const Source& s : sources()) {
        ++files;
        for (int i = 0; i < s.lines.size(); ++i) {
            const QString c = code(s.lines[i]);
            counts[s.path] += int(c.count(QLatin1String("Member<")));
            const auto m = reach.match(c);
            const QString global = m.hasMatch() ? m.captured(1) + m.captured(2) : QString();
            if (!global.isEmpty() && formGlobals().value(global) != s.family)
                reaches << QStringLiteral("%1:%2: %3").arg(s.path).arg(i + 1).arg(s.lines[i].trimmed());
        }
    }
    EXPECT_GT(files, 1000);
    for (const char* opener : {"app/capacity/capacityopen.cpp", "app/analysis/analysisopen.cpp"})
        EXPECT_EQ(counts[QString::fromLatin1(opener)], 0) << opener;
    const QStringList over = overAllowance(counts, allowed);
    EXPECT_TRUE(over.isEmpty()) << over.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(reaches.isEmpty()) << reaches.join(QLatin1Char('\n')).toStdString();
}

// A form's variable is read only by its own family (folder): other families
// go through the family's typed openers and services, the board's families
// through BoardContext, the session for the main window's links. The
// registrations are the one exception. The files below still read another
// family's variable.
TEST(SeamRules, NoReadsOfAnotherFamilysFormGlobal)
{
    const std::map<QString, int> allowed{
        {"achievement/gai/Tfrmgai_notepad_chn.cpp", 1},      {"achievement/gaiprint/Tfrmachieving_en.cpp", 1},
        {"achievement/gaiprint/Tfrmnextday.cpp", 1},         {"achievement/gaiprint/Tfrmpdfgai.cpp", 4},
        {"delivery/cartons/Tfrmcartonmeasurement.cpp", 1},   {"delivery/deadstock/Tfrmkesto_deadstock.cpp", 3},
        {"masterdata/customer/sah/sahreport.cpp", 1},        {"masterdata/linecalendar/Tfrmcalendar_report.cpp", 2},
        {"masterdata/linecalendar/Tfrmcurrcal.cpp", 3},      {"masterdata/linecalendar/Tfrmcurrcal_report.cpp", 3},
        {"masterdata/linecalendar/prints/Tfrmpoption.cpp", 2},
        {"transit/flows/TransitFlowGrid.cpp", 1},
        {"transit/flows/lwoflows.cpp", 1},                   {"transit/notes/Tfrmlwo_ip.cpp", 1},
    };
    const QHash<QString, QString>& globals = formGlobals();
    ASSERT_GT(globals.size(), 300);
    const QRegularExpression word(QStringLiteral("\\bfrm\\w+\\b"));
    const QRegularExpression literal(QStringLiteral("\"(?:[^\"\\\\]|\\\\.)*\""));
    std::map<QString, int> counts;
    QStringList lines;
    for (const Source& s : sources()) {
        for (int i = 0; i < s.lines.size(); ++i) {
            QString c = code(s.lines[i]);
            if (c.contains(QLatin1String("RegisterForm(")) || c.contains(QLatin1String("FormRegistry::add("))
                || c.trimmed().startsWith(QLatin1String("extern FormVar")))
                continue;
            c.replace(literal, QStringLiteral("\"\""));
            for (auto it = word.globalMatch(c); it.hasNext();) {
                const QString name = it.next().captured();
                const auto g = globals.constFind(name);
                if (g != globals.constEnd() && *g != s.family) {
                    ++counts[s.path];
                    lines << QStringLiteral("%1:%2: %3").arg(s.path).arg(i + 1).arg(s.lines[i].trimmed());
                    break;
                }
            }
        }
    }
    const QStringList over = overAllowance(counts, allowed);
    EXPECT_TRUE(over.isEmpty()) << over.join(QLatin1Char('\n')).toStdString() << "\n" << lines.join(QLatin1Char('\n')).toStdString();
}

// Areas meet through the openers and services each family declares
// (`<family>open.h`), the board's context and the few shared helpers below,
// and only downward: an area includes only areas its library links (the
// DEPS of its CMakeLists.txt, and theirs).
TEST(SeamRules, AreasIncludeOnlyOpenersAndServicesOfAreasBelow)
{
    const QString root = QStringLiteral(MEROVAN_SOURCE_DIR);
    const QStringList areas{"masterdata", "board", "transit", "achievement", "ie", "delivery", "shipping", "capacity", "analysis"};
    QHash<QString, QStringList> deps;
    const QRegularExpression depsOf(QStringLiteral("DEPS([^)]*)\\)"));
    for (const QString& a : areas) {
        QFile f(root + QLatin1Char('/') + a + QStringLiteral("/CMakeLists.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << a.toStdString();
        const auto m = depsOf.match(QString::fromUtf8(f.readAll()));
        ASSERT_TRUE(m.hasMatch()) << a.toStdString();
        for (QString d : m.captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            deps[a] << d.remove(QStringLiteral("merovan_"));
    }
    // What an area may reach: its DEPS and theirs.
    const auto below = [&deps](const QString& area) {
        QStringList out, todo = deps.value(area);
        while (!todo.isEmpty()) {
            const QString d = todo.takeFirst();
            if (out.contains(d))
                continue;
            out << d;
            todo << deps.value(d);
        }
        return out;
    };
    // Contexts and shared helpers other areas may include besides the openers.
    const QStringList services{"board/boardcontext.h",           "board/worksheet/worksheetclauses.h",
                               "board/launch/platformlaunch.h",  "achievement/gapercent/picklist.h",
                               "achievement/reportlabels.h",     "masterdata/common/mdkeys.h"};
    const QRegularExpression include(QStringLiteral("^\\s*#include\\s+\"(\\w+)/([^\"]+)\""));
    QStringList upward, internals;
    for (const Source& s : sources()) {
        const QString area = s.path.section(QLatin1Char('/'), 0, 0);
        if (!areas.contains(area))
            continue;
        for (int i = 0; i < s.lines.size(); ++i) {
            const auto m = include.match(s.lines[i]);
            if (!m.hasMatch() || m.captured(1) == area || !areas.contains(m.captured(1)))
                continue;
            const QString where = QStringLiteral("%1:%2: %3").arg(s.path).arg(i + 1).arg(s.lines[i].trimmed());
            if (!below(area).contains(m.captured(1)))
                upward << where;
            const QString header = m.captured(1) + QLatin1Char('/') + m.captured(2);
            if (!header.endsWith(QLatin1String("open.h")) && !services.contains(header))
                internals << where;
        }
    }
    EXPECT_TRUE(upward.isEmpty()) << upward.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(internals.isEmpty()) << internals.join(QLatin1Char('\n')).toStdString();
}

} // namespace seamrules
