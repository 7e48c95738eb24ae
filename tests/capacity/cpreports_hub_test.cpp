// The capacity-planning report hub: its buttons as designed, the refusal of
// the order-based reports during a CWO synchronisation, the presets of the
// forms it opens, the SC-meeting pop-up, and the print of the open action-log
// items against the maker database.
#include "tests/capacity/hub_fixture.h"

#include "capacity/reports/Tfrmnewcap_reports.h"
#include "platform/data/adoconnection.h"
#include "capacity/reports/Tfrmnewcap_screport.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/colors.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace caphubtest {

// Tests that drive the hub through its own buttons; the two helpers open it by the route a user
// takes and turn a printed PDF into searchable text.
class CpReportHubTest : public HubTest {
protected:
    // Callers assert the result before using it. After closeAllForms they call this again and
    // replace their pointer instead of keeping the old one.
    Tfrmnewcap_reports* openReportHub()
    {
        click(OpenCapacityPlanningHub(), "BitBtn15");
        return openedForm<Tfrmnewcap_reports>("Tfrmnewcap_reports");
    }
    // simplified() turns runs of spaces and line breaks into single spaces, so an expected phrase
    // still matches when the layout wraps it.
    static QString pdfText(const QString& file)
    {
        pdftext::keepCopy(file);
        return pdftext::text(file).simplified();
    }
};

// Six of the eleven buttons hidden, three of them also disabled; the three
// order-based entries refuse while a stamp marks the synchronisation, and
// open their forms without one (a row without stamp counts as none).
TEST_F(CpReportHubTest, SynchronisationRefusesTheOrderBasedReports)
{
    for (const char* id : {"Tfrmnewcap_rwodetail1", "Tfrmnewcap_custupdated", "Tfrmnewcap_printbalancing"})
        standIn(id);
    Tfrmnewcap_reports* hub = openReportHub();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->windowTitle(), "CP - Reports preview & print");
    // Visible and enabled are separate columns because they differ: BitBtn11 is hidden yet
    // enabled, while BitBtn5 is hidden and disabled.
    const struct {
        const char* button;
        bool shown, enabled;
    } design[] = {{"BitBtn11", false, true}, {"BitBtn5", false, false}, {"BitBtn1", false, false},
                  {"BitBtn12", false, false}, {"BitBtn2", true, true},  {"BitBtn3", true, true},
                  {"BitBtn16", false, true}, {"BitBtn4", true, true},  {"BitBtn6", false, true},
                  {"BitBtn7", true, true},   {"BitBtn8", true, true}};
    for (const auto& b : design) {
        EXPECT_EQ(ctl<QPushButton>(hub, b.button)->isVisible(), b.shown) << b.button;
        EXPECT_EQ(ctl<QPushButton>(hub, b.button)->isEnabled(), b.enabled) << b.button;
    }
    // In a Qt button text "&&" stands for one printed ampersand; text() returns it with both
    // characters.
    EXPECT_EQ(ctl<QPushButton>(hub, "BitBtn2")->text(), "Detail Info of CWOs - Product && Customer Dependent");

    const std::pair<const char*, const char*> entries[] = {
        {"BitBtn2", "Tfrmnewcap_rwodetail1"}, {"BitBtn3", "Tfrmnewcap_custupdated"}, {"BitBtn4", "Tfrmnewcap_printbalancing"}};
    run("insert into tbl_cap_syn (tm, usr) values (current_timestamp, 'SYNC')");
    for (const auto& [button, id] : entries) {
        // Clearing first ties the message to this button; otherwise the second and third checks
        // could pass on the message left by the first.
        MessageService::clear();
        click(hub, button);
        EXPECT_EQ(MessageService::last().text, "CWO data synchronization is not finished, pls wait!") << button;
        EXPECT_EQ(opened(id), nullptr) << id;
    }
    if (!qEnvironmentVariableIsEmpty("MEROVAN_KEEP_PDF"))
        UiTestUtil::screenshot(hub, QStringLiteral("cpreports_hub_refusing"));
    // The order matters: the update needs the row inserted above, and the delete then leaves the
    // table empty. The other way round, the update would find no row and the empty table would be
    // tested twice.
    for (const char* state : {"update tbl_cap_syn set tm = null", "delete from tbl_cap_syn"}) {
        SCOPED_TRACE(state);
        run(QString::fromLatin1(state));
        for (const auto& [button, id] : entries) {
            MessageService::clear();
            click(hub, button);
            EXPECT_EQ(MessageService::count(), 0) << button;
            TargetStandIn* f = opened(id);
            ASSERT_TRUE(f && f->isVisible()) << id;
            // Of the three forms, this is the one whose presets are checked here: both year boxes
            // start at the current year.
            if (QLatin1String(id) == QLatin1String("Tfrmnewcap_printbalancing")) {
                EXPECT_EQ(f->spin("ysp01"), QDate::currentDate().year());
                EXPECT_EQ(f->spin("ysp02"), QDate::currentDate().year());
            }
        }
        // Forms left open from this state could satisfy opened(id) in the next one, so everything
        // is closed and a new hub is fetched.
        UiTestUtil::closeAllForms();
        hub = openReportHub();
        ASSERT_TRUE(hub);
    }
}

