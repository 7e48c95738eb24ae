// The customer sales order summary form driven as a user does: options
// clicked, year and factory typed, Preview pressed; the three layouts read
// back from their PDF files (rows, shares, blocks and summaries).
#include "tests/capacity/custsum_fixture.h"

#include "app/capacity/capacityopen.h"
#include "capacity/custsum/Tfrmnewcap_custupdated.h"
#include "capacity/custsum/Tfrmnewcap_custupdated2.h"
#include "capacity/custsum/Tfrmnewcap_custupdated3.h"
#include "capacity/custsum/custsumforms.h"
#include "capacity/custsum/custsumreport.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "tests/common/pdftext.h"

#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace custsum_form_tests {
using namespace custsumtest;

class CustSumForm : public CustSumDb {
protected:
    void SetUp() override
    {
        CustSumDb::SetUp();
        year = 2030;   // the form's years end at 2030
        registerCustSumForms();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        UiTestUtil::closeAllForms();
        Report::setRedirectFolder(QString());
        CustSumDb::TearDown();
    }

    Tfrmnewcap_custupdated* openForm()
    {
        auto* f = static_cast<Tfrmnewcap_custupdated*>(OpenCustomerSalesOrderSummary());
        UiTestUtil::flushEvents();
        return f;
    }
    // Replaces the text of an edit, combo box or spin box by typing.
    static void retype(QWidget* w, const QString& text)
    {
        QLineEdit* e = qobject_cast<QLineEdit*>(w);
        if (auto* cb = qobject_cast<QComboBox*>(w))
            e = cb->lineEdit();
        if (auto* sp = qobject_cast<QAbstractSpinBox*>(w))
            e = sp->findChild<QLineEdit*>();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        UiTestUtil::flushEvents();
    }
    // Clicks item i of a radio group, then sets factory, year and division and presses Preview.
    QString preview(Tfrmnewcap_custupdated* f, const char* group, int item, const QString& factory = QString(),
                    const QString& division = QStringLiteral("ALL"))
    {
        QRadioButton* b = formCtl<RadioGroup>(f, group)->button(item);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        retype(formCtl<QComboBox>(f, "ComboBox2"), factory);
        retype(formCtl<QComboBox>(f, "ComboBox1"), division);
        retype(formCtl<QSpinBox>(f, "SpinEdit1"), QString::number(year));
        const int before = int(Report::redirectedFiles().size());
        QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
        UiTestUtil::flushEvents();
        const QStringList files = Report::redirectedFiles();
        if (int(files.size()) == before)
            return QString();
        pdftext::keepCopy(files.last());
        return pdftext::raw(files.last()).simplified();
    }
    // A printed line: the lead, twelve months (zero where not given), the tail.
    static QString line(const QString& lead, std::map<int, const char*> months, const QString& tail)
    {
        QStringList m;
        for (int k = 1; k <= 12; ++k)
            m << (months.count(k) ? QLatin1String(months[k]) : QStringLiteral("0"));
        return QRegularExpression::escape(lead + QLatin1Char(' ') + m.join(QLatin1Char(' ')) + QLatin1Char(' ') + tail);
    }
    static bool has(const QString& text, const QString& pattern)
    {
        return text.contains(QRegularExpression(pattern));
    }
    // The last print's "Other data summary" rows: each numbered caption ("1.",
    // "2.") has figures on its first line; no word prints over another.
    static void summaryFiguresBesideCaptions()
    {
        const QString pdf = Report::redirectedFiles().last();
        EXPECT_EQ(pdftext::overprints(pdf), QStringList());
        const QList<pdftext::Word> w = pdftext::words(pdf);
        const auto other = std::find_if(w.begin(), w.end(), [](const pdftext::Word& x) { return x.text == "Other"; });
        ASSERT_NE(other, w.end());
        static const QRegularExpression number(QStringLiteral("^-?[\\d,]+(\\.\\d+)?$"));
        int captions = 0;
        for (const pdftext::Word& c : w) {
            if (c.page != other->page || c.yMin <= other->yMin || (c.text != "1." && c.text != "2.") || c.xMin > other->xMax)
                continue;
            ++captions;
            const bool beside = std::any_of(w.begin(), w.end(), [&](const pdftext::Word& v) {
                return v.page == c.page && v.xMin > c.xMax + 100 && std::abs(v.yMin - c.yMin) < 1.5 && number.match(v.text).hasMatch();
            });
            EXPECT_TRUE(beside) << "caption at " << c.yMin;
        }
        EXPECT_GE(captions, 4);
    }
    QTemporaryDir pdfDir;
};

