// The order enquiry as a user works it: numbering, the outstanding quantity,
// ISO weeks, drop, the SO pick and the print, and the enquiry selection with
// its status summary.
#include "tests/capacity/classic_fixture.h"

namespace classictest {

namespace {
Tfrmcustenq* openEnquiry()
{
    auto* f = dynamic_cast<Tfrmcustenq*>(OpenOrderEnquiry());
    EXPECT_NE(f, nullptr);
    UiTestUtil::flushEvents();
    return f;
}
QVariant header(const QString& eqno, const char* column)
{
    return SqlValue(QStringLiteral("select %1 from tbl_custenq1 where eqno = :x1").arg(QLatin1String(column)), {eqno});
}
} // namespace

// "New Order Enquiry": seven digits after the highest number, with the
// enquiry's defaults written at once.
TEST_F(ClassicTest, NewEnquiryTakesTheNextSevenDigitNumber)
{
    const struct {
        const char* last;   // nullptr: no enquiry
        const char* expected;
    } cases[] = {{nullptr, "0000001"}, {"0009999", "0010000"}, {"0000041", "0000042"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        run("delete from tbl_custenq1");
        if (c.last)
            enquiry(QString::fromLatin1(c.last), QStringLiteral("ZE1"), QStringLiteral("B"), 10);
        Tfrmcustenq* f = openEnquiry();
        press(f, "BitBtn1");
        EXPECT_EQ(formCtl<QLineEdit>(f, "DBEdit1")->text(), QString::fromLatin1(c.expected));
        const QString no = QString::fromLatin1(c.expected);
        EXPECT_EQ(header(no, "tplant").toString(), "SL");
        EXPECT_EQ(header(no, "eqsta").toString(), "Enquiry");
        EXPECT_EQ(header(no, "cono").toString(), "P1");
        EXPECT_EQ(header(no, "eqqty").toInt(), 0);
        press(f, "BitBtn8");
    }
}

// The outstanding quantity follows the typed enquiry quantity at once and
// every deleted line; the other line stays as it was.
TEST_F(ClassicTest, OutstandingFollowsQuantityAndDeletedLines)
{
    enquiry(QStringLiteral("0000100"), QStringLiteral("ZE1"), QStringLiteral("B"), 0);
    enquiryLine(QStringLiteral("0000100"), 501, 1, QStringLiteral("SOA"), 1, 300);
    enquiryLine(QStringLiteral("0000100"), 502, 2, QStringLiteral("SOA"), 2, 200);
    // must not count: a line of another enquiry
    enquiry(QStringLiteral("0000101"), QStringLiteral("ZE1"), QStringLiteral("B"), 50);
    enquiryLine(QStringLiteral("0000101"), 503, 1, QStringLiteral("SOB"), 1, 40);
    Tfrmcustenq* f = openEnquiry();
    f->loadEnquiry(QStringLiteral("0000100"));
    settle();
    ASSERT_EQ(f->Query2->RecordCount(), 2);
    type(formCtl<QLineEdit>(f, "DBNumberEditEh1"), QStringLiteral("1000"));
    QTest::keyClick(formCtl<QLineEdit>(f, "DBNumberEditEh1"), Qt::Key_Tab);
    settle();
    EXPECT_EQ(formCtl<QLineEdit>(f, "DBNumberEditEh2")->text(), "500");
    press(f, "BitBtn5");
    EXPECT_EQ(header(QStringLiteral("0000100"), "eqoqty").toInt(), 500);

    // Delete the 300 line from the grid.
    int row = f->Query2->Locate(QStringLiteral("eqseq"), 501) ? f->Query2->RecNo() - 1 : -1;
    ASSERT_GE(row, 0);
    clickCell(formCtl<DataGrid>(f, "DBGridEh1"), row, QStringLiteral("EQLINE"));
    MessageService::pushAnswer(IDOK);
    press(f, "BitBtn4");
    EXPECT_EQ(MessageService::last().text, "Delete this SO line?");
    EXPECT_EQ(header(QStringLiteral("0000100"), "eqoqty").toInt(), 800);
    EXPECT_EQ(formCtl<QLineEdit>(f, "DBNumberEditEh2")->text(), "800");
    EXPECT_EQ(value("select list(eqseq || ':' || eqqty) from tbl_custenq2 where eqno = '0000100'").toString(), "502:200");
    EXPECT_EQ(header(QStringLiteral("0000101"), "eqoqty").toInt(), 50);
}

// Dates set their ISO weeks; emptying one leaves its week.
TEST_F(ClassicTest, DatesSetTheirIsoWeeks)
{
    enquiry(QStringLiteral("0000200"), QStringLiteral("ZE1"), QStringLiteral("B"), 10);
    Tfrmcustenq* f = openEnquiry();
    f->loadEnquiry(QStringLiteral("0000200"));
    settle();
    const struct {
        const char* box;
        QDate date;
        const char* week;
        int expected;
    } cases[] = {{"DBDateTimeEditEh1", QDate(2009, 12, 31), "eqwk", 53},
                 {"DBDateTimeEditEh1", QDate(2010, 1, 3), "eqwk", 53},
                 {"DBDateTimeEditEh1", QDate(2010, 1, 4), "eqwk", 1},
                 {"DBDateTimeEditEh2", QDate(2031, 3, 12), "exwk", 11},
                 {"DBDateTimeEditEh3", QDate(2027, 1, 1), "t3wk", 53}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        typeDate(formCtl<QDateEdit>(f, c.box), c.date);
        press(f, "BitBtn5");
        EXPECT_EQ(header(QStringLiteral("0000200"), c.week).toInt(), c.expected);
    }
    EXPECT_EQ(formCtl<QLabel>(f, "DBText2")->text(), "1");
}

// Drop: refused while a line holds a sales order, else "Dropped" after OK;
// Cancel changes nothing.
TEST_F(ClassicTest, DropRefusedWithSalesOrderLines)
{
    const struct {
        const char* so;
        int answer;
        const char* message;
        const char* status;
    } cases[] = {
        {"SOX", IDOK, "There are some sales order for this project enquiry, you can not drop this project enquiry!", "Enquiry"},
        {"", IDOK, "Want to drop this project enquiry?", "Dropped"},
        {"", IDCANCEL, "Want to drop this project enquiry?", "Enquiry"},
    };
    int n = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        const QString no = QStringLiteral("0000%1").arg(++n);
        enquiry(no, QStringLiteral("ZE1"), QStringLiteral("B"), 10);
        enquiryLine(no, n, 1, QString::fromLatin1(c.so), 1, 5);
        Tfrmcustenq* f = openEnquiry();
        f->loadEnquiry(no);
        settle();
        MessageService::pushAnswer(c.answer);
        press(f, "BitBtn2");
        EXPECT_EQ(MessageService::last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(header(no, "eqsta").toString(), QString::fromLatin1(c.status));
        EXPECT_EQ(formCtl<QLabel>(f, "DBText1")->text(), QString::fromLatin1(c.status));
        press(f, "BitBtn8");
    }
    // Partial Cancel asks and sets "Cancelled" whatever the lines hold.
    Tfrmcustenq* f = openEnquiry();
    f->loadEnquiry(QStringLiteral("0000301"));
    settle();
    MessageService::pushAnswer(IDOK);
    press(f, "BitBtn6");
    EXPECT_EQ(MessageService::last().text, "Want to confirm this project enquiry?");
    EXPECT_EQ(header(QStringLiteral("0000301"), "eqsta").toString(), "Cancelled");
}

// A new line takes its SO line from the pick: the SO line's fields, the
// defaults of the empty ones, the outstanding quantity; the pick then no
// longer offers it. Sums before and after: the enquiry's quantity is its
// outstanding plus its lines.
TEST_F(ClassicTest, SoPickFillsTheNewLineAndTheOutstanding)
{
    soLine(QStringLiteral("SOZE1"), 1, QStringLiteral("ZE1"), QStringLiteral("AZE1"), QStringLiteral("B1"), 500, QStringLiteral("CS-ZE1"));
    soLine(QStringLiteral("SOZE1"), 2, QStringLiteral("ZE1"), QStringLiteral("AZE2"), QStringLiteral("K1"), 300, QStringLiteral("CS-ZE2"));
    run("update tbl_erpsop set j2_job = null, stat = null, ddt = null where sopno = 'SOZE1' and ordline = 1");
    enquiry(QStringLiteral("0000400"), QStringLiteral("ZE1"), QStringLiteral("B"), 1200);
    enquiryLine(QStringLiteral("0000400"), 700, 1, QStringLiteral("SOOLD"), 9, 100);
    run("update tbl_custenq1 set eqoqty = 1100 where eqno = '0000400'");
    Tfrmcustenq* f = openEnquiry();
    f->loadEnquiry(QStringLiteral("0000400"));
    settle();
    press(f, "BitBtn3");   // a new line
    ASSERT_EQ(f->Query2->State(), DataSetState::Insert);
    const int row = f->Query2->RecNo() - 1;
    // Another user takes the new line's numbers meanwhile: the line takes the next ones.
    const int eqseq = f->Query2->FieldByName(QStringLiteral("eqseq"))->AsInteger();
    EXPECT_EQ(f->Query2->FieldByName(QStringLiteral("eqline"))->AsInteger(), 2);
    enquiryLine(QStringLiteral("0000400"), eqseq, 2, QStringLiteral("SOOTHER"), 1, 0);
    // The ellipsis of the "Sales Order" cell.
    const QRect so = cell(formCtl<DataGrid>(f, "DBGridEh1"), row, QStringLiteral("EQSO"));
    QTest::mouseClick(formCtl<DataGrid>(f, "DBGridEh1")->viewport(), Qt::LeftButton, {}, QPoint(so.right() - 4, so.center().y()));
    settle();
    auto* sel = openedForm<Tfrmselsales>("Tfrmselsales");
    ASSERT_NE(sel, nullptr);
    ASSERT_EQ(sel->Query1->RecordCount(), 1);
    dblClickCell(formCtl<DataGrid>(sel, "DBGridEh1"), 0, QStringLiteral("SOPNO"));
    EXPECT_TRUE(sel->isVisible());   // the selection stays open
    std::cout << "screenshots: " << UiTestUtil::screenshot(f, QStringLiteral("classic_enquiry")).toStdString() << " "
              << UiTestUtil::screenshot(sel, QStringLiteral("classic_selsales")).toStdString() << std::endl;

    ClientDataSet l;
    l.OpenWith(QStringLiteral("select eqline, eqso, eqsol, eqart, eqcstyle, eqwo, eqqty, eqsta, eqexft, cono "
                              "from tbl_custenq2 where eqno = '0000400' and eqso = 'SOZE1'"));
    ASSERT_EQ(l.RecordCount(), 1);
    EXPECT_EQ(l.FieldByName(QStringLiteral("eqline"))->AsInteger(), 3);
    EXPECT_EQ(l.FieldByName(QStringLiteral("eqsol"))->AsInteger(), 1);
    EXPECT_EQ(l.FieldByName(QStringLiteral("eqart"))->AsString(), "AZE1");
    EXPECT_EQ(l.FieldByName(QStringLiteral("eqcstyle"))->AsString(), "CS-ZE1");
    EXPECT_EQ(l.FieldByName(QStringLiteral("eqwo"))->AsString(), "");
    EXPECT_EQ(l.FieldByName(QStringLiteral("eqqty"))->AsInteger(), 500);
    EXPECT_EQ(l.FieldByName(QStringLiteral("eqsta"))->AsString(), "0");
    EXPECT_TRUE(l.FieldByName(QStringLiteral("eqexft"))->IsNull());
    EXPECT_EQ(l.FieldByName(QStringLiteral("cono"))->AsString(), "P1");
    // Nothing lost, nothing counted twice.
    EXPECT_EQ(header(QStringLiteral("0000400"), "eqoqty").toInt(), 600);
    EXPECT_EQ(header(QStringLiteral("0000400"), "eqoqty").toInt()
                  + value("select sum(eqqty) from tbl_custenq2 where eqno = '0000400'").toInt(),
              1200);
    EXPECT_EQ(f->Query2->RecordCount(), 3);
    EXPECT_EQ(value("select eqseq from tbl_custenq2 where eqso = 'SOZE1'").toInt(), eqseq + 1)
        << value("select list(eqseq || ':' || eqline || ':' || eqso) from tbl_custenq2").toString().toStdString();
    // Dropping is now refused.
    press(f, "BitBtn2");
    EXPECT_EQ(MessageService::last().text,
              "There are some sales order for this project enquiry, you can not drop this project enquiry!");
    // With the enquiry form closed the selection's Select writes nothing and closes.
    press(f, "BitBtn8");
    run("delete from tbl_custenq2 where eqso = 'SOZE1'");
    sel->Query1->First();
    press(sel, "BitBtn1");
    EXPECT_EQ(openedForm<Tfrmselsales>("Tfrmselsales"), nullptr);
    EXPECT_EQ(value("select count(*) from tbl_custenq2 where eqso = 'SOZE1'").toInt(), 0);
}

// The enquiry print: its header, every line in eqseq order with its own
// quantity and status; an enquiry without lines prints nothing.
TEST_F(ClassicTest, EnquiryPrintShowsHeaderAndLines)
{
    enquiry(QStringLiteral("0000500"), QStringLiteral("ZE1"), QStringLiteral("B"), 1000);
    run("update tbl_custenq1 set eqoqty = 250, eqtype = 'Booking' where eqno = '0000500'");
    // printed in eqseq order, not in line order
    enquiryLine(QStringLiteral("0000500"), 801, 2, QStringLiteral("SOPRT2"), 1, 450);
    enquiryLine(QStringLiteral("0000500"), 802, 1, QStringLiteral("SOPRT1"), 3, 300);
    enquiry(QStringLiteral("0000501"), QStringLiteral("ZE1"), QStringLiteral("B"), 80);
    Tfrmcustenq* f = openEnquiry();
    f->loadEnquiry(QStringLiteral("0000501"));
    settle();
    press(f, "BitBtn7");
    EXPECT_TRUE(Report::redirectedFiles().isEmpty());
    f->loadEnquiry(QStringLiteral("0000500"));
    settle();
    press(f, "BitBtn7");
    const QString pdf = lastPdfText();
    std::cout << "enquiry PDF: " << Report::redirectedFiles().value(0).toStdString() << "\n" << pdf.toStdString() << std::endl;
    for (const char* s : {"Order Enquiry", "0000500", "Booking", "ZE1", "2031/03/20", "1,000", "250", "SOPRT1", "SOPRT2",
                          "300", "450", "Cfmd SO"})
        EXPECT_TRUE(pdf.contains(QLatin1String(s))) << s;
    EXPECT_LT(pdf.indexOf(QLatin1String("SOPRT2")), pdf.indexOf(QLatin1String("SOPRT1")));
    EXPECT_EQ(pdf.count(QLatin1String("SOPRT")), 2);
}

// The enquiry selection: at first only outstanding enquiries, then every
// filter bound; Select loads the enquiry and closes; OESS prints a group
// per enquiry with its lines.
TEST_F(ClassicTest, SelectionFiltersSelectsAndPrintsTheSummary)
{
    enquiry(QStringLiteral("0000601"), QStringLiteral("ZE1"), QStringLiteral("B"), 900);
    enquiry(QStringLiteral("0000602"), QStringLiteral("ZE2"), QStringLiteral("K"), 0);
    enquiry(QStringLiteral("0000603"), QStringLiteral("ZE1'X"), QStringLiteral("B"), 70);
    run("update tbl_custenq1 set eqdt = '2031-05-02' where eqno = '0000603'");
    enquiryLine(QStringLiteral("0000601"), 901, 1, QStringLiteral("SOSUM1"), 1, 600);
    enquiryLine(QStringLiteral("0000601"), 902, 2, QStringLiteral("SOSUM2"), 1, 200);
    run("update tbl_custenq1 set eqoqty = 100 where eqno = '0000601'");
    Tfrmcustenq* f = openEnquiry();
    press(f, "SpeedButton1");
    auto* s = openedForm<Tfrmselenq>("Tfrmselenq");
    ASSERT_NE(s, nullptr);
    auto listed = [s] {
        QStringList out;
        for (int r = 0; r < s->Query1->RecordCount(); ++r)
            out << s->Query1->valueAt(r, s->Query1->FieldByName(QStringLiteral("eqno"))->Index()).toString();
        return out;
    };
    EXPECT_EQ(listed(), (QStringList{"0000601", "0000603"}));
    const struct {
        const char* box;
        QString text;
        QStringList rows;
    } cases[] = {
        {"Edit1", QStringLiteral("0000602"), {"0000602"}},
        {"Edit1", QStringLiteral("602"), {}},
        {"Edit1", QString(), {"0000601", "0000602", "0000603"}},
        {"ComboBox1", QStringLiteral("ZE1'X"), {"0000603"}},
        {"ComboBox1", QString(), {"0000601", "0000602", "0000603"}},
        {"ComboBox2", QStringLiteral("K"), {"0000602"}},
        {"ComboBox2", QString(), {"0000601", "0000602", "0000603"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        type(formCtl<QWidget>(s, c.box), c.text);
        EXPECT_EQ(listed(), c.rows);
    }
    typeDate(formCtl<DateEdit>(s, "DateEdit1"), QDate(2031, 5, 1));
    EXPECT_EQ(listed(), QStringList{"0000603"});
    formCtl<DateEdit>(s, "DateEdit1")->clear();
    settle();
    press(s, "BitBtn4");
    EXPECT_EQ(listed().size(), 3);

    std::cout << "screenshot: " << UiTestUtil::screenshot(s, QStringLiteral("classic_selenq")).toStdString() << std::endl;
    press(s, "BitBtn2");
    const QString pdf = lastPdfText();
    std::cout << "OESS PDF: " << Report::redirectedFiles().value(0).toStdString() << "\n" << pdf.toStdString() << std::endl;
    for (const char* t : {"Order Enquiry Status Summary", "0000601", "0000602", "0000603", "SOSUM1", "SOSUM2", "600", "200", "900"})
        EXPECT_TRUE(pdf.contains(QLatin1String(t))) << t;
    EXPECT_LT(pdf.indexOf(QLatin1String("0000601")), pdf.indexOf(QLatin1String("SOSUM1")));
    EXPECT_LT(pdf.indexOf(QLatin1String("SOSUM2")), pdf.indexOf(QLatin1String("0000602")));

    // Double-click on 0000603 loads it into the enquiry form and closes the selection.
    dblClickCell(formCtl<DataGrid>(s, "DBGridEh1"), 2, QStringLiteral("EQNO"));
    EXPECT_EQ(openedForm<Tfrmselenq>("Tfrmselenq"), nullptr);
    EXPECT_EQ(formCtl<QLineEdit>(f, "DBEdit1")->text(), "0000603");
}

} // namespace classictest
