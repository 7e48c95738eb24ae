// The print form driven by a user: the rolling period and its slots, the
// label a command prints under, the budget taking the previous label, the
// option dialog opened in the rolling mode, the refresh button shown through
// the right, and the refresh of the months and years of the period.
#include "tests/capacity/balprint_fixture.h"

using balprinttest::BalPrint;
using BalPrintForm = BalPrint;

namespace {
QString masterSlots(const QDateTime& tm)
{
    QStringList out;
    for (int k = 1; k <= 10; ++k)
        out << SqlValue(QStringLiteral("select y%1 || '-' || m%1 from tbl_cap_ftyelements_printmaster where tm = :x1").arg(k),
                        {tm})
                   .toString();
    return out.join(QLatin1Char(' '));
}
}

TEST_F(BalPrintForm, PeriodsAndSlots)
{
    Tfrmnewcap_printbalancing* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->formStyle(), FormStyle::StayOnTop);
    EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox2")->Text(), "CHINA");
    EXPECT_FALSE(formCtl<QPushButton>(f, "BitBtn4")->isVisible());
    // The form opens on a period it prints: January to October of this year.
    const int y = QDate::currentDate().year();
    press(f, "BitBtn9");
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(masterSlots(f->runStamp), QStringLiteral("%1-1 %1-2 %1-3 %1-4 %1-5 %1-6 %1-7 %1-8 %1-9 %1-10").arg(y));
    EXPECT_TRUE(frmnewcap_cprpt_option.isOpen());
    const char* const tooLong = "Can not be more than 10 months!";
    const char* const reversed = "To Year and Month can not be before From Year and Month!";
    const struct {
        int y1, m1, y2, m2;
        const char* months;    // empty: refused
        const char* refusal;   // the message of a refused period
    } cases[] = {
        {2013, 3, 2013, 12, "2013-3 2013-4 2013-5 2013-6 2013-7 2013-8 2013-9 2013-10 2013-11 2013-12", ""},
        {2013, 5, 2014, 2, "2013-5 2013-6 2013-7 2013-8 2013-9 2013-10 2013-11 2013-12 2014-1 2014-2", ""},
        {2013, 12, 2015, 1, "", tooLong},
        {2029, 1, 2029, 12, "", tooLong},
        {2029, 11, 2030, 2, "2029-11 2029-12 2030-1 2030-2 0-0 0-0 0-0 0-0 0-0 0-0", ""},
        {2029, 4, 2029, 4, "2029-4 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0 0-0", ""},
        {2029, 5, 2029, 4, "", reversed},
        {2030, 1, 2029, 12, "", reversed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y1 << "-" << c.m1 << " to " << c.y2 << "-" << c.m2);
        MessageService::clear();
        const int before = count("select count(*) from tbl_cap_ftyelements_printmaster");
        period(f, c.y1, c.m1, c.y2, c.m2);
        press(f, "BitBtn9");
        if (!*c.months) {
            EXPECT_EQ(MessageService::last().text, QLatin1String(c.refusal));
            EXPECT_EQ(count("select count(*) from tbl_cap_ftyelements_printmaster"), before);
            EXPECT_TRUE(f->periodSlots == decltype(f->periodSlots){});
            continue;
        }
        EXPECT_EQ(MessageService::count(), 0);
        EXPECT_EQ(masterSlots(f->runStamp), c.months);
        EXPECT_EQ(SqlValue("select tplant from tbl_cap_ftyelements_printmaster where tm = :x1", {f->runStamp}).toString(),
                  "CHINA (SL+RX)");
        ASSERT_TRUE(frmnewcap_cprpt_option.isOpen());
        EXPECT_EQ(formCtl<QLabel>(frmnewcap_cprpt_option, "Label8")->text(), "ROLLING");
    }
    // The factory box takes no more than the print run's label holds (30).
    factory(f, QStringLiteral("ZQ3456789012345678901234567890XYZ"));
    period(f, 2029, 11, 2030, 2);
    EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox2")->Text(), QStringLiteral("ZQ3456789012345678901234567890"));
    MessageService::clear();
    press(f, "BitBtn9");
    EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
    EXPECT_EQ(SqlValue("select tplant from tbl_cap_ftyelements_printmaster where tm = :x1", {f->runStamp}).toString(),
              QStringLiteral("ZQ3456789012345678901234567890"));
}