// The form opens with group B "Qty is solely on CWO", the year of today and
// "CHINA"; a click in another group clears it. The options print their rows
// on their time base with customer and division shares of the plant total.
TEST_F(CustSumForm, OptionsPrintTheirRows)
{
    zq();
    Tfrmnewcap_custupdated* f = openForm();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Customer Sales Order Summary"));
    EXPECT_EQ(formCtl<RadioGroup>(f, "xh3")->ItemIndex(), 1);
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox2")->currentText(), QStringLiteral("CHINA"));
    EXPECT_EQ(formCtl<QSpinBox>(f, "SpinEdit1")->value(), QDate::currentDate().year());
    UiTestUtil::screenshot(f, QStringLiteral("custsum_form"));

    struct Case {
        const char* group;
        int item;
        std::vector<QString> lines;   // patterns in the print
    };
    const Case cases[] = {
        // option 1: delivery month, projection; shares of 1,900
        {"xh1", 3,
         {QStringLiteral("Customer Sales Order Summary \\(Group Time's A\\)"), QStringLiteral("Partly"),
          QStringLiteral(" - Qty is solely on Sales Projection Div"), line("C X-ONE B", {{3, "1,000"}}, "1,000"),
          line("Total", {{3, "1,000"}}, "1,000 52.63"), line("C ZQY1 B", {{3, "500"}}, "500"),
          line("Total", {{3, "500"}}, "500 26.32"), line("C", {{3, "1,500"}}, "1,500 78.95"),
          line("D", {{3, "400"}}, "400 21.05"), line("C", {{3, "1,500"}}, "1,500 78.95 D"),
          line("Grand Total : -", {{3, "1,900"}}, "1,900 100.00"),
          QStringLiteral("PS: - Sales Projection should incl\\. Level-off qty")}},
        // option 3: CWO on delivery
        {"xh1", 1, {line("C X-ONE B", {{3, "1,200"}}, "1,200"), line("C ZQY1 B", {{3, "100"}}, "100")}},
        // option 2: outstanding per customer before the division's sum
        {"xh1", 0, {line("C ZQY1 B", {{3, "400"}}, "400"), line("C", {{3, "400"}}, "400 50.00")}},
        // option 5: stock-in month after the aT3 move
        {"xh3", 3, {QStringLiteral("\\(Group Time's B\\)"), line("D ZQZ1 B", {{2, "40"}, {3, "360"}}, "400")}},
        // option 7: stock-in month of the CWO
        {"xh3", 1, {line("C X-ONE B", {{2, "1,200"}}, "1,200"), line("C ZQY1 B", {{2, "100"}}, "100")}},
    };
    for (const Case& c : cases) {
        const QString t = preview(f, c.group, c.item);
        for (const QString& l : c.lines)
            EXPECT_TRUE(has(t, l)) << c.group << c.item << " " << l.toStdString() << "\n" << t.toStdString();
        // one choice over the five groups
        for (const char* g : {"xh1", "xh2", "xh3", "xh4", "xh5"})
            if (QLatin1String(g) != QLatin1String(c.group)) {
                EXPECT_EQ(formCtl<RadioGroup>(f, g)->ItemIndex(), -1) << g;
            }
    }
    // the CWO option's notepad: CWOs of the year that go to another year, and the balancing line
    const QString prev = QString::number(year - 1);
    order("ZQY1", "B", 70, "01-05", prev + "-12-20", prev + "-12-17", prev + "-12-01", prev + "-12-10");
    const QString cwo = preview(f, "xh1", 1);
    EXPECT_TRUE(has(cwo, QStringLiteral("Notepad: - Go to previous year: 70 pcs Factory's Order Balancing of year 2030:- "
                                        "SL Vs KB = 0\\.00% Vs 0\\.00%")))
        << cwo.toStdString();
    EXPECT_TRUE(preview(f, "xh1", 1, QString(), QStringLiteral("C")).contains(QStringLiteral("Notepad: - Factory's")));

    // one division: only its customers
    const QString d = preview(f, "xh1", 3, QString(), QStringLiteral("D"));
    EXPECT_TRUE(has(d, line("D ZQZ1 B", {{3, "400"}}, "400 Total"))) << d.toStdString();
    EXPECT_FALSE(has(d, QStringLiteral("X-ONE"))) << d.toStdString();

    // factory "CHINA" reads plant SL: nothing there
    EXPECT_TRUE(preview(f, "xh1", 3, QStringLiteral("CHINA")).isEmpty());
    EXPECT_EQ(MessageService::last().text, QStringLiteral("There is not any data for this report!"));
}

