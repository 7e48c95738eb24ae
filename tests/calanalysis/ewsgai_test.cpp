// End-phase workshops' weekly GAI: the week rule, the refusals, the server's
// figures with the grid's colours, and the efficiency set-up.
#include "tests/calendar/calendar_fixture.h"
#include "tests/common/xlsxreader.h"

#include "masterdata/ewsgai/TfrmEWsGAI.h"
#include "masterdata/ewsgai/TfrmEWs_eff.h"
#include "platform/ui/dbcontrols.h"

#include <QAction>
#include <QMenu>

namespace ewsgai_tests {

class EwsGaiTest : public CalendarTest {
protected:
    TfrmEWsGAI* openForm()
    {
        TForm* f = FormRegistry::open(QStringLiteral("TfrmEWsGAI"));
        settle();
        return qobject_cast<TfrmEWsGAI*>(f);
    }
    // A QN of line ZE01 (plant ZZ, workshop ZE1) planned `plan` a day on five days from d1.
    void qn(const QDate& d1, double plan, double sah, const QList<double>& actuals)
    {
        exec("insert into tblline (pline, tplant, tshop, lactive) values ('ZE01', 'ZZ', 'ZE1', 1)");
        exec("insert into tblshedule (pline, seq, sopno, ordline, acol, j_no, cstyle, cwono1, scqty, yzh) "
             "values ('ZE01', 1, 'SO1', 1, '01', 'CUSTP001', 'ST-1', 'QN-ZE01-1', 1000, 0)");
        for (int k = 0; k < 5; ++k)
            exec(QStringLiteral("insert into line_shjs (pline, seq, dseq, flag, dt1, pqty, prj1, diff, eot, tmu) "
                                "values ('ZE01', 1, %1, '0', '%2', %3, %3, %4, 20, %5)")
                     .arg(k + 1).arg(d1.addDays(k).toString(Qt::ISODate)).arg(plan).arg(actuals.value(k)).arg(sah));
    }
    static void week(TfrmEWsGAI* f, const QDate& from, const QDate& to)
    {
        DateEdit* e1 = formCtl<DateEdit>(f, "DTEdit1");
        DateEdit* e2 = formCtl<DateEdit>(f, "DTEdit2");
        const QSignalBlocker b1(e1), b2(e2);
        e1->setDate2(from);
        e2->setDate2(to);
    }
};

TEST_F(EwsGaiTest, WeekRule)
{
    TfrmEWsGAI* f = openForm();
    ASSERT_TRUE(f);
    const struct {
        const char* fty;
        bool toEdit;
        QDate picked, from;
    } cases[] = {
        {"SL", false, QDate(2021, 8, 4), QDate(2021, 8, 2)},
        {"CL", false, QDate(2021, 8, 4), QDate(2021, 7, 31)},
        {"SL", true, QDate(2021, 8, 8), QDate(2021, 8, 2)},
        {"SL", true, QDate(2021, 8, 11), QDate(2021, 8, 2)},
    };
    for (const auto& c : cases) {
        formCtl<QComboBox>(f, "ComboBox1")->setEditText(QLatin1String(c.fty));
        formCtl<DateEdit>(f, c.toEdit ? "DTEdit2" : "DTEdit1")->setDate2(c.picked);
        EXPECT_EQ(formCtl<DateEdit>(f, "DTEdit1")->Date(), c.from) << c.fty << c.picked.toString().toStdString();
        EXPECT_EQ(formCtl<DateEdit>(f, "DTEdit2")->Date(), c.from.addDays(6)) << c.fty;
    }
    // A new factory takes its current week again.
    for (const char* fty : {"CL", "SL"}) {
        formCtl<QComboBox>(f, "ComboBox1")->setEditText(QLatin1String(fty));
        EXPECT_EQ(formCtl<DateEdit>(f, "DTEdit1")->Date(), ewsgai::weekStart(QLatin1String(fty), QDate::currentDate())) << fty;
        EXPECT_EQ(formCtl<DateEdit>(f, "DTEdit1")->Date().dayOfWeek(), QLatin1String(fty) == QLatin1String("CL") ? 6 : 1);
    }
}

TEST_F(EwsGaiTest, RefusalsStillRenewTheRunStamp)
{
    TfrmEWsGAI* f = openForm();
    week(f, QDate(2021, 8, 2), QDate(2021, 8, 7));
    const QDateTime before = ewsgai::runStamp();
    click(f, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, "Must choose 7 days for a week!");
    EXPECT_NE(ewsgai::runStamp(), before);
    EXPECT_FALSE(f->Query2->Active());
    {
        const QSignalBlocker b(formCtl<DateEdit>(f, "DTEdit2"));
        formCtl<DateEdit>(f, "DTEdit2")->clear();
    }
    click(f, "BitBtn1");
    EXPECT_EQ(MessageService::last().text, "Must choose date range!");
}

// A week starting two days ago: a QN planned 100 a day for 5 days, SAH 0.2,
// no efficiency row, 90 made on each of the two past days.
TEST_F(EwsGaiTest, HandWorkedWeekAndColours)
{
    const QDate d1 = QDate::currentDate().addDays(-2);
    qn(d1, 100, 0.2, {90, 90});
    TfrmEWsGAI* f = openForm();
    formCtl<QComboBox>(f, "ComboBox1")->setEditText("ZZ");
    formCtl<QComboBox>(f, "ComboBox2")->setEditText("ZE1");
    week(f, d1, d1.addDays(6));
    click(f, "BitBtn1");
    ASSERT_TRUE(f->Query2->Active());
    ASSERT_EQ(f->Query2->RecordCount(), 3);   // the workshop, the source line, the line and customer
    DataGrid* g = formCtl<DataGrid>(f, "cxGrid1");
    auto text = [&](int row, const char* field) { return g->cellText(row, g->column(QLatin1String(field)).index()); };
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(text(row, "TTL_EQTY"), "500") << row;
        EXPECT_EQ(text(row, "SPSAH"), "100.00");
        EXPECT_EQ(text(row, "TTL_ACT"), "180");
        EXPECT_EQ(text(row, "ACT_QDIFF"), "-20");
        EXPECT_EQ(text(row, "ACT_SAH"), "36.00");
        EXPECT_EQ(text(row, "ACT_SDIFF_P"), "-10.00");
    }
    EXPECT_EQ(text(0, "pline"), "ZE1");
    EXPECT_EQ(text(2, "cust"), "CUST");
    EXPECT_EQ(text(0, "D1_DP"), "100");
    // Colours: the workshop row pale yellow, the source line light blue; a past
    // "Act" below plan red, today's not coloured; negative differences red.
    const int act1 = g->column("D1_ACT").index(), act3 = g->column("D3_ACT").index();
    EXPECT_EQ(g->cellParams(0, 0).background, QColor(251, 252, 205));
    EXPECT_EQ(g->cellParams(1, 0).background, QColor(180, 188, 224));
    EXPECT_EQ(g->cellParams(0, act1).foreground, QColor(255, 0, 0));
    EXPECT_EQ(g->cellParams(0, act3).foreground, QColor(Qt::black));
    EXPECT_EQ(g->cellParams(0, g->column("ACT_QDIFF").index()).foreground, QColor(255, 0, 0));
    // The day bands are captioned by the run.
    const QString band = g->column("D1_ACT").titleLevels().value(1);
    EXPECT_EQ(band.size(), 5);
    EXPECT_TRUE(g->column("D1_ACT").titleLevels().value(2).startsWith("Def Sect Hr 預設節時 = "));
    // The banded titles, five levels deep, go to the workbook level by level.
    EXPECT_EQ(g->headerLevels(), 5);
    const QString path = dir() + "/gai.xlsx";
    MessageService::pushText(path);
    click(f, "BitBtn2");
    XlsxReadBack x;
    ASSERT_TRUE(x.load(path));
    QStringList texts;
    for (const XlsxReadCell& c : x.cells)
        texts << c.text;
    for (const char* t : {"Weekly Figure /每週資料", "Diff %", "SAH"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    // The detail rows of the run: one per QN.
    const QString tm = ewsgai::runStamp().toString("yyyy-MM-dd hh:mm:ss.zzz");
    EXPECT_EQ(scalar("select count(*) from tbl_e915_wkprj2 where tm='" + tm + "' and ws='ZE1'").toInt(), 1);
    EXPECT_EQ(scalar("select act_qdiff from tbl_e915_wkprj2 where tm='" + tm + "'").toInt(), -20);
    EXPECT_EQ(scalar("select e915_seq from tbl_e915_wkprj2 where tm='" + tm + "'").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from tbl_e915_rows").toInt(), 0);
    UiTestUtil::screenshot(f, "ews_weekly_gai");
}

// The factory's efficiency figure of the day scales the default quantity
// only; the default or adjusted quantity and the week's totals stay as planned.
TEST_F(EwsGaiTest, EfficiencyOfTheDayScalesThePlan)
{
    const QDate d1 = QDate::currentDate().addDays(-2);
    qn(d1, 100, 0.2, {90, 90});
    exec(QStringLiteral("insert into tbl_e915_eff (seq, fty, eff, sdt, edt) values (91, 'ZZ', 0.5, '%1', null)")
             .arg(d1.addDays(3).toString(Qt::ISODate)));
    exec(QStringLiteral("insert into tbl_e915_eff (seq, fty, eff, sdt, edt) values (92, 'ZZ', 0.9, '%1', null)")
             .arg(d1.addDays(-30).toString(Qt::ISODate)));
    TfrmEWsGAI* f = openForm();
    formCtl<QComboBox>(f, "ComboBox1")->setEditText("ZZ");
    week(f, d1, d1.addDays(6));
    click(f, "BitBtn1");
    ASSERT_TRUE(f->Query2->Locate("prj_seq", 1));
    EXPECT_DOUBLE_EQ(f->Query2->FieldByName("D1_EQTY")->AsFloat(), 90);
    EXPECT_DOUBLE_EQ(f->Query2->FieldByName("D4_EQTY")->AsFloat(), 50);
    EXPECT_DOUBLE_EQ(f->Query2->FieldByName("D1_EQTY1")->AsFloat(), 100);
    EXPECT_DOUBLE_EQ(f->Query2->FieldByName("D4_EQTY1")->AsFloat(), 100);
    EXPECT_DOUBLE_EQ(f->Query2->FieldByName("TTL_EQTY")->AsFloat(), 500);
}

// An efficiency of 0.8: 90 made yesterday against 100 planned is 10 pieces and
// 10 % behind (red), not 10 pieces ahead of a plan scaled to 80.
TEST_F(EwsGaiTest, EfficiencyLeavesTheWeeksDifferenceAlone)
{
    const QDate d1 = QDate::currentDate().addDays(-1);
    qn(d1, 100, 0.2, {90});
    exec(QStringLiteral("insert into tbl_e915_eff (seq, fty, eff, sdt, edt) values (93, 'ZZ', 0.8, '%1', null)")
             .arg(d1.addDays(-7).toString(Qt::ISODate)));
    TfrmEWsGAI* f = openForm();
    formCtl<QComboBox>(f, "ComboBox1")->setEditText("ZZ");
    week(f, d1, d1.addDays(6));
    click(f, "BitBtn1");
    ASSERT_TRUE(f->Query2->Locate("prj_seq", 1));
    EXPECT_DOUBLE_EQ(f->Query2->FieldByName("D1_EQTY")->AsFloat(), 80);
    EXPECT_DOUBLE_EQ(f->Query2->FieldByName("D1_EQTY1")->AsFloat(), 100);
    EXPECT_DOUBLE_EQ(f->Query2->FieldByName("TTL_EQTY")->AsFloat(), 500);
    EXPECT_DOUBLE_EQ(f->Query2->FieldByName("SPSAH")->AsFloat(), 100);
    DataGrid* g = formCtl<DataGrid>(f, "cxGrid1");
    auto text = [&](const char* field) { return g->cellText(0, g->column(QLatin1String(field)).index()); };
    EXPECT_EQ(text("ACT_QDIFF"), "-10");
    EXPECT_EQ(text("ACT_SDIFF_P"), "-10.00");
    EXPECT_EQ(g->cellParams(0, g->column("ACT_QDIFF").index()).foreground, QColor(255, 0, 0));
    EXPECT_EQ(g->cellParams(0, g->column("ACT_SDIFF_P").index()).foreground, QColor(255, 0, 0));
    EXPECT_EQ(g->cellParams(0, g->column("D1_ACT").index()).foreground, QColor(255, 0, 0));
    const QString tm = ewsgai::runStamp().toString("yyyy-MM-dd hh:mm:ss.zzz");
    EXPECT_EQ(scalar("select act_qdiff from tbl_e915_wkprj2 where tm='" + tm + "'").toInt(), -10);
    EXPECT_EQ(scalar("select spqty from tbl_e915_wkprj2 where tm='" + tm + "'").toInt(), 500);
}

TEST_F(EwsGaiTest, EfficiencySetUpFromTheHiddenCommand)
{
    exec("delete from tbl_e915_eff");
    TfrmEWsGAI* f = openForm();
    EXPECT_TRUE(f->pm1->actions().isEmpty());
    EXPECT_EQ(f->MaintainEff1->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
    f->MaintainEff1->trigger();
    settle();
    TfrmEWs_eff* e = frmEWs_eff;
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Caption(), "EWs Eff Setup");
    // The first row gets seq 1, an empty efficiency is stored as 1 and empty dates as null.
    click(e, "BitBtn1");
    e->Query1->FieldByName("fty")->setAsString("SL");
    click(e, "BitBtn3");
    EXPECT_EQ(scalar("select count(*) from tbl_e915_eff where seq=1 and fty='SL' and eff=1 and sdt is null and edt is null").toInt(), 1);
    // An update of the row.
    e->Query1->Edit();
    e->Query1->FieldByName("eff")->setAsFloat(0.85);
    e->Query1->FieldByName("sdt")->setAsDate(QDate(2030, 1, 1));
    click(e, "BitBtn3");
    EXPECT_DOUBLE_EQ(scalar("select eff from tbl_e915_eff where seq=1").toDouble(), 0.85);
    EXPECT_EQ(scalar("select sdt from tbl_e915_eff where seq=1").toDate(), QDate(2030, 1, 1));
    // Delete asks first.
    MessageService::pushAnswer(mrYes);
    click(e, "BitBtn2");
    EXPECT_EQ(scalar("select count(*) from tbl_e915_eff").toInt(), 0);
    EXPECT_EQ(e->Query1->RecordCount(), 0);
}

} // namespace ewsgai_tests
