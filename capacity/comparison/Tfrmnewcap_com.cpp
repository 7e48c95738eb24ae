/*
 * Prints a factory's comparison report from stored procedure results. print is the centre: it
 * reads the options through period and comparison, copies the customer sequence under a fresh run
 * stamp, has a procedure build that run, then opens the rows in Query4 and the customer columns in
 * Query3. setUpLayout next places those columns with placeColumn, showSlot and chooseNote, and
 * ppReport1 is printed last. The order matters: the copy comes before the build, and Query3 must
 * be open before the layout asks for a column. The sections array holds plain pointers that are
 * used without a null test, so it must be filled before the first print.
 */
#include "capacity/comparison/Tfrmnewcap_com.h"
#include "ui_Tfrmnewcap_com.h"

#include "app/capacity/capacityopen.h"
#include "capacity/comparison/Tfrmnewcap_cust.h"
#include "capacity/comparison/comparison_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/connect.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QMenu>

#include <algorithm>

FormVar<Tfrmnewcap_com> frmnewcap_com;

namespace {
// A missing field and a null value both give an empty string, so callers need one isEmpty test for
// either case.
QString text(const Field* f) { return f && !f->IsNull() ? f->AsString() : QString(); }
// Falls back to d both when the field is missing and when it is null.
QDate dateOr(const Field* f, const QDate& d) { return f && !f->IsNull() ? f->AsDateTime().date() : d; }
} // namespace

Tfrmnewcap_com::Tfrmnewcap_com(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_com)
{
    ui->setupUi(this);
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    // A typed value outside a spin's range is pulled to the nearer bound.
    for (SpinEdit* s : {ui->SpinEdit1, ui->SpinEdit2, ui->SpinEdit3, ui->SpinEdit4, ui->SpinEdit5})
        s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // The year runs to next year (the old form stopped at 2020).
    ui->SpinEdit1->setMaxValue(QDate::currentDate().year() + 1);
    // Set after the maximum, so that the current year already lies within the range.
    ui->SpinEdit1->setValue2(QDate::currentDate().year());
    // An index below 0 means that no comparison is chosen; the first one is then taken as the
    // default.
    if (ui->xh1->ItemIndex() < 0)
        ui->xh1->setItemIndex(0);
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_com::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_com::BitBtn2Click},
                         {"BitBtn5", &Tfrmnewcap_com::BitBtn5Click},
                         {"BitBtn3", &Tfrmnewcap_com::BitBtn3Click},
                         {"BitBtn6", &Tfrmnewcap_com::BitBtn6Click}});
    FormKit::wireClose(this, "BitBtn4");
    connect(ui->xh1, &RadioGroup::itemIndexChanged, this, [this] { guarded(this, [&] { xh1Click(); }); });
    // Touching a week number selects the week option, so period reads the range the user changed
    // last.
    for (SpinEdit* s : {ui->SpinEdit2, ui->SpinEdit3})
        connect(s, &QSpinBox::valueChanged, this, [this] { ui->opt1->setChecked(true); });
    // The same for the month numbers and the month option.
    for (SpinEdit* s : {ui->SpinEdit4, ui->SpinEdit5})
        connect(s, &QSpinBox::valueChanged, this, [this] { ui->opt2->setChecked(true); });

    // The two hidden items answer their shortcuts only; the pop-up shows the checks.
    addAction(ui->HideSomeGroup1);
    addAction(ui->ShowGroup1);
    connect(ui->HideSomeGroup1, &QAction::triggered, this, [this] { HideSomeGroup1Click(); });
    connect(ui->ShowGroup1, &QAction::triggered, this, [this] { ShowGroup1Click(); });
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const std::pair<QAction*, SoIssueCheckMode> checks[] = {{ui->CheckSOIssueVsWOProcessDifference1, SoIssueCheckMode::Wo},
                                                           {ui->CheckSOIssueVsRWOCfmdProcessPerformanceDifference1, SoIssueCheckMode::Rwo},
                                                           {ui->CheckaT31, SoIssueCheckMode::At3}};
    for (const auto& [a, mode] : checks) {
        PopupMenu1->addAction(a);
        // m = mode gives the lambda its own copy; mode itself refers to an element of the local
        // array checks, which is gone by the time the menu is used.
        connect(a, &QAction::triggered, this, [this, m = mode] { guarded(this, [&] { OpenSoIssueCheck(m); }); });
    }
    // The signal delivers a position relative to this window, while popup expects screen
    // coordinates.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });
    buildReport();
}

