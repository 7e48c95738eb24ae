// Eng_Chn Mapping, Logging Enquiry and the Manual window.
#include "tests/admin/admin_fixture.h"

#include "app/admin/Tfrmhelp.h"
#include "app/admin/Tfrmlogging.h"
#include "app/admin/Tfrmver_engchn.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QDesktopServices>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace adminforms_tests {

// Adds nothing to AdminTest; it gives these tests a suite name of their own.
class AdminFormsTest : public AdminTest {};

// Receives the documents opened with the desktop's program.
class DesktopOpenRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in the order of opening, so a test can check both how many documents were opened and
    // which.
    QList<QUrl> urls;
public slots:
    // Has to be a slot, because QDesktopServices calls its handler by method name through Qt's
    // meta-object. That is also why the class carries Q_OBJECT and the .moc is included at the end
    // of the source.
    void open(const QUrl& url) { urls.append(url); }
};

// Returns the form with the module text set but Query1 still closed. A test then has to type into
// the box or call ComboBox1Change() before it can use the rows.
Tfrmver_engchn* openEngChn()
{
    // As the main window's item: open, then "GAI" into the module without a change event.
    Tfrmver_engchn* f = OpenForm(frmver_engchn, {FormOwner::Application, ShowAs::Maximized});
    ctl<QComboBox>(f, "ComboBox1")->setEditText(QStringLiteral("GAI"));
    return f;
}

} // namespace adminforms_tests
using namespace adminforms_tests;

TEST_F(AdminFormsTest, EngChnShowsAModuleAfterTheUserPicksIt)
{
    signOn("ADMIN", "ADMIN");
    Tfrmver_engchn* f = openEngChn();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Eng_Chn Mapping"));
    EXPECT_FALSE(f->Query1->Active());   // empty until the user picks or types the module
    // The box already holds GAI, so without the clear the keys would be added to that text. They
    // are typed in lower case on purpose: the rows of module GAI must be found all the same.
    ctl<QComboBox>(f, "ComboBox1")->lineEdit()->clear();
    QTest::keyClicks(ctl<QComboBox>(f, "ComboBox1"), "gai");
    ASSERT_TRUE(f->Query1->Active());
    // The expected number is read from the table, so the test does not depend on how many demo
    // rows there are.
    EXPECT_EQ(f->Query1->RecordCount(), scalar("select count(*) from tbl_ver_engchn where f_mod='GAI'").toInt());
    // Key order: f_frm, f_lbl_grd, f_xh.
    f->Query1->First();
    EXPECT_EQ(f->Query1->FieldByName("F_LBL_GRD")->AsString(), QStringLiteral("GRID"));
    EXPECT_EQ(f->Query1->FieldByName("F_XH")->AsInteger(), 1);
    f->BitBtn4Click();
    flush();
    EXPECT_FALSE(frmver_engchn);
}

