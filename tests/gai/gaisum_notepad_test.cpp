// The GAI notepad analysis (the causes counted per line with what they cost,
// the procedure chosen by the scope) and the notepad printing.
#include "tests/gai/gaisum_fixture.h"

#include "achievement/gaisummary/Tfrmgainotepad.h"
#include "achievement/gaisummary/Tfrmgainotepadanalysis.h"
#include "app/analysis/analysisopen.h"

#include <QPushButton>

using namespace gaisumtest;

class GaiNotepadTest : public GaiSumTest {
protected:
    void SetUp() override
    {
        GaiSumTest::SetUp();
        clearRemarks();
    }
    // Line T095 (CG, workshop CG1; T096 in CG2): two days (psect, csect_sp, alrs, sjyc) (20, 16, 20, 22), (20, 4, 25, 22);
    // day 1 class B with 2.203 (rs 2, js 2) and 2.301 (3, 1), day 2 class C with 2.203 (4, 3);
    // rows that must not count: an unticked cause, a removed day with a ticked cause, a day out of range.
    static void notepadDays()
    {
        line("T095", "CG", "CG1");
        line("T096", "CG", "CG2");
        row("T095", 1, {{"psect", 20}, {"csect_sp", 16}, {"alrs", 20}, {"sjyc", 22}, {"marks", "Cut pieces late"},
                        {"eff1", 80}, {"eff2", 72.5}}, mar26(3));
        row("T095", 2, {{"psect", 20}, {"csect_sp", 4}, {"alrs", 25}, {"sjyc", 22}}, mar26(4));
        row("T095", 3, {{"psect", 20}, {"csect_sp", 4}, {"alrs", 25}, {"sjyc", 22}}, mar26(5));
        row("T095", 4, {{"psect", 20}, {"csect_sp", 4}, {"alrs", 25}, {"sjyc", 22}}, mar26(6));
        row("T096", 1, {{"psect", 20}, {"csect_sp", 4}, {"marks", "Other workshop"}}, mar26(3));
        for (const auto& [seq, d] : {std::pair{1, mar26(3)}, std::pair{2, mar26(4)}, std::pair{4, mar26(6)}})
            run("execute procedure sp_line_shjs_remarks_new_sp('T095', :x1, :x2)", {seq, d});
        // the removed day's rows exist as an earlier run left them
        run("execute procedure sp_line_shjs_remarks_new_sp('T095', 3, :x1)", {mar26(5)});
        run("update line_shjs set flag = '1' where pline = 'T095' and seq = 3");
        auto tick = [](int seq, const QDate& d, const char* code, double rs, double js) {
            run("update line_shjs_remarks_new1 set chk = 1, rs = :x1, js = :x2 where pline = 'T095' and seq = :x3 and "
                "dt1 = :x4 and spe = 'SPE' and fl_zb || yy_zb = :x5", {rs, js, seq, d, QString::fromLatin1(code)});
        };
        tick(1, mar26(3), "2.203", 2, 2);
        tick(1, mar26(3), "2.301", 3, 1);
        tick(2, mar26(4), "2.203", 4, 3);
        tick(3, mar26(5), "2.203", 9, 9);
        tick(4, mar26(6), "2.203", 9, 9);
        run("update line_shjs_remarks1_sp set b04 = 1 where pline = 'T095' and seq = 1");
        run("update line_shjs_remarks1_sp set b02 = 1 where pline = 'T095' and seq = 2");
    }
    Tfrmgainotepadanalysis* openAnalysis()
    {
        auto* f = dynamic_cast<Tfrmgainotepadanalysis*>(OpenGaiNotepadAnalysis());
        if (f) QApplication::setActiveWindow(f->window());
        return f;
    }
    static void scope(TForm* f, const QString& fty, const QString& ws, const QString& line)
    {
        typeInto(formCtl<QComboBox>(f, "ComboBox1"), fty);
        typeInto(formCtl<QComboBox>(f, "ComboBox2"), ws);
        typeInto(formCtl<QComboBox>(f, "ComboBox3"), line);
    }
    static QStringList counted(Tfrmgainotepadanalysis* f)
    {
        QStringList r;
        ClientDataSet* q = f->Query1;
        if (!q->Active()) return r;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList cells;
            for (const char* c : {"cd", "edesc", "cnt", "sect", "wf", "mc", "tsect", "s1", "twf", "w1", "tmc", "m1",
                                  "cnt04", "cnt02", "cnt03"})
                cells << q->FieldByName(c)->AsString();
            r << cells.join('|');
        }
        return r;
    }
};


