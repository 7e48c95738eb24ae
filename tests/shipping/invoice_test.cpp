// Commercial invoices: the words of amounts and cartons; generation from the
// advice lines and its re-run; renaming and copying; the forms' writes with
// apostrophes; the printed layouts (standard, ZORO with the manufacturing
// invoice, DIRI) read back from their PDF files.
#include "tests/shipping/shipfixture.h"

#include "tests/common/formfit.h"
#include "tests/common/pdftext.h"

#include "platform/data/connection.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "shipping/advice/Tfrmshpadvice1.h"
#include "shipping/invoice/Tfrmkestoinvoice.h"
#include "shipping/invoice/invoicedialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QSqlQuery>
#include <QSqlDatabase>
#include <cstdio>
#include <functional>
#include <iostream>

namespace invoice_tests {
using namespace shiptest;

TEST(InvoiceWords, NumbersCartonsAndAmounts)
{
    struct N { qint64 n; const char* words; };
    // Within a group of three digits AND joins the hundreds to the rest, as in 105. A scale word
    // keeps a trailing space when nothing follows it, as in 1000 and 1000000. Zero and negative
    // numbers give an empty text.
    for (const N& c : {N{0, ""}, N{7, "SEVEN"}, N{14, "FOURTEEN"}, N{40, "FORTY"}, N{45, "FORTY-FIVE"},
                       N{100, "ONE HUNDRED"}, N{105, "ONE HUNDRED AND FIVE"},
                       N{1234, "ONE THOUSAND TWO HUNDRED AND THIRTY-FOUR"}, N{20500, "TWENTY THOUSAND FIVE HUNDRED"},
                       N{999999, "NINE HUNDRED AND NINETY-NINE THOUSAND NINE HUNDRED AND NINETY-NINE"},
                       N{1000, "ONE THOUSAND "}, N{12000, "TWELVE THOUSAND "}, N{1000000, "ONE MILLION "}, N{-5, ""}})
        EXPECT_EQ(convertnumeric(c.n), QLatin1String(c.words)) << c.n;
    struct C { qint64 n; const char* line; };
    // With zero cartons the words are empty, so the line begins with the space that stands before
    // the bracket.
    for (const C& c : {C{25, "TWENTY-FIVE (25) CARTONS ONLY***"}, C{0, " (0) CARTONS ONLY***"},
                       C{200, "TWO HUNDRED (200) CARTONS ONLY***"}})
        EXPECT_EQ(InvoiceCartonWords(c.n), QLatin1String(c.line)) << c.n;
    struct A { double t; const char* line; };
    // The cents part is left out when it is zero, as for 88.00. For 0.75 the whole part has no
    // words, which leaves two spaces after the currency.
    for (const A& c : {A{1234.50, "SAY TOTAL USD ONE THOUSAND TWO HUNDRED AND THIRTY-FOUR AND CENTS FIFTY ONLY***"},
                       A{88.00, "SAY TOTAL USD EIGHTY-EIGHT ONLY***"},
                       A{0.75, "SAY TOTAL USD  AND CENTS SEVENTY-FIVE ONLY***"},
                       A{300.00, "SAY TOTAL USD THREE HUNDRED ONLY***"},
                       A{1700.00, "SAY TOTAL USD ONE THOUSAND SEVEN HUNDRED ONLY***"}})
        EXPECT_EQ(InvoiceAmountWords(c.t, QStringLiteral("USD")), QLatin1String(c.line)) << c.t;
}

// Must show: totals of a million and more are spelled with MILLION / BILLION.
TEST(InvoiceWords, MillionsAndBillions)
{
    struct A { double t; const char* line; };
    // Two spaces appear where a scale word ends the whole part: its own trailing space meets the
    // separator. In 12000345.05 the thousands group is zero and is passed over. The last case has
    // a whole part of 2500000000, which does not fit in 32 signed bits.
    const A cases[] = {
        {999999.99, "SAY TOTAL USD NINE HUNDRED AND NINETY-NINE THOUSAND NINE HUNDRED AND NINETY-NINE AND CENTS "
                    "NINETY-NINE ONLY***"},
        {1000000.00, "SAY TOTAL USD ONE MILLION  ONLY***"},
        {1000000.01, "SAY TOTAL USD ONE MILLION  AND CENTS ONE ONLY***"},
        {12000345.05, "SAY TOTAL USD TWELVE MILLION THREE HUNDRED AND FORTY-FIVE AND CENTS FIVE ONLY***"},
        {1234567.89, "SAY TOTAL USD ONE MILLION TWO HUNDRED AND THIRTY-FOUR THOUSAND FIVE HUNDRED AND SIXTY-SEVEN "
                     "AND CENTS EIGHTY-NINE ONLY***"},
        {2500000000.10, "SAY TOTAL USD TWO BILLION FIVE HUNDRED MILLION  AND CENTS TEN ONLY***"},
    };
    std::printf("%-16s %s\n", "total", "words line");
    for (const A& c : cases) {
        const QString line = InvoiceAmountWords(c.t, QStringLiteral("USD"));
        EXPECT_EQ(line, QLatin1String(c.line)) << c.t;
        std::printf("%-16.2f %s\n", c.t, line.toStdString().c_str());
    }
    // THOUSAND ends the words here, so its trailing space and the one before the bracket both
    // show.
    EXPECT_EQ(InvoiceCartonWords(1200000), QStringLiteral("ONE MILLION TWO HUNDRED THOUSAND  (1200000) CARTONS ONLY***"));
}

// Gives each test empty invoice tables, one customer row and a folder for its PDF files. Most
// tests then call advice() to make a shipped advice and openFromAdvice() to press its invoice
// button, and read results back from the tables or through lastPdf().
class Invoice : public ShipTest {
protected:
    void SetUp() override
    {
        ShipTest::SetUp();
        for (const char* t : {"tbl_kesto_inv1", "tbl_kesto_inv", "tbl_inv_cust", "tbl_inv_cust1", "tbl_inv_cust2",
                              "tbl_kesto_inv_quorin"})
            run(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        Report::setRedirectFolder(pdfDir_.path());
        Report::clearRedirectedFiles();
        MessageService::clear();
        // Generation copies this row: address and payment term go to the invoice header, the
        // shipping marks to each line. Customers without such a row are used in other tests.
        run("insert into tbl_inv_cust (seq, cust, tplant, addr, memo1, payterm, incoterm, country, spmarks, lport, dport) "
            "values (1, 'ZEZO', 'SL', 'ZEZO Trading GmbH', 'Notify: ZEZO', 'T/T 60 days', 'FOB', 'CHINA', 'ZEZO MARKS', "
            "'Shenzhen', 'Hamburg')");
    }
    void TearDown() override
    {
        // Lifted before the fixture goes, because the temporary folder is deleted with it.
        Report::setRedirectFolder(QString());
        ShipTest::TearDown();
    }
    // Advice SL-A of notice 1 (customer cust) with its five shipped lines; lines 1-3 carry `inv`.
    void advice(const QString& cust, const QString& inv)
    {
        manifest(1, 1, "SL", 5, "2024-02-01",
                 {{"R1", 100, 100, 10, 50}, {"R2", 100, 90, 9, 45}, {"R3", 60, 60, 6, 30}, {"R4", 40, 40, 4, 20},
                  {"R5", 80, 80, 8, 40}});
        // The customer on the notice decides which invoice form the button opens, so this value
        // steers the tests that follow.
        run("update tbl_kesto_m set customer=:x1 where seq=1", {cust});
        // Vessel and on-board date are taken over into the invoice header as vessel and departure
        // date.
        run("update tbl_kesto_voyage_m set vess='EVER GIVEN', ondt='2024-02-03' where seq=1 and seq1=1");
        run("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq) values ('SL', 'SL-A', 2024, 5, 1)");
        run("execute procedure sp_kesto_genshpadvice('SL', 'SL-A', 1, 1)");
        run("update tbl_kesto_shpadvice2 set inv=:x1, bg_gw=sseq*10, bg_wt=sseq*8 where sseq<=3", {inv});
    }
    QString lines(const QString& inv)
    {
        QStringList out;
        ClientDataSet q;
        q.OpenWith(QStringLiteral("select xh, qty, upric, amt, styledes from tbl_kesto_inv1 where tplant='SL' and "
                                  "inv=:x1 order by xh"),
                   {inv});
        for (q.First(); !q.Eof(); q.Next())
            out << QStringLiteral("%1:%2x%3=%4 %5")
                       .arg(q.Fields(0)->AsString(), q.Fields(1)->AsString(), FloatToStr(q.Fields(2)->AsFloat()),
                            FloatToStr(q.Fields(3)->AsFloat()), q.Fields(4)->AsString());
        return out.join(QStringLiteral(" | "));
    }
    // The advice form on SL-A, and the invoice button of its first line.
    KestoInvoiceForm* openFromAdvice(int row = 0)
    {
        Tfrmshpadvice1* a = OpenShippingAdvice(QStringLiteral("SL"), QStringLiteral("SL-A"));
        UiTestUtil::flushEvents();
        DataGrid* g = a->DBGridEh1;
        int col = 0;
        // The column is looked up by field name, so the helper does not depend on where the grid
        // shows it.
        while (g->column(col).fieldName() != QLatin1String("inv"))
            ++col;
        const QRect cell = g->visualRect(g->model()->index(row, col));
        // The first click makes the cell current; the second lands on the button inside that cell.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->editButtonRect(cell).center());
        UiTestUtil::flushEvents();
        // The button opens one of two forms, each held in its own global. When neither was opened
        // the result is null, which is how the tests recognise a refused opening.
        if (frmkestoinvoice)
            return frmkestoinvoice.get();
        return frmkestoinvoice_ZORO.get();
    }
    QString lastPdf()
    {
        const QStringList files = Report::redirectedFiles();
        if (files.isEmpty())
            return QString();
        // Runs of white space, line breaks included, are reduced to single spaces, so the tests
        // can look for phrases without knowing where the page wraps. An empty result means nothing
        // was printed.
        pdftext::keepCopy(files.last());
        return pdftext::text(files.last()).simplified();
    }
    QTemporaryDir pdfDir_;
};

// On a 1024x768 screen the advice and both invoice forms open within it, every
// command button in view (the button rows wrap), with a screenshot of each.
TEST_F(Invoice, AdviceAndBothInvoiceFormsFitA1024x768Screen)
{
    MdiFrame frame;
    frame.window()->resize(formfit::kScreen);
    advice(QStringLiteral("ZEZO"), QStringLiteral("INV-1"));
    struct Case { const char* cust; const char* form; };
    for (const Case& c : {Case{"ZEZO", "Tfrmkestoinvoice"}, Case{"ZORO", "Tfrmkestoinvoice_ZORO"}}) {
        SCOPED_TRACE(c.cust);
        // Both invoice tables are emptied for each case, so that the second customer's invoice is
        // made anew under the same number.
        run("delete from tbl_kesto_inv1");
        run("delete from tbl_kesto_inv");
        run("update tbl_kesto_m set customer=:x1 where seq=1", {QString::fromLatin1(c.cust)});
        KestoInvoiceForm* f = openFromAdvice();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->metaObject()->className(), QByteArray(c.form));
        // Compares two truth values: the box DBEdit10 has to exist on the ZORO form and be absent
        // from the standard one.
        EXPECT_EQ(f->findChild<QLineEdit*>(QStringLiteral("DBEdit10")) != nullptr, f->zoro());
        formfit::expectFits(f, QString::fromLatin1(c.form));
        // The invoice form is closed before the advice form is measured. One measurement is
        // enough, since both cases open the same advice form.
        f->Close();
        UiTestUtil::flushEvents();
        if (QByteArray(c.cust) == "ZEZO")
            formfit::expectFits(openedForm<Tfrmshpadvice1>("Tfrmshpadvice1"), QStringLiteral("Tfrmshpadvice1"));
        UiTestUtil::closeAllForms();
    }
}

TEST_F(Invoice, GenerationTakesTheAdviceAndKeepsTypedTextsOnARerun)
{
    advice(QStringLiteral("ZEZO"), QStringLiteral("INV-1"));
    run("update tbl_kesto_shpadvice2 set uprc55=2.125 where shpno='SL-A'");
    run("execute procedure sp_kesto_geninv('SL', 'INV-1', 'ZEZO')");
    ClientDataSet h;
    h.OpenWith(QStringLiteral("select * from tbl_kesto_inv where tplant='SL' and inv='INV-1'"));
    ASSERT_FALSE(h.IsEmpty());
    EXPECT_EQ(h.FieldByName("addr")->AsString(), QStringLiteral("ZEZO Trading GmbH"));
    EXPECT_EQ(h.FieldByName("payterm")->AsString(), QStringLiteral("T/T 60 days"));
    EXPECT_EQ(h.FieldByName("shpno")->AsString(), QStringLiteral("SL-A"));
    EXPECT_EQ(h.FieldByName("vessel")->AsString(), QStringLiteral("EVER GIVEN"));
    EXPECT_EQ(h.FieldByName("departdt")->AsDate(), QDate(2024, 2, 3));
    EXPECT_EQ(h.FieldByName("invdt")->AsDate(), QDate::currentDate());
    // No value was given for this percentage, so 85 is the default that generation stores. The
    // manufacturing invoice scales its prices by it.
    EXPECT_DOUBLE_EQ(h.FieldByName("mp")->AsFloat(), 85.0);
    // Each amount is pieces times price, for example 90 x 2.125 = 191.25, and stays unrounded here
    // where the product is exact.
    EXPECT_EQ(lines("INV-1"), QStringLiteral("1:100x2.125=212.5 T-SHIRT | 2:90x2.125=191.25 T-SHIRT | 3:60x2.125=127.5 T-SHIRT"));
    EXPECT_EQ(value("select spmarks || '/' || custpo || '/' || hscode || '/' || curr from tbl_kesto_inv1 "
                    "where inv='INV-1' and xh=2").toString(),
              QStringLiteral("ZEZO MARKS/PO1/6109/USD"));
    EXPECT_DOUBLE_EQ(value("select gwght from tbl_kesto_inv1 where inv='INV-1' and xh=2").toDouble(), 20);
    EXPECT_DOUBLE_EQ(value("select nwght from tbl_kesto_inv1 where inv='INV-1' and xh=2").toDouble(), 16);
    EXPECT_DOUBLE_EQ(value("select vol1 from tbl_kesto_inv1 where inv='INV-1' and xh=2").toDouble(), 0.5);
    // Typed: a description and a price on line 2. Then the advice changes: line 2
    // ships 80, line 3 leaves the invoice, line 4 joins it.
    run("update tbl_kesto_inv1 set styledes='LADIES'' TOP', upric=3.5 where inv='INV-1' and xh=2");
    run("update tbl_kesto_shpadvice2 set t4qty=80 where sseq=2");
    run("update tbl_kesto_shpadvice2 set inv=null where sseq=3");
    run("update tbl_kesto_shpadvice2 set inv='INV-1' where sseq=4");
    run("execute procedure sp_kesto_geninv('SL', 'INV-1', 'ZEZO')");
    EXPECT_EQ(lines("INV-1"),
              QStringLiteral("1:100x2.125=212.5 T-SHIRT | 2:80x3.5=280 LADIES' TOP | 3:40x2.125=85 T-SHIRT"));
    // Quantities per invoice and advice agree: nothing lost, nothing twice.
    EXPECT_EQ(num("select sum(qty) from tbl_kesto_inv1 where inv='INV-1'"),
              num("select sum(t4qty) from tbl_kesto_shpadvice2 where inv='INV-1'"));
}

TEST_F(Invoice, RenameAndCopyOnTheServer)
{
    advice(QStringLiteral("ZEZO"), QStringLiteral("INV-1"));
    run("update tbl_kesto_shpadvice2 set inv='INV-2' where sseq in (4, 5)");
    run("execute procedure sp_kesto_geninv('SL', 'INV-1', 'ZEZO')");
    run("execute procedure sp_kesto_geninv('SL', 'INV-2', 'ZEZO')");
    // Copy: the target's lines of the same item number take the source's texts.
    run("update tbl_kesto_inv1 set spmarks='M1', styledes='D1', remarks='R1', cert='C1', hscode='H1' where inv='INV-1' and xh=1");
    run("update tbl_kesto_inv1 set spmarks='M2', styledes='D2' where inv='INV-1' and xh=2");
    run("execute procedure sp_kesto_cpyinv('SL', 'INV-1', 'INV-2')");
    EXPECT_EQ(value("select list(spmarks || styledes || remarks || cert || hscode, ',') from "
                    "(select * from tbl_kesto_inv1 where inv='INV-2' order by xh)").toString(),
              QStringLiteral("M1D1R1C1H1,M1D1R1C1H1"));
    // Rename: a used number changes nothing; a free one moves header, lines and advice lines.
    run("execute procedure sp_kesto_updinvno('SL', 'SL-A', 'INV-1', 'INV-2')");
    // INV-2 is taken, so the procedure leaves all three lines under their old number and does not
    // merge the two invoices.
    EXPECT_EQ(num("select count(*) from tbl_kesto_inv1 where inv='INV-1'"), 3);
    run("execute procedure sp_kesto_updinvno('SL', 'SL-A', 'INV-1', 'INV-9')");
    EXPECT_EQ(num("select count(*) from tbl_kesto_inv where inv='INV-9'"), 1);
    EXPECT_EQ(num("select count(*) from tbl_kesto_inv1 where inv='INV-9'"), 3);
    EXPECT_EQ(num("select count(*) from tbl_kesto_shpadvice2 where inv='INV-9'"), 3);
    // Nothing may remain under the old number, otherwise the rename would have made a copy.
    EXPECT_EQ(num("select count(*) from tbl_kesto_inv where inv='INV-1'"), 0);
}

TEST_F(Invoice, AdviceButtonOpensTheCustomersFormAndSavesEveryText)
{
    advice(QStringLiteral("ZEZO"), QStringLiteral("INV-1"));
    // No invoice was generated beforehand: pressing the button makes it from the three advice
    // lines and then opens the form.
    KestoInvoiceForm* f = openFromAdvice();
    ASSERT_TRUE(frmkestoinvoice);
    EXPECT_EQ(f->inv(), QStringLiteral("INV-1"));
    // The title and the visible column checked here depend on the customer; the QVCP print further
    // down is headed "Style No." instead.
    EXPECT_EQ(f->DBGridEh1->column(QStringLiteral("cstyle")).title(), QStringLiteral("ITEM No."));
    EXPECT_TRUE(f->DBGridEh1->column(QStringLiteral("bdc")).visible());
    EXPECT_EQ(f->Query2->RecordCount(), 3);
    // Descriptions with apostrophes save whole; a price typed in full stays in full.
    struct Case { int row; const char* text; };
    for (const Case& c : {Case{0, "LADIES' TOP"}, Case{1, "MEN'S SHIRT, ZEZO'S"}})
        type(f, f->DBGridEh1, c.row, QStringLiteral("styledes"), QLatin1String(c.text));
    // Four decimals must survive in the price, and the amount follows from it on save: 60 x 1.2345
    // = 74.07.
    type(f, f->DBGridEh1, 2, QStringLiteral("upric"), QStringLiteral("1.2345"));
    click(f, "BitBtn1");
    EXPECT_EQ(value("select styledes from tbl_kesto_inv1 where inv='INV-1' and xh=1").toString(), QStringLiteral("LADIES' TOP"));
    EXPECT_EQ(value("select styledes from tbl_kesto_inv1 where inv='INV-1' and xh=2").toString(),
              QStringLiteral("MEN'S SHIRT, ZEZO'S"));
    EXPECT_DOUBLE_EQ(value("select upric from tbl_kesto_inv1 where inv='INV-1' and xh=3").toDouble(), 1.2345);
    EXPECT_DOUBLE_EQ(value("select amt from tbl_kesto_inv1 where inv='INV-1' and xh=3").toDouble(), 74.07);
    EXPECT_FALSE(MessageService::texts().contains(QStringLiteral("Can not save!")));

    // Amend in lower case: stored upper case, the advice's line follows, and a
    // later line save reaches the new number.
    MessageService::pushText(QStringLiteral("inv-7"));
    // The double click opens the prompt for a new number, and the prompt takes the queued text.
    // That is why the answer is queued before the click.
    QTest::mouseDClick(f->DBEdit2, Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Amended successfully!"));
    EXPECT_EQ(num("select count(*) from tbl_kesto_inv1 where inv='INV-7'"), 3);
    EXPECT_EQ(num("select count(*) from tbl_kesto_shpadvice2 where inv='INV-7'"), 3);
    EXPECT_EQ(f->DBEdit2->text(), QStringLiteral("INV-7"));
    // After a rename the form must address its rows by the new number. If it still used the old
    // one, this save would find no row and the remark would be lost.
    type(f, f->DBGridEh1, 0, QStringLiteral("remarks"), QStringLiteral("after the rename"));
    click(f, "BitBtn1");
    EXPECT_EQ(value("select remarks from tbl_kesto_inv1 where inv='INV-7' and xh=1").toString(),
              QStringLiteral("after the rename"));
    // A number in use: nothing changes, the form says so.
    run("insert into tbl_kesto_inv (inv, tplant) values ('INV-8', 'SL')");
    // INV-8 has a header but no lines, and that alone is enough for the number to count as used.
    MessageService::pushText(QStringLiteral("INV-8"));
    QTest::mouseDClick(f->DBEdit2, Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Invoice # INV-8 is already used!"));
    EXPECT_EQ(num("select count(*) from tbl_kesto_inv1 where inv='INV-7'"), 3);
}

// Must show: the invoice button of a line whose customer has no invoice form,
// or of a line without an invoice number, says why on the advice form.
TEST_F(Invoice, AdviceButtonWithoutAFormOrANumberSaysWhy)
{
    advice(QStringLiteral("ABCD"), QStringLiteral("INV-1"));
    MessageService::clear();
    EXPECT_EQ(openFromAdvice(), nullptr);
    Tfrmshpadvice1* a = openedForm<Tfrmshpadvice1>("Tfrmshpadvice1");
    ASSERT_TRUE(a);
    // The invoice is generated before a form is looked for, so the header exists even though
    // nothing can be shown. The count below confirms it.
    EXPECT_EQ(ShownFormNote(a), QStringLiteral("Invoice INV-1 is made, but customer \"ABCD\" has no invoice form to show it in."));
    EXPECT_EQ(num("select count(*) from tbl_kesto_inv where inv='INV-1'"), 1);
    std::cout << "[ invoice ... of ABCD ] " << ShownFormNote(a).toStdString() << std::endl;
    // Row 3 is the fourth advice line, the first one that advice() leaves without a number. Its
    // note replaces the earlier one on the same form.
    EXPECT_EQ(openFromAdvice(3), nullptr);
    EXPECT_EQ(ShownFormNote(a), QStringLiteral("This line has no invoice number: type it into \"Quorin-Invoice\" first."));
    std::cout << "[ invoice ... without a number ] " << ShownFormNote(a).toStdString() << std::endl;
    // Both reasons appear as notes on the advice form; no message box may interrupt the user.
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("; ").toStdString();
}

// Must show: the amend table. A number used on invoice lines, on advice
// lines or taken by another user meanwhile (held by its open transaction:
// the key violation) changes nothing, on the server or on screen; a free one
// renames. A header save that finds no row says so.
TEST_F(Invoice, AmendTakesTheProceduresResult)
{
    advice(QStringLiteral("ZEZO"), QStringLiteral("INV-1"));
    // INV-5 now stands on an advice line only, and INV-8 below on an invoice line without a
    // header. Each case therefore tests one of the places where a number can be in use.
    run("update tbl_kesto_shpadvice2 set inv='INV-5' where sseq=5");
    run("insert into tbl_kesto_inv1 (inv, tplant, xh, qty) values ('INV-8', 'SL', 1, 5)");
    KestoInvoiceForm* f = openFromAdvice();
    ASSERT_TRUE(f);
    // The dataset behind the advice form, watched to see that the number on that screen changes
    // with a successful rename and stays with a refused one.
    ClientDataSet* a = openedForm<Tfrmshpadvice1>("Tfrmshpadvice1")->Query1;
    // Another user's invoice, inserted and not yet committed.
    QSqlDatabase other = QSqlDatabase::cloneDatabase(Databases::scheduling(), QStringLiteral("inv_other"));
    ASSERT_TRUE(other.open());
    // The transaction stays open through all the cases. Its uncommitted row is not visible to a
    // query on the first connection, so the clash comes to light only when the rename writes the
    // key.
    ASSERT_TRUE(other.transaction());
    {
        // The inner block destroys the query before the connection is removed further down; Qt
        // requires that no query is still using a connection at that point.
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QStringLiteral("insert into tbl_kesto_inv (inv, tplant) values ('INV-6', 'SL')")));
    }
    struct Case { const char* what; const char* typed; const char* message; const char* shown; int lines; };
    // The free number comes last because it is the only case that renames; the four before it all
    // expect to find INV-1 unchanged.
    const Case cases[] = {
        {"used on inv1", "INV-8", "Invoice # INV-8 is already used!", "INV-1", 3},
        {"used on advice lines", "inv-5", "Invoice # INV-5 is already used!", "INV-1", 3},
        {"taken meanwhile", "INV-6", "Invoice # INV-6 is already used!", "INV-1", 3},
        {"the same number", "INV-1", "Invoice # INV-1 is already used!", "INV-1", 3},
        {"free", "INV-7", "Amended successfully!", "INV-7", 3},
    };
    std::printf("%-22s %-7s %-36s %-7s %5s %5s %-7s\n", "case", "typed", "message", "shown", "lines", "inv1",
                "advice");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageService::clear();
        MessageService::pushText(QString::fromLatin1(c.typed));
        QTest::mouseDClick(f->DBEdit2, Qt::LeftButton);
        UiTestUtil::flushEvents();
        const QString msg = MessageService::texts().isEmpty() ? QString() : MessageService::texts().last();
        const QString advInv = a->FieldByName(QStringLiteral("inv"))->AsString();
        const int stored = num(QStringLiteral("select count(*) from tbl_kesto_inv1 where tplant='SL' and inv=:x1"),
                               {QString::fromLatin1(c.shown)});
        std::printf("%-22s %-7s %-36s %-7s %5d %5d %-7s\n", c.what, c.typed, msg.toStdString().c_str(),
                    f->DBEdit2->text().toStdString().c_str(), f->Query2->RecordCount(), stored,
                    advInv.toStdString().c_str());
        // Exactly two texts are allowed, the prompt and the result. A raw database error shown for
        // the key violation would be a third and fail the case.
        EXPECT_EQ(MessageService::texts(),
                  (QStringList{QStringLiteral("Please input a new invoice #:"), QString::fromLatin1(c.message)}));
        EXPECT_EQ(f->DBEdit2->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(f->Query2->RecordCount(), c.lines);
        EXPECT_EQ(stored, c.lines);
        EXPECT_EQ(advInv, QString::fromLatin1(c.shown));
        if (QLatin1String(c.shown) == QLatin1String("INV-1")) {
            // A refused rename must leave no half-made edit in either dataset, because a later
            // save could write it.
            EXPECT_EQ(f->Query1->State(), DataSetState::Browse);
            EXPECT_EQ(a->State(), DataSetState::Browse);
            EXPECT_EQ(num("select count(*) from tbl_kesto_shpadvice2 where inv='INV-1'"), 3);
        }
    }
    other.rollback();
    other.close();
    // The handle is released as well, since Qt expects no open use of a connection when it is
    // removed by name.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("inv_other"));
    EXPECT_EQ(num("select count(*) from tbl_kesto_shpadvice2 where inv='INV-5'"), 1);
    EXPECT_EQ(num("select count(*) from tbl_kesto_inv1 where inv='INV-8'"), 1);
    // The header saved under the new number; then removed by another user:
    // the next save reports the failure instead of writing nothing silently.
    auto* pay = formCtl<QLineEdit>(f, "DBEdit3");
    pay->setFocus();
    // Selecting everything first makes the typed text replace the old term instead of being added
    // to it.
    QTest::keyClick(pay, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pay, QStringLiteral("T/T 30 DAYS"));
    MessageService::clear();
    click(f, "BitBtn1");
    EXPECT_EQ(value("select payterm from tbl_kesto_inv where inv='INV-7'").toString(), QStringLiteral("T/T 30 DAYS"));
    EXPECT_TRUE(MessageService::texts().filter(QStringLiteral("Can not save!")).isEmpty());
    // The form still shows the header, but its row is gone, so the next update matches nothing.
    // That is no database error, and the form has to notice it from the row count and report it
    // once.
    run("delete from tbl_kesto_inv where inv='INV-7'");
    pay->setFocus();
    QTest::keyClick(pay, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pay, QStringLiteral("T/T 90 DAYS"));
    MessageService::clear();
    click(f, "BitBtn1");
    EXPECT_EQ(MessageService::texts().filter(QStringLiteral("Can not save!")).size(), 1);
}

TEST_F(Invoice, HeaderSaveStoresEmptyDatesAsTodayAndTextsWithApostrophes)
{
    advice(QStringLiteral("ZORO"), QStringLiteral("INV-1"));
    KestoInvoiceForm* f = openFromAdvice();
    ASSERT_TRUE(frmkestoinvoice_ZORO);
    run("update tbl_kesto_inv set invdt=null, departdt=null, mp=null where inv='INV-1'");
    // Reloading brings the nulls written just above into the form. Without it the form would still
    // hold the dates set at generation, and the defaults would not be tested.
    f->load(QStringLiteral("SL"), QStringLiteral("INV-1"));
    auto* pay = formCtl<QLineEdit>(f, "DBEdit3");
    pay->setFocus();
    QTest::keyClick(pay, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pay, QStringLiteral("O'BRIEN'S TERMS"));
    click(f, "BitBtn1");
    ClientDataSet h;
    h.OpenWith(QStringLiteral("select * from tbl_kesto_inv where inv='INV-1'"));
    EXPECT_EQ(h.FieldByName("payterm")->AsString(), QStringLiteral("O'BRIEN'S TERMS"));
    // Both empty dates are stored as today, and the empty percentage below as 85, though only the
    // payment term was typed.
    EXPECT_EQ(h.FieldByName("invdt")->AsDate(), QDate::currentDate());
    EXPECT_EQ(h.FieldByName("departdt")->AsDate(), QDate::currentDate());
    EXPECT_DOUBLE_EQ(h.FieldByName("mp")->AsFloat(), 85.0);
}

TEST_F(Invoice, StandardPrintMergesEqualLinesAndSpellsTheTotal)
{
    advice(QStringLiteral("QVCP"), QStringLiteral("INV-1"));
    // Price and currency are made equal before generation, so that the three lines can merge in
    // print: 250 x 2.5 = 625.00.
    run("update tbl_kesto_shpadvice2 set uprc55=2.5, curn40='USD' where shpno='SL-A'");
    run("execute procedure sp_kesto_geninv('SL', 'INV-1', 'QVCP')");
    run("update tbl_kesto_inv set invmarks='MARKS AT THE FOOT' where inv='INV-1'");
    KestoInvoiceForm* f = openFromAdvice();
    ASSERT_TRUE(frmkestoinvoice);
    // The box is checked before printing because the marks of the header are expected at the foot
    // of the page.
    f->pgfooter->setChecked(true);
    click(f, "BitBtn2");
    const QString pdf = lastPdf();
    ASSERT_FALSE(pdf.isEmpty());
    // Three equal lines print as one item, number 1, 250 pieces, 625.00.
    EXPECT_TRUE(pdf.contains(QStringLiteral("250 PCS"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("USD 625.00")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Style No.")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("SAY TOTAL USD SIX HUNDRED AND TWENTY-FIVE ONLY***")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("TWENTY-FIVE (25) CARTONS ONLY***")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("MARKS AT THE FOOT")));
    // "Manufacturing Invoice" of the standard form prints nothing.
    const int before = Report::redirectedFiles().size();
    // The number of files before and after the click is compared, since lastPdf() would just
    // return the earlier print.
    click(f, "BitBtn3");
    EXPECT_EQ(Report::redirectedFiles().size(), before);
}

TEST_F(Invoice, ZoroManufacturingInvoiceScalesByTheCostPercent)
{
    advice(QStringLiteral("ZORO"), QStringLiteral("INV-1"));
    // The seller's name and address on the manufacturing invoice come from this table, which the
    // fixture leaves empty.
    run("insert into tbl_kesto_inv_quorin (title001, title002) values ('SELLER WORKS LTD', 'Plant Road 1')");
    // One item (one style) with four price rows: 1,000 at 2.00 and three others.
    run("update tbl_kesto_shpadvice2 set inv='INV-1' where sseq=4");
    // With the prices set below, the amounts are 1000 x 2, 10 x 1, 20 x 1 and 30 x 0.5, together
    // 2,045.00.
    run("update tbl_kesto_shpadvice2 set t4qty=decode(sseq, 1, 1000, 2, 10, 3, 20, 30) where sseq<=4");
    run("execute procedure sp_kesto_geninv('SL', 'INV-1', 'ZORO')");
    run("update tbl_kesto_inv1 set curr='USD', upric=decode(xh, 1, 2, 2, 1, 3, 1, 0.5), j2_job=decode(xh, 1, 'WA', 2, 'WB', "
        "3, 'WC', 'WD'), remarks=decode(xh, 1, 'first', 4, 'fourth', null)");
    KestoInvoiceForm* f = openFromAdvice();
    ASSERT_TRUE(frmkestoinvoice_ZORO);
    click(f, "BitBtn3");
    const QString pdf = lastPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("SELLER WORKS LTD"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Ultimate Consignee:")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("1.70")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("1,700.00")));
    // The fourth row would show 0.5 x 0.85 = 0.425, printed as 0.43, and an amount of 12.75. It is
    // left off the page but still counts in the total: 1,700 + 8.50 + 17 + 12.75 = 1,738.25.
    EXPECT_FALSE(pdf.contains(QStringLiteral("0.43")));   // the fourth price row is not printed
    EXPECT_FALSE(pdf.contains(QStringLiteral("12.75")));
    // The work orders and remarks are gathered from all four lines, including the one whose price
    // is not printed. Lines without a remark add nothing, so "first" and "fourth" stand next to
    // each other.
    EXPECT_TRUE(pdf.contains(QStringLiteral("WA,WB,WC,WD")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("first fourth")));
    // Total 2,045.00 at 85 %: 1,738.25.
    EXPECT_TRUE(pdf.contains(QStringLiteral("USD 1,738.25")));
    EXPECT_TRUE(pdf.contains(InvoiceAmountWords(1738.25, QStringLiteral("USD"))));
    // The commercial invoice from the same form uses the full prices, so the scaling must not have
    // changed the data. It carries the company's name and not the seller's.
    click(f, "BitBtn2");
    const QString commercial = lastPdf();
    EXPECT_TRUE(commercial.contains(QStringLiteral("2,000.00")));
    EXPECT_TRUE(commercial.contains(QStringLiteral("USD 2,045.00")));
    EXPECT_FALSE(commercial.contains(QStringLiteral("SELLER WORKS LTD")));
    EXPECT_TRUE(commercial.contains(InvoiceCompanyName()));
}

TEST_F(Invoice, ZoroSingleLineManufacturingFigures)
{
    advice(QStringLiteral("ZORO"), QStringLiteral("INV-1"));
    // Leaves a single line on the invoice: 1000 pieces at 2.00, scaled by the default 85 percent
    // to 1.70 each and 1,700.00 in all.
    run("update tbl_kesto_shpadvice2 set inv=null where sseq>1");
    run("update tbl_kesto_shpadvice2 set t4qty=1000 where sseq=1");
    run("execute procedure sp_kesto_geninv('SL', 'INV-1', 'ZORO')");
    run("update tbl_kesto_inv1 set upric=2, curr='USD' where xh=1");
    KestoInvoiceForm* f = openFromAdvice();
    ASSERT_TRUE(frmkestoinvoice_ZORO);
    click(f, "BitBtn3");
    const QString pdf = lastPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("1.70"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("USD 1,700.00")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("SAY TOTAL USD ONE THOUSAND SEVEN HUNDRED ONLY***")));
    // No seller row: the seller lines stay empty.
    EXPECT_TRUE(pdf.contains(QStringLiteral("Seller:")));
}

TEST_F(Invoice, DiriPrintsFivePriceRowsAndListsEveryWorkOrder)
{
    advice(QStringLiteral("DIRI"), QStringLiteral("INV-1"));
    // The invoice takes all five lines of the first advice and, further down, one line of a second
    // advice. Six lines are needed to exceed the five price rows that the layout prints.
    run("update tbl_kesto_shpadvice2 set inv='INV-1' where shpno='SL-A'");
    run("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq) values ('SL', 'SL-B', 2024, 5, 2)");
    manifest(1, 2, "SL", 5, "2024-02-01", {{"R6", 10, 10, 1, 5}});
    run("execute procedure sp_kesto_genshpadvice('SL', 'SL-B', 1, 2)");
    run("update tbl_kesto_shpadvice2 set inv='INV-1' where shpno='SL-B'");
    run("execute procedure sp_kesto_geninv('SL', 'INV-1', 'DIRI')");
    // Price, work order and remark all carry the line number, so the page shows which line each
    // printed value came from.
    run("update tbl_kesto_inv1 set upric=xh, amt=qty*xh, curr='USD', j2_job='J' || xh, remarks='r' || xh");
    KestoInvoiceForm* f = openFromAdvice();
    ASSERT_TRUE(frmkestoinvoice);
    click(f, "BitBtn2");
    const QString pdf = lastPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("J1,J2,J3,J4,J5,J6"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("5.000")));
    // The sixth price row is left off, while its work order J6 and remark r6 still appear in the
    // lists checked around this line.
    EXPECT_FALSE(pdf.contains(QStringLiteral("6.000")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("r1 r2 r3 r4 r5 r6")));
}

TEST_F(Invoice, ZezoPrintsItsClauseAndThePiecesTotal)
{
    advice(QStringLiteral("ZEZO"), QStringLiteral("INV-1"));
    run("execute procedure sp_kesto_geninv('SL', 'INV-1', 'ZEZO')");
    // Each of the three lines holds 10 sets, which would add up to 30. The total checked below has
    // to come from the pieces, 100 + 90 + 60 = 250.
    run("update tbl_kesto_inv1 set qty1=10, unit1='SET', upric=1, curr='USD'");
    KestoInvoiceForm* f = openFromAdvice();
    ASSERT_TRUE(frmkestoinvoice);
    click(f, "BitBtn2");
    QString pdf = lastPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Reference No."))) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("Ship Mode:")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("TOTAL: - 250")));   // pieces, not the 30 sets
    // No clause row: nothing printed; with one, its text.
    run("insert into tbl_inv_cust2 (rmks) values ('PAY ONLY TO ACCOUNT 42')");
    // The form stays open between the two prints, so the clause has to be read from the table at
    // each print and not just when the form is opened.
    click(f, "BitBtn2");
    pdf = lastPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("PAY ONLY TO ACCOUNT 42")));
}

TEST_F(Invoice, CopyDialogCopiesHeaderTextsAndLaterSavesKeepThem)
{
    advice(QStringLiteral("ZEZO"), QStringLiteral("INV-1"));
    run("update tbl_kesto_shpadvice2 set inv='INV-2' where sseq in (4, 5)");
    run("execute procedure sp_kesto_geninv('SL', 'INV-2', 'ZEZO')");
    // Three header fields are changed in the source so that the checks can tell those the dialog
    // copies from the one it leaves alone.
    run("update tbl_kesto_inv set payterm='SOURCE TERM', country='XX', vessel='SRC VESSEL' where inv='INV-2'");
    run("update tbl_kesto_inv1 set styledes='SOURCE DESC' where inv='INV-2'");
    KestoInvoiceForm* f = openFromAdvice();
    ASSERT_TRUE(frmkestoinvoice);
    click(f, "BitBtn5");
    ASSERT_TRUE(frmcpyinv);
    Tfrmcpyinv* c = frmcpyinv.get();
    c->Query1->First();
    // Walks the dialog's list to the row of INV-2, which becomes the source when the button is
    // clicked. The test for the end stops the loop if that number is not listed.
    while (!c->Query1->Eof() && c->Query1->FieldByName(QStringLiteral("inv"))->AsString() != QLatin1String("INV-2"))
        c->Query1->Next();
    click(c, "BitBtn1");
    EXPECT_FALSE(frmcpyinv);
    ClientDataSet h;
    h.OpenWith(QStringLiteral("select * from tbl_kesto_inv where inv='INV-1'"));
    EXPECT_EQ(h.FieldByName("payterm")->AsString(), QStringLiteral("SOURCE TERM"));
    EXPECT_EQ(h.FieldByName("vessel")->AsString(), QStringLiteral("SRC VESSEL"));
    // The country is not copied: the target keeps CHINA, which it got from its customer row,
    // although the source holds XX.
    EXPECT_EQ(h.FieldByName("country")->AsString(), QStringLiteral("CHINA"));
    // The lines on screen show the copy; a later save keeps it.
    EXPECT_EQ(f->Query2->FieldByName(QStringLiteral("styledes"))->AsString(), QStringLiteral("SOURCE DESC"));
    // An edit on the copied line forces a save of it. If the form still held the texts from before
    // the copy, this save would write them back over the copied description.
    type(f, f->DBGridEh1, 0, QStringLiteral("remarks"), QStringLiteral("kept"));
    click(f, "BitBtn1");
    EXPECT_EQ(value("select styledes || '/' || remarks from tbl_kesto_inv1 where inv='INV-1' and xh=1").toString(),
              QStringLiteral("SOURCE DESC/kept"));
}

TEST_F(Invoice, CustomerInformationSavesItsRow)
{
    advice(QStringLiteral("ZEZO"), QStringLiteral("INV-1"));
    KestoInvoiceForm* f = openFromAdvice();
    ASSERT_TRUE(frmkestoinvoice);
    QTest::mouseClick(formCtl<QToolButton>(f, "SpeedButton1"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    ASSERT_TRUE(frmcust_inv);
    Tfrmcust_inv* c = frmcust_inv.get();
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Customer Information for Commercial Invoice"));
    auto* pay = formCtl<QLineEdit>(c, "DBEdit2");
    QApplication::setActiveWindow(c);
    pay->setFocus();
    QTest::keyClick(pay, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pay, QStringLiteral("D/P AT SIGHT, BUYER'S BANK"));
    click(c, "BitBtn1");
    EXPECT_EQ(value("select payterm from tbl_inv_cust where seq=1").toString(), QStringLiteral("D/P AT SIGHT, BUYER'S BANK"));
    // The address was not touched in the dialog, so saving the payment term must leave it as it
    // was.
    EXPECT_EQ(value("select addr from tbl_inv_cust where seq=1").toString(), QStringLiteral("ZEZO Trading GmbH"));
}

TEST_F(Invoice, ShippingMarkPickerReplacesTheWholeMarks)
{
    advice(QStringLiteral("ZEZO"), QStringLiteral("INV-1"));
    run("insert into tbl_inv_cust1 (tplant, spl, spm1) values ('SL', NULL, 'NO SPL')");
    // The marks contain a line break, to show that text of several lines passes from the picker
    // through the dialog into the table unchanged.
    run("insert into tbl_inv_cust1 (tplant, spl, spm1) values ('SL', '1', 'ZEZO' || ascii_char(10) || 'C/NO. 1-UP')");
    KestoInvoiceForm* f = openFromAdvice();
    ASSERT_TRUE(frmkestoinvoice);
    f->openTextDialog(QStringLiteral("SPMARKS"), QStringLiteral("Shipping Marks"), true);
    ASSERT_TRUE(frmkestoinv_description);
    Tfrmkestoinv_description* d = frmkestoinv_description.get();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Shipping Marks"));
    QTest::mouseClick(d->SpeedButton1, Qt::LeftButton);
    UiTestUtil::flushEvents();
    ASSERT_TRUE(frmetam_shipmarks);
    Tfrmetam_shipmarks* p = frmetam_shipmarks.get();
    // The test relies on the row without spl being listed first. Clicking on it must leave the
    // picker open, with no choice made.
    p->Query1->First();   // the row without spl: nothing happens
    click(p, "BitBtn1");
    EXPECT_TRUE(frmetam_shipmarks);
    p->Query1->Next();
    click(p, "BitBtn1");
    EXPECT_FALSE(frmetam_shipmarks);
    // Choosing in the picker only fills the dialog's text; the dialog's own button writes it. The
    // stored value is the chosen text alone, without the ZEZO MARKS that generation had put there.
    click(d, "BitBtn1");
    EXPECT_EQ(value("select spmarks from tbl_kesto_inv1 where inv='INV-1' and xh=1").toString(),
              QStringLiteral("ZEZO\nC/NO. 1-UP"));
}

// Every Save of the advice and the invoice forms says "Saved." or why not: a
// click on Save, the message shown (a box, else the status bar) and the
// stored row read back. A write that reaches no row is a failure.
TEST_F(Invoice, EverySaveSaysSavedOrWhyNot)
{
    advice(QStringLiteral("ZEZO"), QStringLiteral("INV-1"));
    KestoInvoiceForm* f = openFromAdvice();
    ASSERT_TRUE(f);
    Tfrmshpadvice1* a = openedForm<Tfrmshpadvice1>("Tfrmshpadvice1");
    ASSERT_TRUE(a);
    // One row of the table: how to change the form, the message expected after its Save, and the
    // query with the value that must then be stored.
    struct Case {
        const char* form;
        const char* what;
        TForm* window;
        std::function<void()> change;
        QString message;
        const char* storedSql;
        QString stored;
    };
    // The cases run on the same two open forms, and their order matters. Those that delete a row
    // come after the ones that need it, and the advice itself is deleted last.
    const Case cases[] = {
        {"advice", "notes", a, [&] { QTest::keyClicks(a->Memo1, "Keep dry"); }, "Saved.",
         "select notepad from tbl_kesto_shpadvice1 where shpno = 'SL-A'", "Keep dry"},
        {"advice", "line", a, [&] { type(a, a->DBGridEh1, 0, "uprc55", "1.5"); }, "Saved.",
         "select uprc55 from tbl_kesto_shpadvice2 where sseq = 1", "1.5"},
        {"invoice", "line", f, [&] { type(f, f->DBGridEh1, 0, "styledes", "LADIES' TOP"); }, "Saved.",
         "select styledes from tbl_kesto_inv1 where inv = 'INV-1' and xh = 1", "LADIES' TOP"},
        {"invoice", "line deleted meanwhile", f,
         [&] {
             // The edit is typed first and the row deleted afterwards, so the form goes into Save
             // with a change for a row that no longer exists.
             type(f, f->DBGridEh1, 1, "styledes", "GONE");
             run("delete from tbl_kesto_inv1 where inv = 'INV-1' and xh = 2");
         },
         "Can not save!", "select count(*) from tbl_kesto_inv1 where inv = 'INV-1' and xh = 2", "0"},
        {"advice", "advice deleted meanwhile", a,
         [&] {
             QTest::keyClicks(a->Memo1, " again");
             run("delete from tbl_kesto_shpadvice1 where shpno = 'SL-A'");
         },
         "Can not save!", "select count(*) from tbl_kesto_shpadvice1 where shpno = 'SL-A'", "0"},
    };
    std::printf("| form | save | message | stored |\n|---|---|---|---|\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + ": " + c.what);
        c.change();
        // Cleared after the change and before the click, so what is read next can only come from
        // the Save itself.
        MessageService::clear();
        ClearStatusMessage();
        click(c.window, "BitBtn1");
        // Successful saves report in the status bar and failures in a box. A box takes precedence
        // here, so an unexpected one cannot be hidden by a "Saved." in the bar.
        const QString message = MessageService::count() > 0 ? MessageService::texts().join(" / ") : LastStatusMessage();
        EXPECT_EQ(message, c.message);
        // For the deleted rows the query counts them. A result of 0 shows that the failed save did
        // not quietly insert the row again.
        const QString stored = value(QString::fromLatin1(c.storedSql)).toString();
        EXPECT_EQ(stored, c.stored);
        std::printf("| %s | %s | %s | %s |\n", c.form, c.what, message.toStdString().c_str(),
                    stored.toStdString().c_str());
    }
}

} // namespace invoice_tests
