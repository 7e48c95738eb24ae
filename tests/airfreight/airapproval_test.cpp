// The three approvals in order, by right, with another window's approval
// counting; the mails they prepare, sent to the SMTP receiver on 127.0.0.1.
#include "tests/airfreight/airfixture.h"
#include "tests/mail/smtpreceiver.h"

#include "app/mail/TfrmDaduz_Mail.h"
#include "platform/data/adoconnection.h"
#include "platform/data/connection.h"
#include "platform/data/sitesettings.h"

#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdio>
#include <iostream>

namespace airapproval_tests {
using namespace airtest;

// Presses the approval buttons BitBtn6, BitBtn7 and BitBtn8 and the request mail button BitBtn9 of
// the air-freight form, then checks the messages, the stored signatures and the mail dialog or the
// mails received. The form r works on the row seq 1, seq1 1, while signElsewhere changes that row
// behind its back. A successful press opens frmDaduz_Mail, which has to be sent or deleted before
// the next press can be judged. The fixture directs the mail settings to a local receiver and owns
// the connection that is set as default.
class AirApproval : public AirFormTest {
protected:
    // The order counts: the receiver must be running before its port can be written to the
    // settings, and the base class prepares the database first.
    void SetUp() override
    {
        AirFormTest::SetUp();
        rx = std::make_unique<SmtpReceiver>(opt);
        ado = std::make_unique<AdoConnection>(nullptr, QStringLiteral("ADOConnection1"));
        // The default is a plain pointer; ado keeps the ownership. TearDown therefore resets the
        // default before it destroys the object.
        AdoConnection::setDefaultConnection(ado.get());
        SiteSettings& s = SiteSettings::instance();
        s.setValue(QStringLiteral("mail/port"), rx->port());
        s.setValue(QStringLiteral("mail/daduz_host"), QStringLiteral("127.0.0.1"));
        // Sender and password are taken from the same options the receiver was built with, so the
        // login the dialog uses matches the one the receiver knows.
        s.setValue(QStringLiteral("mail/daduz_from"), opt.user);
        s.setValue(QStringLiteral("mail/daduz_password"), opt.password);
        s.setValue(QStringLiteral("mail/allow_plain_login"), true);
    }
    // Takes things down in the order of their use: the mail dialog, then the form and database of
    // the base class, then the default connection, and last the receiver.
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so tests that leave no dialog open need no special
        // case.
        delete frmDaduz_Mail.get();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AirFormTest::TearDown();
        AdoConnection::setDefaultConnection(nullptr);
        ado.reset();
        rx.reset();
    }
    // Another user's approval, written through a connection of its own.
    void signElsewhere(const char* column, const char* user)
    {
        {
            // The handle and the query live in an inner block because Qt wants both gone before
            // removeDatabase; otherwise it warns that the connection is still in use.
            QSqlDatabase other = QSqlDatabase::cloneDatabase(Databases::scheduling(), QStringLiteral("air_other"));
            // A failed ASSERT leaves this helper only, not the test that called it; the test then
            // fails at its own checks.
            ASSERT_TRUE(other.open());
            QSqlQuery q(other);
            // A column name cannot be a bound parameter, so it is pasted in. Both arguments must
            // be plain literals from the tests.
            ASSERT_TRUE(q.exec(QStringLiteral("update tbl_kesto_shmchgreason set %1 = '%2' where seq = 1 and seq1 = 1")
                                   .arg(QLatin1String(column), QLatin1String(user))));
            other.commit();
            other.close();
        }
        // Frees the name air_other, so that a test can sign elsewhere more than once.
        QSqlDatabase::removeDatabase(QStringLiteral("air_other"));
    }
    // The open mail dialog is sent with its own "Send".
    bool sendMail()
    {
        // Returns false if no dialog is open, which lets the caller tell a missing dialog from a
        // sent one.
        TfrmDaduz_Mail* m = frmDaduz_Mail.get();
        if (!m)
            return false;
        QTest::mouseClick(m->BitBtn1, Qt::LeftButton);
        // Deferred deletes are not handled by ordinary event processing at this level, so they are
        // delivered explicitly. A closed dialog is then really gone when the test looks at
        // frmDaduz_Mail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UiTestUtil::flushEvents();
        return true;
    }
    // Declared before rx, so the options exist before the receiver is built from them and outlive
    // it.
    SmtpReceiver::Options opt;
    std::unique_ptr<SmtpReceiver> rx;
    std::unique_ptr<AdoConnection> ado;
};