// A run over two plants: every share is taken of its own plant's total, and
// the plant list shows each plant's share of the run.
TEST_F(CustSumForm, TwoPlantsPerPlantShares)
{
    zq();
    plant = QStringLiteral("CL");
    customer("CL", "ZQW1", "C");
    customer("CL", "ZQX1", "C");
    run("update cust_exfty set fcust = 'X-ONE' where pgrp = 'ZQX1'");
    proj("ZQW1", "B", 4, 100);
    proj("ZQX1", "B", 4, 300);
    Tfrmnewcap_custupdated* f = openForm();
    const QString t = preview(f, "xh1", 3);
    // CL: X-ONE 300 and ZQW1 100 of 400; ZQ: X-ONE 1,000 of 1,900
    EXPECT_TRUE(has(t, line("C X-ONE B", {{4, "300"}}, "300 B"))) << t.toStdString();
    EXPECT_TRUE(has(t, line("Total", {{4, "100"}}, "100 25.00"))) << t.toStdString();
    EXPECT_TRUE(has(t, line("Total", {{3, "500"}}, "500 26.32"))) << t.toStdString();
    // a customer of both plants: its footer's share is that of its last plant (ZQ)
    EXPECT_TRUE(has(t, line("Total", {{3, "1,000"}, {4, "300"}}, "1,000 52.63"))) << t.toStdString();
    // plant list: ZQ 1,900 and CL 400 of 2,300
    EXPECT_TRUE(has(t, line("Total", {{3, "1,900"}}, "1,900 82.61"))) << t.toStdString();
    EXPECT_TRUE(has(t, line("Total", {{4, "400"}}, "400 17.39"))) << t.toStdString();
    // the division box covers both plants: C = 1,500 + 400, D = 400
    EXPECT_TRUE(has(t, line("C", {{3, "1,500"}, {4, "400"}}, "1,900 82.61"))) << t.toStdString();
    UiTestUtil::screenshot(f, QStringLiteral("custsum_twoplants_form"));
}

