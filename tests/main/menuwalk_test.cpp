#include "tests/main/mainwindow_fixture.h"

#include "board/worksheet/Tworksheet1.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/awaitedforms.h"

#include <QMdiSubWindow>
#include <QToolButton>

#include <iomanip>

namespace {
struct Entry {
    QString name;
    QAction* action;
    bool toolButton;
};

// The items of a menu and of its submenus, hidden ones too.
void collectMenu(QMenu* m, QList<Entry>& out)
{
    for (QAction* a : m->actions()) {
        if (a->menu())
            collectMenu(a->menu(), out);
        else if (!a->isSeparator() && !a->objectName().isEmpty())
            out << Entry{a->objectName(), a, false};
    }
}

// Items that open no form: signing off, leaving, and the new user's questions.
const QStringList kCommands = {"N14", "N13", "tbn12", "CreateNewUser1"};
// Items of the hidden department menus that have no handler.
const QStringList kWithoutHandler = {"ModuleforIE1", "ModuleforCutting1", "ModuleforMolding1", "ModuleforQC1",
                                     "ModuleforPacking1", "ModuleforLogistics1", "WsSupervisor1", "WsSI1",
                                     "FtyManager1", "Mechan1"};
// The planning-board buttons: commands of the board, walked on a loaded board.
const QStringList kBoardButtons = {"tbn7", "tbn8", "tbn9", "tbn10", "tbn11", "tbn15", "tbn16"};

// The caption an awaited form's opener names.
QString awaitedCaption(const QString& id)
{
    for (const QString& line : AwaitedForms::list())
        if (line.startsWith(id + QStringLiteral(": ")))
            return line.mid(id.size() + 2);
    return QString();
}
} // namespace