// Must show: approvals in order with their mails received.
TEST_F(AirApproval, ApprovalsInOrderEachMailingTheNextPerson)
{
    storeRequest(QStringLiteral("2.0"));
    openRequest();
    ASSERT_TRUE(r);
    struct Case {
        const char* step;
        const char* rights;         // oa fty hk
        const char* button;
        const char* elsewhere;      // signature another window gives first
        const char* message;
        const char* oa; const char* fty; const char* hk;   // stored afterwards
        const char* mailTo;         // "" = no mail
        const char* subject;
    };
    // The cases build on one stored row and must stay in this order. The first three write
    // nothing. The fourth gets OAMGR from elsewhere and adds TUSER for the factory, and the fifth
    // adds TUSER for HK. The third case shows that BitBtn8 asks for the factory signature even
    // though the HK OA one is missing too.
    const Case cases[] = {
        {"HK OA without right", "011", "BitBtn6", "", "No authority!", "", "", "", "", ""},
        {"Fty GM before HK OA", "111", "BitBtn7", "", "Please wait for ZIDE manager to approve it first!", "", "", "",
         "", ""},
        {"HK GM before Fty GM", "111", "BitBtn8", "", "Please wait for Fty GM to approve it first!", "", "", "", "", ""},
        {"Fty GM after HK OA signed elsewhere", "111", "BitBtn7", "OAMGR", "", "OAMGR", "TUSER", "",
         "hk.gm@merovan.test",
         "Factory GM approval completed, request for HKGM approval of Air-freight Request Form -  Kesto#  SL:SL26001 - 1"},
        {"HK GM", "111", "BitBtn8", "", "", "OAMGR", "TUSER", "TUSER", "shipping@merovan.test",
         "Completed notice on the Air-freight Request Form -  Kesto#  SL:SL26001 - 1"},
    };
    std::printf("%-38s %-7s %-50s %-6s %-6s %-6s %s\n", "step", "button", "message", "oa", "fty", "hk", "mail to");
    // The receiver keeps the mails of all cases, so the expected number is carried along: 1 after
    // the fourth case and 2 after the fifth.
    size_t mails = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The three characters are switches: "011" withholds the HK OA right alone.
        approvalRights(c.rights[0] == '1', c.rights[1] == '1', c.rights[2] == '1');
        if (*c.elsewhere)
            signElsewhere("oa_signed", c.elsewhere);
        MessageService::clear();
        QApplication::setActiveWindow(r);
        press(c.button);
        // Taken before the mail is sent, so a message shown while sending is not mistaken for the
        // answer to the button.
        const QStringList texts = MessageService::texts();
        EXPECT_EQ(texts.isEmpty() ? QString() : texts.first(), QString::fromLatin1(c.message));
        EXPECT_EQ(stored("oa_signed").toString(), QString::fromLatin1(c.oa));
        EXPECT_EQ(stored("fty_signed").toString(), QString::fromLatin1(c.fty));
        EXPECT_EQ(stored("hk_signed").toString(), QString::fromLatin1(c.hk));
        // The dialog must be open exactly when the case names a recipient; an approval that was
        // refused may not offer a mail.
        EXPECT_EQ(frmDaduz_Mail.isOpen(), *c.mailTo != 0);
        if (*c.mailTo) {
            EXPECT_TRUE(sendMail());
            ++mails;
            const auto got = rx->mails();
            // One more mail than before, neither none nor two. It also guards back() below.
            ASSERT_EQ(got.size(), mails);
            const ParsedMail p = parseMail(got.back().data);
            EXPECT_EQ(p.subject, QString::fromLatin1(c.subject));
            EXPECT_EQ(got.back().rcptTo.first(), QString::fromLatin1(c.mailTo));
        }
        std::printf("%-38s %-7s %-50s %-6s %-6s %-6s %s\n", c.step, c.button,
                    texts.isEmpty() ? "" : texts.first().toStdString().c_str(),
                    stored("oa_signed").toString().toStdString().c_str(),
                    stored("fty_signed").toString().toStdString().c_str(),
                    stored("hk_signed").toString().toStdString().c_str(), c.mailTo);
    }
    // The buttons follow the stored signatures.
    EXPECT_FALSE(r->BitBtn6->isEnabled());
    // The last case left all three rights on, so the buttons are off because of the signatures and
    // not for lack of a right.
    EXPECT_FALSE(r->BitBtn7->isEnabled());
    EXPECT_FALSE(r->BitBtn8->isEnabled());
    // A later save keeps the signatures.
    type("MAWB", QStringLiteral("160-1234"));
    press("BitBtn2");
    EXPECT_EQ(stored("mawb").toString(), QStringLiteral("160-1234"));
    // OAMGR was written by another connection after the form had been opened. A save that wrote
    // back the row as first loaded would blank it.
    EXPECT_EQ(stored("oa_signed").toString(), QStringLiteral("OAMGR"));
    EXPECT_EQ(stored("hk_signed").toString(), QStringLiteral("TUSER"));
}

