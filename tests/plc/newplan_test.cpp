// A new plan of the start phases: a copy of the current version under a later date.
#include "tests/plc/plc_fixture.h"

#include "masterdata/plc/Tfrmftylearn.h"
#include "masterdata/plc/Tfrmplcnewplan.h"

// Takes the learning form to its current version, confirms the creation of a new plan and works
// the dialog that opens beside it. A date of today is refused and one 30 days ahead copies the
// version's rows. The learning form stays open throughout, and its Query1 is read again after the
// copy.
class NewPlanTest : public PlcTest {};

TEST_F(NewPlanTest, NewPlanCopiesTheCurrentVersion)
{
    OpenOptions o;
    o.show = ShowAs::Show;
    Tfrmftylearn* f = OpenForm(frmftylearn, o);
    formCtl<QComboBox>(f, "ComboBox1")->setEditText("SL");
    settle();
    f->SpeedButton1Click();   // current version only
    const int current = scalar("select count(*) from tblplant_learn where tplant='SL' and edt='2025-01-01'").toInt();
    EXPECT_EQ(f->Query1->RecordCount(), current);
    MessageService::pushAnswer(mrOk);
    f->SpeedButton2Click();
    EXPECT_EQ(MessageService::last().text, "There is not new plan record, create it now?");
    ASSERT_TRUE(frmplcnewplan);
    Tfrmplcnewplan* d = frmplcnewplan;
    // Today is the nearest date that must still be refused.
    formCtl<DateEdit>(d, "DateEdit1")->setDate2(QDate::currentDate());
    click(d, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, "Effective date for new plan must be later than today!");
    const QDate later = QDate::currentDate().addDays(30);
    formCtl<DateEdit>(d, "DateEdit1")->setDate2(later);
    f->Query1->First();
    click(d, "BitBtn1");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tblplant_learn where tplant='SL' and edt='%1'").arg(later.toString("yyyy-MM-dd"))).toInt(),
              current);
    // The list keeps its length: one version is shown, not the old and new rows together.
    EXPECT_EQ(f->Query1->RecordCount(), current);
    // seq stays unique
    EXPECT_EQ(scalar("select count(*) from tblplant_learn").toInt(), scalar("select count(distinct seq) from tblplant_learn").toInt());
}
