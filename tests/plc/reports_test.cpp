// The reports of the learning-curve and profile forms, read back from their PDF.
#include "tests/plc/plc_fixture.h"

#include "masterdata/plc/Tfrmftylearn.h"
#include "masterdata/plc/Tfrmlearn.h"
#include "masterdata/profiles/Tfrmfprofile.h"
#include "masterdata/profiles/Tfrmwprofile.h"

#include "app/main/Tfrmmain.h"
#include "app/session/session.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

class PlcReportTest : public PlcTest {
protected:
    // The main window goes before the base fixture is torn down. A test that never signed on
    // leaves main_ null, and deleting a null pointer does nothing.
    void TearDown() override
    {
        delete main_.data();
        PlcTest::TearDown();
    }
    // The main window with `user` as the signed-on user id, which the rights read.
    void signedOnAs(const QString& user)
    {
        // The window is built on the first sign-on and reused, so a test can change user in a loop
        // without ending up with two main windows.
        if (!main_) main_ = new Tfrmmain;
        main_->ComboBox1->setEditText(user);
        CurrentSession().userId = user;
    }
    // The QPointer turns null if the window is destroyed elsewhere, which keeps the delete in
    // TearDown from running on a dead object.
    QPointer<Tfrmmain> main_;

    // Opens the line form and moves the shared line dataset to the given line. Call it before
    // opening a form that takes values from the current line, as the curve test does for the
    // adaptability.
    TForm* openLine(const QString& line)
    {
        OpenOptions o;
        o.show = ShowAs::Show;
        TForm* li = FormRegistry::open(QStringLiteral("Tfrmlineinfo"), o);
        settle();
        ClientDataSet* l = md::lineProfileData();
        // An already active dataset keeps its own query; only a closed one gets the plain select
        // over all lines.
        if (l && !l->Active())
            l->OpenWith("select * from tblline");
        // An ASSERT needs a void function, so a missing line is recorded as a failure here and the
        // test runs on.
        EXPECT_TRUE(l && l->Locate("pline", line));
        return li;
    }
};

