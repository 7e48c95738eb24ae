#pragma once
// Line Profile tests: a fresh database and the form driven through its controls.
#include "tests/common/testdb.h"

#include "masterdata/lineinfo/Tfrmchangeline.h"
#include "masterdata/lineinfo/Tfrmlineactive.h"
#include "masterdata/lineinfo/Tfrmlineinfo.h"
#include "masterdata/lineinfo/Tfrmline_mapping.h"
#include "masterdata/lineinfo/Tfrmline_wf.h"
#include "app/language/silang.h"
#include "app/appforms.h"
#include "masterdata/masterdataforms.h"

#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QTest>

class LineInfoTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        registerAppForms();
        registerMasterdataForms();
    }
    void TearDown() override
    {
        for (QWidget* w : {static_cast<QWidget*>(frmline_mapping.get()), static_cast<QWidget*>(frmlineactive.get()),
                           static_cast<QWidget*>(frmchangeline.get()), static_cast<QWidget*>(frmline_wf.get()),
                           static_cast<QWidget*>(frmlineinfo.get())})
            if (auto* f = qobject_cast<TForm*>(w)) {
                if (f == frmlineinfo.get())
                    frmlineinfo->tblline->Cancel();
                f->Close();
            }
        settle();
        DbTest::TearDown();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    }

    // Opens the Line Profile as the main window does (the right is checked by
    // the main-window test); shows the active lines.
    Tfrmlineinfo* openForm()
    {
        OpenOptions o;
        o.show = ShowAs::Show;
        Tfrmlineinfo* f = OpenForm(frmlineinfo, o);
        settle();
        return f;
    }

    // The detail control bound to a field.
    template <class W = QWidget>
    W* bound(const QString& field)
    {
        for (W* w : frmlineinfo->findChildren<W*>())
            if (w->property("DataField").toString().compare(field, Qt::CaseInsensitive) == 0)
                return w;
        ADD_FAILURE() << "no control bound to " << field.toStdString();
        return nullptr;
    }

    // Types a text into the detail edit of a field, replacing what it shows.
    void type(const QString& field, const QString& text)
    {
        DBEdit* e = bound<DBEdit>(field);
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);   // typed text reaches the field on Enter / exit
    }

    QString shown(const QString& field)
    {
        DBEdit* e = bound<DBEdit>(field);
        return e ? e->text() : QString();
    }

    Field* field(const QString& name) { return frmlineinfo->tblline->FieldByName(name); }

    // A control of a form by its old component name.
    template <class W = QWidget>
    static W* ctl(QWidget* form, const char* name)
    {
        W* w = FindControl<W>(form, QLatin1String(name));
        if (!w)
            ADD_FAILURE() << "no control " << name;
        return w;
    }
    static void click(QWidget* form, const char* name)
    {
        if (auto* b = ctl<QAbstractButton>(form, name))
            b->click();
    }

    void save() { click(frmlineinfo, "SpeedButton1"); }

    // The first column of the first row of a query of the scheduling database.
    QVariant db(const QString& sql) { return scalar(sql); }
};
