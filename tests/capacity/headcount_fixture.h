#pragma once
// The head-count control on a fresh database: a test factory "QA" with its
// own AL lines and ledger days, users with the WFPC and HR rights, and the
// form opened as the default-setup launcher opens it.
#include "app/capacity/capacityopen.h"
#include "tests/common/uitest.h"

#include "app/session/session.h"
#include "capacity/capacityforms.h"
#include "capacity/headcount/Tfrmnewcap_wf.h"
#include "capacity/headcount/Tfrmnewcap_wf_detail.h"
#include "capacity/headcount/headcountwrites.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"


#include <QApplication>
#include <QLabel>
#include <QDate>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace hctest {

// A past day without demo ledger rows.
inline const QDate kDay{2024, 5, 14};

inline void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }
inline QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }

// An AL line (active unless said) of a plant and workshop.
inline void line(const QString& pline, const QString& plant, const QString& shop, int active = 1)
{
    run("insert into tblline (pline, tplant, tshop, lactive) values (:x1, :x2, :x3, :x4)", {pline, plant, shop, active});
}

// A ledger row of a line's day (live unless flag says), with the given figures.
inline void ledger(const QString& pline, int seq, const QDate& day, const QVariantMap& cols, const QString& flag = "0")
{
    static int dseq = 0;
    QStringList names{"pline", "seq", "dseq", "flag", "dt1", "date1"};
    QVariantList values{pline, seq, ++dseq, flag, day, day};
    for (auto it = cols.constBegin(); it != cols.constEnd(); ++it) {
        names << it.key();
        values << it.value();
    }
    QStringList params;
    for (int i = 1; i <= values.size(); ++i) params << QStringLiteral(":x%1").arg(i);
    run("insert into line_shjs (" + names.join(',') + ") values (" + params.join(',') + ")", values);
}

// A head-count record of a factory, day and mode with the given figures.
inline void record(const QString& plant, const QDate& day, const QString& typ, const QVariantMap& cols = {})
{
    QStringList names{"tplant", "dt", "typ"};
    QVariantList values{plant, day, typ};
    for (auto it = cols.constBegin(); it != cols.constEnd(); ++it) {
        names << it.key();
        values << it.value();
    }
    QStringList params;
    for (int i = 1; i <= values.size(); ++i) params << QStringLiteral(":x%1").arg(i);
    run("insert into tbl_cap_wf (" + names.join(',') + ") values (" + params.join(',') + ")", values);
}

inline double recordValue(const QString& col, const QString& plant, const QDate& day, const QString& typ)
{
    return value("select " + col + " from tbl_cap_wf where tplant=:x1 and dt=:x2 and typ=:x3", {plant, day, typ}).toDouble();
}

// The capture case: two AL lines of QA with their ledger rows of the day
// (LB3 32.40, LB6 31.60 in all), besides rows that must not count.
inline void captureLines(const QDate& day = kDay)
{
    line("T901A", "QA", "9A");
    line("T902A", "QA", "9B");
    line("T903A", "QA", "9B", 0);   // inactive: does not count
    line("P904A", "QA", "9B");      // not an AL line
    line("T905A", "QB", "9A");      // another factory
    ledger("T901A", 1, day, {{"lstr", 20}, {"psect", 12}, {"alrs", 21}, {"csect_sp", 12}});
    ledger("T901A", 2, day, {{"lstr", 26}, {"psect", 8}, {"alrs", 25}, {"csect_sp", 8}});
    ledger("T902A", 3, day, {{"lstr", 10}, {"psect", 10}, {"alrs", 9}, {"csect_sp", 10}});
    // a removed row of the same QN and day, and rows of another day, line or factory
    ledger("T902A", 3, day, {{"lstr", 90}, {"psect", 10}, {"alrs", 90}, {"csect_sp", 10}}, "1");
    ledger("T901A", 1, day.addDays(1), {{"lstr", 50}, {"psect", 10}, {"alrs", 50}, {"csect_sp", 10}});
    ledger("T903A", 4, day, {{"lstr", 50}, {"psect", 10}, {"alrs", 50}, {"csect_sp", 10}});
    ledger("P904A", 5, day, {{"lstr", 50}, {"psect", 10}, {"alrs", 50}, {"csect_sp", 10}});
    ledger("T905A", 6, day, {{"lstr", 50}, {"psect", 10}, {"alrs", 50}, {"csect_sp", 10}});
}

class HeadcountTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        registerCapacityForms();
        for (const auto& [usr, rwf, rwf1] : {std::tuple{"HCWFPC", 1, 0}, std::tuple{"HCHR", 0, 1},
                                             std::tuple{"HCBOTH", 1, 1}, std::tuple{"HCNONE", 0, 0}})
            run("insert into tbluser (usr, rwf, rwf1) values (:x1, :x2, :x3)", {QString::fromLatin1(usr), rwf, rwf1});
        signOn(QStringLiteral("HCWFPC"));
        frame = std::make_unique<MdiFrame>();
        frame->window()->resize(1400, 900);
        frame->window()->show();
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        frame.reset();
        CurrentSession().userId.clear();
        UiDbTest::TearDown();
    }
    static void signOn(const QString& usr) { CurrentSession().userId = usr; }

    // The form as the default-setup launcher opens it ("LINE" mode).
    Tfrmnewcap_wf* open(const QString& plant, const QDate& from, const QDate& to)
    {
        OpenHeadCount(HeadCountMode::AssemblyLine);
        Tfrmnewcap_wf* f = frmnewcap_wf;
        QApplication::setActiveWindow(f->window());
        formCtl<UpperComboBox>(f, "ComboBox1")->setText(plant);
        formCtl<DateEdit>(f, "DateEdit1")->setDate2(from);
        formCtl<DateEdit>(f, "DateEdit2")->setDate2(to);
        click(btn(f, "BitBtn11"));
        return f;
    }
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static QPushButton* btn(QWidget* form, const char* name) { return formCtl<QPushButton>(form, name); }
    static DataGrid* grid(QWidget* form, const char* name) { return formCtl<DataGrid>(form, name); }
    // Moves the records to the row of a day.
    static void toDay(Tfrmnewcap_wf* f, const QDate& day)
    {
        ASSERT_TRUE(f->Query1->Locate(QStringLiteral("dt"), day));
    }
    // Types a value into a cell of the current row, as the grid's editor does.
    static void typeCell(DataGrid* g, ClientDataSet* ds, const QString& field, const QString& text)
    {
        if (ds->State() == DataSetState::Browse) ds->Edit();
        ds->FieldByName(field)->setAsString(text);
        (void)g;
    }

    std::unique_ptr<MdiFrame> frame;
};

} // namespace hctest
