// The weekly sewing plan form on the hand-worked week: the main sheet and the
// attachments on the PDF, the week note saved and found again by its week.
#include "tests/weekplan/weekfixture.h"

#include "board/weekplan/Tfrmweeklysewingdata.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace weekfixture;

namespace {

class WeekPlanSheet : public ReportFormTest {
protected:
    void SetUp() override
    {
        ReportFormTest::SetUp();
        makeWeek();
    }
    Tfrmweeklysewingdata* open(const QDate& first = kFirst, const QDate& last = kLast, const QString& plant = "TS")
    {
        WeekPlan::open(QStringLiteral("10"), {plant, QString(), QString(), first, last});
        settle();
        Tfrmweeklysewingdata* f = frmweeklysewingdata;
        EXPECT_TRUE(f && f->isVisible());
        return f;
    }
    static void clickAt(QWidget* w)
    {
        ASSERT_TRUE(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        settle();
    }
    static void typeNote(Tfrmweeklysewingdata* f, const QString& text)
    {
        auto* m = formCtl<QPlainTextEdit>(f, "Memo1");
        m->selectAll();
        QTest::keyClick(m, Qt::Key_Delete);
        QTest::keyClicks(m, text);
    }
    // The simplified lines of the PDF of a report (its last print).
    static QStringList pdfLines(const QString& report)
    {
        QString file;
        for (const QString& p : Report::redirectedFiles())
            if (QFileInfo(p).fileName().startsWith(report + "_")) file = p;
        EXPECT_FALSE(file.isEmpty()) << report.toStdString();
        if (file.isEmpty()) return {};
        pdftext::keepCopy(file);
        QStringList out;
        for (const QString& page : pdftext::pages(file)) out << pdftext::simpleLines(page);
        return out;
    }
    // The first line holding `key` whose words hold `tokens` in this order.
    static ::testing::AssertionResult lineHas(const QStringList& lines, const QString& key, const QStringList& tokens)
    {
        for (const QString& l : lines) {
            if (!l.contains(key)) continue;
            const QStringList words = l.split(' ');
            int at = 0;
            bool ok = true;
            for (const QString& t : tokens) {
                while (at < words.size() && words[at] != t) ++at;
                if (at == words.size()) {
                    ok = false;
                    break;
                }
                ++at;
            }
            if (ok) return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "no line with " << key.toStdString() << " holding "
                                             << tokens.join(' ').toStdString() << "\n"
                                             << lines.join('\n').toStdString();
    }
};

TEST_F(WeekPlanSheet, HandWorkedWeekOnTheMainSheet)
{
    Tfrmweeklysewingdata* f = open();
    ASSERT_TRUE(f);
    typeNote(f, "Rush week");
    clickAt(formCtl<QPushButton>(f, "BitBtn1"));
    // Main sheet and attachment 1, then the default versions of attachments 2 and 3.
    QStringList names;
    for (const QString& p : Report::redirectedFiles()) names << QFileInfo(p).fileName().section('_', 0, 0);
    EXPECT_EQ(names, (QStringList{"ppReport1", "ppReport2", "ppReport3", "ppReport4"}));

    const QStringList main = pdfLines("ppReport1");
    EXPECT_TRUE(lineHas(main, "週 10 縫合生產之計劃和執控表", {}));
    EXPECT_TRUE(lineHas(main, "週 10 (日期", {"從", "2026/03/02", "到", "2026/03/08)"}));
    // QN A started before the week and finished (x): both actual dates.
    EXPECT_TRUE(lineHas(main, "WOA-01-RA-A1",
                        {"3A", "WA1", "EWA1", "PWOA", "WOA-01-RA-A1", "B1", "STA", "01", "500", "300", "Y", "150", "15", "150",
                         "0", "150.0", "02/20", "02/25", "02/25", "03/04", "03/04", "9.0", "03/06", "25", "20", "82.5",
                         "165", "82.5", "165"}));
    // QN B starts inside the week and is short of its default by 30 pieces.
    EXPECT_TRUE(lineHas(main, "WOB-01-RB-B1",
                        {"WA1", "EWA1", "PWOB", "WOB-01-RB-B1", "K1", "STB", "02", "100", "100", "N", "0", "0", "100", "0",
                         "50.0", "03/05", "03/06", "1.0", "03/07", "25", "20", "80.0", "100", "56.0", "70", "-24.0",
                         "-30.0", "-30", "-30.0"}));
    // QN C runs into next week; merged (s): only the actual start.
    EXPECT_TRUE(lineHas(main, "WOC-01-RC-C1",
                        {"3B", "WB1", "EWB1", "PWOC", "WOC-01-RC-C1", "U1", "STC", "03", "250", "200", "Y", "40", "20",
                         "40", "120", "80.0", "02/27", "02/27", "03/10", "11.0", "25", "20", "24.0", "60", "26.4", "66",
                         "2.4", "10.0", "6", "10.0"}));
    EXPECT_FALSE(main.join(QLatin1Char(10)).contains("WOA-01-RA-A2 B1"));   // D sews in another week (only in the list)
    // Workshop totals: counts, quantities, confirmation, this week = last + current.
    EXPECT_TRUE(lineHas(main, "小計:", {"小計:", "1", "2", "2", "2", "2", "600", "400", "1Y+1N", "150", "265", "0", "200.0",
                                         "162.5", "265", "138.5", "235", "-24.0", "-30"}));
    EXPECT_TRUE(lineHas(main, "小計:", {"小計:", "1", "1", "1", "1", "1", "250", "200", "1Y", "40", "60", "120", "80.0",
                                         "24.0", "60", "26.4", "66", "2.4", "6"}));
    EXPECT_TRUE(lineHas(main, "總計:", {"總計:", "2", "3", "3", "3", "3", "850", "600", "2Y+1N", "190", "325", "120",
                                         "280.0", "186.5", "325", "164.9", "301", "-21.6", "-24"}));
    // B/U and K lines: workshop 3A, workshop 3B, plant.
    EXPECT_TRUE(lineHas(main, "B/U:", {"B/U:", "150", "165", "82.5", "165", "82.5", "165"}));
    EXPECT_TRUE(lineHas(main, "B/U:", {"B/U:", "40", "60", "120", "24.0", "60", "26.4", "66"}));
    EXPECT_TRUE(lineHas(main, "B/U:", {"B/U:", "190", "225", "120", "106.5", "225", "108.9", "231"}));
    EXPECT_TRUE(lineHas(main, "K:", {"K:", "100", "80.0", "100", "56.0", "70"}));
    // The difference line, the list and the note.
    EXPECT_TRUE(lineHas(main, "輪制單數和數頁數相差",
                        {"輪制單數和數頁數相差", "850", "-", "600", "=", "250", "[100", "not", "on", "QN", "+", "100", "other",
                         "weeks", "+", "50", "not", "on", "QN]"}));
    EXPECT_TRUE(lineHas(main, "WOA-01-RA-A2", {"PWOA", "WOA-01-RA-A2", "500", "100", "other", "weeks"}));
    EXPECT_TRUE(lineHas(main, "Rush week", {"Rush", "week"}));
    // Red differences: the plant's and workshop 3A's totals are short, 3B's are not.
    Report* r = f->ppReport1;
    EXPECT_EQ(r->Component<ReportDBCalc>("dqtysums")->FontColor, QColor(Qt::red));
    EXPECT_EQ(r->Component<ReportDBCalc>("dqtysumg")->FontColor, QColor(Qt::black));   // the last group, 3B

    // Attachment 1: the six groups of QN A; SS and PP have no figures.
    const QStringList att1 = pdfLines("ppReport2");
    EXPECT_TRUE(lineHas(att1, "WOA-01-RA-A1",
                        {"WOA-01-RA-A1", "0.2000", "0.1000", "n.a.", "n.a.", "33.33", "0.5000", "0.1000", "66.67", "25",
                         "25.0", "25.0", "n.a.", "n.a.", "52.63", "25.0", "20.0", "47.37", "12.0", "12.0", "n.a.", "n.a.",
                         "47.06", "12.0", "15.0", "52.94", "150.0"}));
    // Attachment 2, default: group dates, the TBA columns, window and RWO dates.
    const QStringList att2 = pdfLines("ppReport3");
    EXPECT_TRUE(lineHas(att2, "[預設 ]", {}));
    EXPECT_TRUE(lineHas(att2, "WOA-01-RA-A1",
                        {"WOA-01-RA-A1", "02/25", "02/23", "02/23", "02/23", "02/23", "02/25", "02/26", "TBA", "TBA", "TBA",
                         "TBA", "02/24", "02/24", "02/24", "02/24", "03/04", "03/05", "9.0", "TBA", "02/26", "03/06", "TBA",
                         "-6", "2"}));
    // Attachment 3, default: workforce and machines.
    const QStringList att3 = pdfLines("ppReport4");
    EXPECT_TRUE(lineHas(att3, "WOA-01-RA-A1", {"WOA-01-RA-A1", "10", "5", "20", "4", "25", "10", "5", "18", "3", "20"}));
    EXPECT_TRUE(lineHas(att3, "總計:", {"總計:", "2", "3", "3", "3", "3"}));
}

// The note of a week: saved on preview, shown again for any period of that week.
TEST_F(WeekPlanSheet, NoteIsSavedAndFoundAgainByItsWeek)
{
    struct Step {
        QDate first, last;
        QString typed;       // empty: leave the memo empty
        QString shown;       // what the memo shows at opening
        QString stored;      // the week's note afterwards ("-" none)
    };
    const Step steps[] = {
        {kFirst, kLast, "", "", "-"},                                  // an empty memo saves nothing
        {kFirst, kLast, "Line WA1 short of trims", "", "Line WA1 short of trims"},
        {kFirst, kLast, "Second save", "Line WA1 short of trims", "Second save"},
        {day(3, 4), day(3, 6), "", "Second save", "Second save"},       // another period of the week
        {day(3, 9), day(3, 15), "", "", "Second save"},                 // the next week has none
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.first.toString().toStdString() + " " + s.typed.toStdString());
        Tfrmweeklysewingdata* f = open(s.first, s.last);
        ASSERT_TRUE(f);
        auto* memo = formCtl<QPlainTextEdit>(f, "Memo1");
        EXPECT_EQ(memo->toPlainText(), s.shown);
        if (!s.typed.isEmpty()) typeNote(f, s.typed);
        else if (!memo->toPlainText().isEmpty()) typeNote(f, QString());
        // Only the note is wanted here: no report checked.
        for (const char* x : {"xh1", "xh2", "xh3", "xh4"}) formCtl<QCheckBox>(f, x)->setChecked(false);
        clickAt(formCtl<QPushButton>(f, "BitBtn1"));
        const QVariant note = SqlValue("select notepad from qn_notepad_week where fty = 'TS' and yr = 2026 and wkno = 10");
        EXPECT_EQ(note.isNull() || !note.isValid() ? QString("-") : note.toString(), s.stored);
        clickAt(formCtl<QPushButton>(f, "BitBtn2"));
        EXPECT_FALSE(frmweeklysewingdata);
    }
    // First save's period stays; later saves change the text only.
    ClientDataSet q;
    q.OpenWith("select start_date, end_date from qn_notepad_week where fty = 'TS'");
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.Fields(0)->AsDateTime().date(), kFirst);
    EXPECT_EQ(q.Fields(1)->AsDateTime().date(), kLast);
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}

// Quotes in a note are text, never SQL.
TEST_F(WeekPlanSheet, NoteWithQuotesIsStoredAsTyped)
{
    for (const QString& text : {QString("first"), QString("it's 'ok'; drop table x")}) {
        Tfrmweeklysewingdata* f = open();
        typeNote(f, text);
        for (const char* x : {"xh1", "xh2", "xh3", "xh4"}) formCtl<QCheckBox>(f, x)->setChecked(false);
        clickAt(formCtl<QPushButton>(f, "BitBtn1"));
        EXPECT_EQ(SqlValue("select notepad from qn_notepad_week where fty = 'TS'").toString(), text);
        f->Close();
        settle();
    }
}

// A plant group is expanded; "ALL" prints every plant's QNs of the week.
TEST_F(WeekPlanSheet, PlantTextsPrintTheirQns)
{
    struct Case {
        QString plant;
        bool printed;
    };
    const Case cases[] = {{"ALL", true}, {"GX", false}, {"TS", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plant.toStdString());
        Report::clearRedirectedFiles();
        Tfrmweeklysewingdata* f = open(kFirst, kLast, c.plant);
        for (const char* x : {"xh2", "xh3", "xh4"}) formCtl<QCheckBox>(f, x)->setChecked(false);
        clickAt(formCtl<QPushButton>(f, "BitBtn1"));
        const QStringList main = Report::redirectedFiles().isEmpty() ? QStringList() : pdfLines("ppReport1");
        EXPECT_EQ(bool(lineHas(main, "WOB-01-RB-B1", {})), c.printed);
        f->Close();
        settle();
    }
}

} // namespace