Tfrmnewcap_com::~Tfrmnewcap_com() { delete ui; }

// Each show puts the factory back to SL and the year to the current one; the team, the ranges and
// the chosen comparison are left as they are.
void Tfrmnewcap_com::FormShow()
{
    ui->ComboBox1->setEditText(QStringLiteral("SL"));
    ui->SpinEdit1->setValue2(QDate::currentDate().year());
}

void Tfrmnewcap_com::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    // Runs the release set up in registerComparisonForms, which lets go of frmnewcap_sum together
    // with this window.
    ReleaseTeamSummaryForm();
}

// Below 0 when nothing is chosen, so a caller that uses it as an array index has to bound it
// first, as print does.
int Tfrmnewcap_com::comparison() const { return ui->xh1->ItemIndex(); }

Tfrmnewcap_com::Period Tfrmnewcap_com::period() const
{
    // opt1 decides which pair of spins counts. With opt1 checked, SpinEdit2 at 10 and SpinEdit3 at
    // 14 the result is weeks 10 to 14; unchecked, SpinEdit4 and SpinEdit5 give the months and the
    // week numbers are ignored.
    const bool weeks = ui->opt1->isChecked();
    return {ui->SpinEdit1->Value(), weeks, weeks ? ui->SpinEdit2->Value() : ui->SpinEdit4->Value(),
            weeks ? ui->SpinEdit3->Value() : ui->SpinEdit5->Value()};
}

void Tfrmnewcap_com::xh1Click()
{
    ui->BitBtn5->setText(comparison() == 0 ? QStringLiteral("Tracking SO issue and WO cfmd processing performance")
                                           : QStringLiteral("Tracking SO issue and RWO cfmd processing performance"));
}

// Changes the check box only. print reads it when it sets the info footers, so the effect shows at
// the next print.
void Tfrmnewcap_com::HideSomeGroup1Click() { ui->chk1->setChecked(true); }
void Tfrmnewcap_com::ShowGroup1Click() { ui->chk1->setChecked(false); }

void Tfrmnewcap_com::BitBtn1Click() { print(false); }
void Tfrmnewcap_com::BitBtn5Click() { print(true); }

void Tfrmnewcap_com::BitBtn2Click()
{
    // The cast is not checked at run time, so the opener must return a Tfrmnewcap_cust or null;
    // with null there is nothing to reload.
    if (auto* f = static_cast<Tfrmnewcap_cust*>(OpenComparisonCustomerSequence()))
        f->reload();
}

QString Tfrmnewcap_com::column(int n) const
{
    // Reads c<n> from the current row of Query3, so column(5) reads c5. A closed query, an empty
    // result, a missing field and a null all give an empty string, which setUpLayout takes as "no
    // customer in this column".
    return Query3->Active() && !Query3->IsEmpty() ? text(Query3->FindField(QStringLiteral("c%1").arg(n))) : QString();
}

// The factory-data and projection dates of tbl_cap_loggdt, today when null.
void Tfrmnewcap_com::readDates()
{
    // The statement has no filter, so the dates come from the first row returned. An empty table
    // gives today for both; a null replaces only its own date.
    Query5->OpenWith(comparison_sql::sql("dates"));
    const QDate today = QDate::currentDate();
    ftyDate = Query5->IsEmpty() ? today : dateOr(Query5->FindField(QStringLiteral("ftydt")), today);
    oaDate = Query5->IsEmpty() ? today : dateOr(Query5->FindField(QStringLiteral("oadt")), today);
}

