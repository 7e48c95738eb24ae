#pragma once
// The machine pool and the IE forms on a fresh demo database, with the main
// window present so the signed-on user's rights apply.
#include "tests/common/reportformtest.h"
#include "tests/common/testdb.h"

#include "app/appforms.h"
#include "app/main/Tfrmmain.h"
#include "app/session/session.h"
#include "ie/ieforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

class IeTest : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        registerAppForms();
        registerIeForms();
        main = new Tfrmmain;
        main->resize(1280, 800);
        main->show();
        settle();
        signAs(QStringLiteral("ADMIN"));
        MessageService::clear();
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        settle();
        delete main.data();
        settle();
        ReportFormTest::TearDown();
    }
    void signAs(const QString& user) { CurrentSession().userId = user; }
    // A machine of the pool: seq, id, plant, type code, Chinese type, location, status.
    void machine(int seq, const QString& mid, const QString& plant, const QString& code, const QString& chinese,
                 const QString& mstt = QString(), const QString& msta = QString())
    {
        RunSql(QStringLiteral("insert into tbl_mcpool (seq, mid, tplant, mtyp1, mtyp, mtyp2, mstt, msta) "
                              "values (:x1, :x2, :x3, :x4, :x5, :x6, :x7, :x8)"),
               {seq, mid, plant, code, chinese, code + QStringLiteral(" machine"),
                mstt.isEmpty() ? QVariant() : QVariant(mstt), msta.isEmpty() ? QVariant() : QVariant(msta)});
    }
    static void typeInto(QComboBox* box, const QString& text)
    {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
        settle();
    }
    QPointer<Tfrmmain> main;
};
