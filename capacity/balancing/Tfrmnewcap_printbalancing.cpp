/*
 * Prints balancing reports in two stages tied together by runStamp. The four print commands meet
 * in printCommand, which checks the period, writes a master row and has a server procedure fill
 * the rows under that stamp. It then opens the option dialog, and print_balancingrpt later reads
 * the rows back by the same stamp and sets the captions before printing. Refreshing the balancing
 * data is a separate path that uses only the period's controls.
 */
#include "capacity/balancing/Tfrmnewcap_printbalancing.h"
#include "ui_Tfrmnewcap_printbalancing.h"

#include "app/capacity/capacityopen.h"
#include "app/rights/rights.h"
#include "capacity/balancing/printbalancing_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>

FormVar<Tfrmnewcap_printbalancing> frmnewcap_printbalancing;

namespace {
QString pbfText(const char* s) { return QString::fromLatin1(s); }
}

Tfrmnewcap_printbalancing::Tfrmnewcap_printbalancing(QWidget* parent)
    : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmnewcap_printbalancing)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    qry_rpt1 = FormKit::dataSet(this, "qry_rpt1");
    // The rows are ordered here on the client, whatever order the row text of a report code
    // delivers.
    qry_rpt1->setIndexFieldNames(pbfText("seq2;seq1;grp2"));
    ui->ComboBox2->addItems({pbfText("CHINA"), pbfText("SL"), pbfText("RX"), pbfText("CL")});
    ui->ComboBox2->setText(pbfText("CHINA"));
    ui->ComboBox1->setText(pbfText("CHINA (SL+RX)"));
    for (SpinEdit* s : {ui->ysp01, ui->ysp02})
        s->setRange(2011, 2030);
    for (SpinEdit* s : {ui->msp01, ui->msp02})
        s->setRange(1, 12);
    // A period the commands print: January to October.
    ui->msp01->setValue(1);
    ui->msp02->setValue(printbal::kMaxMonths);

    // The pop-up menu's commands answer only to their shortcuts.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(pbfText("PopupMenu1"));
    auto item = [this](QAction*& a, const char* name, const char* text, const QKeySequence& key) {
        a = new QAction(pbfText(text), this);
        a->setObjectName(pbfText(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only for an action attached to a widget. The menu is never popped up
        // here, so each action is added to the form itself.
        addAction(a);
    };
    item(PrintBalancing21, "PrintBalancing21", "Print Balancing 2", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_2));
    item(PrintBudget1, "PrintBudget1", "Print Budget", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F12));
    item(PrintBalancing31, "PrintBalancing31", "Print Balancing 3", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_3));
    item(ShowHideBitBtn41, "ShowHideBitBtn41", "Show_Hide BitBtn4", QKeySequence(Qt::ALT | Qt::Key_H));
    using F = Tfrmnewcap_printbalancing;
    // Balancing 2 and Balancing 3 can each be started by a button or by a shortcut, and both ways
    // run the same handler.
    FormKit::wire(this, {{"BitBtn9", &F::BitBtn9Click},
                         {"BitBtn2", &F::PrintBalancing21Click},
                         {"BitBtn3", &F::PrintBalancing31Click},
                         {"BitBtn4", &F::BitBtn4Click},
                         {"PrintBalancing21", &F::PrintBalancing21Click},
                         {"PrintBudget1", &F::PrintBudget1Click},
                         {"PrintBalancing31", &F::PrintBalancing31Click},
                         {"ShowHideBitBtn41", &F::ShowHideBitBtn41Click}});
    FormKit::wireClose(this, "BitBtn1");
    buildReport();
}

Tfrmnewcap_printbalancing::~Tfrmnewcap_printbalancing() { delete ui; }

void Tfrmnewcap_printbalancing::FormShow()
{
    // The refresh button starts hidden on every show; only ShowHideBitBtn41Click brings it up.
    ui->BitBtn4->setVisible(false);
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}

void Tfrmnewcap_printbalancing::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    frmnewcap_printbalancing.clear();
}