// The analysis of March for CG CG1 T095: per cause its count and cost; the print's percentages and totals.
TEST_F(GaiNotepadTest, AnalysisCountsTheCausesOfTheScope)
{
    notepadDays();
    Tfrmgainotepadanalysis* f = openAnalysis();
    ASSERT_TRUE(f);
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), QDate::currentDate());
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox1")->currentText(), "SL");
    scope(f, "CG", "CG1", "T095");
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(mar26(1));
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(mar26(5));
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(counted(f), QStringList({"2.203|On leave|2|5|6|0|40|12.5|21|3|22|0|1|1|0",
                                       "2.301|Machine repair|1|1|0|3|40|2.5|21|0|22|3|1|1|0"}));
    for (const QString& r : counted(f)) std::cout << "[ analysis ] " << r.toStdString() << std::endl;
    const QString pdf = lastPdf();
    EXPECT_TRUE(pdf.contains("GAI Notepad Analysis Report")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("Date from : 2026-03-01 to : 2026-03-05"));
    EXPECT_TRUE(pdf.contains("Factory: CG"));
    EXPECT_TRUE(pdf.contains("Line: T095"));
    const QStringList lines = pdftext::simpleLines(pdf);
    auto rowOf = [&lines](const QString& start) {
        const auto it = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(start); });
        return it == lines.end() ? QString() : *it;
    };
    EXPECT_EQ(rowOf("On leave"), "On leave 2 5.00 6 0 40.00 12.50 21 3.00 14.29 22 0.00 0.00");
    EXPECT_EQ(rowOf("Machine repair"), "Machine repair 1 1.00 0 3 40.00 2.50 21 0.00 0.00 22 3.00 13.64");
    EXPECT_EQ(rowOf("Total:"), "Total: 3 6.00 6 3 40.00 21 3.00 22 3.00");
    EXPECT_TRUE(pdf.simplified().contains("Relatively high: 1 Factory: CG Relatively low: 1 Ws: CG1 No output: 0"))
        << pdf.toStdString();
}

// Which procedure a scope takes: the Chinese descriptions below T080 and above T110.
TEST_F(GaiNotepadTest, ProcedureChoiceByScope)
{
    const struct { const char *fty, *ws, *line; bool chinese; } cases[] = {
        {"SL", "4B", "T095", false}, {"SL", "4B", "T079", true}, {"SL", "4B", "T110", false},
        {"SL", "4B", "T1100", true}, {"SL", "KB1A", "T079", false}, {"SL", "", "", true},
        {"KB", "", "", false},        {"SL", "4B", "T080", false}};
    for (const auto& c : cases)
        EXPECT_EQ(NotepadAnalysisChinese(c.fty, c.ws, c.line), c.chinese) << c.fty << "/" << c.ws << "/" << c.line;
    // through the form: no line gives the Chinese descriptions, a KB workshop the English ones
    notepadDays();
    Tfrmgainotepadanalysis* f = openAnalysis();
    ASSERT_TRUE(f);
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(mar26(1));
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(mar26(31));
    scope(f, "CG", "CG1", "");
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    ASSERT_EQ(f->Query1->RecordCount(), 2);
    f->Query1->First();
    EXPECT_EQ(f->Query1->FieldByName("edesc")->AsString(), QString::fromUtf8("請假"));
    EXPECT_EQ(f->Query1->FieldByName("cnt")->AsInteger(), 3);   // the day of 03-06 is in range now
    // a scope without rows prints nothing
    Report::clearRedirectedFiles();
    scope(f, "SL", "KB1A", "");
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(f->Query1->RecordCount(), 0);
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    // entering the line box lists the active lines of the plant and workshop
    scope(f, "CG", "CG2", "");
    auto* lineBox = formCtl<QComboBox>(f, "ComboBox3");
    QTest::mouseClick(formCtl<QComboBox>(f, "ComboBox2"), Qt::LeftButton);
    QTest::mouseClick(lineBox, Qt::LeftButton);
    lineBox->setFocus();
    QApplication::processEvents();
    QStringList items;
    for (int i = 0; i < lineBox->count(); ++i) items << lineBox->itemText(i);
    EXPECT_EQ(items, QStringList({"T096"}));
}

// The notepad printing: presets by factory, the workshop's lines, the remarks of the range.
TEST_F(GaiNotepadTest, NotepadPrintingPresetsAndPrint)
{
    notepadDays();
    auto* f = dynamic_cast<Tfrmgainotepad*>(OpenGaiNotepadPrinting());
    ASSERT_TRUE(f);
    QApplication::setActiveWindow(f->window());
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), QDate::currentDate().addDays(-1));
    auto* fty = formCtl<QComboBox>(f, "ComboBox1");
    auto* ws = formCtl<QComboBox>(f, "ComboBox2");
    auto* ln = formCtl<QComboBox>(f, "ComboBox3");
    typeInto(fty, "KB");
    EXPECT_EQ(ws->currentText(), "KB2");
    EXPECT_EQ(ln->currentText(), "T098");
    typeInto(fty, "FJ");
    EXPECT_EQ(ws->currentText(), "KB2");
    EXPECT_EQ(ln->currentText(), "T098");
    typeInto(fty, "SL");
    EXPECT_EQ(ws->currentText(), "4B");
    EXPECT_EQ(ln->currentText(), "T002U");
    typeInto(fty, "CG");
    QStringList shops;
    for (int i = 0; i < ws->count(); ++i) shops << ws->itemText(i);
    EXPECT_EQ(shops, QStringList({"CG1", "CG2"}));
    // a workshop sets the line box to its first line
    typeInto(ws, "CG1");
    EXPECT_EQ(ln->currentText(), "T095");
    formCtl<DateEdit>(f, "DateEdit1")->setDate2(mar26(1));
    formCtl<DateEdit>(f, "DateEdit2")->setDate2(mar26(31));
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    const QString pdf = lastPdf();
    EXPECT_TRUE(pdf.contains("Notepad of GAI Report")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("Cut pieces late"));
    EXPECT_TRUE(pdf.contains("72.50"));
    EXPECT_FALSE(pdf.contains("Other workshop"));
    // a line without remarks prints nothing
    Report::clearRedirectedFiles();
    typeInto(ln, "T999");
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
}
