// The balancing report option dialog: the grouping code Preview sends and the
// routine it reaches (rolling print, current sheet and supplement, last version).
#include "tests/capacity/simulation_fixture.h"

#include "capacity/simprint/Tfrmnewcap_cprpt_option.h"

#include <QLabel>
#include <QRadioButton>
#include <QPlainTextEdit>

using simulationtest::SimulationForms;

class SimPrintOption : public SimulationForms {
protected:
    QStringList calls;
    BalancingPrintRoutines saved;
    void SetUp() override
    {
        SimulationForms::SetUp();
        saved = balancingPrintRoutines();
        BalancingPrintRoutines& r = balancingPrintRoutines();
        r.rolling = [this](const QString& c) { calls << "rolling " + c; };
        r.current = [this](const QString& c) { calls << "current " + c; };
        r.supplement = [this] { calls << "supplement"; };
        r.last = [this](const QString& c) { calls << "last " + c; };
    }
    void TearDown() override
    {
        balancingPrintRoutines() = saved;
        if (frmnewcap_cprpt_option.isOpen())
            frmnewcap_cprpt_option->Close();
        settle();
        SimulationForms::TearDown();
    }
    // Preview with the radio button clicked first (nullptr: as it stands).
    QStringList preview(const char* radio)
    {
        calls.clear();
        if (radio) {
            auto* b = formCtl<QRadioButton>(frmnewcap_cprpt_option, radio);
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
            settle();
        }
        click(frmnewcap_cprpt_option, "BitBtn15");
        return calls;
    }
};

TEST_F(SimPrintOption, PreviewReachesTheOpenersRoutine)
{
    Tfrmnewcap_ftysimulation* f = openSimulation();
    ASSERT_NE(OpenSimulationReportOption(false), nullptr);
    ASSERT_TRUE(frmnewcap_cprpt_option.isOpen());
    EXPECT_EQ(frmnewcap_cprpt_option->formStyle(), FormStyle::StayOnTop);
    EXPECT_EQ(frmnewcap_cprpt_option->parentWidget(), nullptr);
    // The groups' note shows each ampersand once.
    const QString note = formCtl<QPlainTextEdit>(frmnewcap_cprpt_option, "Memo1")->toPlainText();
    EXPECT_TRUE(note.contains("Group B - Capacity_Sales Projection & Order Fill-up")) << note.toStdString();
    EXPECT_TRUE(note.contains("Group C - Difference of B & A")) << note.toStdString();
    EXPECT_FALSE(note.contains("&&")) << note.toStdString();
    // A fresh dialog: all groups, then the supplement.
    EXPECT_EQ(preview(nullptr), (QStringList{"current 0", "supplement"}));
    const struct {
        const char* radio;
        const char* code;
    } radios[] = {{"xh8", "7"}, {"xh2", "1"}, {"xh3", "2"}, {"xh4", "3"},
                  {"xh5", "4"}, {"xh7", "6"}, {"xh6", "5"}};
    for (const auto& r : radios)
        EXPECT_EQ(preview(r.radio), QStringList{QStringLiteral("current ") + r.code}) << r.radio;

    // The last version: the key figure prints nothing, the others their code.
    OpenSimulationReportOption(true);
    EXPECT_EQ(preview("xh8"), QStringList());
    EXPECT_EQ(preview("xh1"), QStringList{"last 0"});
    EXPECT_EQ(preview("xh5"), QStringList{"last 4"});

    // The print form's mode switches Preview to it although Label1 still reads LAST.
    formCtl<QLabel>(frmnewcap_cprpt_option, "Label8")->setText(QStringLiteral("ROLLING"));
    EXPECT_EQ(preview("xh8"), QStringList{"rolling 7"});
    EXPECT_EQ(preview("xh1"), QStringList{"rolling 0"});

    // Neither CURRENT nor LAST: nothing.
    formCtl<QLabel>(frmnewcap_cprpt_option, "Label8")->setText(QStringLiteral("SIMULATION"));
    formCtl<QLabel>(frmnewcap_cprpt_option, "Label1")->setText(QString());
    EXPECT_EQ(preview("xh1"), QStringList());

    // The simulation closed meanwhile: the dialog stays and Preview does nothing.
    formCtl<QLabel>(frmnewcap_cprpt_option, "Label1")->setText(QStringLiteral("CURRENT"));
    f->Close();
    settle();
    ASSERT_FALSE(frmnewcap_ftysimulation.isOpen());
    ASSERT_TRUE(frmnewcap_cprpt_option.isOpen());
    EXPECT_EQ(preview("xh1"), QStringList());
}
