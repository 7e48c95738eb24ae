/*
 * Lets the user pick a plant, a start date that is a Sunday and one of five periods, and shows the
 * products of each period. Choosing a plant loads its stored period and then refreshes the lines
 * through DateEdit1Change, as a date change does. From the same inputs the buttons store the
 * checked period, print the lines, fill the Tfrmnewcap_pastperf form or print a comparison of
 * three plants. The index 0 to 4 ties together kMonths, the radio buttons, the labels and the
 * start dates. Query2 is reused by one read after another, so no result in it outlives the next
 * call.
 */
#include "capacity/pastcap/Tfrmnewcap_ref1.h"
#include "ui_Tfrmnewcap_ref1.h"
#include "ui_Tfrmnewcap_pastperf.h"

#include "capacity/pastcap/Tfrmnewcap_pastperf.h"
#include "capacity/pastcap/pastcap_sql.h"
#include "capacity/pastcap/pastcapfigures.h"
#include "capacity/pastcap/pastcapforms.h"
#include "capacity/pastcap/pastcapreports.h"
#include "platform/data/clientdataset.h"
#include "platform/data/fbwork.h"
#include "platform/data/rowsave.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QLineEdit>
#include <array>
#include <vector>

FormVar<Tfrmnewcap_ref1> frmnewcap_ref1;

namespace pastcap {
namespace {

// The back dates of the five periods from s (12, 9, 6, 3 and 1 months).
std::array<QDate, 5> periodStarts(const QDate& s)
{
    std::array<QDate, 5> b;
    for (int i = 0; i < 5; ++i)
        b[size_t(i)] = pastcap::PeriodStart(s, pastcap::kMonths[i]);
    return b;
}

// The factory as the prints show it.
QString printedFactory(const QString& text)
{
    return text == QLatin1String("GG") ? QStringLiteral("GG (RX) ") : text;
}

// The comparison relies on this order: the position selects the report label, and position 2 (RX)
// gets its own test for how far its rows reach back.
const QString kPlants[3] = {QStringLiteral("SL"), QStringLiteral("GG"), QStringLiteral("RX")};

} // namespace
} // namespace pastcap

