// The MM module's "Preview": the ticked reports in order on print and flag
// forms of their own, "Continue?" between two of them, the criteria each
// report gets, read back from the previews.
#include "tests/mmmodule/mmfixture.h"

#include "app/flag/flagopen.h"
#include "board/prints/scheduleprints.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>

#include <iostream>
#include <set>

namespace mmtest {
namespace {

// Counts the instances of the print and flag forms made while it lives, and
// how many of them are still alive.
class InstanceCount : public QObject {
public:
    InstanceCount() { qApp->installEventFilter(this); }
    ~InstanceCount() override { qApp->removeEventFilter(this); }
    int made(const char* cls) const { return made_.count(QByteArray(cls)) ? made_.at(QByteArray(cls)) : 0; }
    int alive(const char* cls) const
    {
        int n = 0;
        for (const auto& [o, c] : seen_)
            if (c == cls) ++n;
        return n;
    }

protected:
    bool eventFilter(QObject* o, QEvent*) override
    {
        if (seen_.count(o)) return false;
        const QByteArray cls = o->metaObject()->className();
        if (cls == "Tfrmprintschedule" || cls == "Tfrmflag") {
            seen_[o] = cls;
            ++made_[cls];
            connect(o, &QObject::destroyed, this, [this, o] { seen_.erase(o); });
        }
        return false;
    }

private:
    std::map<QObject*, QByteArray> seen_;
    std::map<QByteArray, int> made_;
};

// What the previews printed, one line each: the title of a flag sheet, the
// flow title of a schedule with its criteria.
QStringList previews()
{
    const QString flowOrder = QStringLiteral("(數頁縫合開始日期/");
    QStringList out;
    for (const QString& pdf : Report::redirectedFiles()) {
        QString title;
        for (const QString& line : pdftext::text(pdf).split('\n')) {
            if (line.simplified().startsWith("Flag ")) {
                title = line.simplified();
                break;
            }
            const int at = line.indexOf(flowOrder);
            if (at >= 0) {
                const QString flow = line.left(at).split(QRegularExpression("\\s{2,}")).last().trimmed();
                title = flow + line.mid(at, line.indexOf(')', at) - at + 1);
                break;
            }
        }
        out << title;
    }
    return out;
}

class MmPrintRun : public MmTest {
protected:
    // The schedule's demo QNs: customer "PRNT", team "A" of plant SL.
    Tfrmoamodule* openForRun(const QList<int>& boxes)
    {
        // one of them waiting for ex-factory
        ClientDataSet(nullptr, QStringLiteral("fixture"))
            .ExecuteWith(QStringLiteral("update tblshedule set flag3='X' where pline='T197P' and seq=10"), {});
        Tfrmoamodule* f = openModule();
        formCtl<QComboBox>(f, "ComboBox2")->setEditText("A");
        formCtl<QComboBox>(f, "ComboBox3")->setEditText("PRNT");
        tickOnly(f, boxes);
        Report::clearRedirectedFiles();
        MessageService::clear();
        return f;
    }
    static void printLog(const char* name, const QStringList& shown)
    {
        std::cout << "[ print run: " << name << " ]\n";
        for (const QString& s : shown) std::cout << "  " << s.toStdString() << "\n";
        for (const MessageRecord& r : MessageService::records())
            std::cout << "  asked: " << r.text.toStdString() << " (" << r.caption.toStdString() << ") -> "
                      << (r.answer == mrOk ? "OK" : "Cancel") << "\n";
    }
};

TEST_F(MmPrintRun, ReportsInOrderWithQuestionsBetween)
{
    auto flow = [](const char* name) { return QString::fromUtf8(name) + "(數頁縫合開始日期/--/SL/A)"; };
    const QString wip = flow("製作中數頁");
    const QString impact = "Flag Explanation - Impact Code/衝擊顯示 - Test";
    struct Case {
        const char* name;
        QList<int> boxes;
        QList<int> answers;
        QStringList shown;   // the title of each preview
        int questions;
    };
    const Case cases[] = {
        {"nothing ticked", {}, {}, {}, 0},
        {"xh3 and xh9, OK", {3, 9}, {mrOk}, {wip, impact}, 1},
        {"xh3 and xh9, Cancel", {3, 9}, {mrCancel}, {wip}, 1},
        {"only xh16", {16}, {}, {"Flag Explanation - Locked Diff Process/鎖定差距流程 - Test"}, 0},
        {"xh1 to xh5",
         {1, 2, 3, 4, 5},
         {},
         {flow("全部數頁 (不含實際已離廠)"), flow("未完成數頁"), wip, flow("製作中暫停數頁"), flow("待離廠數頁")},
         4},
        {"Cancel in the middle", {1, 6, 7}, {mrOk, mrCancel}, {flow("全部數頁 (不含實際已離廠)"), "Flag Explanation - Project Process/工程流程 - Test"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tfrmoamodule* f = openForRun(c.boxes);
        for (int a : c.answers) MessageService::pushAnswer(a);
        InstanceCount count;
        preview(f);
        const QStringList shown = previews();
        printLog(c.name, shown);
        ASSERT_EQ(shown.size(), c.shown.size()) << shown.join('|').toStdString();
        for (int i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], c.shown[i]);
        EXPECT_EQ(MessageService::count(), c.questions) << MessageService::texts().join('|').toStdString();
        for (const MessageRecord& r : MessageService::records()) {
            EXPECT_EQ(r.text, "Continue?");
            EXPECT_EQ(r.caption, "Confirmation");
            EXPECT_EQ(r.icon, "question");
        }
        // a form of its own for each report, none left behind
        int schedules = 0;
        for (const QString& s : shown) schedules += s.startsWith("Flag ") ? 0 : 1;
        EXPECT_EQ(count.made("Tfrmprintschedule"), schedules);
        EXPECT_EQ(count.made("Tfrmflag"), shown.size() - schedules);
        EXPECT_EQ(count.alive("Tfrmprintschedule"), 0);
        EXPECT_EQ(count.alive("Tfrmflag"), 0);
        EXPECT_TRUE(formCtl<QPushButton>(f, "BitBtn19")->isEnabled());
        f->Close();
        settle();
    }
}

// Each schedule gets the module's criteria as they are when it is prepared,
// on a fresh print form: two runs make two sets of forms.
TEST_F(MmPrintRun, TwoRunsMakeNewFormsEachTime)
{
    Tfrmoamodule* f = openForRun({3, 9});
    InstanceCount count;
    preview(f);
    preview(f);
    EXPECT_EQ(count.made("Tfrmprintschedule"), 2);
    EXPECT_EQ(count.made("Tfrmflag"), 2);
    EXPECT_EQ(count.alive("Tfrmprintschedule") + count.alive("Tfrmflag"), 0);
    EXPECT_EQ(Report::redirectedFiles().size(), 4);
}

// A print or flag form the user has open prints the first report of its kind
// and stays open, let go; the next report runs on a form of its own,
// released after it.
TEST_F(MmPrintRun, OpenFormsPrintTheFirstReportAndStayOpen)
{
    InstanceCount count;
    QPointer<TForm> flag = OpenFlagExplanation(9, QStringLiteral("Flag Explanation - Impact Code/衝擊顯示"), QString());
    SchedulePrints::openFromBoard(ScheduleBoardValues{}, {}, nullptr);
    QPointer<TForm> schedule = frmprintschedule.get();
    settle();
    ASSERT_FALSE(flag.isNull());
    ASSERT_FALSE(schedule.isNull());
    Tfrmoamodule* f = openForRun({3, 4, 6, 7});
    preview(f);
    EXPECT_EQ(previews().size(), 4);
    for (const QPointer<TForm>& held : {flag, schedule}) {
        ASSERT_FALSE(held.isNull());
        EXPECT_TRUE(held->isVisible());
    }
    EXPECT_EQ(flag->Caption(), "Flag Explanation - Project Process/工程流程 - Test");
    EXPECT_EQ(FormRegistry::current(QStringLiteral("Tfrmflag")), nullptr);
    EXPECT_FALSE(frmprintschedule);
    // the open ones and one for each second report, only the open ones left
    EXPECT_EQ(count.made("Tfrmflag"), 2);
    EXPECT_EQ(count.made("Tfrmprintschedule"), 2);
    EXPECT_EQ(count.alive("Tfrmflag"), 1);
    EXPECT_EQ(count.alive("Tfrmprintschedule"), 1);
    flag->Close();
    schedule->Close();
    settle();
}

// The style-suffix sheet lists the rows of the module's customer only; the
// customer is bound, so a quote in it is just a character.
TEST_F(MmPrintRun, StyleSuffixSheetOfTheCustomer)
{
    ClientDataSet q(nullptr, QStringLiteral("fixture"));
    q.ExecuteWith(QStringLiteral("insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh) "
                                 "values (16, (select max(seq) + 1 from flag_marks), :x1, :x2, :x3, :x4, 9)"),
                  {QStringLiteral("RAZI"), QStringLiteral("79"), QStringLiteral("RAZI only"), QStringLiteral("RAZI only range")});
    q.ExecuteWith(QStringLiteral("insert into flag_marks (fseq, seq, fname, fcode, fmarks, fmarks1, xh) "
                                 "values (16, (select max(seq) + 1 from flag_marks), :x1, :x2, :x3, :x4, 9)"),
                  {QStringLiteral("O'NE"), QStringLiteral("78"), QStringLiteral("quoted"), QStringLiteral("Quoted range")});
    struct Case {
        const char* customer;
        QStringList has, hasNot;
    };
    const Case cases[] = {
        {"RAZI", {"RAZI only range", "Spring 2027 range", "- RAZI"}, {"Quoted range"}},
        {"O'NE", {"Quoted range", "- O'NE"}, {"RAZI only range", "Spring 2027 range"}},
        {"DADU", {"Spring 2027 range"}, {"RAZI only range", "Quoted range"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.customer);
        Tfrmoamodule* f = openForRun({8});
        formCtl<QComboBox>(f, "ComboBox3")->setEditText(c.customer);
        preview(f);
        ASSERT_EQ(Report::redirectedFiles().size(), 1) << MessageService::texts().join('|').toStdString();
        const QString text = pdftext::text(Report::redirectedFiles().first());
        for (const QString& s : c.has) EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
        for (const QString& s : c.hasNot) EXPECT_FALSE(text.contains(s)) << s.toStdString();
        f->Close();
        settle();
    }
}

} // namespace
} // namespace mmtest
