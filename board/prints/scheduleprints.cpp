/*
 * Fills the schedule print dialog with criteria chosen elsewhere and starts its preview from code.
 * Both openers work on the dialog held in frmprintschedule, copy their values into its controls
 * and call BitBtn1Click(), except that the board may get the dialog shown instead. The launcher's
 * path also empties that variable when it is done. PreviewScheduleForLauncher() just passes its
 * arguments on, for callers that do without the dialog's header.
 */
#include "board/prints/scheduleprints.h"
#include "board/prints/printsopen.h"
#include "ui_Tfrmprintschedule.h"

#include "platform/ui/radiogroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

bool SchedulePrints::openFromBoard(const ScheduleBoardValues& v, const BoardBoxes& b, QWidget* board)
{
    Tfrmprintschedule* f = CreateForm(frmprintschedule, FormOwner::None);
    f->setBoard(v, board);
    const WorksheetCriteria& c = v.criteria;
    Ui::Tfrmprintschedule& u = *f->ui;
    u.Edit1->setText(c.project);
    u.Edit2->setText(c.line);
    u.Edit3->setText(c.colour);
    u.Edit4->setText(c.workshop);
    u.Edit5->setText(c.custStyle);
    u.Edit6->setText(c.factory);
    u.Edit7->setText(c.custClass);
    u.Edit8->setText(c.season);
    u.ComboBox2->setCurrentText(c.division);
    u.ComboBox3->setCurrentText(c.product);
    u.ComboBox4->setCurrentText(c.productCode);
    u.ComboBox5->setCurrentText(c.impactCode);
    u.ComboBox6->setCurrentText(c.lbProcess);
    u.CheckBox5->setChecked(b.toArrange);
    u.CheckBox6->setChecked(b.merged);
    u.CheckBox7->setChecked(b.withoutBd);
    u.CheckBox10->setChecked(b.partTwo);
    u.chk11->setChecked(b.st3);
    u.chk12->setChecked(b.packing);
    if (b.toArrange || b.withoutBd || b.partTwo || b.st3 || b.packing) {
        f->BitBtn1Click();
        return true;
    }
    OpenForm(frmprintschedule, {FormOwner::None, ShowAs::Show});
    return false;
}

void SchedulePrints::launcherPreview(const QString& custStyle, const QString& factory, const QString& customer,
                                     const QString& team, int flow)
{
    // Has to be read before CreateForm(), which fills the variable; afterwards a held dialog and a
    // new one look the same.
    const bool held = frmprintschedule;
    Tfrmprintschedule* f = CreateForm(frmprintschedule, FormOwner::None);
    Ui::Tfrmprintschedule& u = *f->ui;
    // A held dialog may still carry values from earlier use, so criteria the launcher has no value
    // for are blanked instead of left alone.
    for (QLineEdit* e : {u.Edit1, u.Edit2, u.Edit3, u.Edit4, u.Edit8}) e->clear();
    u.Edit5->setText(custStyle);
    u.Edit6->setText(factory);
    u.Edit7->setText(customer);
    u.ComboBox2->setCurrentText(team);
    for (QComboBox* c : {u.ComboBox3, u.ComboBox4, u.ComboBox5, u.ComboBox6}) c->setCurrentText(QString());
    for (QCheckBox* c : {u.CheckBox1, u.CheckBox2, u.CheckBox3, u.CheckBox4, u.CheckBox5, u.CheckBox6})
        c->setChecked(false);
    u.opt7->setItemIndex(flow);
    // The clean-up sits in a destructor so that it also runs if the preview throws. deleteLater()
    // puts the deletion off to the event loop, after the dialog's own code has returned.
    struct Forget {
        Tfrmprintschedule* made;
        ~Forget()
        {
            frmprintschedule = nullptr;
            if (made) made->deleteLater();
        }
    } forget{held ? nullptr : f};
    f->BitBtn1Click();
}

void PreviewScheduleForLauncher(const QString& custStyle, const QString& factory, const QString& customer,
                                const QString& team, int flow)
{
    SchedulePrints::launcherPreview(custStyle, factory, customer, team, flow);
}