// Level-off option of group B: its own table, booking rows per division and
// in the summary, each month green (all done), red (some open) or black (none done).
TEST_F(CustSumForm, LevelOffBookings)
{
    customer("ZQ", "ZQX1", "C");
    for (int i = 1; i <= 12; ++i)
        for (int m : {3, 4, 5}) {
            const QString p = QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0'));
            proj("ZQX1", p, m, 100);
            const bool done = m == 3 || (m == 4 && i <= 5);
            run("update tbl_cap_oa_proj set woff = :x1, wf1 = :x1 where cust = 'ZQX1' and flag6 = :x2 and m1 = :x3",
                {done ? 100 : 60, p, m});
        }
    Tfrmnewcap_custupdated* f = openForm();
    const QString t = preview(f, "xh3", 2);
    EXPECT_TRUE(has(t, QStringLiteral("No\\. of Booking \\(ttl/complete\\):- 12/12 12/5 12/0"))) << t.toStdString();
    EXPECT_TRUE(has(t, line("C ZQX1 B", {{3, "1,200"}, {4, "920"}, {5, "720"}}, "2,840"))) << t.toStdString();
    const Report* r = f->rpt->report;
    const QColor colours[3] = {Qt::darkGreen, Qt::red, Qt::black};
    for (int m = 3; m <= 5; ++m)
        EXPECT_EQ(r->Component<ReportLabel>(QStringLiteral("bk%1").arg(m, 4, 10, QLatin1Char('0')))->FontColor,
                  colours[m - 3])
            << m;
    EXPECT_EQ(value("select count(*) from tbl_cap_custqty where tm = :x1", {f->runStamp}).toInt(), 0);
    // any other option: no booking row
    const QString other = preview(f, "xh3", 3);
    EXPECT_FALSE(has(other, QStringLiteral("No\\. of Booking"))) << other.toStdString();
}

// The third layout (group A total): each plant's block splits the divisions
// into the projection's outstanding and the CWOs; the value option prints no
// other-data summary.
TEST_F(CustSumForm, ThirdLayout)
{
    zq();
    run("insert into tbl_cap_oa_style_new_sum (seq, yr, tplant, grp, cstyle, q03) values "
        "((select coalesce(max(seq), 0) + 1 from tbl_cap_oa_style_new_sum), :x1, 'ZQ', 'C', '1) Sales Proj', 400)",
        {year});
    Tfrmnewcap_custupdated* f = openForm();
    const QString t = preview(f, "xh2", 0);
    EXPECT_TRUE(has(t, QStringLiteral("\\(Group Time's A\\)"))) << t.toStdString();
    EXPECT_TRUE(has(t, QStringLiteral(" - Qty is based on Sales Projection's outstanding & CWO"))) << t.toStdString();
    // division C: 1,700 in March, 400 of it outstanding, 1,300 CWO
    EXPECT_TRUE(has(t, QStringLiteral("SP O/S 0 0 400 0"))) << t.toStdString();
    EXPECT_TRUE(has(t, QStringLiteral("C CWO 0 0 1,300 0"))) << t.toStdString();
    EXPECT_TRUE(has(t, QStringLiteral("Other data summary"))) << t.toStdString();
    summaryFiguresBesideCaptions();
    // values: outstanding at the projection's price (ZQY1 400 x 2.5, ZQZ1 400 x 2.5)
    run("update tbl_cap_oa_proj set upx = 2.5 where tplant = 'ZQ'");
    const QString v = preview(f, "xh2", 1);
    EXPECT_TRUE(has(v, line("SP O/S", {{3, "1,000"}}, "C CWO"))) << v.toStdString();
    EXPECT_TRUE(has(v, QStringLiteral("Value is based on Sales Projection's outstanding & CWO \\(HK\\$\\)"))) << v.toStdString();
    EXPECT_FALSE(has(v, QStringLiteral("Other data summary"))) << v.toStdString();
    // The division goes to the builds' division argument of ten characters:
    // the box takes no more, and a division without rows says so.
    MessageService::clear();
    preview(f, "xh2", 0, QString(), QStringLiteral("ABCDEFGHIJKLM"));
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox1")->currentText(), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().text, QStringLiteral("There is not any data for this report!"));
}

