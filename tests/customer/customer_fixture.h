#pragma once
// Customer Profile tests: a fresh demo database, the form driven through its
// controls, prints read back from their PDF.
#include "tests/common/reportformtest.h"
#include "tests/customer/gridinput.h"

#include "app/appforms.h"
#include "app/session/session.h"
#include "masterdata/customer/Tfrmcustomer.h"
#include "masterdata/masterdataforms.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

class CustomerTest : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        // the cycle-time cases count on the customer demo's six rows (seq 1-6);
        // rows other demos add (the order summary's divisions) are dropped
        exec(QStringLiteral("delete from cust_exfty where seq > 6"));
        registerAppForms();
        registerMasterdataForms();
        CurrentSession().userId = QStringLiteral("ADMIN");
    }
    void TearDown() override
    {
        if (frmcustomer) {
            frmcustomer->Query2->Cancel();
            frmcustomer->qry_details->Cancel();
        }
        CurrentSession().userId.clear();
        ReportFormTest::TearDown();
    }

    Tfrmcustomer* openForm(const QString& user = QStringLiteral("ADMIN"))
    {
        CurrentSession().userId = user;
        OpenOptions o;
        o.show = ShowAs::Show;
        Tfrmcustomer* f = OpenForm(frmcustomer, o);
        settle();
        return f;
    }

    // Types a filter box of the Cycle Time page (the list reloads).
    static void filter(QWidget* f, const char* box, const QString& text)
    {
        formCtl<QComboBox>(f, box)->setEditText(text);
        settle();
    }

    DataGrid* cycleGrid() { return formCtl<DataGrid>(frmcustomer, "DBGridEh2"); }

    // Every row of the customer tables, as text (a change anywhere changes it).
    QString customerTables()
    {
        QString out;
        for (const char* t : {"cust_exfty", "cust_detail", "cust_exfty_shv", "cust_exfty_qtyratio", "cust_mat_index",
                              "cust_logistic_budge", "cust_logistic_budget", "cust_projeff", "cust_marks", "cust_sku"}) {
            ClientDataSet q;
            q.OpenWith(QStringLiteral("select * from %1").arg(QLatin1String(t)));
            QStringList rows;
            for (q.First(); !q.Eof(); q.Next()) {
                QStringList v;
                for (int i = 0; i < q.FieldCount(); ++i)
                    v << (q.Fields(i)->IsNull() ? QStringLiteral("<null>") : q.Fields(i)->AsString());
                rows << v.join(QLatin1Char('|'));
            }
            rows.sort();
            out += QLatin1String(t) + QLatin1Char(':') + rows.join(QLatin1Char(';')) + QLatin1Char('\n');
        }
        return out;
    }

    // A row of a table by its key as a map of lower-case column names.
    QVariantMap row(const QString& sql)
    {
        ClientDataSet q;
        q.OpenWith(sql);
        return q.IsEmpty() ? QVariantMap() : RowOf(q);
    }
};