printbal::Period Tfrmnewcap_printbalancing::spinPeriod() const
{
    return {ui->ysp01->value(), ui->msp01->value(), ui->ysp02->value(), ui->msp02->value()};
}

void Tfrmnewcap_printbalancing::BitBtn9Click() { printCommand(printbal::Mode::CurrentStatus); }
void Tfrmnewcap_printbalancing::PrintBalancing21Click() { printCommand(printbal::Mode::Balancing2); }
void Tfrmnewcap_printbalancing::PrintBalancing31Click() { printCommand(printbal::Mode::Balancing3); }
void Tfrmnewcap_printbalancing::PrintBudget1Click() { printCommand(printbal::Mode::Budget); }

void Tfrmnewcap_printbalancing::printCommand(printbal::Mode mode)
{
    using printbal::Mode;
    // Each command gets its own stamp, which keys the master row, the procedure's rows and the
    // later reads. A new command therefore makes print_balancingrpt read the new run.
    runStamp = NewRunStamp();
    WaitCursor wait;
    // The budget keeps the text already in ComboBox1. The other modes take the choice from
    // ComboBox2, where plain "CHINA" is widened to "CHINA (SL+RX)" before the label is resolved.
    if (mode != Mode::Budget) {
        ui->ComboBox1->setText(ui->ComboBox2->Text());
        ui->Label6->setText(simulation::viewLabel(mode));
        if (ui->ComboBox1->Text() == QLatin1String("CHINA"))
            ui->ComboBox1->setText(pbfText("CHINA (SL+RX)"));
    }
    const printbal::Period p = spinPeriod();
    const QString label = printbal::resolveLabel(ui->ComboBox1->Text(), p, mode);
    ui->ComboBox1->setText(label);
    // Emptied before the checks, so a refused period does not leave the months of an earlier run
    // behind.
    periodSlots = {};
    // Both checks come before any database call, so a refused period writes nothing. January to
    // October is the longest span that passes within one year; January to November is refused.
    if (p.length() > printbal::kMaxMonths) {
        ShowMessage(pbfText("Can not be more than 10 months!"));
        return;
    }
    if (p.length() <= 0) {
        ShowMessage(pbfText("To Year and Month can not be before From Year and Month!"));
        return;
    }
    periodSlots = p.monthSlots();
    runPeriod_ = p;
    // Headings cached for the previous run do not fit the new stamp.
    headings_.clear();
    // The values are positional: stamp and label, then year and month of all ten slots, 22 in
    // total. The slots are passed even when the period is shorter, so the master text has to
    // expect the full number in this order.
    QVariantList master{runStamp, label};
    for (const auto& [y, m] : periodSlots)
        master << y << m;
    Query1->ExecuteWith(printbalancing_sql::sql("master"), master);
    // Runs after the master row is in place and uses the same stamp and label.
    Query1->ExecuteWith(printbal::printProcedure(mode, label),
                        {runStamp, label, p.y1, p.m1, p.y2, p.m2, simulation::viewOption(mode)});
    if (mode == Mode::Budget)
        ui->Label6->setText(simulation::viewLabel(mode));
    OpenRollingReportOption();
}

