/*
 * Turns a period and optional factory, workshop, line, project and product filters into one of
 * three printed reports. Each button press draws a new run stamp, executes the calculating
 * statements through Query2 under it, and then opens the row queries by the same stamp, so one run
 * has to use a single stamp throughout. Both buttons ask summaryCase first and share printSummary
 * when it holds. Otherwise BitBtn1Click fills and prints ppReport1 here, while BitBtn2Click passes
 * the same values on to the Tfrmlineeff_summary form.
 */
#include "achievement/gapercent/Tfrmgapercentage.h"
#include "ui_Tfrmgapercentage.h"

#include "achievement/gapercent/Tfrmlineeff_summary.h"
#include "achievement/gapercent/gapercent_sql.h"
#include "achievement/gapercent/gapercentreport.h"
#include "achievement/gapercent/picklist.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QEvent>

FormVar<Tfrmgapercentage> frmgapercentage;

Tfrmgapercentage::Tfrmgapercentage(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmgapercentage"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    ui = new Ui::Tfrmgapercentage;
    ui->setupUi(this);
    ui->ComboBox1->addItems({"SL", "KB", "FJ", "GG", "RX", "CG"});
    ui->ComboBox1->setEditText(QStringLiteral("SL"));
    ui->ComboBox2->addItems({"3A", "3B", "3D", "4A", "4B", "4C", "4D", "KB1A", "KB1B", "KB2"});
    ui->ComboBox2->setEditText(QString());
    ui->ComboBox3->setEditText(QString());
    ui->ComboBox4->addItems({"B", "K", "U"});
    ui->ComboBox4->setEditText(QString());
    // The line list depends on the factory and workshop typed so far, so it is filled on focus
    // through eventFilter and not here.
    ui->ComboBox3->installEventFilter(this);
    // Both builders take the dataset pointers, so the FormKit::dataSet calls above have to come
    // first. Query2 is left out because it runs the statements and the line list.
    ppReport1 = BuildGaDetailReport(this, {Query1, Query3, Query4, Query5, nullptr}, GaReportKind::Gai);
    ppReport2 = BuildGaSummaryReport(this, Query1, Query3, Query4);
    FormKit::wire(this, {{"BitBtn1", &Tfrmgapercentage::BitBtn1Click}, {"BitBtn2", &Tfrmgapercentage::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
}

Tfrmgapercentage::~Tfrmgapercentage() { delete ui; }

void Tfrmgapercentage::FormClose(CloseAction& action)
{
    TForm::FormClose(action);
    // the opt perf report form stays; the next detail run makes a new one
    frmlineeff_summary.release();
}

bool Tfrmgapercentage::eventFilter(QObject* o, QEvent* e)
{
    // The event is not consumed: after the refill it still goes to the base class, so the combo
    // box takes the focus as usual.
    if (o == ui->ComboBox3 && e->type() == QEvent::FocusIn) guarded(this, [&] { ComboBox3Enter(); });
    return TForm::eventFilter(o, e);
}

// Each filter that is filled in adds one condition and one value, so text and values stay in step.
// With SL and 3A the list is limited by both tplant= and tshop=; with both boxes empty no
// condition is added.
void Tfrmgapercentage::ComboBox3Enter()
{
    SqlCriteria c;
    const QString plant = ui->ComboBox1->currentText().trimmed();
    const QString shop = ui->ComboBox2->currentText().trimmed();
    if (!plant.isEmpty()) c.add(QStringLiteral("tplant="), plant);
    if (!shop.isEmpty()) c.add(QStringLiteral("tshop="), shop);
    RefillPickList(ui->ComboBox3, *Query2, gapercent_sql::sql("lines").arg(c.text()), c.values());
}

// The product code and the range do not count here: with only B chosen in ComboBox4 the result is
// still true. A ticked chk1 gives true whatever else is filled in.
bool Tfrmgapercentage::summaryCase() const
{
    return (ui->ComboBox1->currentText().isEmpty() && ui->ComboBox2->currentText().isEmpty()
            && ui->ComboBox3->currentText().isEmpty() && ui->Edit1->text().isEmpty())
           || ui->chk1->isChecked();
}

QString Tfrmgapercentage::project() const { return ui->Edit1->text(); }
QString Tfrmgapercentage::range() const { return ui->Edit2->text(); }
bool Tfrmgapercentage::independent() const { return ui->chk2->isChecked(); }
bool Tfrmgapercentage::finishedOnly() const { return ui->chk3->isChecked(); }
QDate Tfrmgapercentage::dateFrom() const { return ui->DateEdit1->Date(); }
QDate Tfrmgapercentage::dateTo() const { return ui->DateEdit2->Date(); }

// The order is positional and shared by the summary, GAI and opt perf runs. Callers append the
// range and the finished flag after these eight values, so a new value in between would shift
// them.
QVariantList Tfrmgapercentage::runValues(const QDateTime& tm) const
{
    return {tm, dateFrom(), dateTo(), ui->ComboBox1->currentText(), ui->ComboBox2->currentText(),
            ui->ComboBox3->currentText(), ui->Edit1->text(), ui->ComboBox4->currentText()};
}

// The two executed statements have to finish before the three row queries open, as those select by
// the stamp alone. An empty Query1 ends the run without printing.
void Tfrmgapercentage::printSummary(const QDateTime& tm)
{
    Query2->ExecuteWith(gapercent_sql::sql("summary"), runValues(tm));
    Query2->ExecuteWith(gapercent_sql::sql("summaryFty"), {tm, ui->ComboBox1->currentText()});
    Query3->OpenWith(gapercent_sql::sql("sumProducts"), {tm});
    Query4->OpenWith(gapercent_sql::sql("sumFactories"), {tm});
    Query1->OpenWith(gapercent_sql::sql("sumCustomers"), {tm});
    if (Query1->IsEmpty()) return;
    // Only the factory box decides the wording. With chk1 ticked, a workshop or line may be given
    // and the titles still say Factory independent.
    const bool byFactory = !ui->ComboBox1->currentText().isEmpty();
    ppReport2->Component<ReportLabel>(QStringLiteral("title002"))->Caption =
        byFactory ? QStringLiteral("- Customer dependent & Factory dependent ")
                  : QStringLiteral("- Customer dependent & Factory independent ");
    ppReport2->Component<ReportLabel>(QStringLiteral("subtitle001"))->Caption =
        byFactory ? QStringLiteral("A). Customer dependent & Factory dependent ")
                  : QStringLiteral("A). Customer dependent & Factory independent ");
    ppReport2->Component<ReportLabel>(QStringLiteral("dt002"))->Caption = GaPeriodText(dateFrom(), dateTo());
    ppReport2->Print();
}

void Tfrmgapercentage::BitBtn1Click()
{
    const QDateTime tm = NewRunStamp();
    WaitCursor wait;
    if (summaryCase()) {
        printSummary(tm);
        return;
    }
    QVariantList v = runValues(tm);
    const bool qnGai = ui->xh1->isChecked();
    // The number of values has to fit the statement: gai0 gets the eight of runValues, gaiNew10
    // and gaiNew20 get nine with the range, gaiNew1 and gaiNew2 get ten with the flag. When chk2
    // is ticked, neither the range nor chk3 reaches the statement.
    if (independent()) {
        Query2->ExecuteWith(gapercent_sql::sql("gai0"), v);
    } else {
        v << range();
        if (finishedOnly()) {
            v << true;
            Query2->ExecuteWith(qnGai ? gapercent_sql::sql("gaiNew1") : gapercent_sql::sql("gaiNew2"), v);
        } else {
            Query2->ExecuteWith(qnGai ? gapercent_sql::sql("gaiNew10") : gapercent_sql::sql("gaiNew20"), v);
        }
    }
    // Runs on the rows of this stamp, so it stays after the GAI statement and before the row
    // queries that the report reads.
    Query2->ExecuteWith(gapercent_sql::sql("ranks"), {tm});
    Query3->OpenWith(gapercent_sql::sql("shopRows"), {tm});
    Query4->OpenWith(gapercent_sql::sql("factoryRows"), {tm});
    Query5->OpenWith(gapercent_sql::sql("productRows"), {tm});
    Query1->OpenWith(gapercent_sql::sql("lineRows"), {tm});
    if (Query1->IsEmpty()) return;
    ppReport1->Component<ReportLabel>(QStringLiteral("dt001"))->Caption =
        GaPeriodText(dateFrom(), dateTo())
        + (qnGai ? QStringLiteral("    [Calculated on QN GAI]") : QStringLiteral("    [Based on Daily GAI]"));
    const GaSubTitle sub = GaSubTitleFor(project(), range(), independent());
    ppReport1->Component<ReportLabel>(QStringLiteral("title001"))->Caption = sub.title;
    SetGaCustHeadings(ppReport1, sub.custHeading);
    ppReport1->Print();
}

void Tfrmgapercentage::BitBtn2Click()
{
    const QDateTime tm = NewRunStamp();
    WaitCursor wait;
    if (summaryCase()) {
        printSummary(tm);
        return;
    }
    // Created without an owner and without being shown; it serves to print the run, and FormClose
    // releases it.
    Tfrmlineeff_summary* f = CreateForm(frmlineeff_summary, FormOwner::None, ShowAs::None);
    QVariantList v = runValues(tm);
    v << range();
    // The run gets nine values, or ten when chk3 is ticked. Unlike in BitBtn1Click, chk2 changes
    // only the subtitle here, not the values.
    if (finishedOnly()) v << true;
    f->printRun(v, GaPeriodText(dateFrom(), dateTo()), GaSubTitleFor(project(), range(), independent()));
}

void Tfrmgapercentage::applySetUp(const DateRangeSetUp& s)
{
    ui->DateEdit1->setDate2(s.from);
    ui->DateEdit2->setDate2(s.to);
}
