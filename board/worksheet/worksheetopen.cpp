#include "board/worksheet/worksheetopen.h"

#include "board/worksheet/Tworksheet1.h"
#include "platform/ui/bandedview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

TForm* OpenPlanningBoardForLineLeader()
{
    return OpenRegistered<Tworksheet1>(
        QStringLiteral("Tworksheet1"), OpenOptions{FormOwner::Application, ShowAs::Maximized, {}, true},
        [](Tworksheet1& b) {
            b.cxView1->setBandVisible(QStringLiteral("D|DT|Production Time Frame|(1) Mat Standby to Sewing Start|Def."),
                                      false);
            b.findChild<QPushButton*>(QStringLiteral("speedbutton1"))->setVisible(true);
            b.findChild<QPushButton*>(QStringLiteral("SpeedButton4"))->setVisible(false);
            b.setCaption(QStringLiteral("Talvex - Planning and Scheduling"));
        });
}

TForm* LoadPlanningBoardForDailyReport(const QString& factory, const QString& box)
{
    static const QStringList boxes{QStringLiteral("chk1"), QStringLiteral("chk2"), QStringLiteral("chk4")};
    if (!boxes.contains(box)) return nullptr;
    Tworksheet1* b = OpenRegistered<Tworksheet1>(QStringLiteral("Tworksheet1"),
                                                 OpenOptions{FormOwner::None, ShowAs::None, {}, false});
    if (!b) return nullptr;
    b->hide();
    b->findChild<QComboBox*>(QStringLiteral("Edit6"))->setEditText(factory);
    for (const QString& other : boxes)
        if (other != box) b->findChild<QCheckBox*>(other)->setChecked(false);
    b->findChild<QCheckBox*>(box)->setChecked(true);
    b->dashboardClick(box);
    return b;
}
