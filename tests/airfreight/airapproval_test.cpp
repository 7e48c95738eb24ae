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

class AirApproval : public AirFormTest {
protected:
    void SetUp() override
    {
        AirFormTest::SetUp();
        rx = std::make_unique<SmtpReceiver>(opt);
        ado = std::make_unique<AdoConnection>(nullptr, QStringLiteral("ADOConnection1"));
        AdoConnection::setDefaultConnection(ado.get());
        SiteSettings& s = SiteSettings::instance();
        s.setValue(QStringLiteral("mail/port"), rx->port());
        s.setValue(QStringLiteral("mail/daduz_host"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("mail/daduz_from"), opt.user);
        s.setValue(QStringLiteral("mail/daduz_password"), opt.password);
        s.setValue(QStringLiteral("mail/allow_plain_login"), true);
    }
    void TearDown() override
    {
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
            QSqlDatabase other = QSqlDatabase::cloneDatabase(Databases::scheduling(), QStringLiteral("air_other"));
            ASSERT_TRUE(other.open());
            QSqlQuery q(other);
            ASSERT_TRUE(q.exec(QStringLiteral("update tbl_kesto_shmchgreason set %1 = '%2' where seq = 1 and seq1 = 1")
                                   .arg(QLatin1String(column), QLatin1String(user))));
            other.commit();
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("air_other"));
    }
    // The open mail dialog is sent with its own "Send".
    bool sendMail()
    {
        TfrmDaduz_Mail* m = frmDaduz_Mail.get();
        if (!m)
            return false;
        QTest::mouseClick(m->BitBtn1, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UiTestUtil::flushEvents();
        return true;
    }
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
    size_t mails = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        approvalRights(c.rights[0] == '1', c.rights[1] == '1', c.rights[2] == '1');
        if (*c.elsewhere)
            signElsewhere("oa_signed", c.elsewhere);
        MessageService::clear();
        QApplication::setActiveWindow(r);
        press(c.button);
        const QStringList texts = MessageService::texts();
        EXPECT_EQ(texts.isEmpty() ? QString() : texts.first(), QString::fromLatin1(c.message));
        EXPECT_EQ(stored("oa_signed").toString(), QString::fromLatin1(c.oa));
        EXPECT_EQ(stored("fty_signed").toString(), QString::fromLatin1(c.fty));
        EXPECT_EQ(stored("hk_signed").toString(), QString::fromLatin1(c.hk));
        EXPECT_EQ(frmDaduz_Mail.isOpen(), *c.mailTo != 0);
        if (*c.mailTo) {
            EXPECT_TRUE(sendMail());
            ++mails;
            const auto got = rx->mails();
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
    EXPECT_FALSE(r->BitBtn7->isEnabled());
    EXPECT_FALSE(r->BitBtn8->isEnabled());
    // A later save keeps the signatures.
    type("MAWB", QStringLiteral("160-1234"));
    press("BitBtn2");
    EXPECT_EQ(stored("mawb").toString(), QStringLiteral("160-1234"));
    EXPECT_EQ(stored("oa_signed").toString(), QStringLiteral("OAMGR"));
    EXPECT_EQ(stored("hk_signed").toString(), QStringLiteral("TUSER"));
}

TEST_F(AirApproval, RequestMailRoutedByTheDivisionWithTheRequestedShares)
{
    storeRequest(QStringLiteral("2.0"));
    struct Case { const char* division; const char* to; };
    const Case cases[] = {{"B", "oa.manager@merovan.test"}, {"A", "oa.other@merovan.test"}, {"E", ""}};
    openRequest();
    ASSERT_TRUE(r);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.division);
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
        EXPECT_EQ(m->Edit4->text(), QStringLiteral("shipping@merovan.test"));
        // Not confirmed: the requested shares go, not the confirmed 10 / 20 / 0 / 70.
        EXPECT_EQ(m->Memo1->toPlainText(),
                  QStringLiteral("Reason Code : C\n \n25.00% - Factory\n25.00% - Quorin HK\n25.00% - Supplier\n"
                                 "25.00% - Customer\n \nEstimate Airfreight expense : HK$ 1234.50"));
        EXPECT_EQ(m->Edit5->text(),
                  QStringLiteral("Request for Approval of Air-freight Request Form -  Kesto#  SL:SL26001 - 1"));
        sendMail();
    }
    ASSERT_EQ(rx->mails().size(), 2u);
    EXPECT_TRUE(QString::fromUtf8(parseMail(rx->mails()[0].data).parts[0].body).contains(QStringLiteral("25.00% - Factory")));
    // Confirmed: the confirmed shares; no estimate gives 0.00; an empty share or reason: no mail.
    run("update cust_exfty set grp = 'B' where seq = 9001");
    run("update tbl_kesto_shmchgreason set isconfirmed = 1, estttlfrtcost = null");
    reopen();
    press("BitBtn9");
    ASSERT_TRUE(frmDaduz_Mail.isOpen());
    EXPECT_EQ(frmDaduz_Mail->Memo1->toPlainText(),
              QStringLiteral("Reason Code : C\n \n20.00% - Factory\n10.00% - Quorin HK\n70.00% - Supplier\n"
                             "0.00% - Customer\n \nEstimate Airfreight expense : HK$ 0.00"));
    delete frmDaduz_Mail.get();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    run("update tbl_kesto_shmchgreason set per_buyer_conf = null");
    reopen();
    MessageService::clear();
    press("BitBtn9");
    EXPECT_FALSE(frmDaduz_Mail.isOpen());
    EXPECT_EQ(MessageService::texts(), QStringList{QStringLiteral("No mail route for this request!")});
}

TEST_F(AirApproval, NoMailWhenTheSignatureWasNotWritten)
{
    // No stored request: nothing to sign, so no mail either.
    openRequest();
    ASSERT_TRUE(r);
    approvalRights(true, true, true);
    MessageService::clear();
    press("BitBtn6");
    EXPECT_EQ(MessageService::texts(), QStringList{QStringLiteral("Can not save!")});
    EXPECT_FALSE(frmDaduz_Mail.isOpen());
}

} // namespace airapproval_tests