TEST_F(AirApproval, RequestMailRoutedByTheDivisionWithTheRequestedShares)
{
    storeRequest(QStringLiteral("2.0"));
    struct Case { const char* division; const char* to; };
    // B and A have routes to different people, E has none and must end in a message.
    const Case cases[] = {{"B", "oa.manager@merovan.test"}, {"A", "oa.other@merovan.test"}, {"E", ""}};
    openRequest();
    ASSERT_TRUE(r);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.division);
        // The form is not reopened, so the new division takes effect only if the button looks it
        // up when pressed.
        run("update cust_exfty set grp = :x1 where seq = 9001", {QString::fromLatin1(c.division)});
        MessageService::clear();
        press("BitBtn9");
        ASSERT_EQ(frmDaduz_Mail.isOpen(), *c.to != 0) << MessageService::texts().join(QLatin1Char('|')).toStdString();
        if (!*c.to) {
            EXPECT_EQ(MessageService::texts(), QStringList{QStringLiteral("No mail route for this request!")});
            continue;
        }
        TfrmDaduz_Mail* m = frmDaduz_Mail.get();
        EXPECT_EQ(m->Edit3->text(), QString::fromLatin1(c.to));
        // Edit4 is the same for both divisions; only Edit3 follows the division.
        EXPECT_EQ(m->Edit4->text(), QStringLiteral("shipping@merovan.test"));
        // Not confirmed: the requested shares go, not the confirmed 10 / 20 / 0 / 70.
        EXPECT_EQ(m->Memo1->toPlainText(),
                  QStringLiteral("Reason Code : C\n \n25.00% - Factory\n25.00% - Quorin HK\n25.00% - Supplier\n"
                                 "25.00% - Customer\n \nEstimate Airfreight expense : HK$ 1234.50"));
        EXPECT_EQ(m->Edit5->text(),
                  QStringLiteral("Request for Approval of Air-freight Request Form -  Kesto#  SL:SL26001 - 1"));
        sendMail();
    }
    // B and A were sent, E was not.
    ASSERT_EQ(rx->mails().size(), 2u);
    EXPECT_TRUE(QString::fromUtf8(parseMail(rx->mails()[0].data).parts[0].body).contains(QStringLiteral("25.00% - Factory")));
    // Confirmed: the confirmed shares; no estimate gives 0.00; an empty share or reason: no mail.
    run("update cust_exfty set grp = 'B' where seq = 9001");
    // Division B was put back because the loop ended on E, which has no route and would hide the
    // result. The null estimate must be printed as 0.00.
    run("update tbl_kesto_shmchgreason set isconfirmed = 1, estttlfrtcost = null");
    // The form has to load the row again to see that the request is now confirmed.
    reopen();
    press("BitBtn9");
    ASSERT_TRUE(frmDaduz_Mail.isOpen());
    // The order differs from the 10 / 20 / 0 / 70 noted above: the mail lists Factory 20, Quorin
    // HK 10, Supplier 70 and Customer 0.
    EXPECT_EQ(frmDaduz_Mail->Memo1->toPlainText(),
              QStringLiteral("Reason Code : C\n \n20.00% - Factory\n10.00% - Quorin HK\n70.00% - Supplier\n"
                             "0.00% - Customer\n \nEstimate Airfreight expense : HK$ 0.00"));
    // The dialog is dropped unsent; if it stayed, the check after the next press would see the old
    // one.
    delete frmDaduz_Mail.get();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One null share is enough to stop the mail, although the route for B exists. A share of 0 is
    // a value and was accepted above.
    run("update tbl_kesto_shmchgreason set per_buyer_conf = null");
    reopen();
    MessageService::clear();
    press("BitBtn9");
    EXPECT_FALSE(frmDaduz_Mail.isOpen());
    EXPECT_EQ(MessageService::texts(), QStringList{QStringLiteral("No mail route for this request!")});
}