TEST_F(AdminFormsTest, EngChnAddNewSaveAndUpdateByKey)
{
    signOn("ADMIN", "ADMIN");
    Tfrmver_engchn* f = openEngChn();
    // Opens Query1 for the module already in the box; the count taken next needs it open.
    f->ComboBox1Change();
    const int before = f->Query1->RecordCount();

    f->BitBtn1Click();   // AddNew: F_MOD from the module
    ASSERT_EQ(f->Query1->State(), DataSetState::Insert);
    EXPECT_EQ(f->Query1->FieldByName("F_MOD")->AsString(), QStringLiteral("GAI"));
    EXPECT_EQ(ctl<DataGrid>(f, "DBGridEh1")->currentColumn(), 1);
    f->Query1->FieldByName("F_FRM")->setAsString("QNSEW");
    f->Query1->FieldByName("F_LBL_GRD")->setAsString("LABEL");
    f->Query1->FieldByName("F_XH")->setAsInteger(20);
    // The apostrophes here and in the Chinese text would break a statement that pasted values
    // between quotes. The Chinese text must also come back unchanged.
    f->Query1->FieldByName("F_ENG")->setAsString("Supervisor's sign");
    f->Query1->FieldByName("F_CHN")->setAsString(QStringLiteral("主管's 簽名"));
    f->BitBtn3Click();   // Save
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();
    EXPECT_EQ(scalar("select f_chn from tbl_ver_engchn where f_lbl_grd='LABEL' and f_xh=20").toString(),
              QStringLiteral("主管's 簽名"));

    // A row whose four keys exist: its texts are updated, no second row.
    f->Query1->Append();
    f->Query1->FieldByName("F_FRM")->setAsString("QNSEW");
    f->Query1->FieldByName("F_LBL_GRD")->setAsString("LABEL");
    // The demo data already has number 2 under GAI, QNSEW and LABEL, so this appended row meets an
    // existing key.
    f->Query1->FieldByName("F_XH")->setAsInteger(2);
    f->Query1->FieldByName("F_ENG")->setAsString("Line No.");
    f->Query1->FieldByName("F_CHN")->setAsString(QStringLiteral("組別號"));
    f->BitBtn3Click();
    // One more than at the start: number 20 was inserted by the first save, while number 2 only
    // had its texts changed.
    EXPECT_EQ(scalar("select count(*) from tbl_ver_engchn where f_mod='GAI'").toInt(), before + 1);
    EXPECT_EQ(scalar("select f_eng from tbl_ver_engchn where f_lbl_grd='LABEL' and f_xh=2").toString(), QStringLiteral("Line No."));

    // A key changed on an existing row saves a new row; the old one stays.
    ASSERT_TRUE(f->Query1->Locate("F_LBL_GRD;F_XH", QVariantList{"LABEL", 20}));
    // Edits the row saved above as number 20. Posting it as 21 must leave both numbers in the
    // table, hence the count of 2 below.
    f->Query1->Edit();
    f->Query1->FieldByName("F_XH")->setAsInteger(21);
    f->Query1->Post();
    EXPECT_EQ(scalar("select count(*) from tbl_ver_engchn where f_lbl_grd='LABEL' and f_xh in (20, 21)").toInt(), 2);
}

TEST_F(AdminFormsTest, EngChnRowRefusedByTheServerShowsTheErrorAndStaysInTheList)
{
    signOn("ADMIN", "ADMIN");
    Tfrmver_engchn* f = openEngChn();
    f->ComboBox1Change();
    const int before = scalar("select count(*) from tbl_ver_engchn").toInt();
    f->BitBtn1Click();
    f->Query1->FieldByName("F_FRM")->setAsString(QString(60, QLatin1Char('F')));   // longer than the column
    f->Query1->FieldByName("F_LBL_GRD")->setAsString("LABEL");
    f->Query1->FieldByName("F_XH")->setAsInteger(30);
    f->Query1->FieldByName("F_ENG")->setAsString("No number");
    f->BitBtn3Click();   // the server refuses the insert
    ASSERT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    // Counts the whole table, not one module, so a row stored under any other key would show up
    // too.
    EXPECT_EQ(scalar("select count(*) from tbl_ver_engchn").toInt(), before);
    // The refused row is still in the dataset, so what the user typed is not lost with the error.
    EXPECT_TRUE(f->Query1->Locate("F_ENG", QStringLiteral("No number")));
}