// The hidden entries' presets: the comparison's option (the lowest named
// "Execution", else "1"), the simple version's years and months, the past
// period of SL (6 months checks xh3, 7 none), the sales-value report.
TEST_F(CpReportHubTest, PresetsOfTheOpenedForms)
{
    for (const char* id : {"Tfrmnewcap_newformats", "Tfrmnewcap_simpleversion", "Tfrmnewcap_ref1"})
        standIn(id);
    Tfrmnewcap_reports* hub = openReportHub();
    ASSERT_TRUE(hub);
    const int year = QDate::currentDate().year();
    const int month = QDate::currentDate().month();

    run("delete from tbl_cap_ftyelements");
    // The cases build on the emptied table. In the second, "Execution" has seq 7 and 4 and another
    // option has seq 2, so the expected 4 is neither the first row inserted nor the lowest seq
    // overall. It also belongs to another plant and year than the 7.
    const struct {
        const char* what;
        const char* rows;   // null: none
        const char* option;
    } options[] = {
        {"none", nullptr, "1"},
        {"two options named Execution and a lower other", "insert into tbl_cap_ftyelements (tplant, yr, seq, sdesc, seq1) "
         "select 'SL', 2026, 7, 'Execution', 1 from rdb$database union all select 'KB', 2025, 4, 'Execution', 1 "
         "from rdb$database union all select 'SL', 2026, 2, 'Option 2', 1 from rdb$database", "4"},
    };
    for (const auto& c : options) {
        SCOPED_TRACE(c.what);
        if (c.rows)
            run(QString::fromLatin1(c.rows));
        hub->BitBtn12Click();   // hidden and disabled: what its handler does
        flush();
        TargetStandIn* f = opened("Tfrmnewcap_newformats");
        ASSERT_TRUE(f);
        EXPECT_EQ(f->ctl<QLabel>("Label8")->text(), c.option);
        EXPECT_EQ(f->spin("SpinEdit1"), year);
        EXPECT_EQ(f->spin("SpinEdit5"), 53);
        EXPECT_FALSE(f->ctl<QSpinBox>("SpinEdit4")->isEnabled());
        EXPECT_EQ(f->spin("SpinEdit9"), 12);
    }

    // Hidden and disabled like BitBtn12, so its handler is called directly too. BitBtn16 and
    // BitBtn6 are hidden but enabled and go through click().
    hub->BitBtn1Click();
    flush();
    TargetStandIn* sv = opened("Tfrmnewcap_simpleversion");
    ASSERT_TRUE(sv);
    // Comparing the four boxes as one vector shows them together on failure: two year and month
    // pairs, both set to today.
    EXPECT_EQ(std::vector<int>({sv->spin("sEdit1"), sv->spin("sEdit2"), sv->spin("sEdit3"), sv->spin("sEdit4")}),
              std::vector<int>({year, month, year, month}));

    // The cast gives both pairs the type pair<int, const char*>. A bare nullptr would make the
    // second a different type, and the braced list could not be deduced.
    for (const auto& [months, checked] : {std::pair{6, "xh3"}, std::pair{7, static_cast<const char*>(nullptr)}}) {
        SCOPED_TRACE(months);
        UiTestUtil::closeAllForms();
        hub = openReportHub();
        ASSERT_TRUE(hub);
        run("delete from tbl_cap_date");
        // The row replaces the one of the previous pass and is written after the hub has opened,
        // so the click has to work from the table as it is then. The month count is bound to m1.
        run("insert into tbl_cap_date (tplant, stdt, m1, sel) values ('SL', '2026-06-07', :x1, 1)", {months});
        right("rcap", 1);
        click(hub, "BitBtn16");
        TargetStandIn* f = opened("Tfrmnewcap_ref1");
        ASSERT_TRUE(f) << MessageService::last().text.toStdString();
        EXPECT_EQ(f->combo("ComboBox1"), "SL");
        EXPECT_EQ(f->ctl<DateEdit>("DateEdit1")->Date(), QDate(2026, 6, 7));
        EXPECT_TRUE(f->btn("BitBtn1")->isEnabled());
        // With 6 months xh3 alone must be checked. With 7 the name is null, the && stops before
        // comparing it, and all five buttons must be unchecked.
        for (int i = 1; i <= 5; ++i) {
            const QString n = QStringLiteral("xh%1").arg(i);
            EXPECT_EQ(f->findChild<QRadioButton*>(n)->isChecked(), checked && n == QLatin1String(checked)) << n.toStdString();
        }
    }

    click(hub, "BitBtn6");
    TForm* value = FormRegistry::current(QStringLiteral("Tfrmnewcap_salesvalue"));
    ASSERT_TRUE(value);
    EXPECT_EQ(ctl<QSpinBox>(value, "SpinEdit1")->value(), year);
    EXPECT_TRUE(ctl<QRadioButton>(value, "xh5")->isChecked());
}

