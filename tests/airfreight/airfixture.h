/*
 * Test base that rebuilds the air-freight reference rows before each test and then works the real
 * forms by mouse and keyboard. SetUp fills the tables through reason and route; a test may add a
 * request with storeRequest, and openRequest then goes through the notice form and leaves the
 * request form in r. The helpers press, edit, type and shown work through r, so openRequest must
 * have succeeded before them. In contrast, stored reads the table itself and sees an entry only
 * once it has been saved.
 */
#pragma once
// Air-freight requests of manifest 1 of notice 1 "SL26001" (plant SL,
// customer CUSONE of division B): the notice form and the manifest form
// opened as a user opens them, the request form opened from the manifest
// form's "Air Request Form", reasons A, B and C, mail routes of SL for the
// request (division users AFR_A / AFR_B) and the three approvals of TUSER.
#include "tests/delivery/voyagefixture.h"

#include "app/appforms.h"
#include "delivery/airfreight/Tfrmairrequestform.h"
#include "delivery/voyage/Tfrmvoyage.h"
#include "platform/ui/dbcontrols.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace airtest {

class AirFormTest : public voyagetest::VoyageFormBase {
protected:
    void SetUp() override
    {
        // The base runs first because the update of seq 1 below changes an existing row; without
        // that row it would change nothing and raise no failure here.
        voyagetest::VoyageFormBase::SetUp();
        registerAppForms();   // the send-mail dialog
        // These tables are emptied since reason, route and storeRequest are plain inserts: rows
        // left by an earlier test would mix with theirs. A table name cannot be a bound parameter,
        // so it goes into the text.
        for (const char* t : {"tbl_kesto_shmchgreason", "tbl_kesto_airdtl", "tbl_kesto_shmchg_reason",
                              "tbl_airrequest_email", "tbl_erpvndr"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        run("update tbl_kesto_m set kesto = 'SL26001' where seq = 1");
        run("delete from cust_exfty where pgrp = 'CUSONE'");
        run("insert into cust_exfty (seq, cust, lst2, tplant, pmth, pgrp, grp) values (9001, 'CUS1', 'C101', 'SL', 'SOLID', 'CUSONE', 'B')");
        reason(1, "A", "Customer changed the ship mode", "客戶要求空運");
        reason(2, "B", "Customer late approval", "客戶批核延遲");
        reason(3, "C", "Factory late delivery", "工廠延誤");
        // AFR_B is inserted before AFR_A, so the order of insertion differs from the order by
        // user. The division stands only in the rows of stages 2 and 3; stage 1 leaves it empty
        // and differs by user.
        route("SL", 1, "AFR_B", "", "oa.manager@merovan.test", "shipping@merovan.test");
        route("SL", 1, "AFR_A", "", "oa.other@merovan.test", "shipping@merovan.test");
        route("SL", 1, "TUSER", "", "fty.gm@merovan.test", "oa.manager@merovan.test");
        route("SL", 2, "TUSER", "B", "hk.gm@merovan.test", "fty.gm@merovan.test");
        route("SL", 3, "TUSER", "B", "shipping@merovan.test", "hk.gm@merovan.test");
    }
    void reason(int key, const char* code, const char* eng, const char* chn)
    {
        // The English text goes to rdesc1 and the Chinese one to rdesc. Both are read as UTF-8,
        // because Latin-1 would garble the Chinese.
        run("insert into tbl_kesto_shmchg_reason (reasontype, rcode, rdesc1, rdesc) values (:x1, :x2, :x3, :x4)",
            {key, QString::fromUtf8(code), QString::fromUtf8(eng), QString::fromUtf8(chn)});
    }
    void route(const char* fty, int stg, const char* usr, const char* grp, const char* to, const char* cc)
    {
        run("insert into tbl_airrequest_email (fty, stg, usr, grp, toaddress, ccaddress) values (:x1, :x2, :x3, :x4, "
            ":x5, :x6)",
            {QString::fromLatin1(fty), stg, QString::fromLatin1(usr), QString::fromLatin1(grp), QString::fromLatin1(to),
             QString::fromLatin1(cc)});
    }
    // The approval rights of TUSER.
    void approvalRights(bool oa, bool fty, bool hk)
    {
        // All three rights are written on each call, so granting one alone also withdraws the
        // other two.
        run("update tbluser set air_oa = :x1, air_fty = :x2, air_hk = :x3 where usr = 'TUSER'",
            {oa ? 1 : 0, fty ? 1 : 0, hk ? 1 : 0});
    }
    // Notice form, "Manifest Instruction" (manifest 1 made), then "Air Request Form".
    Tfrmairrequestform* openRequest()
    {
        // Sign-on and the making of the manifest run only while no notice form exists. A later
        // call, as from reopen, uses the same notice form and only presses its button again.
        if (!frmvoyage) {
            run("update tbl_kesto_m set status = '1' where seq = 1");
            signOnWith({"r54", "r58"});
            open();
            enter(QStringLiteral("SL"), QStringLiteral("SL26001"));
            MessageService::clear();
            // Set before the click so that a question raised while the manifest is made is
            // answered OK. The clear after the click leaves the test with its own messages only.
            MessageService::setDefaultAnswer(mrOk);
            click("BitBtn4");
            MessageService::clear();
        }
        Tfrmvoyage* v = frmvoyage.get();
        EXPECT_TRUE(v);
        // A Google Test ASSERT returns without a value and so cannot stand in a function that
        // returns a pointer; this check does the stopping.
        if (!v)
            return nullptr;
        QApplication::setActiveWindow(v);
        UiTestUtil::flushEvents();
        QTest::mouseClick(formCtl<QPushButton>(v, "BitBtn8"), Qt::LeftButton);
        UiTestUtil::flushEvents();
        // Read again on each call, so r never keeps the form of an earlier opening. It is null if
        // the button opened nothing, which callers must check.
        r = frmairrequestform.get();
        if (r) {
            QApplication::setActiveWindow(r);
            UiTestUtil::flushEvents();
        }
        return r;
    }
    void reopen()
    {
        if (r)
            r->Close();
        UiTestUtil::flushEvents();
        // Carries out pending deferred deletions at once, as flushing events alone may leave them
        // waiting. Otherwise openRequest could meet the form that was just closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        openRequest();
    }
    void press(const char* name)
    {
        // Looked up as QAbstractButton so that push buttons and tool buttons are both found. A
        // failed ASSERT ends press only; the calling test goes on.
        auto* b = formCtl<QAbstractButton>(r, name);
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton);
        UiTestUtil::flushEvents();
    }
    // The request form's edit bound to a field.
    DBEdit* edit(const char* field)
    {
        // The comparison is case-sensitive, so the name must be spelt as the box has it, such as
        // MAWB. If two boxes share a field, the first found is returned.
        for (DBEdit* e : r->findChildren<DBEdit*>())
            if (e->DataField() == QLatin1String(field))
                return e;
        ADD_FAILURE() << "no edit for " << field;
        return nullptr;
    }
    void type(const char* field, const QString& text)
    {
        DBEdit* e = edit(field);
        if (!e)
            return;
        // Real key presses let the box check its input as it would for a user. The old text is
        // deleted first, so an empty text just clears the box, and Tab leaves it so that work done
        // on leaving also runs.
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        if (!text.isEmpty())
            QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        UiTestUtil::flushEvents();
    }
    // A missing box gives an empty text, but edit has then already recorded a failure, so a
    // comparison with "" cannot hide it.
    QString shown(const char* field) { return edit(field) ? edit(field)->text() : QString(); }
    QVariant stored(const char* col)
    {
        return value(QStringLiteral("select %1 from tbl_kesto_shmchgreason where seq = 1 and seq1 = 1")
                         .arg(QLatin1String(col)));
    }
    // A stored request of manifest 1 at a stage.
    void storeRequest(const QVariant& stage, const QString& rcode = QStringLiteral("C"))
    {
        // The shares add up to 100 in both sets: 25+25+25+25+0 and 10+20+0+70+0. Only the stage
        // and rcode vary; reasontype 3 and its text stay those of reason C even when another code
        // is passed.
        run("insert into tbl_kesto_shmchgreason (seq, seq1, kesto, manifest, reasontype, rcode, rdesc, stagecode, "
            "afrno, ulist, per_headoffice, per_factory, per_buyer, per_supplier, per_other, per_headoffice_conf, "
            "per_factory_conf, per_buyer_conf, per_supplier_conf, per_other_conf, isconfirmed, estttlfrtcost) values "
            "(1, 1, 'SL26001', '1', 3, :x1, 'Factory late delivery', :x2, 'SL0001', '1-TUSER;', 25, 25, 25, 25, 0, "
            "10, 20, 0, 70, 0, 0, 1234.5)",
            {rcode, stage});
    }
    // Points to a form the test does not own. Once that form is closed and deleted, r must not be
    // used until openRequest sets it again.
    Tfrmairrequestform* r = nullptr;
};

} // namespace airtest
