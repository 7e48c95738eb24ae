#pragma once
// The test QN TL01/1 with its ledger and deduction rows, and the deduction
// form opened from the ledger's "Deduction Qty" as a user opens it.
#include "tests/customer/gridinput.h"
#include "tests/transit/lwofixture.h"

#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "transit/samples/Tfrmqn_sample.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace sampletest {

class SampleTest : public lwotest::LwoTest {
protected:
    void SetUp() override
    {
        LwoTest::SetUp();
        run("execute procedure sp_tbllwo('TL01', 1)");
        run("execute procedure sp_tbllwo_sample('TL01', 1)");
    }

    // A user holding these rights (rs1 ... rs5).
    void addUser(const QString& usr, const QStringList& rights)
    {
        run("insert into tbluser (usr) values (:x1)", {usr});
        for (const QString& r : rights)
            run(QStringLiteral("update tbluser set %1 = 1 where usr = :x1").arg(r), {usr});
    }
    void as(const QString& usr) { CurrentSession().userId = usr; }

    // "Deduction Qty" of the ledger's context menu.
    Tfrmqn_sample* openSamples()
    {
        Tfrmlwo* f = open();
        if (!f)
            return nullptr;
        f->SampleQty1->trigger();
        Tfrmqn_sample* s = frmqn_sample.get();
        if (s) {
            s->show();
            QApplication::setActiveWindow(s);
        }
        return s;
    }
    static DataGrid* grid(QWidget* f) { return formCtl<DataGrid>(f, "DBGridEh1"); }
    static void click(QWidget* f, const char* name) { QTest::mouseClick(formCtl<QPushButton>(f, name), Qt::LeftButton); }
    // Moves to a size line and types into a cell as the user does.
    static void type(Tfrmqn_sample* f, int did, const char* field, const QString& text)
    {
        f->Query1->Locate(QStringLiteral("did"), did);
        gridinput::typeInto(grid(f), QString::fromLatin1(field), text);
    }
    // Presses a column's cell button.
    static void press(QWidget* f, const char* field)
    {
        GridColumn& c = grid(f)->column(QString::fromLatin1(field));
        bool handled = false;
        guarded(grid(f), [&] { c.OnEditButtonClick(c, handled); });
    }
    static QString fieldText(Tfrmqn_sample* f, const char* field)
    {
        return f->Query1->FieldByName(QString::fromLatin1(field))->AsString();
    }
    QVariantMap stored(int did)
    {
        ClientDataSet q;
        q.OpenWith("select * from tbl_lwo_sample where pline = 'TL01' and seq = 1 and did = :x1", {did});
        return q.IsEmpty() ? QVariantMap() : RowOf(q);
    }
};

} // namespace sampletest