// Every menu item (hidden ones and the context commands too) and every tool
// button, in turn: the real action triggered, or the real tool button clicked
// where it shows. Each opens its form or says that the form is not built yet.
TEST_F(MainWindowTest, EveryMenuItemAndToolButtonOpensItsFormOrSaysNotBuiltYet)
{
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(w->signedOn());

    QList<Entry> entries;
    for (QAction* top : w->menuBar()->actions())
        if (top->menu())
            collectMenu(top->menu(), entries);
    collectMenu(w->PopupMenu1, entries);
    for (QAction* a : w->tbar1->actions())
        if (!a->isSeparator())
            entries << Entry{a->objectName(), a, true};

    // Disabled for this user as designed; everything else opens or says not built yet.
    const QStringList disabled = {"AQLFlowSetting1", "tbn4", "TalvexKestoDADUZ1", "tbn091"};
    for (const QString& name : w->actionNames()) {
        EXPECT_EQ(w->itemEnabled(name), !disabled.contains(name)) << name.toStdString();
    }
    // A QN not started yet, for the board buttons.
    const QString qnKey = scalar(QStringLiteral("select first 1 pline || '/' || seq || '/' || tplant from tblshedule "
                                                "where flag3 is null and seq is not null and tplant='SL' "
                                                "order by pline, seq")).toString();
    ASSERT_FALSE(qnKey.isEmpty());
    const QString qnLine = qnKey.section(QLatin1Char('/'), 0, 0);
    const int qnSeq = qnKey.section(QLatin1Char('/'), 1, 1).toInt();
    const QString qnPlant = qnKey.section(QLatin1Char('/'), 2, 2);

    QStringList table;
    QMap<QString, QString> happened;
    for (const Entry& e : entries) {
        if (kCommands.contains(e.name))
            continue;
        FormHost::closeAllForms();
        flush();
        MessageService::clear();
        w->activateWindow();
        w->setFocus();
        const QString cls = Tfrmmain::formClassOf(e.name);
        if (cls.isEmpty()) {
            EXPECT_TRUE(kWithoutHandler.contains(e.name)) << e.name.toStdString() << " has no form in the item table";
            table << QStringLiteral("%1 | %2 | %3").arg(e.name, -26).arg(QString(), -22).arg(QStringLiteral("no handler"));
            continue;
        }

        // The board buttons act on the board's current QN: the board opened
        // from its menu item, loaded on the QN's line, the QN made current.
        Tworksheet1* board = nullptr;
        if (kBoardButtons.contains(e.name)) {
            w->action(QStringLiteral("Assembly1"))->trigger();
            flush();
            // The board the menu item opened, as the registry holds it.
            board = qobject_cast<Tworksheet1*>(FormRegistry::current(QStringLiteral("Tworksheet1")));
            ASSERT_NE(board, nullptr);
            board->findChild<QComboBox*>(QStringLiteral("Edit6"))->setEditText(qnPlant);
            board->findChild<QComboBox*>(QStringLiteral("Edit2"))->setEditText(qnLine);
            QTest::mouseClick(board->findChild<QPushButton*>(QStringLiteral("speedbutton1")), Qt::LeftButton);
            flush();
            ASSERT_TRUE(board->tblshedule->Locate(QStringLiteral("pline;seq"), QVariantList{qnLine, qnSeq}));
            MessageService::clear();
            MessageService::pushAnswer(mrCancel);   // "Need revise this QN?": not this time
        }

        QString what;
        if (!w->itemEnabled(e.name)) {
            what = QStringLiteral("disabled");
        } else if (e.toolButton && e.action->isVisible()) {
            QWidget* button = w->tbar1->widgetForAction(e.action);
            ASSERT_NE(button, nullptr) << e.name.toStdString();
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            // A hidden item shows for its trigger only (a hidden action does not run).
            const bool hidden = !e.action->isVisible();
            e.action->setVisible(true);
            if (!e.action->isEnabled())
                what = QStringLiteral("disabled");
            else
                e.action->trigger();
            if (hidden)
                e.action->setVisible(false);
        }
        flush();
        if (what.isEmpty()) {
            TForm* f = FormRegistry::current(cls);
            if (e.name == QLatin1String("tbn9"))
                what = QStringLiteral("asks: ") + MessageService::texts().join(QStringLiteral(" | "));
            else if (e.name == QLatin1String("tbn11"))
                what = QStringLiteral("QN %1 chosen for moving")
                           .arg(board->findChild<QLabel*>(QStringLiteral("Label3"))->text());
            else if (f && (f->frame()->isVisible() || f->isVisible()))
                what = QStringLiteral("opens ") + cls;
            else if (MessageService::count() == 1 && MessageService::last().text.endsWith(QStringLiteral(" - not built yet")))
                what = MessageService::last().text;
            else
                what = QStringLiteral("nothing: ") + MessageService::texts().join(QStringLiteral(" | "));
        }
        happened.insert(e.name, what);
        table << QStringLiteral("%1 | %2 | %3").arg(e.name, -26).arg(cls, -22).arg(what);

        // What each item must do: open its form, or name the form not built yet.
        QString expected;
        if (e.name == QLatin1String("tbn9"))
            expected = QStringLiteral("asks: Need revise this QN?");
        else if (e.name == QLatin1String("tbn11"))
            expected = QStringLiteral("QN %1 chosen for moving").arg(qnSeq);
        else if (disabled.contains(e.name))
            expected = QStringLiteral("disabled");
        else if (FormRegistry::has(cls))
            expected = QStringLiteral("opens ") + cls;
        else
            expected = awaitedCaption(cls) + QStringLiteral(" - not built yet");
        EXPECT_EQ(what, expected) << e.name.toStdString();
    }
    FormHost::closeAllForms();
    flush();

    std::cout << "[ the menu walk: item | form | what happened ]\n";
    for (const QString& row : table)
        std::cout << "  " << row.toStdString() << "\n";

    // The hubs and department modules open theirs.
    const struct {
        const char* item;
        const char* opens;
    } hubs[] = {
        {"AnalysisReports1", "opens Tfrmanalysis"},  {"tbn08", "opens Tfrmanalysis"},
        {"MouldforSLOA1", "opens Tfrmoamodule"},    {"ModuleforMaintenance1", "opens Tfrmmaintenance"},
        {"ModuleforPMC1", "opens Tfrmpmcmodule"},    {"Lineleader1", "opens Tfrmlineleader"},
    };
    for (const auto& h : hubs)
        EXPECT_EQ(happened.value(QString::fromLatin1(h.item)), QString::fromLatin1(h.opens)) << h.item;
    // The hidden "Report for Danvira" and "Destination Country" open their forms.
    EXPECT_EQ(happened.value(QStringLiteral("ReportforDanvira1")), QStringLiteral("opens TfrmDanviraData"));
    EXPECT_EQ(happened.value(QStringLiteral("N28")), QStringLiteral("opens Tfrmkesto_dest"));
    // Every item of the table was walked.
    for (const QString& name : w->actionNames()) {
        if (!Tfrmmain::formClassOf(name).isEmpty() && !kCommands.contains(name)) {
            EXPECT_TRUE(happened.contains(name)) << name.toStdString();
        }
    }
}
