#pragma once
// The head-count satellites on a fresh database: the head-count form of the
// base fixture, and the maker's RFID procedure reading a test table of the
// source's column layout, so that a test fills the day's RFID rows.
#include "tests/capacity/headcount_fixture.h"

#include "capacity/headcount/Tfrmnewcap_extractwf.h"
#include "capacity/headcount/Tfrmnewcap_recruit.h"
#include "capacity/headcount/Tfrmnewcap_spwf.h"
#include "capacity/headcount/Tfrmnewcap_spwf_detail.h"
#include "platform/data/adoconnection.h"
#include "platform/ui/messages.h"

#include <QTabBar>
#include <QTabWidget>

namespace hctest {

// One RFID row of the source.
struct Rfid {
    QString section, employee, name;
    QDate day;
    QString order, style, colour;
    QVariant qty;
    QString major, gxm;
    QVariant sj, sah;
};

class SatelliteTest : public HeadcountTest {
protected:
    void SetUp() override
    {
        HeadcountTest::SetUp();
        // the main window's ADO link, on the maker database
        ado_ = std::make_unique<AdoConnection>(nullptr, QStringLiteral("ADOConnection1"));
        AdoConnection::setDefaultConnection(ado_.get());
        execMaker("create table qa_rfid (n integer, prod_section varchar(30), employee_id varchar(30), "
                  "namecn varchar(50), work_date date, sp_ord_no varchar(30), style varchar(35), colour varchar(20), "
                  "qty integer, major varchar(50), gxm varchar(150), sj double precision, sah double precision)");
        execMaker("create or alter procedure sp_access_rfid_data (x1 varchar(10)) "
                  "returns (prod_section varchar(30), employee_id varchar(30), namecn varchar(50), work_date date, "
                  "sp_ord_no varchar(30), style varchar(35), colour varchar(20), qty integer, major varchar(50), "
                  "gxm varchar(150), sj double precision, sah double precision) as begin "
                  "for select prod_section, employee_id, namecn, work_date, sp_ord_no, style, colour, qty, major, gxm, "
                  "sj, sah from qa_rfid where work_date = cast(:x1 as date) order by n "
                  "into :prod_section, :employee_id, :namecn, :work_date, :sp_ord_no, :style, :colour, :qty, :major, "
                  ":gxm, :sj, :sah do suspend; end");
    }

    void TearDown() override
    {
        HeadcountTest::TearDown();
        AdoConnection::setDefaultConnection(nullptr);
        ado_.reset();
    }

    void source(const QList<Rfid>& rows)
    {
        execMaker("delete from qa_rfid");
        QSqlQuery q(maker());
        q.prepare("insert into qa_rfid values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        int n = 0;
        for (const Rfid& r : rows) {
            const QVariantList v{++n,   r.section, r.employee, r.name,  r.day,   r.order, r.style,
                                 r.colour, r.qty,  r.major,    r.gxm,   r.sj,    r.sah};
            for (int i = 0; i < v.size(); ++i)
                q.bindValue(i, v[i]);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        maker().commit();
    }

    // A head-count record of SL on the day in "LINE" mode (the demo's when it has one).
    static void slRecord(const QDate& day, const QVariantMap& cols = {})
    {
        if (value("select count(*) from tbl_cap_wf where tplant='SL' and dt=:x1 and typ='LINE'", {day}).toInt() == 0)
            record("SL", day, "LINE", cols);
    }

    // The detail form of the day's SL record, as the head-count form opens it.
    Tfrmnewcap_wf_detail* openDetail(const QDate& day)
    {
        Tfrmnewcap_wf* f = open("SL", day, day);
        toDay(f, day);
        click(btn(f, "BitBtn2"));
        Tfrmnewcap_wf_detail* d = frmnewcap_wf_detail;
        return d;
    }

    // "Eff% for End Opt Ws" of the detail form; the efficiency form it opened, or null.
    Tfrmnewcap_spwf* effForm(Tfrmnewcap_wf_detail* d)
    {
        if (frmnewcap_spwf)
            frmnewcap_spwf->close();
        UiTestUtil::flushEvents();
        click(btn(d, "BitBtn6"));
        UiTestUtil::flushEvents();
        return frmnewcap_spwf;
    }

    static void clickCell(DataGrid* g, int row, const char* field)
    {
        const QModelIndex idx = g->model()->index(row, g->column(QString::fromLatin1(field)).index());
        g->scrollTo(idx);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(idx).center());
        UiTestUtil::flushEvents();
    }

    static void clickTab(QTabWidget* tabs, int index)
    {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        UiTestUtil::flushEvents();
    }

    std::unique_ptr<AdoConnection> ado_;

    static int rows(const QString& sql, const QVariantList& values = {}) { return value(sql, values).toInt(); }
};

} // namespace hctest