Tfrmnewcap_ref1::Tfrmnewcap_ref1(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_ref1)
{
    ui->setupUi(this);
    Query2 = FormKit::dataSet(this, "Query2");
    ppReport1 = pastcap::BuildPeriodLinesReport(this);
    ppReport3 = pastcap::BuildComparisonReport(this);
    // Set before the signals are connected, so the default plant does not start a load from the
    // constructor.
    ui->ComboBox1->setCurrentText(QStringLiteral("SL"));
    // A typed date counts when it is whole; every date that is not a Sunday is refused.
    ui->DateEdit1->setKeyboardTracking(false);
    ui->DateEdit1->OnValidate = [this](const QDate& d) { return DateEdit1AcceptDate(d); };
    connect(ui->DateEdit1, &QDateEdit::dateChanged, this, [this] {
        if (!loading_)
            guarded(this, [this] { DateEdit1Change(); });
    });
    // Both signals come from the user alone, by picking or by typing, so text set in code does not
    // load the stored period. lineEdit() exists only while the combo box is editable.
    connect(ui->ComboBox1, &QComboBox::textActivated, this, [this] { guarded(this, [this] { ComboBox1Change(); }); });
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { guarded(this, [this] { ComboBox1Change(); }); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_ref1::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_ref1::BitBtn2Click},
                         {"BitBtn3", &Tfrmnewcap_ref1::BitBtn3Click},
                         {"BitBtn4", &Tfrmnewcap_ref1::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn5");
}

Tfrmnewcap_ref1::~Tfrmnewcap_ref1() { delete ui; }

void Tfrmnewcap_ref1::FormClose(CloseAction& action) { action = CloseAction::Free; }

QString Tfrmnewcap_ref1::plantCode() const { return pastcap::PlantCode(ui->ComboBox1->currentText()); }

// Index 0 is 12 months and 4 is 1 month, the order of kMonths; a change in one needs the same
// change in the other.
QRadioButton* Tfrmnewcap_ref1::periodButton(int i) const
{
    QRadioButton* const b[5] = {ui->xh1, ui->xh2, ui->xh3, ui->xh4, ui->xh5};
    return b[i];
}

// The fifth label is Label14, outside the run of the first four, so the number cannot be
// calculated from the index; lineLabel has the same break at Label15.
QLabel* Tfrmnewcap_ref1::rangeLabel(int i) const
{
    QLabel* const l[5] = {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label14};
    return l[i];
}

QLabel* Tfrmnewcap_ref1::lineLabel(int i) const
{
    QLabel* const l[5] = {ui->Label5, ui->Label6, ui->Label7, ui->Label8, ui->Label15};
    return l[i];
}

int Tfrmnewcap_ref1::checkedPeriod() const
{
    for (int i = 0; i < 5; ++i)
        if (periodButton(i)->isChecked())
            return i;
    return -1;
}

// An invalid QDate has day of week 0, so it is refused as well.
bool Tfrmnewcap_ref1::DateEdit1AcceptDate(const QDate& d) { return d.dayOfWeek() == Qt::Sunday; }

// The plant's selected period into the date and the radio buttons, then the lines.
void Tfrmnewcap_ref1::ComboBox1Change()
{
    if (ui->ComboBox1->currentText().isEmpty())
        return;
    Query2->OpenWith(pastcap_sql::sql("selectedPeriod"), {plantCode()});
    if (!Query2->IsEmpty()) {
        const int m1 = Query2->FieldByName(QStringLiteral("m1"))->AsInteger();
        // A stored length that is none of the five, or a null one, leaves the radio buttons as
        // they were.
        for (int i = 0; i < 5; ++i)
            if (!Query2->FieldByName(QStringLiteral("m1"))->IsNull() && pastcap::kMonths[i] == m1)
                periodButton(i)->setChecked(true);
        const QDate stdt = Query2->FieldByName(QStringLiteral("stdt"))->AsDate();
        if (stdt.isValid()) {
            // Keeps dateChanged from running DateEdit1Change here; the call at the end of this
            // method would otherwise read all the lines a second time.
            loading_ = true;
            ui->DateEdit1->setDate2(stdt);
            loading_ = false;
        }
    }
    // Called directly because the date may not have changed, or no period may be stored, and the
    // lines must still follow the new plant.
    DateEdit1Change();
}

// Range labels and period lines of the start date (a Sunday): the 12- and
// 9-month lines only when the plant's rows reach back to their start.
void Tfrmnewcap_ref1::DateEdit1Change()
{
    WaitCursor wait;
    if (ui->DateEdit1->isEmpty())
        return;
    const QDate s = ui->DateEdit1->Date();
    // Dates set by code arrive here too, so the Sunday rule is tested again before the database is
    // read.
    if (s.dayOfWeek() != Qt::Sunday)
        return;
    const auto starts = pastcap::periodStarts(s);
    for (int i = 0; i < 5; ++i)
        rangeLabel(i)->setText(pastcap::RangeText(starts[size_t(i)], s));
    const QString plant = plantCode();
    const QDate first = pastcap::FirstDate(*Query2, plant).toDate();
    for (int i = 0; i < 5; ++i) {
        // Cleared before the test, so a skipped period shows nothing instead of the line of the
        // previous plant or date.
        lineLabel(i)->clear();
        // With first rows on 1 March, a 9-month start of 1 February is skipped, while a start on 1
        // March itself still counts. The 6-, 3- and 1-month lines are read without this test.
        if (pastcap::kMonths[i] >= 9 && (!first.isValid() || starts[size_t(i)] < first))
            continue;
        lineLabel(i)->setText(pastcap::ReadProducts(*Query2, pastcap::TimeClass::All, plant, s, starts[size_t(i)]).entries);
    }
}

// Stores the checked period as the plant's selected one: clearing the others,
// inserting or selecting the row and the server's records in one unit of work.
void Tfrmnewcap_ref1::BitBtn1Click()
{
    WaitCursor wait;
    const int i = checkedPeriod();
    // Without a checked period or a date there is nothing to store, and the form closes without
    // writing.
    if (i < 0 || ui->DateEdit1->isEmpty()) {
        Close();
        return;
    }
    const QDate s = ui->DateEdit1->Date();
    const QString plant = plantCode();
    QVariantMap row;
    row.insert(QStringLiteral("tplant"), plant);
    row.insert(QStringLiteral("stdt"), s);
    row.insert(QStringLiteral("m1"), pastcap::kMonths[i]);
    // dt1 is derived from stdt and m1, so the three must be written together to stay consistent.
    row.insert(QStringLiteral("dt1"), pastcap::PeriodStart(s, pastcap::kMonths[i]));
    row.insert(QStringLiteral("sel"), 1);
    {
        FbWork unit(Query2->database());
        // Has to run before the save: it is given nothing but the plant and could not spare the
        // new row, so running it afterwards would clear the mark just set.
        Query2->ExecuteWith(pastcap_sql::sql("clearSelected"), {plant});
        RowSave save(ReferencePeriodWrite());
        save.scratch = Query2;
        save.save(row, SaveMode::LookupThenWrite);
        // lastFound tells whether the lookup met an existing row, so it can be asked only after
        // save. The record statement stays before commit, so it belongs to the same unit as the
        // row.
        Query2->ExecuteWith(save.lastFound() ? pastcap_sql::sql("recordAgain") : pastcap_sql::sql("recordNew"), {plant});
        unit.commit();
    }
    Close();
}

// The period lines to the preview.
void Tfrmnewcap_ref1::BitBtn3Click()
{
    // DateEdit1Change fills all five range labels at once, so an empty Label14 means no date has
    // been worked out yet.
    if (ui->Label14->text().isEmpty())
        return;
    ppReport1->Component<ReportLabel>(QStringLiteral("fty001"))->Caption = pastcap::printedFactory(ui->ComboBox1->currentText());
    ppReport1->Component<ReportLabel>(QStringLiteral("backdt001"))->Caption =
        ui->DateEdit1->Date().toString(QStringLiteral("yyyy-MM-dd"));
    for (int i = 0; i < 5; ++i) {
        // The report counts from 1: period 0 goes to chk001, lbl1001 (range) and lbl1002
        // (products).
        const QString n = QString::number(i + 1);
        ppReport1->Component<ReportCheckBox>(QStringLiteral("chk00") + n)->Checked = periodButton(i)->isChecked();
        ppReport1->Component<ReportLabel>(QStringLiteral("lbl") + n + QStringLiteral("001"))->Caption = rangeLabel(i)->text();
        ReportLabel* line = ppReport1->Component<ReportLabel>(QStringLiteral("lbl") + n + QStringLiteral("002"));
        line->Caption = lineLabel(i)->text();
        lineLabel(i)->ensurePolished();
        line->FontColor = lineLabel(i)->palette().color(QPalette::WindowText);
    }
    ppReport1->Print();
}

// Past Perf: the five periods of the plant in NoT, CsT and NoT + CsT, the CsT
// time and the workforce, written into the summary form, which then shows.
void Tfrmnewcap_ref1::BitBtn2Click()
{
    WaitCursor wait;
    const QString plant = plantCode();
    if (ui->DateEdit1->isEmpty() || ui->DateEdit1->Date().dayOfWeek() != Qt::Sunday)
        return;
    const QDate s = ui->DateEdit1->Date();
    const auto starts = pastcap::periodStarts(s);
    // The form is opened without being shown, so it appears only after it is filled. One that is
    // already open is reused, and start empties it.
    if (!frmnewcap_pastperf) {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::None;
        OpenForm(frmnewcap_pastperf, o);
    }
    Tfrmnewcap_pastperf* f = frmnewcap_pastperf.get();
    f->start(plant, s);
    const QDate first = pastcap::FirstDate(*Query2, plant).toDate();
    // The same rule as in DateEdit1Change; periods that fail it keep the empty labels left by
    // start.
    const auto covered = [&](int i) { return pastcap::kMonths[i] < 9 || (first.isValid() && starts[size_t(i)] >= first); };
    const auto figures = [&](pastcap::TimeClass c) {
        for (int i = 0; i < 5; ++i) {
            if (!covered(i))
                continue;
            const pastcap::ProductFigures pf = pastcap::ReadProducts(*Query2, c, plant, s, starts[size_t(i)]);
            QString text = pf.entries;
            const QString weighted = pastcap::WeightedText(pf);
            // The weighted figure is added only behind existing entries, so a label never starts
            // with the separator.
            if (!text.isEmpty() && !weighted.isEmpty())
                text += QStringLiteral(" / ") + weighted;
            f->figureLabel(c, i)->setText(text);
        }
    };
    figures(pastcap::TimeClass::NoT);
    figures(pastcap::TimeClass::CsT);
    // Appends to the text that figures(CsT) has just set, so it must run after it; the other way
    // round, setText would wipe out the CsT time.
    for (int i = 0; i < 5; ++i) {
        if (!covered(i))
            continue;
        // ReadCst takes the start of the window before its end, while ReadProducts and
        // ReadWorkforce take the end first; all are plain dates, so a swap would still compile.
        const QString cst = pastcap::CstTimeText(pastcap::ReadCst(*Query2, plant, starts[size_t(i)], s), pastcap::kMonths[i]);
        if (!cst.isEmpty())
            f->figureLabel(pastcap::TimeClass::CsT, i)->setText(f->figureLabel(pastcap::TimeClass::CsT, i)->text() + QStringLiteral("   ") + cst);
    }
    figures(pastcap::TimeClass::All);
    const QString suffix = QStringLiteral(" ppl/line ");
    for (int i = 0; i < 5; ++i) {
        if (!covered(i))
            continue;
        const pastcap::Workforce w = pastcap::ReadWorkforce(*Query2, plant, s, starts[size_t(i)]);
        f->workforceLabel(0, i)->setText(pastcap::WorkforceText(w.lb3, suffix));
        f->workforceLabel(1, i)->setText(pastcap::WorkforceText(w.lb6, suffix));
        f->workforceLabel(2, i)->setText(pastcap::WorkforceDiffText(w));
    }
    // The checked period is shown a second time in labels of its own, with a caption naming it.
    // When none is checked these labels stay empty.
    const int checked = checkedPeriod();
    if (checked >= 0) {
        const pastcap::Workforce w = pastcap::ReadWorkforce(*Query2, plant, s, starts[size_t(checked)]);
        f->ui->lblwf3->setText(pastcap::WorkforceText(w.lb3, suffix));
        f->ui->lblwf6->setText(pastcap::WorkforceText(w.lb6, suffix));
        f->ui->Label24->setText(pastcap::WorkforceDiffText(w));
        f->ui->Label25->setText(Tfrmnewcap_pastperf::periodCaption(checked));
    }
    f->Show();
    f->BringToFront();
}

// The comparison among SL, GG and RX over the windows 1, 3, 6 (section A) and
// 9, 12 months (section B) that end on the start date.
void Tfrmnewcap_ref1::BitBtn4Click()
{
    WaitCursor wait;
    if (ui->DateEdit1->isEmpty())
        return;
    const QDate s = ui->DateEdit1->Date();
    const auto starts = pastcap::periodStarts(s);
    // Finds the start by length in months, so the sections can list their windows in any order; a
    // length outside kMonths gives an invalid date.
    const auto back = [&](int months) {
        for (int i = 0; i < 5; ++i)
            if (pastcap::kMonths[i] == months)
                return starts[size_t(i)];
        return QDate();
    };
    Report* r = ppReport3;
    const auto setText = [r](const QString& name, const QString& text) { r->Component<ReportLabel>(name)->Caption = text; };
    const QString classes[3] = {QStringLiteral("lbln"), QStringLiteral("lblc"), QStringLiteral("lblcn")};
    const pastcap::TimeClass kinds[3] = {pastcap::TimeClass::NoT, pastcap::TimeClass::CsT, pastcap::TimeClass::All};
    // Pads base + n with zeros to the given width: base 100, n 4 and 3 digits give "lbln104", base
    // 0 gives "lbln004".
    const auto name = [](const QString& prefix, int base, int n, int digits) {
        return prefix + QStringLiteral("%1").arg(base + n, digits, 10, QLatin1Char('0'));
    };
    // One section: windows in their order, every label emptied first.
    const auto section = [&](const std::vector<int>& windows, int digits, const QDate& rxFirst, bool rxLimited) {
        // The base selects the kind of figure: 0 for the products, 100 or 1000 for the weighted
        // figure, 200 or 2000 for the CsT time, which only the middle class has.
        const int avg = digits == 3 ? 100 : 1000;
        const int cst = digits == 3 ? 200 : 2000;
        for (int c = 0; c < 3; ++c)
            for (int n = 1; n <= int(windows.size()) * 3; ++n) {
                setText(name(classes[c], 0, n, digits), QString());
                setText(name(classes[c], avg, n, digits), QString());
                if (c == 1)
                    setText(name(classes[c], cst, n, digits), QString());
            }
        // The workforce labels keep three digits in both sections; section B differs by the extra
        // 0 in the prefix, so SL is lbllb3001 in A and lbllb30001 in B.
        const QString wf[3] = {digits == 3 ? QStringLiteral("lbllb3") : QStringLiteral("lbllb30"),
                               digits == 3 ? QStringLiteral("lbllb6") : QStringLiteral("lbllb60"),
                               digits == 3 ? QStringLiteral("lbllb36") : QStringLiteral("lbllb360")};
        for (const QString& col : wf)
            for (int p = 1; p <= 3; ++p)
                setText(name(col, 0, p, 3), QString());
        const auto rxShown = [&](const QDate& bk) { return !rxLimited || (rxFirst.isValid() && bk >= rxFirst); };
        for (int c = 0; c < 3; ++c)
            for (size_t w = 0; w < windows.size(); ++w) {
                const int months = windows[w];
                const QDate bk = back(months);
                for (int p = 0; p < 3; ++p) {
                    if (p == 2 && !rxShown(bk))
                        continue;
                    // Labels run plant by plant within a window: 3 months (w = 1) for GG (p = 1)
                    // gives 3 + 1 + 1 = 5, so lbln005.
                    const int n = int(w) * 3 + p + 1;
                    const pastcap::ProductFigures pf = pastcap::ReadProducts(*Query2, kinds[c], pastcap::kPlants[p], s, bk);
                    setText(name(classes[c], 0, n, digits), pf.entries);
                    setText(name(classes[c], avg, n, digits), pastcap::WeightedText(pf));
                    if (c == 1)
                        setText(name(classes[c], cst, n, digits), pastcap::CstTimeText(pastcap::ReadCst(*Query2, pastcap::kPlants[p], bk, s), months));
                }
            }
        // The workforce is read for one window per section, its longest; the captions set after
        // each section call name the same 6 and 12 months and must change with it.
        const int wfMonths = digits == 3 ? 6 : 12;
        for (int p = 0; p < 3; ++p) {
            if (p == 2 && !rxShown(back(wfMonths)))
                continue;
            const pastcap::Workforce w = pastcap::ReadWorkforce(*Query2, pastcap::kPlants[p], s, back(wfMonths));
            setText(name(wf[0], 0, p + 1, 3), pastcap::WorkforceText(w.lb3, QStringLiteral(" ppl / Line ")));
            setText(name(wf[1], 0, p + 1, 3), pastcap::WorkforceText(w.lb6, QStringLiteral(" ppl / Line ")));
            setText(name(wf[2], 0, p + 1, 3), pastcap::WorkforceDiffText(w));
        }
    };
    // Section A: the rows of 1, 3 and 6 months; section B those of 9 and 12,
    // RX's only where its rows reach back to the window's start.
    section({1, 3, 6}, 3, QDate(), false);
    setText(QStringLiteral("lblmn001"), QStringLiteral("6 months "));
    setText(QStringLiteral("backdt003"), s.toString(QStringLiteral("yyyy-MM-dd")));
    const QDate rxFirst = pastcap::FirstDate(*Query2, QStringLiteral("RX")).toDate();
    section({9, 12}, 4, rxFirst, true);
    setText(QStringLiteral("lblmn0001"), QStringLiteral("12 months "));
    ppReport3->Print();
}

// The plant goes in before the date, because the date change reads the lines for whichever plant
// the combo box holds at that moment. Without a period, the date and buttons are left alone.
void Tfrmnewcap_ref1::applySetUp(const PastCaptureSetUp& s)
{
    SetComboText(*ui->ComboBox1, s.plant);
    if (!s.period)
        return;
    ui->DateEdit1->setDate2(s.period->start);
    const std::pair<int, QAbstractButton*> buttons[] = {{12, ui->xh1}, {9, ui->xh2}, {6, ui->xh3}, {3, ui->xh4}, {1, ui->xh5}};
    for (const auto& [months, button] : buttons)
        if (s.period->months == months)
            button->setChecked(true);
}

// Only storing the period depends on this setting; the previews and the comparison stay enabled.
void Tfrmnewcap_ref1::applySetUp(const OkAllowedSetUp& s) { ui->BitBtn1->setEnabled(s.allowed); }
