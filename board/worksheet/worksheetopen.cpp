/*
 * Opens the one registered form "Tworksheet1" in different guises by changing its buttons, caption
 * and marker after it is obtained. The daily report's variant also fills the factory and drives
 * the dashboard boxes as a user would. Controls are found by object name without a null check, so
 * those names must stay as they are in the form.
 */
#include "board/worksheet/worksheetopen.h"

#include "board/worksheet/Tworksheet1.h"
#include "platform/ui/bandedview.h"
#include "ui_Tworksheet1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

TForm* OpenPlanningBoard(BoardEntry entry)
{
    return OpenRegistered<Tworksheet1>(QStringLiteral("Tworksheet1"), [entry](Tworksheet1& b) {
        Ui::Tworksheet1& u = *b.ui;
        switch (entry) {
        case BoardEntry::Assembly850:
            u.speedbutton1->setVisible(true);
            // The test keeps the suffix from being added again when the caption already has it.
            if (!b.Caption().contains(QLatin1String(" - AL Ws"))) b.setCaption(b.Caption() + QStringLiteral(" - AL Ws"));
            u.lbl850->setText(QStringLiteral("SPE"));
            break;
        case BoardEntry::Specific915:
            u.speedbutton1->setVisible(true);
            u.lbl850->setText(QString());
            break;
        case BoardEntry::ShippedRecords:
            u.speedbutton1->setVisible(false);
            u.SpeedButton4->setVisible(true);
            b.setCaption(QStringLiteral("Shipped Records"));
            break;
        }
    });
}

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
    // Checked before the board is opened, so an unknown box name creates no form.
    if (!box.isEmpty() && !boxes.contains(box)) return nullptr;
    Tworksheet1* b = OpenRegistered<Tworksheet1>(QStringLiteral("Tworksheet1"),
                                                 OpenOptions{FormOwner::None, ShowAs::None, {}, false});
    if (!b) return nullptr;
    HideForPrintRun(*b);
    // Set before the boxes, so that a reload started by a box already sees this factory.
    b->findChild<QComboBox*>(QStringLiteral("Edit6"))->setEditText(factory);
    if (box.isEmpty()) return b;
    auto set = [b](const QString& name, bool on) {
        QCheckBox* cb = b->findChild<QCheckBox*>(name);
        // setChecked() does not emit clicked(), so the handler is called by hand below, and only
        // after a real change.
        if (cb->isChecked() == on) return;
        cb->setChecked(on);
        b->dashboardClick(name);
    };
    set(box, true);
    for (const QString& other : boxes)
        if (other != box) set(other, false);
    return b;
}