// The pop-up's one item opens the SC-meeting form, whose report buttons do
// nothing and whose Exit closes it.
TEST_F(CpReportHubTest, ScMeetingFormFromThePopUp)
{
    Tfrmnewcap_reports* hub = openReportHub();
    ASSERT_TRUE(hub);
    ASSERT_EQ(hub->PopupMenu1->actions().size(), 1);
    EXPECT_EQ(hub->PopupMenu1->actions().first()->text(), "CP analysis report for SC meeting");
    hub->PopupMenu1->actions().first()->trigger();
    flush();
    auto* sc = openedForm<Tfrmnewcap_screport>("Tfrmnewcap_screport");
    ASSERT_TRUE(sc);
    EXPECT_EQ(sc->windowTitle(), "CP - analysis reports for SC meeting");
    // Cleared so that the count below covers just the two report buttons, which must give neither
    // a message nor a file.
    MessageService::clear();
    click(sc, "BitBtn1");
    click(sc, "BitBtn2");
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    click(sc, "BitBtn3");
    EXPECT_EQ(openedForm<Tfrmnewcap_screport>("Tfrmnewcap_screport"), nullptr);
}

// The action log: the urgent flags of open items written; every follow-up of
// an open item printed with its reason code coloured by the target date and
// odd follow-ups shaded; each item's reason text; nothing without open items.
TEST_F(CpReportHubTest, ActionLogPrintsTheOpenItems)
{
    const QDate today = QDate::currentDate();
    // Gives a complete SQL literal, quotes included, or the word null for an invalid date; that is
    // why its marker in the insert below has no quotes.
    auto day = [](const QDate& d) { return d.isValid() ? "'" + d.toString(Qt::ISODate) + "'" : QStringLiteral("null"); };
    execMaker("delete from tbl_cp_mailreason");
    execMaker(QString::fromUtf8("insert into tbl_cp_mailreason (seq, cde, desc_en, desc_cn) values (1, 'CAP', 'Capacity shortage', '產能不足')"));
    execMaker("insert into tbl_cp_mailreason (seq, cde, desc_en, desc_cn) values (2, 'MAT', 'Material late', null)");
    // The targets sit around the colour limit: yesterday and two days ahead print red, three days
    // ahead and no date print black. T-5 is urgent and nine days overdue but done, so it must not
    // appear at all.
    const struct {
        int seq;
        const char* log;
        const char* code;
        int urgent;
        QDate target;
        int done;
        int followUps;
    } items[] = {{1, "T-1", "CAP", 1, today.addDays(-1), 0, 3}, {2, "T-2", "MAT", 0, today.addDays(2), 0, 1},
                 {3, "T-3", "CAP", 0, today.addDays(3), 0, 1},  {4, "T-4", "CAP", 1, QDate(), 0, 1},
                 {5, "T-5", "CAP", 1, today.addDays(-9), 1, 2}};
    // Runs on across the items, so the eight follow-ups get the keys 1 to 8 instead of restarting
    // for each item.
    int seq1 = 0;
    for (const auto& i : items) {
        // Each arg() fills the lowest markers still open, so the calls must stay in the order of
        // the columns; the call with two arguments fills %2 and %3 together.
        execMaker(QStringLiteral("insert into tbl_cp_mailhead (seq, act_log, act_item, act_subject, act_region, act_external, "
                                 "act_cmpdt, act_cmp, act_issue) values (%1, '%2', '%3', 'S', 'CN', %4, %5, %6, 'ISSUER')")
                      .arg(i.seq).arg(QLatin1String(i.log), QLatin1String(i.code)).arg(i.urgent).arg(day(i.target)).arg(i.done));
        // n also serves as the day of the month after a fixed 0, so it must stay a single digit.
        // T-1 alone has a third follow-up, which makes SENDER3 and "Note 1.3" proof that its last
        // one printed.
        for (int n = 1; n <= i.followUps; ++n)
            execMaker(QStringLiteral("insert into tbl_cp_mailcont (seq1, seq, act_cnt, act_date, act_issue, act_marks) values "
                                     "(%1, %2, %3, '2026-11-0%3 09:15:00', 'SENDER%3', 'Note %2.%3')")
                          .arg(++seq1).arg(i.seq).arg(n));
    }
    Tfrmnewcap_reports* hub = openReportHub();
    ASSERT_TRUE(hub);
    std::map<QString, QString> looks;   // "log.cnt" -> colour, bold, shaded
    // Runs after each detail band, while the query still stands on the printed row and the
    // components still hold its look. It captures by reference and stays attached for the second
    // print, so looks and hub must outlive both clicks.
    hub->ppReport1->Detail()->AfterPrint = [&] {
        auto* code = hub->ppReport1->Component<ReportDBText>("d_act_item");
        // An unexpected colour is recorded as "other" and so fails the comparison instead of
        // passing as black.
        const QString colour = code->FontColor == TColorToQColor(TColors::clRed) ? "red" : code->FontColor == TColorToQColor(TColors::clBlack) ? "black" : "other";
        looks[hub->qry1->FieldByName("act_log")->AsString() + "." + hub->qry1->FieldByName("act_cnt")->AsString()] =
            colour + (code->Font.bold() ? " bold" : "") + (hub->ppReport1->Component<ReportShape>("shade001")->Visible ? " shaded" : "");
    };
    MessageService::clear();
    click(hub, "BitBtn7");
    ASSERT_EQ(Report::redirectedFiles().size(), 1) << MessageService::last().text.toStdString();
    // Comparing the whole map also rules out extra rows such as those of T-5. Bold appears for T-1
    // alone, the one open item that is both urgent and overdue; T-4 is urgent but has no date and
    // stays plain.
    EXPECT_EQ(looks, (std::map<QString, QString>{{"T-1.1", "red bold shaded"}, {"T-1.2", "red bold"},
                                                 {"T-1.3", "red bold shaded"}, {"T-2.1", "red shaded"},
                                                 {"T-3.1", "black shaded"}, {"T-4.1", "black shaded"}}));
    // The flag follows act_external on the open items. T-5 keeps its null, shown as "-", although
    // it is marked urgent.
    EXPECT_EQ(rowsOf(maker(), "select seq, coalesce(ug, '-') from tbl_cp_mailhead order by seq"),
              (QStringList{"1|Yes", "2|No", "3|No", "4|Yes", "5|-"}));
    const QString pdf = pdfText(Report::redirectedFiles().last());
    EXPECT_TRUE(pdf.contains(QString::fromUtf8("Capacity Planning - Action Log 產能計劃行動誌"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("SENDER3")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("Note 1.3"));
    EXPECT_FALSE(pdf.contains("T-5"));
    EXPECT_FALSE(pdf.contains("Note 5.1"));
    // Three because T-1, T-3 and T-4 have the code CAP: the reason prints once per item, not for
    // each of T-1's three follow-ups, and T-5 would make it four.
    EXPECT_EQ(pdf.count(QString::fromUtf8("Reason Cde Desc. 原因簡述 Capacity shortage 產能不足")), 3) << pdf.toStdString();
    EXPECT_EQ(pdf.count("Material late"), 1);
    EXPECT_TRUE(pdf.contains("Ver.: 2.0"));

    // No open item: nothing printed, nothing said.
    execMaker("update tbl_cp_mailhead set act_cmp = 1");
    MessageService::clear();
    click(hub, "BitBtn7");
    // The list still holds the file of the first print, so a size of 1 means the second click
    // added none.
    EXPECT_EQ(Report::redirectedFiles().size(), 1);
    EXPECT_EQ(MessageService::count(), 0);
}

} // namespace caphubtest