// The averages follow from the walk: (60 * 80 + 40 * 90) / 100 = 84.00. The end is 3.50 because
// the 40 sections left for phase 3 are half of its 80. The patterns allow any white space between
// cells, since the text is read back from a PDF.
TEST_F(PlcReportTest, StartPhaseReportSpreadsTheCycleTime)
{
    OpenOptions o;
    o.show = ShowAs::Show;
    Tfrmftylearn* f = OpenForm(frmftylearn, o);
    formCtl<QComboBox>(f, "ComboBox1")->setEditText("SL");
    settle();
    click(f, "BitBtn6");
    const QString t = lastPdfText();
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(t.contains("(GD)"));
    EXPECT_TRUE(t.contains("Bras"));
    EXPECT_TRUE(t.contains("Knickers"));
    EXPECT_TRUE(t.contains("Swimwears"));
    // DADU B: start 2, 100 sections -> phase 2 60 at 80.00, phase 3 40 at 90.00, end 3.50, 84.00
    EXPECT_TRUE(t.contains(QRegularExpression("DADU\\s+B\\s+2\\s+2\\s+3\\.50\\s+100\\s+84\\.00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("60\\s+40\\s+80\\.00\\s+90\\.00")) || t.contains(QRegularExpression("\\b60\\s+40\\b")))
        << t.toStdString();
    EXPECT_TRUE(t.contains("85.71"));
}

TEST_F(PlcReportTest, LineCurvesAddPrintAndScaleByAdaptability)
{
    openLine("T003U");   // adaptability 78
    OpenOptions o;
    o.show = ShowAs::Show;
    Tfrmlearn* f = OpenForm<Tfrmlearn>(frmlearn, o, [](Tfrmlearn& l) { formCtl<QLineEdit>(&l, "Edit1")->setText("T003U"); });
    settle();
    ASSERT_TRUE(f->Query1->Active());
    const int rows = f->Query1->RecordCount();
    // The key is worked out before the click, because the new row is expected to take the highest
    // seq plus one. The later selects use it to find the saved row.
    const int next = scalar("select max(seq) from tbl_linelearn").toInt() + 1;
    click(f, "BitBtn1");
    ClientDataSet* q = f->Query1;
    EXPECT_EQ(q->FieldByName("seq")->AsInteger(), next);
    EXPECT_EQ(q->FieldByName("pline")->AsString(), "T003U");
    EXPECT_EQ(q->FieldByName("adpt")->AsFloat(), 78);
    // Customer and product are entered through setText, as typed text, and in lower case; the
    // field is expected to hold upper case. The product comes last, and the curve values are
    // checked only after it.
    q->FieldByName("cust")->setText("dadu");
    EXPECT_EQ(q->FieldByName("cust")->AsString(), "DADU");
    q->FieldByName("ptyp")->setText("b");
    // SL current version, product B: 20, 60, 80 ... scaled by 100/78, halves to even
    EXPECT_EQ(q->FieldByName("lr1")->AsInteger(), 26);   // 25.64
    EXPECT_EQ(q->FieldByName("lr2")->AsInteger(), 77);   // 76.92
    // Only the section counts are scaled by the adaptability. The efficiency stays at 60, where 60
    // * 100 / 78 would give about 77.
    EXPECT_EQ(q->FieldByName("le1")->AsFloat(), 60);
    q->FieldByName("pcust")->setAsInteger(1);
    click(f, "BitBtn3");
    EXPECT_EQ(q->RecordCount(), rows + 1);
    // Read from the table and not from the dataset, so this shows that the rounded count was
    // stored: 60 * 100 / 78 = 76.92, saved as 77.
    EXPECT_EQ(scalar(QStringLiteral("select lr2 from tbl_linelearn where seq=%1").arg(next)).toInt(), 77);
    EXPECT_EQ(scalar(QStringLiteral("select adpt from tbl_linelearn where seq=%1").arg(next)).toDouble(), 78);
    // all phase cells empty: the defaults enter the average only
    q->Edit();
    for (int i = 1; i <= 10; ++i) {
        q->FieldByName(QStringLiteral("lr%1").arg(i))->Clear();
        q->FieldByName(QStringLiteral("le%1").arg(i))->Clear();
    }
    // The divisor is the sum of the default counts, 20 + 60 + 80 + 100 + 100 + 5 * 120 = 960. The
    // weighted sum is 92200 here, while the walk test expects 93200 for empty cells, so the two
    // expected values are not interchangeable.
    EXPECT_NEAR(q->FieldByName("lae")->AsFloat(), 92200.0 / 960, 1e-9);
    // Drops the cleared cells, so the row is back to its saved values before the report is
    // printed.
    q->Cancel();

    click(f, "BitBtn4");
    const QString t = lastPdfText();
    EXPECT_TRUE(t.contains("Learning curve setup of Opt perf eff."));
    EXPECT_TRUE(t.contains("T003U"));
    EXPECT_TRUE(t.contains("RAZI"));
    EXPECT_TRUE(t.contains("78.00"));
    EXPECT_TRUE(t.contains("2.3.8"));
}

// Profile edits of a user holding r1 are written when posted, and both prints show them.
TEST_F(PlcReportTest, FactoryProfileSavesAndPrints)
{
    // Signing on comes before the form is opened and edited, because the write to the server
    // depends on this user's rights.
    signedOnAs("ADMIN");
    OpenOptions o;
    o.show = ShowAs::Show;
    Tfrmfprofile* f = OpenForm<Tfrmfprofile>(frmfprofile, o, [](Tfrmfprofile& p) {
        p.Query1->OpenWith("select * from tblplant");
    });
    settle();
    ClientDataSet* q = f->Query1;
    ASSERT_TRUE(q->Locate("tplant", "KB"));
    q->Edit();
    // Empties the other figures of the balance, so that wf29 depends only on the values set below
    // and not on the demo data: 5 - 3 = 2, then 5 - 3 - 4 = -2.
    for (const char* n : {"wf7", "wf10", "wf22", "wf41", "wf42", "wf43", "wf44", "wf45", "wf46",
                          "wf24", "wf25", "wf401", "wf402", "wf403", "wf404", "wf405", "wf406"})
        q->FieldByName(n)->Clear();
    q->FieldByName("wf23")->setAsFloat(5);
    q->FieldByName("wf7")->setAsFloat(3);
    EXPECT_EQ(q->FieldByName("wf29")->AsFloat(), 2);
    q->FieldByName("wf46")->setAsFloat(4);   // on no control, still in the balance
    EXPECT_EQ(q->FieldByName("wf29")->AsFloat(), -2);
    click(f, "PostBtn");
    // Both selects go to the server: the entered figure and the calculated balance must each have
    // been written by the post.
    EXPECT_EQ(scalar("select wf23 from tblplant where tplant='KB'").toDouble(), 5);
    EXPECT_EQ(scalar("select wf29 from tblplant where tplant='KB'").toDouble(), -2);
    click(f, "SpeedButton1");
    QString t = lastPdfText();
    EXPECT_TRUE(t.contains("Factory Profile")) << t.toStdString();
    EXPECT_TRUE(t.contains("- KB"));
    EXPECT_TRUE(t.contains("Factory Manager"));
    // "Factory Manager" is also part of "Senior Factory Manager", so the check before this one
    // would pass on either title. This one shows that the print of the single factory leaves the
    // senior title out.
    EXPECT_FALSE(t.contains("Senior Factory Manager"));
    EXPECT_TRUE(t.contains("-2"));
    // The second button prints all factories, and here the senior title does appear.
    click(f, "SpeedButton2");
    t = lastPdfText();
    EXPECT_TRUE(t.contains("Senior Factory Manager"));
    EXPECT_TRUE(t.contains("Rahim Uddin"));
    EXPECT_TRUE(t.contains("Leung Wai"));
}

TEST_F(PlcReportTest, WorkshopProfileSavesAndPrintsEveryPlantOfTheCode)
{
    signedOnAs("ADMIN");
    OpenOptions o;
    o.show = ShowAs::Show;
    Tfrmwprofile* f = OpenForm<Tfrmwprofile>(frmwprofile, o, [](Tfrmwprofile& p) {
        p.Query1->OpenWith("select * from tblwks");
    });
    settle();
    ClientDataSet* q = f->Query1;
    q->First();
    EXPECT_EQ(q->FieldByName("tplant")->AsString(), "GG");   // ordered by plant, then workshop
    // The workshop code alone is not unique, as GG has a 3A too, so the row is located by plant
    // and workshop together.
    ASSERT_TRUE(q->Locate("tplant;tshop", QVariantList{"SL", "3A"}));
    q->Edit();
    // As in the factory test, the other figures are emptied so that the balance is just 4 - 5 =
    // -1.
    for (const char* n : {"wf13", "wf14", "wf15", "wf16", "wf26", "wf18", "wf19", "wf20", "wf21", "wf27"})
        q->FieldByName(n)->Clear();
    q->FieldByName("wf17")->setAsFloat(4);
    q->FieldByName("wf12")->setAsFloat(5);
    EXPECT_EQ(q->FieldByName("wf28")->AsFloat(), -1);
    click(f, "PostBtn");
    EXPECT_EQ(scalar("select wf28 from tblwks where tplant='SL' and tshop='3A'").toDouble(), -1);
    click(f, "SpeedButton1");
    const QString t = lastPdfText();
    EXPECT_TRUE(t.contains("Workshop Profile"));
    EXPECT_TRUE(t.contains("- 3A"));
    EXPECT_TRUE(t.contains("Zhou Ming"));   // GG's 3A on its own page
    EXPECT_TRUE(t.contains("-1"));
    // A form feed in the extracted text marks a page break, so the print must have more than one
    // page.
    EXPECT_TRUE(t.contains("\f"));
}

// Without r1 the posted edits stay in the form: "All" prints them, the
// server keeps its values and "One" prints those.
TEST_F(PlcReportTest, ProfileEditsOfAUserWithoutTheLineRightStayInTheForm)
{
    // An unprivileged user and an empty user id must behave alike; each pass signs on and opens
    // both forms again.
    for (const char* user : {"GUEST", ""}) {
        SCOPED_TRACE(user);
        signedOnAs(user);
        // The server's value is the baseline: the edit is built from it, and the same select must
        // still return it after the post.
        const double wf7 = scalar("select wf7 from tblplant where tplant='KB'").toDouble();
        OpenOptions o;
        o.show = ShowAs::Show;
        Tfrmfprofile* f = OpenForm<Tfrmfprofile>(frmfprofile, o, [](Tfrmfprofile& p) {
            p.Query1->OpenWith("select * from tblplant");
        });
        settle();
        ASSERT_TRUE(f->Query1->Locate("tplant", "KB"));
        f->Query1->Edit();
        // The large offset gives a number that is unlikely to be in the print already, so a text
        // search can tell the edited value from the stored one.
        f->Query1->FieldByName("wf7")->setAsFloat(wf7 + 917);
        click(f, "PostBtn");
        EXPECT_EQ(f->Query1->FieldByName("wf7")->AsFloat(), wf7 + 917);
        EXPECT_EQ(scalar("select wf7 from tblplant where tplant='KB'").toDouble(), wf7);
        click(f, "SpeedButton2");
        EXPECT_TRUE(lastPdfText().contains(QString::number(wf7 + 917))) << lastPdfText().toStdString();
        click(f, "SpeedButton1");
        EXPECT_FALSE(lastPdfText().contains(QString::number(wf7 + 917)));

        Tfrmwprofile* w = OpenForm<Tfrmwprofile>(frmwprofile, o, [](Tfrmwprofile& p) {
            p.Query1->OpenWith("select * from tblwks");
        });
        settle();
        ASSERT_TRUE(w->Query1->Locate("tplant;tshop", QVariantList{"SL", "3A"}));
        // Taken from the form before the edit and compared with the server after the post, so the
        // form must have started from the stored value.
        const double wf12 = w->Query1->FieldByName("wf12")->AsFloat();
        w->Query1->Edit();
        w->Query1->FieldByName("wf12")->setAsFloat(wf12 + 917);
        click(w, "PostBtn");
        EXPECT_EQ(scalar("select wf12 from tblwks where tplant='SL' and tshop='3A'").toDouble(), wf12);
        click(w, "SpeedButton2");
        EXPECT_TRUE(lastPdfText().contains(QString::number(wf12 + 917))) << lastPdfText().toStdString();
        // The edits were never written and live only in these forms, so both are closed before the
        // next user's pass opens them again.
        f->Close();
        w->Close();
        settle();
    }
}