// The customer-dependent print (tracking false) and the tracking of SO issue
// and WO confirmation (tracking true): one run, read back and printed.
void Tfrmnewcap_com::print(bool tracking)
{
    // Lives until the method ends, so it spans the queries and the printing, and the early return
    // as well.
    WaitCursor wait(CursorKind::SQLWait);
    const QString fty = ui->ComboBox1->currentText();
    const QString team = ui->ComboBox2->currentText();
    const auto [year, weeks, p1, p2] = period();
    // Keeps the index within the three entries of builds, labels and titles even when no
    // comparison is chosen.
    const int cmp = std::clamp(comparison(), 0, 2);
    // The stamp must be new before the copy below: the later statements find this run's rows by
    // it, and a reused one would mix in the rows of an earlier run.
    runStamp = NewRunStamp();
    ui->Label6->setText(tracking ? QStringLiteral("B") : QStringLiteral("A"));

    readDates();

    // An empty factory or team means no restriction, so the text without that condition is used.
    // With SL and no team, copySeqPlant runs with the stamp as x1 and SL as x2.
    if (fty.isEmpty() && team.isEmpty())
        Query2->ExecuteWith(comparison_sql::sql("copySeq"), {runStamp});
    else if (team.isEmpty())
        Query2->ExecuteWith(comparison_sql::sql("copySeqPlant"), {runStamp, fty});
    else if (fty.isEmpty())
        Query2->ExecuteWith(comparison_sql::sql("copySeqTeam"), {runStamp, team});
    else
        Query2->ExecuteWith(comparison_sql::sql("copySeqPlantTeam"), {runStamp, fty, team});
    // The row is the comparison, the column is 0 for weeks and 1 for months: comparison index 1
    // over months picks build2M.
    static const SqlText* const builds[3][2] = {{&comparison_sql::sql("build1W"), &comparison_sql::sql("build1M")},
                                                {&comparison_sql::sql("build2W"), &comparison_sql::sql("build2M")},
                                                {&comparison_sql::sql("build3W"), &comparison_sql::sql("build3M")}};
    // The team is not a parameter here; it has only narrowed the sequence rows copied above.
    Query2->ExecuteWith(*builds[cmp][weeks ? 0 : 1], {runStamp, fty, year, p1, p2});
    // Rewrites the description of one row kind of this run. It has to follow the build, which
    // makes the rows, and precede the opening of Query4, which reads them for the print.
    static const SqlText* const labels[3] = {&comparison_sql::sql("label1"), &comparison_sql::sql("label2"),
                                             &comparison_sql::sql("label3")};
    Query2->ExecuteWith(*labels[cmp], {runStamp});
    // Reuses Query5 and so replaces the dates opened by readDates, which is why those were copied
    // into ftyDate and oaDate first.
    Query5->OpenWith(comparison_sql::sql("totals"),
                     {runStamp, fty, weeks ? QStringLiteral("W") : QStringLiteral("M"), year, p1, p2});
    // The third comparison numbers its rows differently and has its own texts, sorted by nseq
    // instead of seq.
    const SqlText& rows = tracking ? (cmp == 2 ? comparison_sql::sql("tracking3") : comparison_sql::sql("tracking12"))
                                   : (cmp == 2 ? comparison_sql::sql("rows3") : comparison_sql::sql("rows12"));
    Query4->OpenWith(rows, {runStamp});
    // Without rows nothing is printed, and the report keeps the captions and layout of the print
    // before.
    if (Query4->IsEmpty())
        return;

    // The pointer from part is used without a test, so a name passed here must exist in the
    // report.
    const auto setLabel = [this](const QString& name, const QString& caption) { part<ReportLabel>(name)->Caption = caption; };
    setLabel(QStringLiteral("fty001"), fty);
    setLabel(QStringLiteral("yr001"), QString::number(year));
    setLabel(QStringLiteral("wk001"), QString::number(p1));
    setLabel(QStringLiteral("wk002"), QString::number(p2));
    setLabel(QStringLiteral("x001"), weeks ? QStringLiteral("Week from ") : QStringLiteral("Month from "));
    setLabel(QStringLiteral("x002"), QStringLiteral("to "));
    // Both captions are repeated in the five sections: s = 3 sets w0003 and tc03.
    for (int s = 1; s <= 5; ++s) {
        setLabel(QStringLiteral("w000%1").arg(s), weeks ? QStringLiteral("Week") : QStringLiteral("Month"));
        setLabel(QStringLiteral("tc0%1").arg(s), team.isEmpty() ? QStringLiteral("All Divisions") : QStringLiteral("Cust dependent"));
    }
    // Has to be open before setUpLayout, which decides by column(n) what to show and where.
    Query3->OpenWith(comparison_sql::sql("columns"), {runStamp});
    setUpLayout(tracking);

    static const char* const titles[2][3] = {
        {" -  Comparison 1  (WO Ex-fty)      [Customer dependent] ", " -  Comparison 2  (RWO Ex-fty)      [Customer dependent] ",
         " -  Comparison 3  (T3 Date)      [Customer dependent] "},
        {" -  Tracking SO issue and WO cfmd processing performance (WO Ex-fty) ",
         " -  Tracking SO issue and RWO cfmd processing performance (RWO Ex-fty) ",
         " -  Tracking SO issue and WO cfmd processing performance (T3 Date) "}};
    setLabel(QStringLiteral("title001"), QString::fromLatin1(titles[tracking ? 1 : 0][cmp]));
    // The summary of section 2 holds section 3, so these notes matter only when it shows. The
    // sixteen-customer layout relies on this step for the note of section 4. sections counts from
    // 0, chooseNote from 1.
    if (sections[1].summary->Visible) {
        chooseNote(3);
        chooseNote(4);
    }

    if (!Query5->IsEmpty() && !Query5->FieldByName(QStringLiteral("custs"))->IsNull()) {
        QString line = QStringLiteral("# of cust: ") + Query5->FieldByName(QStringLiteral("custs"))->AsString();
        if (const Field* f = Query5->FieldByName(QStringLiteral("lines")); !f->IsNull())
            line += QStringLiteral("    # of line: ") + f->AsString();
        if (const Field* f = Query5->FieldByName(QStringLiteral("days")); !f->IsNull())
            line += QStringLiteral("    # of work days: ") + f->AsString();
        if (const Field* f = Query5->FieldByName(QStringLiteral("sects")); !f->IsNull())
            line += QStringLiteral("    # of sect hr/line/work day: ") + FormatFloat(QStringLiteral("0.00"), f->AsFloat());
        for (const char* name : {"ttl001", "ttl002", "ttl003", "ttl005"})
            setLabel(QLatin1String(name), line);
    }

    // Tracking hides the info footers whatever the check box says; for the customer-dependent
    // print the check box decides.
    const bool hide = tracking || ui->chk1->isChecked();
    for (const ComparisonSection& s : sections)
        s.infoFooter->Visible = !hide;
    ppReport1->Print();
}