// The label by entry, command and From year; the budget prints under the
// label the previous command left (GUANGXI: the GG+RX budget procedure).
TEST_F(BalPrintForm, LabelsOfTheCommands)
{
    winter("GG", -666, 21, 5, 0, 0, 0);
    winter("RX", -666, 21, 7, 0, 0, 0);
    winter("SL", -666, 21, 100, 0, 0, 0);
    winter("CS", -666, 21, 3, 0, 0, 0);
    Tfrmnewcap_printbalancing* f = open();
    ASSERT_NE(f, nullptr);
    auto tplant = [f] {
        return SqlValue("select tplant from tbl_cap_ftyelements_printmaster where tm = :x1", {f->runStamp}).toString();
    };
    auto e21 = [f] {
        return SqlValue("select ttl from tbl_cap_ftyelements_printdetail where tm = :x1 and seq1 = 21", {f->runStamp}).toDouble();
    };
    // The budget as the first command: "CHINA (SL+RX)", SL and FJ.
    period(f, 2029, 11, 2030, 2);
    keys(f, Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(tplant(), "CHINA (SL+RX)");
    EXPECT_EQ(formCtl<QLabel>(f, "Label6")->text(), "CP - Budget");
    EXPECT_EQ(e21(), 100.0);
    const struct {
        const char* entry;
        int y1, y2;
        const char* label;
    } cases[] = {{"CHINA", 2015, 2015, "CHINA (SL+RX)"},
                 {"CHINA", 2017, 2017, "CHINA (SL+RX)"},
                 {"GUANGXI (GG+RX)", 2014, 2014, "GG"},
                 {"CHINA (SL+GG/RX)", 2013, 2013, "CHINA (SL+FJ+GG/RX)"},
                 {"CHINA (SL+GG/RX)", 2015, 2016, "CHINA (SL+GG+RX)"},
                 {"CHINA (SL+GG+RX)", 2016, 2017, "CHINA (SL+RX)"},
                 {"GUANGXI (GG+RX)", 2015, 2015, "GUANGXI (GG+RX)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        factory(f, QString::fromLatin1(c.entry));
        period(f, c.y1, c.y1 == c.y2 ? 3 : 4, c.y2, c.y1 == c.y2 ? 12 : 1);
        press(f, "BitBtn9");
        EXPECT_EQ(tplant(), c.label) << MessageService::last().text.toStdString();
        EXPECT_EQ(formCtl<QLabel>(f, "Label6")->text(), "Current Status");
    }
    // Budget after GUANGXI 2015: the GG+RX procedure.
    period(f, 2029, 11, 2030, 2);
    keys(f, Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(tplant(), "GUANGXI (GG+RX)");
    EXPECT_EQ(e21(), 12.0);
    // And after GUANGDONG: SL and CS.
    factory(f, "GUANGDONG (SL+CS)");
    period(f, 2015, 3, 2015, 12);
    press(f, "BitBtn9");
    period(f, 2029, 11, 2030, 2);
    keys(f, Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(tplant(), "GUANGDONG (SL+CS)");
    EXPECT_EQ(e21(), 103.0);
    // Balancing 2 and 3 through their shortcuts.
    factory(f, "SL");
    keys(f, Qt::Key_2, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(formCtl<QLabel>(f, "Label6")->text(), "Balancing 2");
    keys(f, Qt::Key_3, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(formCtl<QLabel>(f, "Label6")->text(), "Balancing 3");
    EXPECT_EQ(tplant(), "SL");
}

// Alt+H shows and hides the refresh button only for a user with the right,
// read through the one right look-up; the refresh then runs the months of the
// From year from month 11 and the whole To year.
TEST_F(BalPrintForm, RefreshThroughTheRight)
{
    RunSql("insert into tblline (pline, tplant, tshop, lactive) values ('T9P1', 'ZP', 'ZP1', 1)");
    for (int y : {2029, 2030}) {
        RunSql("execute procedure sp_cap_updftyelements_new('ZP', :x1, 1, 'Curr')", {y});
        RunSql("execute procedure sp_cap_updftyelements_new('ZP', :x1, 999, '')", {y});
    }
    for (const auto& [y, m, q] : {std::tuple{2029, 10, 100}, std::tuple{2029, 12, 200}, std::tuple{2030, 3, 300}})
        RunSql("insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, sel, mttl, w1, w2, w3, w4, w5, w6, sah0, sahp) "
               "values ('ZP', :x1, :x2, 'ZPC1', 'B', 1, :x3, :x3, 0, 0, 0, 0, 0, 0.5, 0)",
               {y, m, q});
    for (const QVariant& right : {QVariant(), QVariant(0)}) {
        signOn(right);
        Tfrmnewcap_printbalancing* f = open();
        keys(f, Qt::Key_H, Qt::AltModifier);
        EXPECT_FALSE(formCtl<QPushButton>(f, "BitBtn4")->isVisible());
        EXPECT_EQ(MessageService::count(), 0);
        f->Close();
        settle();
    }
    signOn(1);
    Tfrmnewcap_printbalancing* f = open();
    keys(f, Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(formCtl<QPushButton>(f, "BitBtn4")->isVisible());
    keys(f, Qt::Key_H, Qt::AltModifier);
    EXPECT_FALSE(formCtl<QPushButton>(f, "BitBtn4")->isVisible());
    keys(f, Qt::Key_H, Qt::AltModifier);
    period(f, 2029, 11, 2030, 2);
    // Cancel: nothing runs.
    MessageService::pushAnswer(mrCancel);
    press(f, "BitBtn4");
    EXPECT_EQ(MessageService::last().text, "Confirm to refresh balancing data?");
    EXPECT_TRUE(formCtl<QLabel>(f, "Label9")->text().isEmpty());
    MessageService::pushAnswer(mrOk);
    press(f, "BitBtn4");
    EXPECT_EQ(MessageService::last().text, "Data Refresh completed!");
    EXPECT_EQ(formCtl<QLabel>(f, "Label9")->text().size(), 9);
    EXPECT_EQ(formCtl<QLabel>(f, "Label10")->text().size(), 9);
    auto e21 = [](int y, int m) {
        return SqlValue(QStringLiteral("select m%1 from tbl_cap_ftyelements where tplant = 'ZP' and yr = :x1 and seq = 999 "
                                       "and seq1 = 21").arg(m),
                        {y})
            .toDouble();
    };
    EXPECT_EQ(e21(2029, 10), 0.0);     // before the From month
    EXPECT_EQ(e21(2029, 12), 200.0);
    EXPECT_EQ(e21(2030, 3), 300.0);    // the whole To year
}