// The second layout (group C): the division block caps the CWO part of a
// month at the division's quantity; the summary sets the run against its
// delivery and stock-in time.
TEST_F(CustSumForm, SecondLayout)
{
    zq();
    Tfrmnewcap_custupdated* f = openForm();
    const QString t = preview(f, "xh5", 0);
    EXPECT_TRUE(has(t, QStringLiteral("Customer Sales Order Summary for CP \\(Group Time's C\\)"))) << t.toStdString();
    // C: CWO 1,200 in January and 100 in February; outstanding 0 + 400 in February
    EXPECT_TRUE(has(t, line("C SP O/S", {{2, "1,400"}}, "") + line("CWO", {{1, "1,200"}, {2, "100"}}, "Total")))
        << t.toStdString();
    EXPECT_TRUE(has(t, line("SP O/S", {{2, "1,800"}}, ""))) << t.toStdString();
    EXPECT_TRUE(has(t, QStringLiteral("A\\) Qty on Grp A time vs Grp C time"))) << t.toStdString();
    // outstanding of February (400 + 400 + 1,000 of X) against March's selected projection 1,900;
    // December's share stays empty
    EXPECT_TRUE(has(t, QStringLiteral("94\\.74 94\\.74"))) << t.toStdString();
    summaryFiguresBesideCaptions();

    // a division whose CWO part (300) exceeds its quantity (200) in a month
    const QDateTime tm(QDate(2030, 6, 1), QTime(9, 0));
    run("insert into tbl_cap_custqty (tm, yr, grp, cust, cust1, tplant, flag6, flag6s, m1, m2, m3, m4, m5, m6, m7, m8, "
        "m9, m10, m11, m12, ttl) values (:x1, 2030, 'B', 'ZQB1', 'ZQB1', 'ZQ', 'B', 1, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200)",
        {tm});
    run("insert into tbl_cap_custqty_rwo (tm, tplant, grp, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12) values "
        "(:x1, 'ZQ', 'B', 0, 0, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
        {tm});
    auto* l = new Tfrmnewcap_custupdated2(nullptr);
    l->rpt->options.year = 2030;
    l->rpt->options.xh = {-1, -1, -1, -1, 0};
    l->Query3->OpenWith(custsum_sql::sql("plants").arg(QStringLiteral("tbl_cap_custqty")), {tm, QStringLiteral("%")});
    l->Query2->OpenWith(custsum_sql::sql("rows").arg(QStringLiteral("tbl_cap_custqty")), {tm, QStringLiteral("%")});
    l->rpt->report->Print();
    const QString c = pdftext::raw(Report::redirectedFiles().last()).simplified();
    EXPECT_EQ(l->rpt->label(QStringLiteral("by03"))->Caption, QStringLiteral("200"));
    EXPECT_EQ(l->rpt->label(QStringLiteral("bx03"))->Caption, QStringLiteral("0"));
    EXPECT_EQ(l->rpt->label(QStringLiteral("ty03"))->Caption, QStringLiteral("200"));
    EXPECT_TRUE(has(c, line("B SP O/S", {}, "") + line("CWO", {{3, "200"}}, "Total"))) << c.toStdString();
    delete l;
}

// The layout forms a print made are never shown: closing the summary form
// frees them, and the next print makes them afresh.
TEST_F(CustSumForm, ClosingFreesTheLayoutForms)
{
    zq();
    Tfrmnewcap_custupdated* f = openForm();
    ASSERT_FALSE(preview(f, "xh2", 0).isEmpty());
    ASSERT_FALSE(preview(f, "xh5", 0).isEmpty());
    const QPointer<QWidget> second = frmnewcap_custupdated2.widget();
    const QPointer<QWidget> third = frmnewcap_custupdated3.widget();
    ASSERT_TRUE(second && third);
    QTest::mouseClick(formCtl<QPushButton>(f, "BitBtn2"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmnewcap_custupdated.isOpen());
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(third.isNull());

    f = openForm();
    EXPECT_TRUE(has(preview(f, "xh2", 0), QStringLiteral("Other data summary")));
    EXPECT_TRUE(frmnewcap_custupdated3.isOpen());
}

} // namespace custsum_form_tests