void Tfrmnewcap_printbalancing::print_balancingrpt(const QString& code)
{
    const printbal::Period p = spinPeriod();
    const QString label = ui->ComboBox1->Text();
    // This step runs before the code is looked up, so it also takes place for a code that has no
    // rows text.
    if (code == QLatin1String("7"))
        Query2->ExecuteWith(printbalancing_sql::sql("pageAll"), {runStamp});
    else if (label == QLatin1String("CHINA (GG+RX)"))
        Query2->ExecuteWith(printbalancing_sql::sql("pageGuangxi"), {runStamp});
    else
        Query2->ExecuteWith(printbalancing_sql::sql("pageReset"), {runStamp});
    const SqlText* rows = printbal::rowsText(code);
    // A code without a rows text prints nothing.
    if (!rows)
        return;
    qry_rpt1->OpenWith(*rows, {runStamp});
    auto label_ = [this](const char* name) { return ppReport1->Component<ReportLabel>(pbfText(name)); };
    label_("ppLabel2")->Caption = printbal::originCaption(label);
    label_("fty001")->Caption = ui->ComboBox2->Text();
    label_("mn001")->Caption = printbal::periodText(p);
    label_("title001")->Caption = printbal::titleText(code, ui->Label6->text());
    label_("head001")->Caption = printbal::monthsText(p);
    // Only report code 7 shows the extra components below; for other codes they must be hidden
    // again, because the same report object is reused from print to print.
    const bool key = code == QLatin1String("7");
    for (const char* name : {"ppLabel11", "ppLabel12", "ppLabel14", "ppLabel41", "ap001", "ast01"})
        ppReport1->Component<ReportComponent>(pbfText(name))->Visible = key;
    for (int k = 1; k <= 10; ++k) {
        // The number is padded to three digits, so 1 gives "ar001" and 10 gives "ar010".
        ppReport1->Component<ReportComponent>(QStringLiteral("ar%1").arg(k, 3, 10, QLatin1Char('0')))->Visible = key;
        ppReport1->Component<ReportComponent>(QStringLiteral("as%1").arg(k, 3, 10, QLatin1Char('0')))->Visible = key;
    }
    // Counts from zero for each print, so headingReads() speaks of the last one only.
    headingReads_ = 0;
    ppReport1->Print();
}

void Tfrmnewcap_printbalancing::BitBtn4Click()
{
    if (MessageDlgCaption(pbfText("Confirmation"), pbfText("Confirm to refresh balancing data?"), MsgDlgType::Confirmation,
                          mbOKCancel)
        != mrOk)
        return;
    const printbal::Period p = spinPeriod();
    {
        // The inner block ends the wait cursor before the completion message appears. Label9 and
        // Label10 receive the start and end times, so the duration can be read off the form.
        WaitCursor wait;
        ui->Label9->setText(FormatDateTime(pbfText("hhnnsszzz"), QDateTime::currentDateTime()));
        // A start before October refreshes the whole first year in one call; a later start goes
        // month by month to December. November 2024 to March 2025 refreshes months 11 and 12 of
        // 2024 and then, through the check below, all of 2025.
        if (p.m1 < 10)
            Query1->ExecuteWith(printbalancing_sql::sql("refreshYear"), {p.y1});
        else
            for (int m = p.m1; m <= 12; ++m)
                Query1->ExecuteWith(printbalancing_sql::sql("refreshMonth"), {p.y1, m});
        if (p.y2 != p.y1)
            Query1->ExecuteWith(printbalancing_sql::sql("refreshYear"), {p.y2});
    }
    ui->Label10->setText(FormatDateTime(pbfText("hhnnsszzz"), QDateTime::currentDateTime()));
    ShowMessage(pbfText("Data Refresh completed!"));
}

void Tfrmnewcap_printbalancing::ShowHideBitBtn41Click()
{
    // Without the right the shortcut does nothing at all, not even a message.
    if (HasRight(pbfText("r_cprefresh"), *Query1))
        ui->BitBtn4->setVisible(!ui->BitBtn4->isVisible());
}

QString Tfrmnewcap_printbalancing::wrkhrs(const QString& factory, int option)
{
    // When no row is found, a null string goes to hoursText, which then decides the text. The
    // query is closed before returning so the next call starts afresh.
    Query4->OpenWith(printbalancing_sql::sql("wrkhrs"), {factory, option});
    const QString des = Query4->IsEmpty() ? QString() : Query4->FieldByName(pbfText("des"))->AsString();
    Query4->Close();
    return printbal::hoursText(des);
}

void Tfrmnewcap_printbalancing::applySetUp(const PrintBalancingSetUp& s)
{
    // Only the years come from the caller; the months keep what the controls hold, January to
    // October on a new form.
    ui->ysp01->setValue(s.yearFrom);
    ui->ysp02->setValue(s.yearTo);
}
