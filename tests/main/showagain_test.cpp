// A form shown again by the window system keeps the criteria the user set:
// switching to another MDI window and back, minimising and restoring the form
// and the main window run no form's show handler again; opening it again does.
#include "tests/common/uitest.h"
#include "tests/main/mainwindow_fixture.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>

#include <iostream>

namespace showagain_tests {

// One thing a user does to a criterion: a click on a box, a text typed over
// a box's own, a day / year stepped with the Up key.
struct Act {
    enum Kind { Click, Type, Up } kind;
    // This name finds the widget and is also the key criteria() files it under, so a typing slip
    // fails both the lookup and the check that the input took hold.
    const char* control;
    // Read by Type only; Click and Up leave it empty.
    const char* text = "";
};

struct Case {
    const char* form;
    std::vector<Act> acts;
};

// The criteria a form shows: every box, button, list and spin box outside its grids.
QMap<QString, QString> criteria(QWidget* form)
{
    // Keyed by object name, so the entries come out sorted and two controls of the same name would
    // share one entry, the later one winning.
    QMap<QString, QString> out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // A widget without a name has no key to compare by, and the "qt_" names belong to Qt's own
        // inner parts, such as the line edit inside a spin box.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // The climb starts at the parent, so a combo box or spin box counts itself, while widgets
        // living inside one, or inside a grid, are left out. They hold cell editors and popups,
        // not criteria.
        bool inGrid = false;
        for (QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
            inGrid = inGrid || qobject_cast<QAbstractItemView*>(p) || qobject_cast<QComboBox*>(p) ||
                     qobject_cast<QAbstractSpinBox*>(p);
        if (inGrid)
            continue;
        if (auto* b = qobject_cast<QCheckBox*>(w))
            out.insert(w->objectName(), b->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear"));
        else if (auto* r = qobject_cast<QRadioButton*>(w))
            out.insert(w->objectName(), r->isChecked() ? QStringLiteral("chosen") : QStringLiteral("-"));
        else if (auto* c = qobject_cast<QComboBox*>(w))
            out.insert(w->objectName(), c->currentText());
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
            out.insert(w->objectName(), s->text());
    }
    return out;
}

// Gives the controls whose text differs, with their new value: SpinEdit1 going from 2023 to 2024
// yields "SpinEdit1=2024". An empty result means nothing changed. Only names in the second map are
// walked, so a control that has vanished from it is not reported.
QString changed(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    QStringList out;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it)
        if (before.value(it.key()) != it.value())
            out << it.key() + QLatin1Char('=') + it.value();
    return out.join(QLatin1Char(' '));
}

class ShowAgain : public MainWindowTest {
protected:
    // ASSERT_TRUE returns from this helper alone: when a control is not found, the caller still
    // goes on to the next act.
    void act(TForm* f, const Act& a)
    {
        QWidget* w = f->findChild<QWidget*>(QString::fromLatin1(a.control));
        ASSERT_TRUE(w) << a.control;
        switch (a.kind) {
        case Act::Click:
            // A check box or radio button reacts only over its mark and label, so the click goes 8
            // pixels in from the left; the middle of a wide control could miss both.
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
            break;
        case Act::Type: {
            QWidget* edit = w;
            // The text of an editable combo box lives in its line edit, so the keys must go there;
            // other widgets take them directly.
            if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
                edit = c->lineEdit();
            w->setFocus();
            // Selects the old text so that the first typed character replaces it; otherwise "2024"
            // would be added to the year already there.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, QString::fromLatin1(a.text));
            break;
        }
        case Act::Up:
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Up);
            break;
        }
        flush();
    }

    void minimiseAndRestore(QWidget* frame)
    {
        // Read before minimising, because it decides which call brings the window back to the
        // state it had.
        const bool maximised = frame->isMaximized();
        frame->showMinimized();
        flush();
        if (maximised)
            frame->showMaximized();
        else
            frame->showNormal();
        flush();
    }
};