// The sections and customer slots of the print by factory and team.
void Tfrmnewcap_com::setUpLayout(bool tracking)
{
    // The report objects live as long as the form and keep their state between prints. A branch
    // therefore also has to hide slots, clear captions and reset footers that an earlier layout
    // may have left behind.
    const QString fty = ui->ComboBox1->currentText();
    const QString team = ui->ComboBox2->currentText();
    const bool t3 = comparison() >= 2;
    auto& s1 = sections[0];
    auto& s2 = sections[1];
    const auto clearCaptions = [this](int section) {
        for (ReportLabel* c : sections[section - 1].captions)
            c->Caption.clear();
    };
    const auto setTeam = [this](const QString& caption) { part<ReportLabel>(QStringLiteral("tm001"))->Caption = caption; };

    // The layout by factory and team, tested in this order; a factory other
    // than SL, KB and FJ takes the sixteen-customer layout.
    enum class Layout { Single, Two, Sixteen, Kb, Fj };
    const bool ac = team == QLatin1String("A") || team == QLatin1String("C");
    // The order matters: KB with team C must be caught as Single before the plain KB test. KB with
    // team A falls through to Kb, and SL without a team ends at Sixteen.
    const Layout layout = team == QLatin1String("B") || (fty == QLatin1String("KB") && team == QLatin1String("C")) ||
                                  (fty == QLatin1String("FJ") && ac)
                              ? Layout::Single
                          : fty == QLatin1String("SL") && ac ? Layout::Two
                          : fty == QLatin1String("KB")       ? Layout::Kb
                          : fty == QLatin1String("FJ")       ? Layout::Fj
                                                             : Layout::Sixteen;
    if (layout == Layout::Single) {
        setTeam(QStringLiteral("Division  ") + team);
        clearCaptions(1);
        for (int k = 2; k <= 4; ++k)
            showSlot(1, k, false);
        // Everything fits into section 1, so the section after it is switched off and section 1
        // carries the footer and the note itself.
        s1.next->Visible = false;
        s1.tmFooter->Visible = true;
        chooseNote(1);
        placeColumn(1, 1, 1);
        for (int n = 2; n <= 4; ++n)
            if (!column(n).isEmpty()) {
                placeColumn(1, n, n);
                showSlot(1, n, true);
                break;
            }
    } else if (layout == Layout::Two) {
        s1.next->Visible = true;
        setTeam(QStringLiteral("Division  ") + team);
        // A filled fifth column means that section 2 will print, so the footers and notes are
        // shared out between two sections.
        if (!column(5).isEmpty()) {
            s2.tmFooter->Visible = true;
            // Normally only the last section carries the footer. The customer-dependent print of
            // the third comparison is the exception: both sections show it, each with the T3 note.
            if (!t3 || tracking) {
                s1.tmFooter->Visible = false;
                s2.noteExFty->Visible = !t3;
                s2.noteT3->Visible = t3;
            } else {
                s1.tmFooter->Visible = true;
                s1.noteT3->Visible = true;
                s1.noteExFty->Visible = false;
                s2.noteT3->Visible = true;
                s2.noteExFty->Visible = false;
            }
            s1.summary->Visible = true;
        }
        s2.summary->Visible = false;
        clearCaptions(1);
        clearCaptions(2);
        for (int k = 2; k <= 4; ++k) {
            showSlot(1, k, false);
            showSlot(2, k, false);
        }
        placeColumn(1, 1, 1);
        int last5 = 0;
        // Looks backwards for the last filled column of 5 to 8, so gaps before it keep their
        // place. With c5 and c7 filled, last5 is 7 and section 2 shows three slots, the middle one
        // without a caption.
        for (int n = 8; n >= 5 && !last5; --n)
            if (!column(n).isEmpty())
                last5 = n;
        if (last5) {
            // With a fifth customer present, section 1 is shown full without testing columns 2 to
            // 4.
            for (int k = 2; k <= 4; ++k) {
                placeColumn(1, k, k);
                showSlot(1, k, true);
            }
            for (int n = 5; n <= last5; ++n) {
                // Column 5 goes to slot 1 of section 2, column 8 to slot 4.
                placeColumn(2, n - 4, n);
                showSlot(2, n - 4, true);
            }
        } else {
            // No fifth customer: section 2 has nothing to show and does not print.
            s1.next->Visible = false;
            s1.tmFooter->Visible = true;
            chooseNote(1);
            int last = 0;
            // The same backward search for section 1. If columns 2 to 4 are all empty, last stays
            // 0, the loop below does not run and only slot 1 remains.
            for (int n = 4; n >= 2 && !last; --n)
                if (!column(n).isEmpty())
                    last = n;
            for (int n = 2; n <= last; ++n) {
                placeColumn(1, n, n);
                showSlot(1, n, true);
            }
        }
    } else if (layout == Layout::Sixteen) {
        s1.next->Visible = true;
        setTeam(QString());
        s1.tmFooter->Visible = false;
        sections[1].tmFooter->Visible = true;
        sections[2].tmFooter->Visible = true;
        sections[4].tmFooter->Visible = true;
        sections[3].tmFooter->Visible = false;
        chooseNote(2);
        chooseNote(3);
        chooseNote(5);
        // A summary holds the next section, so the first four must show for section 5 to be
        // reached; the summary of section 5 ends the chain.
        for (int s = 0; s < 4; ++s)
            sections[s].summary->Visible = true;
        sections[4].summary->Visible = false;
        for (int s = 1; s <= 5; ++s)
            clearCaptions(s);
        for (int k = 2; k <= 4; ++k)
            showSlot(1, k, true);
        // Sections 2 and 3 use two slots and hide the other two, which gives 4 + 2 + 2 + 4 + 4 =
        // 16 places.
        for (int s = 2; s <= 3; ++s)
            for (int k = 1; k <= 4; ++k)
                showSlot(s, k, k <= 2);
        for (int s = 4; s <= 5; ++s)
            for (int k = 1; k <= 4; ++k)
                showSlot(s, k, true);
        // Section and slot of column n, at index n - 1: column 7 goes to section 3, slot 1. The
        // table must agree with the slots shown above, or a customer would land in a hidden one.
        static const int place[16][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {3, 1}, {3, 2},
                                         {4, 1}, {4, 2}, {4, 3}, {4, 4}, {5, 1}, {5, 2}, {5, 3}, {5, 4}};
        for (int n = 1; n <= 16; ++n)
            placeColumn(place[n - 1][0], place[n - 1][1], n);
    } else {
        // KB and FJ: sections 1 and 2 with their notes, captions cleared
        s1.next->Visible = true;
        setTeam(QString());
        s1.tmFooter->Visible = true;
        s2.tmFooter->Visible = true;
        chooseNote(1);
        chooseNote(2);
        s1.summary->Visible = true;
        clearCaptions(1);
        clearCaptions(2);
    }
    if (layout == Layout::Kb) {
        // KB ends with section 2: columns 1 and 2 stand in section 1, column 3 alone in section 2.
        s2.summary->Visible = false;
        showSlot(1, 2, true);
        for (int k = 3; k <= 4; ++k)
            showSlot(1, k, false);
        for (int k = 2; k <= 4; ++k)
            showSlot(2, k, false);
        placeColumn(1, 1, 1);
        placeColumn(1, 2, 2);
        placeColumn(2, 1, 3);
    } else if (layout == Layout::Fj) {
        // FJ runs on to section 3: column 1 in section 1, columns 2 and 3 in section 2, columns 4
        // to 7 in section 3. The summary of section 2 must show for that.
        chooseNote(3);
        s2.summary->Visible = true;
        sections[2].summary->Visible = false;
        for (int k = 2; k <= 4; ++k)
            showSlot(1, k, false);
        for (int k = 1; k <= 4; ++k) {
            showSlot(2, k, k <= 2);
            showSlot(3, k, true);
        }
        placeColumn(1, 1, 1);
        placeColumn(2, 1, 2);
        placeColumn(2, 2, 3);
        for (int k = 1; k <= 4; ++k)
            placeColumn(3, k, 3 + k);
    }
}

