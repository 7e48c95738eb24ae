#pragma once
// The MM module on a fresh demo database: every area's forms registered (the
// capacity-planning targets as stand-ins that keep their criteria), the
// module opened as the main window's menu item opens it.
#include "app/capacity/capacitysetups.h"
#include "tests/analysis/analysisformtest.h"

#include "achievement/achievementforms.h"
#include "analysis/mmmodule/Tfrmoamodule.h"
#include "app/analysis/analysisopen.h"
#include "board/boardforms.h"
#include "delivery/deliveryforms.h"
#include "masterdata/masterdataforms.h"
#include "platform/ui/dbcontrols.h"
#include "transit/transitforms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <map>
#include <memory>

namespace mmtest {

// A capacity-planning form as the module's openers see it: a plant box and a
// year box, set by the plant and year set-up.
class CapacityStandIn : public TForm, public SetUpBy<PlantYearSetUp> {
public:
    void applySetUp(const PlantYearSetUp& s) override
    {
        findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(s.plant);
        findChild<SpinEdit*>(QStringLiteral("SpinEdit1"))->setValue2(s.year);
    }
    explicit CapacityStandIn(QWidget* parent = nullptr) : TForm(parent)
    {
        auto* plant = new QComboBox(this);
        plant->setEditable(true);
        plant->setObjectName(QStringLiteral("ComboBox1"));
        (new SpinEdit(this))->setObjectName(QStringLiteral("SpinEdit1"));
        findChild<SpinEdit*>()->setRange(0, 3000);
    }
};

class MmTest : public AnalysisFormTest {
protected:
    void SetUp() override
    {
        AnalysisFormTest::SetUp();
        registerTargetAreas();
        for (const char* id : {"Tfrmoaprojection", "Tfrmcustenq", "Tfrmnewcap_com"}) standIn(QString::fromLatin1(id));
        MessageService::clear();
    }

    void standIn(const QString& id)
    {
        auto& var = vars_[id];
        if (!var) var = std::make_unique<FormVar<CapacityStandIn>>();
        RegisterForm(id, *var, {{FormOwner::None, ShowAs::Show}});
    }

    Tfrmoamodule* openModule()
    {
        auto* f = static_cast<Tfrmoamodule*>(OpenMmModule());
        settle();
        return f;
    }

    // A box clicked as the user clicks it.
    static void clickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    // Only the given report boxes ticked (numbers of xh1 .. xh16).
    static void tickOnly(Tfrmoamodule* f, const QList<int>& boxes)
    {
        for (int n = 1; n <= 16; ++n)
            if (f->reportBox(n)->isChecked() != boxes.contains(n)) clickBox(f->reportBox(n));
    }
    void preview(Tfrmoamodule* f)
    {
        QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn19"), Qt::LeftButton);
        settle();
    }

    static inline std::map<QString, std::unique_ptr<FormVar<CapacityStandIn>>> vars_;
};

} // namespace mmtest