TEST_F(ShowAgain, CriteriaStandWhenTheWindowSystemShowsAFormAgain)
{
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(w->signedOn());
    flush();

    // Every act has to move its control off the value it opens with, or the check after the acts
    // fails; clicking a radio button that is already chosen would not do.
    const std::vector<Case> cases = {
        {"Tfrmoamodule", {{Act::Click, "CheckBox1"}, {Act::Type, "ComboBox3", "ABC"}}},
        {"Tfrmpackplan", {{Act::Type, "SpinEdit1", "2024"}, {Act::Type, "SpinEdit2", "7"}, {Act::Up, "DateEdit1"}}},
        {"Tfrmdailyreport1", {{Act::Click, "opt2"}, {Act::Click, "opt6"}}},
        {"Tfrmonhold", {{Act::Type, "ComboBox1", "LB"}, {Act::Type, "ComboBox2", "3A"}, {Act::Up, "DateEdit1"}}},
        {"Tfrmtimeeff_new", {{Act::Up, "DateEdit1"}, {Act::Up, "DateEdit2"}}},
        {"Tfrmoutput_sect", {{Act::Click, "xh3"}, {Act::Type, "SpinEdit3", "5"}, {Act::Up, "DateEdit2"}}},
        {"Tfrmdailyoutput", {{Act::Up, "DateEdit1"}, {Act::Type, "ComboBox1", "LB"}}},
        {"Tfrmanalysis_wm", {{Act::Click, "xh2"}, {Act::Type, "Edit2", "9"}}},
        {"Tfrmcoretech", {{Act::Up, "DateEdit1"}}},
        {"Tfrmotherqn", {{Act::Up, "DateEdit1"}, {Act::Up, "DateEdit2"}}},
    };
    // Printed after the loop, so a failed ASSERT in the loop body ends the test without the table.
    std::vector<std::string> table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // Also closes the Tfrmver_engchn form that the previous case opened, so each case starts
        // without forms.
        FormHost::closeAllForms();
        flush();
        MessageService::clear();
        const QString id = QString::fromLatin1(c.form);
        TForm* f = FormRegistry::open(id);
        flush();
        ASSERT_TRUE(f);
        const bool mdi = f->subWindow() != nullptr;
        // Serves twice: to prove that the acts changed something, and as the state a fresh opening
        // must return to.
        const QMap<QString, QString> opened = criteria(f);
        for (const Act& a : c.acts)
            act(f, a);
        const QMap<QString, QString> set = criteria(f);
        const QString typed = changed(opened, set);
        // Without this check a form that ignored the input would pass everything below, having
        // nothing to lose.
        for (const Act& a : c.acts)
            EXPECT_NE(set.value(QString::fromLatin1(a.control)), opened.value(QString::fromLatin1(a.control)))
                << a.control << " did not take the user's input";

        // Another MDI window in front, then this form again.
        TForm* other = FormRegistry::open(QStringLiteral("Tfrmver_engchn"));
        flush();
        ASSERT_TRUE(other);
        if (mdi) {
            w->MdiArea->setActiveSubWindow(f->subWindow());
        } else {
            // A form with a window of its own has no MDI frame to activate, so the main window is
            // brought forward and then the form.
            QApplication::setActiveWindow(w);
            flush();
            QApplication::setActiveWindow(f->window());
        }
        flush();
        // This and the two later results are compared with the criteria as set, not with the step
        // before, so a reset that happens here also shows in the later columns.
        const QString afterSwitch = changed(set, criteria(f));
        // The form minimised and restored, then the main window.
        minimiseAndRestore(f->frame());
        const QString afterFormRestore = changed(set, criteria(f));
        minimiseAndRestore(w);
        const QString afterMainRestore = changed(set, criteria(f));
        EXPECT_EQ(afterSwitch, "");
        EXPECT_EQ(afterFormRestore, "");
        EXPECT_EQ(afterMainRestore, "");

        // Opened anew, the form's show handler sets its criteria as at the first opening.
        f->Close();
        flush();
        TForm* again = FormRegistry::open(id);
        flush();
        ASSERT_TRUE(again);
        // The first opening was stored as plain strings, so it can be compared although that form
        // has been closed.
        EXPECT_EQ(changed(opened, criteria(again)), "");

        auto cell = [](const QString& s) { return s.isEmpty() ? std::string("kept") : "reset: " + s.toStdString(); };
        // The negative width pads on the right: "Tfrmcoretech" has 12 characters and gets 6
        // blanks, which keeps the columns aligned.
        table.push_back(QStringLiteral("%1 | %2 | ").arg(id, -18).arg(mdi ? "MDI" : "window").toStdString() +
                        typed.toStdString() + " | " + cell(afterSwitch) + " | " + cell(afterFormRestore) + " | " +
                        cell(afterMainRestore));
    }
    FormHost::closeAllForms();
    flush();
    std::cout << "[ shown again: form | kind | criteria set | switched back | form restored | main window restored ]\n";
    for (const std::string& row : table)
        std::cout << "  " << row << "\n";
}

} // namespace showagain_tests
