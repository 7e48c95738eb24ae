#pragma once
// The capacity-planning hub family on a fresh database: the program's
// registrations, a signed-on user whose rights a test sets, stand-ins for the
// forms other families build (every control the openers set, by its name),
// and the action log's and notepad's tables emptied of the demo rows.
#include "tests/common/testdb.h"
#include "tests/common/uitest.h"

#include "app/appforms.h"
#include "app/capacity/capacityopen.h"
#include "app/session/session.h"
#include "capacity/capacityforms.h"
#include "masterdata/masterdataforms.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/groupedgrid.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"
#include "platform/report/report.h"
#include "tests/common/pdftext.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <map>
#include <memory>

namespace caphubtest {

// A form of another family as its openers see it: the union of the controls
// they set.
class TargetStandIn : public TForm {
protected:
    void FormClose(CloseAction& action) override { action = CloseAction::Free; }

public:
    explicit TargetStandIn(QWidget* parent = nullptr) : TForm(parent, FormStyle::Normal)
    {
        auto* v = new QVBoxLayout(this);
        auto named = [&](QWidget* w, const QString& name) {
            w->setObjectName(name);
            v->addWidget(w);
        };
        for (const char* n : {"ComboBox1", "ComboBox3"}) {
            auto* c = new QComboBox(this);
            c->setEditable(true);
            named(c, QString::fromLatin1(n));
        }
        for (int i = 1; i <= 9; ++i) {
            auto* s = new SpinEdit(this);
            s->setRange(0, 3000);
            named(s, QStringLiteral("SpinEdit%1").arg(i));
        }
        for (int i = 1; i <= 4; ++i) {
            auto* s = new SpinEdit(this);
            s->setRange(0, 3000);
            named(s, QStringLiteral("sEdit%1").arg(i));
        }
        for (const char* n : {"ysp01", "ysp02"}) {
            auto* s = new SpinEdit(this);
            s->setRange(0, 3000);
            named(s, QString::fromLatin1(n));
        }
        auto* d = new DateEdit(this);
        d->setDate2(QDate(2001, 2, 3));
        named(d, QStringLiteral("DateEdit1"));
        for (int i = 1; i <= 5; ++i)
            named(new QRadioButton(QStringLiteral("xh%1").arg(i), this), QStringLiteral("xh%1").arg(i));
        for (int i = 1; i <= 8; ++i)
            named(new QPushButton(QStringLiteral("BitBtn%1").arg(i), this), QStringLiteral("BitBtn%1").arg(i));
        for (const char* n : {"Label4", "Label8"})
            named(new QLabel(this), QString::fromLatin1(n));
        auto* wf = new DataGrid(this);
        for (const char* f : {"W1", "ONLINEWF", "P1", "P2", "P3WF", "P3"})
            wf->addColumn(QString::fromLatin1(f), QString::fromLatin1(f)).setVisible(false);
        named(wf, QStringLiteral("DBGridEh1"));
        named(new GroupedGrid(this), QStringLiteral("cxView1"));
    }
    template <class W>
    W* ctl(const char* name) const { return findChild<W*>(QString::fromLatin1(name)); }
    QPushButton* btn(const char* name) const { return ctl<QPushButton>(name); }
    int spin(const char* name) const { return ctl<QSpinBox>(name)->value(); }
    QString combo(const char* name) const { return ctl<QComboBox>(name)->currentText(); }
};

class HubTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        registerAppForms();
        registerMasterdataForms();
        registerCapacityForms();
        run("insert into tbluser (usr) values ('CAPUSER')");
        signOn(QStringLiteral("CAPUSER"));
        CurrentSession().usageSession = 0;
        execMaker(QStringLiteral("delete from tbl_cp_mailcont"));
        execMaker(QStringLiteral("delete from tbl_cp_mailhead"));
        run("delete from tbl_cap_notepad");
        run("delete from tbl_cap_date");
        Report::setRedirectFolder(pdfDir_.path());
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        // Forms the test stood in for go back to the program's own registration.
        for (const QString& id : standIns_)
            awaitAgain(id);
        if (!standIns_.isEmpty())
            registerCapacityForms();
        standIns_.clear();
        CurrentSession().userId.clear();
        Report::setRedirectFolder(QString());
        UiDbTest::TearDown();
    }

    void signOn(const QString& user) { CurrentSession().userId = user; }
    void right(const char* column, const QVariant& value)
    {
        run(QStringLiteral("update tbluser set %1 = :x1 where usr = :x2").arg(QLatin1String(column)),
            {value, CurrentSession().userId});
    }
    void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }
    QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }

    // A stand-in registered under a form id of another family.
    void standIn(const char* id)
    {
        auto& var = vars_[QString::fromLatin1(id)];
        if (!var)
            var = std::make_unique<FormVar<TargetStandIn>>();
        RegisterForm(QString::fromLatin1(id), *var, {{FormOwner::None, ShowAs::Show}});
        standIns_ << QString::fromLatin1(id);
    }
    TargetStandIn* opened(const char* id) { return dynamic_cast<TargetStandIn*>(FormRegistry::current(QString::fromLatin1(id))); }
    // The form as a program without it has it: awaited, not registered.
    void notBuilt(const char* id)
    {
        awaitAgain(QString::fromLatin1(id));
        standIns_ << QString::fromLatin1(id);
    }
    // Off the registry, awaited under its own caption.
    static void awaitAgain(const QString& id)
    {
        for (const AwaitedForm& a : kCapacityForms)
            if (id == QLatin1String(a.id))
                AwaitedForms::takeBack(a);
        for (const AwaitedForm& a : kCapacityReportHubTargets)
            if (id == QLatin1String(a.id))
                AwaitedForms::takeBack(a);
    }
    static QString captionOf(const char* id)
    {
        for (const AwaitedForm& a : kCapacityForms)
            if (qstrcmp(id, a.id) == 0)
                return QString::fromUtf8(a.caption);
        return QString();
    }

    static void flush() { UiTestUtil::flushEvents(); }
    // A control of a form by its old name.
    template <class T>
    static T* ctl(QWidget* form, const char* name)
    {
        return formCtl<T>(form, name);
    }
    static void click(QWidget* form, const char* name)
    {
        auto* b = form->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(b) << name;
        if (b->isVisible())
            QTest::mouseClick(b, Qt::LeftButton);
        else
            b->click();   // a hidden button: what its handler does
        flush();
    }

    QTemporaryDir pdfDir_;
    QStringList standIns_;
    std::map<QString, std::unique_ptr<FormVar<TargetStandIn>>> vars_;
};

} // namespace caphubtest
