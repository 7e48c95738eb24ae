#pragma once
// The style list and the style SAH reports on a fresh demo database: the
// Customer Profile's Size Ratio page gives customer, factory and dates; prints
// go to PDF files read back as text.
#include "tests/common/reportformtest.h"
#include "tests/sah/sahfixture.h"

#include "app/appforms.h"
#include "app/session/session.h"
#include "masterdata/customer/Tfrmcustomer.h"
#include "masterdata/customer/sah/Tfrmcuststyleshv.h"
#include "masterdata/customer/sah/Tfrmcuststyleshv1.h"
#include "masterdata/customer/sah/sahreport.h"
#include "masterdata/masterdataforms.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QDate>

class SahFormTest : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerAppForms();
        registerMasterdataForms();
        CurrentSession().userId = QStringLiteral("ADMIN");
    }
    void TearDown() override
    {
        if (frmcuststyleshv)
            frmcuststyleshv->Query1->Cancel();
        CurrentSession().userId.clear();
        ReportFormTest::TearDown();
    }

    // The Customer Profile with its Size Ratio page filled in.
    Tfrmcustomer* profile(const QString& cust, const QString& factory, const QDate& from, const QDate& to)
    {
        OpenOptions o;
        o.show = ShowAs::Show;
        Tfrmcustomer* f = OpenForm(frmcustomer, o);
        settle();
        formCtl<QComboBox>(f, "ComboBox1")->setEditText(cust);
        formCtl<QComboBox>(f, "ComboBox6")->setEditText(factory);
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(from);
        formCtl<DateEdit>(f, "DateEdit2")->setDate2(to);
        return f;
    }

    Tfrmcuststyleshv* styleList()
    {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::Show;
        Tfrmcuststyleshv* f = OpenForm(frmcuststyleshv, o);
        settle();
        return f;
    }

    // The worked case of customer ZETA in March 2026: one finished QN of style
    // ZCS-100 (LB3 0.3125 … LB6 (WFC) 0.44) for 5000 pieces, its RWO sizes
    // 300 of 1200 the largest.
    void workedCase()
    {
        sahfix::Qn a;
        a.pline = QStringLiteral("T001U"); a.seq = 901; a.j_no = QStringLiteral("ZETA0001"); a.plant = QStringLiteral("SL");
        a.artno = QStringLiteral("ZT100-B-01-A-S"); a.cstyle = QStringLiteral("ZCS-100"); a.scqty = 5000;
        a.flag3 = QStringLiteral("x");
        exec(sahfix::insertQn(a));
        exec(sahfix::insertDay(a.pline, a.seq, 1, 20, 500, 22));
        exec(sahfix::insertDay(a.pline, a.seq, 2, 20, 500, 22));
        const int sizes[] = {300, 250, 250, 200, 200};
        const char* names[] = {"34", "36", "38", "40", "42"};
        for (int i = 0; i < 5; ++i)
            exec(sahfix::insertSize(a.j_no, i + 1, QStringLiteral("SO1"), QStringLiteral("01"), QLatin1String(names[i]),
                                    QStringLiteral("B"), sizes[i]));
        exec(QStringLiteral("insert into temp_prjbd_rpt1_style (seq, artno, cstyle, cust, lb63) values "
                            "(90, 'ZT100-B-01-A-S', 'ZCS-100', 'ZETA', 80)"));
    }
};
