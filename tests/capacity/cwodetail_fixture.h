#pragma once
// The CWO detail fixture: a fresh database without CWO rows, the five CWO
// lines of plant ZQ, customer ZQBK in March 2031 (classes B and K), lines
// that must not count (another plant, customer, class, a line delivered on
// April 1), and the family's forms registered.
#include "tests/common/pdftext.h"
#include "tests/common/uitest.h"

#include "app/capacity/capacityopen.h"
#include "capacity/cwodetail/Tfrmnewcap_rwodetail.h"
#include "capacity/cwodetail/cwodetailforms.h"
#include "capacity/style/cwodrill.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"

#include <QDate>
#include <QRadioButton>
#include <QTest>

namespace cwodetail {

class CwoDetailDb : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        registerCwoDetailForms();
        RunSql("delete from tbl_cap_erprwo");
        // row: flag6 qty ddt t3dt at3dt bt3dt
        cwo("ZQ", "ZQBK0001", "S1", "B2", 100, "03-25", "03-20", "03-15", "03-18", "W1", "R1");
        cwo("ZQ", "ZQBK0001", "S2", "B2", 50, "03-28", "03-20", "03-25", "03-18", "W2", "R2");
        cwo("ZQ", "ZQBK0001", "S3", "K1", 80, "04-05", "03-30", "03-02", "03-28", "W3", "R3");
        cwo("ZQ", "ZQBK0001", "S4", "B2", 60, "03-10", "02-20", "02-20", "02-25", "W4", "R4");
        cwo("ZQ", "ZQBK0001", "S5", "B2", 40, "03-31", "03-25", "03-25", "03-20", "W5", "R5");
        // must not count: another plant, customer and class; delivered the day after March
        cwo("ZR", "ZQBK0001", "S1", "B2", 7, "03-25", "03-20", "03-20", "03-18", "W1", "R1");
        cwo("ZQ", "ZQBL0001", "S1", "B2", 11, "03-25", "03-20", "03-20", "03-18", "W1", "R1");
        cwo("ZQ", "ZQBK0001", "S1", "U2", 13, "03-25", "03-20", "03-20", "03-18", "W1", "R1");
        cwo("ZQ", "ZQBK0001", "S6", "B2", 17, "04-01", "04-01", "04-01", "04-01", "W6", "R6");
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        for (const AwaitedForm& a : kCwoDetailForms)
            AwaitedForms::takeBack(a);
        UiDbTest::TearDown();
    }

    // A 2031 line; dates "MM-dd", an empty one null.
    static void cwo(const char* plant, const char* jno, const char* style, const char* flag6, int qty,
                    const char* ddt, const char* t3dt, const char* at3dt, const char* bt3dt, const char* wo,
                    const char* rwo)
    {
        auto d = [](const char* md) {
            return *md ? QVariant(QDate::fromString(QStringLiteral("2031-") + QLatin1String(md), Qt::ISODate))
                       : QVariant();
        };
        RunSql("insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, flag6, qty, ddt, t3dt, at3dt, bt3dt, "
               "j2_job, rwo, acol, fwdt, diff) values (:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10, :x11, "
               ":x12, 'BLK', :x13, 3)",
               {QLatin1String(plant), QString::fromLatin1(jno).left(4), QLatin1String(jno), QLatin1String(style),
                QLatin1String(flag6), qty, d(ddt), d(t3dt), d(at3dt), d(bt3dt), QLatin1String(wo),
                QLatin1String(rwo), d(t3dt)});
    }

    // The detail form opened as the style drill-down opens it.
    static Tfrmnewcap_rwodetail* open(int month, int kind, const char* flag6, int year = 2031,
                                      const char* cust = "ZQBK")
    {
        OpenCwoDetail(CwoDrill::opening(QStringLiteral("ZQ"), year, month, CwoDrill::AllStyles, kind,
                                        {QLatin1String(cust), QLatin1String(flag6), QString()}));
        UiTestUtil::flushEvents();
        return frmnewcap_rwodetail;
    }
    static DataGrid* grid(Tfrmnewcap_rwodetail* f) { return f->DBGridEh1; }
    // A column's texts as shown, top to bottom.
    static QStringList column(Tfrmnewcap_rwodetail* f, const char* field)
    {
        DataGrid* g = grid(f);
        const int c = g->column(QLatin1String(field)).index();
        QStringList out;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            out << g->cellText(r, c);
        return out;
    }
    // Clicks a button that prints; the lines of the printed PDF (single
    // blanks), none when nothing was printed.
    static QStringList printedBy(QAbstractButton* b)
    {
        Report::clearRedirectedFiles();
        click(b);
        const QStringList files = Report::redirectedFiles();
        if (files.isEmpty())
            return {};
        pdftext::keepCopy(files.last());
        QStringList out;
        for (const QString& l : pdftext::text(files.last()).split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty())
                out << l.simplified();
        return out;
    }
    static void click(QAbstractButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        UiTestUtil::flushEvents();
    }
};

} // namespace cwodetail