// Shows exactly one of the section's two notes: the T3 note for the third comparison, the
// ex-factory note otherwise. section counts from 1.
void Tfrmnewcap_com::chooseNote(int section)
{
    const bool t3 = comparison() >= 2;
    sections[section - 1].noteExFty->Visible = !t3;
    sections[section - 1].noteT3->Visible = t3;
}

// Customer column n into a slot: its code over the slot, its B, K, U, Total
// and its share (B17 column 1, K17 column 2 … T20 column 16) below.
void Tfrmnewcap_com::placeColumn(int section, int slot, int n)
{
    ComparisonSection& s = sections[section - 1];
    s.captions[slot - 1]->Caption = column(n);
    // Two digits with a leading zero, as in the field names: column 6 binds B06, K06, U06 and T06.
    const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    static const char letters[4] = {'B', 'K', 'U', 'T'};
    for (int j = 0; j < 4; ++j)
        s.cells[slot - 1][j]->DataField = QLatin1Char(letters[j]) + nn;
    // The share fields run across the four letters before the number rises. For n = 6, (6 - 1) % 4
    // = 1 gives K and 17 + 5 / 4 = 18, so the field is K18.
    s.cells[slot - 1][4]->DataField = QLatin1Char(letters[(n - 1) % 4]) + QString::number(17 + (n - 1) / 4);
}

void Tfrmnewcap_com::showSlot(int section, int slot, bool shown)
{
    // Switches the figures and their titles but not the caption over the slot, which is why
    // setUpLayout clears the captions separately.
    ComparisonSection& s = sections[section - 1];
    for (int j = 0; j < 5; ++j) {
        s.cells[slot - 1][j]->Visible = shown;
        s.titles[slot - 1][j]->Visible = shown;
    }
}