// Must show: two approvers at once. The other approver signs through a
// connection of its own after this form was opened: this approval writes
// nothing, names the signer, mails nobody and shows the stored signature.
TEST_F(AirApproval, SecondApproverAtTheSameTimeOverwritesNothingAndMailsNobody)
{
    storeRequest(QStringLiteral("2.0"));
    openRequest();
    ASSERT_TRUE(r);
    approvalRights(true, true, true);
    // Shows that the form still believes the approval is open; the signature from elsewhere
    // arrives only after this.
    ASSERT_TRUE(r->BitBtn6->isEnabled());
    signElsewhere("oa_signed", "OAMGR");
    MessageService::clear();
    press("BitBtn6");
    EXPECT_EQ(MessageService::texts(), QStringList{QStringLiteral("Already approved by OAMGR!")});
    EXPECT_EQ(stored("oa_signed").toString(), QStringLiteral("OAMGR"));
    EXPECT_FALSE(frmDaduz_Mail.isOpen());
    EXPECT_TRUE(rx->mails().empty());
    EXPECT_FALSE(r->BitBtn6->isEnabled());
    // The row was refreshed by the refused approval itself, without reopening the form.
    EXPECT_EQ(r->Query1->FieldByName(QStringLiteral("OA_SIGNED"))->AsString(), QStringLiteral("OAMGR"));
    // The same for the factory GM, while this form has an unsaved edit: the
    // edit stays, the stored signature comes onto the row, a save keeps it.
    type("MAWB", QStringLiteral("160-5555"));
    signElsewhere("fty_signed", "FTYGM");
    MessageService::clear();
    press("BitBtn7");
    EXPECT_EQ(MessageService::texts(), QStringList{QStringLiteral("Already approved by FTYGM!")});
    EXPECT_FALSE(frmDaduz_Mail.isOpen());
    EXPECT_FALSE(r->BitBtn7->isEnabled());
    // The save must write the edit without putting the old empty fty_signed back over FTYGM.
    press("BitBtn2");
    EXPECT_EQ(stored("mawb").toString(), QStringLiteral("160-5555"));
    EXPECT_EQ(stored("fty_signed").toString(), QStringLiteral("FTYGM"));
    // The HK GM signs first and mails once; pressed again (button state of
    // another window), nothing is written and no second mail goes.
    press("BitBtn8");
    ASSERT_TRUE(frmDaduz_Mail.isOpen());
    EXPECT_TRUE(sendMail());
    EXPECT_EQ(stored("hk_signed").toString(), QStringLiteral("TUSER"));
    // The form has switched the button off after signing, so it is switched on by force. The
    // refusal must then come from the stored row and not from the button state.
    r->BitBtn8->setEnabled(true);
    MessageService::clear();
    press("BitBtn8");
    EXPECT_EQ(MessageService::texts(), QStringList{QStringLiteral("Already approved by TUSER!")});
    EXPECT_FALSE(frmDaduz_Mail.isOpen());
    EXPECT_EQ(rx->mails().size(), 1u);
}