TEST_F(AdminFormsTest, EngChnDeleteAsksAndRemovesTheRow)
{
    signOn("ADMIN", "ADMIN");
    // A module of its own with a single row: the demo rows stay untouched, and the list must be
    // empty after the delete.
    exec("insert into tbl_ver_engchn values ('TST', 'F1', 'GRID', 1, 'One', '一')");
    Tfrmver_engchn* f = openEngChn();
    ctl<QComboBox>(f, "ComboBox1")->lineEdit()->clear();
    QTest::keyClicks(ctl<QComboBox>(f, "ComboBox1"), "TST");
    ASSERT_EQ(f->Query1->RecordCount(), 1);

    // The answer is queued before the click, because the question is asked and answered inside
    // BitBtn2Click().
    MessageService::pushAnswer(mrCancel);
    f->BitBtn2Click();
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Delete this record?"));
    EXPECT_EQ(MessageService::last().caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(scalar("select count(*) from tbl_ver_engchn where f_mod='TST'").toInt(), 1);

    MessageService::pushAnswer(mrOk);
    f->BitBtn2Click();
    EXPECT_EQ(scalar("select count(*) from tbl_ver_engchn where f_mod='TST'").toInt(), 0);
    EXPECT_EQ(f->Query1->RecordCount(), 0);
    // The module stays in the box even though its last row is gone.
    EXPECT_EQ(ctl<QComboBox>(f, "ComboBox1")->currentText(), QStringLiteral("TST"));
}

TEST_F(AdminFormsTest, LoggingEnquiryShowsTheLastSevenDays)
{
    // Leaves only the rows added below and the one from signing on, so exact counts and order can
    // be checked.
    exec("delete from tbl_logging");
    // One minute inside and outside the seven days.
    exec("insert into tbl_logging (seq, dseq, ip, usr, frmid, strdt) values (5, 1, '10.0.0.1', 'ADMIN', ' Sign On ', dateadd(-10079 minute to current_timestamp))");
    // The end is 10078 - 10048 = 30 minutes after the start, which gives the 30.0 expected in
    // TTLTM.
    exec("insert into tbl_logging (seq, dseq, ip, usr, frmid, strdt, enddt) values (5, 2, '10.0.0.1', 'ADMIN', 'GAI', dateadd(-10078 minute to current_timestamp), dateadd(-10048 minute to current_timestamp))");
    // Seven days are 7 * 24 * 60 = 10080 minutes, so this row is one minute too old and session 4
    // must not be listed.
    exec("insert into tbl_logging (seq, dseq, ip, usr, frmid, strdt) values (4, 1, '10.0.0.2', 'CHEN', 'Sign On', dateadd(-10081 minute to current_timestamp))");
    exec("insert into tbl_logging (seq, dseq, ip, usr, frmid, strdt) values (6, 1, '10.0.0.3', 'PLANNER', 'Sign On', dateadd(-5 minute to current_timestamp))");
    // Comes after the delete, which would otherwise remove the row this sign-on writes. That row,
    // 7/1, is the fourth one listed.
    signOn("ADMIN", "ADMIN");   // session 7
    ASSERT_TRUE(w->signedOn());

    Tfrmlogging* f = OpenForm(frmlogging, {FormOwner::None, ShowAs::Show});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Logging Enquiry"));
    ClientDataSet* ds = f->ClientDataSet1;
    ASSERT_EQ(ds->RecordCount(), 4);
    // seq descending, then dseq.
    QList<QPair<int, int>> order;
    for (ds->First(); !ds->Eof(); ds->Next())
        order.append({ds->FieldByName("SEQ")->AsInteger(), ds->FieldByName("DSEQ")->AsInteger()});
    EXPECT_EQ(order, (QList<QPair<int, int>>{{7, 1}, {6, 1}, {5, 1}, {5, 2}}));
    // The total minutes come from the server.
    ASSERT_TRUE(ds->Locate("SEQ;DSEQ", QVariantList{5, 2}));
    EXPECT_DOUBLE_EQ(ds->FieldByName("TTLTM")->AsFloat(), 30.0);

    DataGrid* g = ctl<DataGrid>(f, "DBGridEh1");
    const QStringList titles = {"SEQ #", "Client IP", "User", "Function", "Start DateTime", "End DateTime", "Total Time (Mins)"};
    ASSERT_EQ(g->columnCount(), titles.size());
    for (int c = 0; c < titles.size(); ++c)
        EXPECT_EQ(g->column(c).title(), titles[c]);
    // Rows and columns count from 0: row 3 is 5/2, the last in the order above, and column 6 is
    // the total time, shown with two decimals.
    EXPECT_EQ(g->cellText(3, 6), QStringLiteral("30.00"));
    // Sign-on rows (blanks around the text too) in red bold; others black regular.
    for (int r = 0; r < 4; ++r) {
        const CellParams p = g->cellParams(r, 3);
        // Rows 0 to 2 are the sign-ons of sessions 7, 6 and 5; row 3 is the GAI entry.
        const bool signOnRow = r != 3;
        EXPECT_EQ(p.foreground, signOnRow ? QColor(Qt::red) : QColor(Qt::black)) << r;
        EXPECT_EQ(p.font.bold(), signOnRow) << r;
    }
    EXPECT_TRUE(g->isReadOnly());

    // F5 reloads.
    exec("insert into tbl_logging (seq, dseq, usr, frmid, strdt) values (7, 2, 'ADMIN', 'GAI', current_timestamp)");
    f->Refresh1->trigger();
    // The four rows from before plus 7/2, which starts now and so falls within the seven days.
    EXPECT_EQ(ds->RecordCount(), 5);

    f->BitBtn1Click();   // Preview: no action
    EXPECT_TRUE(frmlogging);
    f->BitBtn2Click();
    flush();
    EXPECT_FALSE(frmlogging);
}

TEST_F(AdminFormsTest, ManualOpensTheDocumentBesideTheExecutable)
{
    DesktopOpenRecorder rec;
    // From here on file URLs go to the recorder, so no real program starts and the test can see
    // what would have been opened.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &rec, "open");
    // Missing document: the window says so, no message box.
    Tfrmhelp* f = OpenForm(frmhelp, {FormOwner::None, ShowAs::Show});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Manual"));
    EXPECT_EQ(f->shown(), Tfrmhelp::Shown::Missing);
    EXPECT_EQ(ctl<QLabel>(f, "Status")->text(), QStringLiteral("The manual pshelp.doc cannot be found beside the program."));
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_TRUE(rec.urls.isEmpty());
    // Its Close button closes it.
    QTest::mouseClick(ctl<QPushButton>(f, "btnClose"), Qt::LeftButton);
    flush();
    EXPECT_FALSE(frmhelp);

    // No LibreOffice configured or installed: the desktop's program opens the document.
    writeFile(QStringLiteral("pshelp.doc"), QByteArray("\xD0\xCF\x11\xE0 manual"));
    // Points the setting at a path where no program exists, so the test takes the desktop route
    // even on a machine that has LibreOffice.
    SiteSettings::instance().setValue(QStringLiteral("programs/soffice"), exeDir.path() + QStringLiteral("/no-soffice"));
    // The first window has been closed and its form variable is empty, so f must take the newly
    // opened one.
    f = OpenForm(frmhelp, {FormOwner::None, ShowAs::Show});
    EXPECT_EQ(f->shown(), Tfrmhelp::Shown::Desktop);
    ASSERT_EQ(rec.urls.size(), 1);
    EXPECT_EQ(rec.urls[0].toLocalFile(), exeDir.path() + QStringLiteral("/pshelp.doc"));
    f->Close();
    flush();
    // The handler is set for the whole process, so it is removed here to keep later tests from
    // reaching this recorder.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

TEST_F(AdminFormsTest, ManualShowsTheConvertedPdfPages)
{
    const QString pdf = exeDir.path() + QStringLiteral("/pshelp.pdf");
    {
        // The writer and painter live in an inner block: the painter is destroyed first, then the
        // writer, so the PDF is complete before Navigate() reads it.
        QPdfWriter w(pdf);
        QPainter p(&w);
        p.drawText(200, 200, QStringLiteral("Page one"));
        w.newPage();
        p.drawText(200, 200, QStringLiteral("Page two"));
    }
    Tfrmhelp* f = OpenForm(frmhelp, {FormOwner::None, ShowAs::Show});
    // Passing a finished PDF skips the conversion of the manual, so the page display is tested
    // without LibreOffice.
    f->Navigate(pdf);
    EXPECT_EQ(f->shown(), Tfrmhelp::Shown::Pdf);
    EXPECT_EQ(f->pageCount(), 2);
    // Stops the test if the label is missing, since the next line uses the pointer. A null pixmap
    // there would mean the page was counted but not drawn.
    ASSERT_TRUE(f->findChild<QLabel*>(QStringLiteral("Page1")));
    EXPECT_FALSE(f->findChild<QLabel*>(QStringLiteral("Page1"))->pixmap().isNull());
    f->Close();
    flush();
}

#include "forms_test.moc"