// A customer without a division row, or with a null division, is routed by
// the routes of the empty division (plant and division are empty texts).
TEST_F(AirApproval, ApprovalMailsOfACustomerWithoutDivision)
{
    // Second argument: 2 is the route used after the factory GM, 3 the one after the HK GM. The
    // nodiv addresses differ from the one expected for division B, so Edit3 tells which route was
    // taken.
    route("SL", 2, "TUSER", "", "hk.gm.nodiv@merovan.test", "fty.gm@merovan.test");
    route("SL", 3, "TUSER", "", "shipping.nodiv@merovan.test", "hk.gm@merovan.test");
    storeRequest(QStringLiteral("2.0"));
    struct Case {
        const char* name;
        const char* division;   // "-" = no row in cust_exfty, "0" = a null division
        const char* button;
        const char* to;
        const char* subject;
    };
    // The text before the colon in the subject comes from the customer's row. Without a row it is
    // empty, giving ":SL26001"; with a null division the row still supplies the plant, giving
    // "SL:SL26001".
    const Case cases[] = {
        {"no division row, Fty GM", "-", "BitBtn7", "hk.gm.nodiv@merovan.test",
         "Factory GM approval completed, request for HKGM approval of Air-freight Request Form -  Kesto#  :SL26001 - 1"},
        {"no division row, HK GM", "-", "BitBtn8", "shipping.nodiv@merovan.test",
         "Completed notice on the Air-freight Request Form -  Kesto#  :SL26001 - 1"},
        {"null division, Fty GM", "0", "BitBtn7", "hk.gm.nodiv@merovan.test",
         "Factory GM approval completed, request for HKGM approval of Air-freight Request Form -  Kesto#  SL:SL26001 - 1"},
        {"null division, HK GM", "0", "BitBtn8", "shipping.nodiv@merovan.test",
         "Completed notice on the Air-freight Request Form -  Kesto#  SL:SL26001 - 1"},
        {"division B, HK GM", "B", "BitBtn8", "shipping@merovan.test",
         "Completed notice on the Air-freight Request Form -  Kesto#  SL:SL26001 - 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run("delete from cust_exfty where pgrp = 'CUSONE'");
        // For "-" no row is inserted after the delete; for "0" an empty QVariant is bound, which
        // stores a null.
        if (*c.division != '-')
            run("insert into cust_exfty (seq, cust, lst2, tplant, pmth, pgrp, grp) values (9001, 'CUS1', 'C101', 'SL', "
                "'SOLID', 'CUSONE', :x1)",
                {*c.division == '0' ? QVariant() : QVariant(QString::fromLatin1(c.division))});
        // BitBtn8 needs the factory signature to be there, while BitBtn7 needs it to be missing,
        // or it would answer that the step is already approved.
        const bool hk = QLatin1String(c.button) == QLatin1String("BitBtn8");
        run("update tbl_kesto_shmchgreason set oa_signed = 'OAMGR', fty_signed = :x1, hk_signed = null",
            {hk ? QVariant(QStringLiteral("FTYGM")) : QVariant()});
        // The first case opens the form; later ones reload it, so that it shows the signatures
        // just reset.
        if (r)
            reopen();
        else
            openRequest();
        ASSERT_TRUE(r);
        approvalRights(true, true, true);
        MessageService::clear();
        press(c.button);
        ASSERT_TRUE(frmDaduz_Mail.isOpen()) << MessageService::texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(frmDaduz_Mail->Edit3->text(), QString::fromLatin1(c.to));
        EXPECT_EQ(frmDaduz_Mail->Edit5->text(), QString::fromLatin1(c.subject));
        delete frmDaduz_Mail.get();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AirApproval, NoMailWhenTheSignatureWasNotWritten)
{
    // No stored request: nothing to sign, so no mail either.
    openRequest();
    ASSERT_TRUE(r);
    // All rights are given, so the refusal can only come from the write.
    approvalRights(true, true, true);
    MessageService::clear();
    press("BitBtn6");
    // An update that meets no row counts as a failure, and the mail depends on that result.
    EXPECT_EQ(MessageService::texts(), QStringList{QStringLiteral("Can not save!")});
    EXPECT_FALSE(frmDaduz_Mail.isOpen());
}

} // namespace airapproval_tests
