/*
 * Runs a procedure for the chosen scope and period and prints its rows as a twelve-column report
 * grouped by plant. BitBtn1Click collects the criteria and passes them to the inherited run, along
 * with the row query and a callback that writes the titles and column headings. During printing
 * the detail handler picks each row's number format from SEQ, and the footer handler fetches the
 * plant's totals for the same period. Headings, calendar dates, totals and the customer list share
 * Query3, so one result has to be read out before the next is opened.
 */
#include "analysis/output/Tfrmoutput_sect.h"
#include "ui_Tfrmoutput_sect.h"

#include "platform/ui/centred.h"
#include "analysis/output/output_sql.h"
#include "analysis/output/outputform.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

#include <QEvent>

FormVar<Tfrmoutput_sect> frmoutput_sect;

namespace {

// The key of a week or month: year "-" two digits.
QString sectPeriodKey(int year, int n) { return QStringLiteral("%1-%2").arg(year).arg(n, 2, 10, QLatin1Char('0')); }

QString sectDateOf(const DateEdit* e) { return e->Date().toString(QStringLiteral("yyyy/MM/dd")); }
} // namespace

Tfrmoutput_sect::Tfrmoutput_sect(QWidget* parent) : AnalysisForm(parent, QStringLiteral("frmoutput_sect"), false)
{
    ui = new Ui::Tfrmoutput_sect;
    ui->setupUi(this);
    FillUpperBox(ui->ComboBox1, {"SL", "KB", "FJ", "GG", "RX", "CG"});
    FillUpperBox(ui->ComboBox2, {"3A", "3B", "3D", "4A", "4B", "4C", "4D", "KB1A", "KB1B", "KB2"});
    for (SpinEdit* e : {ui->SpinEdit1, ui->SpinEdit2, ui->SpinEdit4, ui->SpinEdit6, ui->SpinEdit8}) SetAnalysisYearBox(*e);
    for (SpinEdit* e : {ui->SpinEdit3, ui->SpinEdit5}) SetAnalysisBox(*e, 1, 53);
    for (SpinEdit* e : {ui->SpinEdit7, ui->SpinEdit9}) SetAnalysisMonthBox(*e);
    ui->xh1->setChecked(true);
    ui->ComboBox3->installEventFilter(this);
    // Focus can land on the combo box or on its inner line edit, so both are watched. lineEdit()
    // is null for a box that is not editable, so ComboBox3 must stay editable.
    ui->ComboBox3->lineEdit()->installEventFilter(this);
    // the dataset walks the rows plant by plant, so that each plant is one group
    Query2->AddIndex(QStringLiteral("idx1"), QStringLiteral("TPLANT;SEQ"));
    // sectRows sorts by seq alone, which can interleave the plants, and a group breaks at each
    // change of TPLANT. SEQ as the second key keeps a plant's figures in their order.
    Query2->setIndexName(QStringLiteral("idx1"));
    buildReport();
    FormKit::wire<AnalysisForm>(this, {{"BitBtn1", &AnalysisForm::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    centreOnDesktop(this);
}

Tfrmoutput_sect::~Tfrmoutput_sect() { delete ui; }

bool Tfrmoutput_sect::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && (o == ui->ComboBox3 || o == ui->ComboBox3->lineEdit()))
        guarded(this, [this] { ComboBox3Enter(); });
    return AnalysisForm::eventFilter(o, e);
}

// Sets the period boxes from today's date. A year put in by applySetUp before this runs is
// therefore replaced by the current one.
void Tfrmoutput_sect::FormShow()
{
    RefillUpperBox(ui->ComboBox3, *Query3, output_sql::sql("sectCustGroups"));
    const QDate today = QDate::currentDate();
    int weekYear = 0;
    const int week = today.weekNumber(&weekYear);
    ui->SpinEdit1->setValue2(today.year());
    ui->DateEdit1->setDate2(today);
    ui->DateEdit2->setDate2(today);
    for (SpinEdit* e : {ui->SpinEdit2, ui->SpinEdit4, ui->SpinEdit6, ui->SpinEdit8}) e->setValue2(today.year());
    for (SpinEdit* e : {ui->SpinEdit3, ui->SpinEdit5}) e->setValue2(week);
    for (SpinEdit* e : {ui->SpinEdit7, ui->SpinEdit9}) e->setValue2(today.month());
}

void Tfrmoutput_sect::ComboBox3Enter() { RefillUpperBox(ui->ComboBox3, *Query3, output_sql::sql("sectProjectGroups")); }

int Tfrmoutput_sect::periodMode() const
{
    return ui->xh2->isChecked() ? 2 : ui->xh3->isChecked() ? 3 : ui->xh4->isChecked() ? 4 : 1;
}

void Tfrmoutput_sect::BitBtn1Click()
{
    const QString fty = factory(), shop = workshop(), cust = ui->ComboBox3->Text();
    const int mode = periodMode();
    const QDate today = QDate::currentDate();
    // An empty date box counts as today. With only the first box filled, the range runs from that
    // date to today.
    const QDate d1 = ui->DateEdit1->DateValue() > 0 ? ui->DateEdit1->Date() : today;
    const QDate d2 = ui->DateEdit2->DateValue() > 0 ? ui->DateEdit2->Date() : today;
    AnalysisRunSteps s;
    s.procedure = output_sql::sql("sectRun");
    // The order must match the procedure's parameters. The boxes of all four periods are passed
    // whatever the mode, and mode goes along to tell them apart.
    s.criteria = {fty, shop, cust, mode, spinValue("SpinEdit1"), d1, d2, spinValue("SpinEdit2"), spinValue("SpinEdit3"),
                  spinValue("SpinEdit4"), spinValue("SpinEdit5"), spinValue("SpinEdit6"), spinValue("SpinEdit7"),
                  spinValue("SpinEdit8"), spinValue("SpinEdit9")};
    s.rows = output_sql::sql("sectRows");
    // The callback refers to locals of this method, so run has to call it before returning and
    // must not keep it.
    s.subTitles = [&] {
        QString title = QStringLiteral("< SL & KB >");
        if (!cust.isEmpty()) title = QStringLiteral("<  ") + cust + QStringLiteral("  >");
        else title = AnalysisScopeTitle(shop, fty, title);
        OutputCell(ppReport1, QStringLiteral("sub1"))->Caption = title;
        setHeadings(mode);
    };
    run(s);
}

// Modes 1 and 2 have fixed headings; modes 3 and 4 read theirs from the calendar views. Columns
// without a heading are blanked, so a shorter range leaves none of the previous run's captions
// behind.
void Tfrmoutput_sect::setHeadings(int mode)
{
    Report* r = ppReport1;
    QString sub;
    QStringList heads;
    if (mode == 1) {
        sub = QStringLiteral("[ Year %1 ]").arg(spinValue("SpinEdit1"));
        for (const char* m : kOutputMonths) heads << QString::fromLatin1(m);
    } else if (mode == 2) {
        sub = QStringLiteral("[ Date from ") + sectDateOf(ui->DateEdit1) + QStringLiteral(" - to ") + sectDateOf(ui->DateEdit2) + QStringLiteral(" ]");
        heads << QStringLiteral("Total");
    } else {
        const bool weeks = mode == 3;
        const int y1 = spinValue(weeks ? "SpinEdit2" : "SpinEdit6"), n1 = spinValue(weeks ? "SpinEdit3" : "SpinEdit7");
        const int y2 = spinValue(weeks ? "SpinEdit4" : "SpinEdit8"), n2 = spinValue(weeks ? "SpinEdit5" : "SpinEdit9");
        sub = QStringLiteral("[ %1 from %2-%3 to %4-%5 ]").arg(weeks ? QStringLiteral("Week") : QStringLiteral("Month")).arg(y1).arg(n1).arg(y2).arg(n2);
        Query3->Close();
        // The keys are compared as text, which is why the number is padded: "2024-09" sorts before
        // "2024-10", while "2024-9" would sort after it.
        Query3->OpenWith(weeks ? output_sql::sql("sectWeeks") : output_sql::sql("sectMonths"), {sectPeriodKey(y1, n1), sectPeriodKey(y2, n2)});
        for (Query3->First(); !Query3->Eof(); Query3->Next()) {
            // Both statements name their column wk, so one loop serves weeks and months. A range
            // of 15 weeks gives 12 headings; the other rows are read and skipped.
            if (heads.size() < 12) heads << Query3->FieldByName(QStringLiteral("wk"))->AsString();
            OutputProcessEvents();
        }
        Query3->Close();
    }
    OutputCell(r, QStringLiteral("sub2"))->Caption = sub;
    for (int c = 1; c <= 12; ++c) AnalysisCell(r, QStringLiteral("m"), c)->Caption = c <= heads.size() ? heads[c - 1] : QString();
}

void Tfrmoutput_sect::buildReport()
{
    Report* r = ppReport1;
    OutputReport(r, Query2);
    double below = 0;
    ReportBand* h = BuildAnalysisPage(r, QStringLiteral("Total Output Vs Sect Hr "), 24, QSizeF(), below);
    const double page = r->contentWidth(), cap = 52, cw = (page - cap) / 12, row = 5;
    for (int c = 1; c <= 12; ++c) {
        const double x = cap + (c - 1) * cw;
        OutputBox(h, QStringLiteral("f_m%1").arg(c), x, 18, cw, row);
        AnalysisLabel(h, AnalysisCellName(QStringLiteral("m"), c), QString::fromLatin1(kOutputMonths[c - 1]) + QLatin1Char(' '), x, 18.8, cw, row - 1.6, 8,
                    false, TextAlign::Center);
    }
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("TPLANT"));
    g->Header()->setObjectName(QStringLiteral("ppGroupHeaderBand1"));
    g->Header()->Height = 7;
    auto* plant = g->Header()->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("TPLANT"), 0, 1.5, 30, 5);
    plant->Font = AnalysisFont(10, true);
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    ReportBand* d = r->Detail();
    d->Height = row;
    OutputBox(d, QStringLiteral("f_typ"), 0, 0, cap, row);
    auto* typ = d->addDBText(QStringLiteral("ppDBText2"), QStringLiteral("TYP"), 1, 0.8, cap - 2, row - 1.6);
    typ->Font = AnalysisFont(8);
    for (int c = 1; c <= 12; ++c) {
        const double x = cap + (c - 1) * cw;
        OutputBox(d, QStringLiteral("f_x%1").arg(c), x, 0, cw, row);
        // Cell c is bound to the field M plus c, so column 3 shows M3 whatever heading setHeadings
        // gave it.
        auto* t = d->addDBText(AnalysisCellName(QStringLiteral("x"), c), QStringLiteral("M%1").arg(c), x + 0.5, 0.8, cw - 1, row - 1.6);
        t->Font = AnalysisFont(8);
        t->Alignment = TextAlign::Right;
    }
    d->BeforePrint = [this] { ppDetailBand1BeforePrint(); };
    ReportBand* f = g->Footer();
    f->setObjectName(QStringLiteral("ppGroupFooterBand1"));
    f->Height = 24;
    AnalysisLabel(f, QStringLiteral("ppLabel3"), QStringLiteral("Total: -  "), 0, 2, 30, 5, 8, true);
    struct Item { const char* caption; const char* cell; double x, y; };
    const Item items[] = {{"Sect Hr ", "sx001", 60, 2},           {"Total Output  ", "sx002", 60, 7},
                          {"Opt perf SMV/pc  ", "sx0001", 60, 12}, {"Total Output - NoT+CsT ", "sx005", 60, 17},
                          {"Chase Back Sect Hr ", "sx003", 160, 2}, {"Chase Back Total Output  ", "sx004", 160, 7},
                          {"SMV/pc  ", "sx0002", 160, 12}};
    int n = 4;
    // Numbering goes on from ppLabel3, so the seven captions become ppLabel4 to ppLabel10. The
    // value cells start empty and are found by name in the footer handler.
    for (const Item& i : items) {
        AnalysisLabel(f, QStringLiteral("ppLabel%1").arg(n++), QString::fromLatin1(i.caption), i.x, i.y, 45, 5, 8);
        AnalysisLabel(f, QString::fromLatin1(i.cell), QString(), i.x + 45, i.y, 30, 5, 8, false, TextAlign::Right);
    }
    f->BeforePrint = [this] { ppGroupFooterBand1BeforePrint(); };
}

// Ratios print with three decimals, counts and sums as whole numbers; a row
// without seq prints no values.
void Tfrmoutput_sect::ppDetailBand1BeforePrint()
{
    const QVariant seq = ppReport1->Pipeline()->Value(QStringLiteral("SEQ"));
    // These are SEQ values, not column numbers. A null SEQ converts to 0, which is not in the
    // list, and the cells of such a row are hidden below.
    static const QList<int> ratios{3, 4, 7, 10, 11, 13, 14};
    const QString format = ratios.contains(seq.toInt()) ? QStringLiteral("0.000") : QStringLiteral("#,0");
    for (int c = 1; c <= 12; ++c) {
        auto* t = ppReport1->Component<ReportDBText>(AnalysisCellName(QStringLiteral("x"), c));
        // The same twelve cells serve each detail row, so format and visibility are set afresh
        // each time; otherwise a row would inherit them from the one before.
        t->DisplayFormat = format;
        t->Visible = !seq.isNull();
    }
}

// Looks up one date for a year and a week or month number. An empty result gives an invalid date,
// which the footer handler turns into a null parameter. It closes Query3, so no other result may
// be in use there.
QDate Tfrmoutput_sect::calendarDay(const QString& sql, int year, int number)
{
    Query3->Close();
    Query3->OpenWith(sql, {year, number});
    const QDate d = Query3->IsEmpty() ? QDate() : Query3->FieldByName(QStringLiteral("dt"))->AsDate();
    Query3->Close();
    return d;
}

// Works out the period again from the form's boxes when the plant's footer prints, so the boxes
// should still hold the values of the run.
void Tfrmoutput_sect::ppGroupFooterBand1BeforePrint()
{
    const int mode = periodMode();
    QDate d1, d2;
    if (mode == 1) {
        d1 = QDate(spinValue("SpinEdit1"), 1, 1);
        d2 = QDate(spinValue("SpinEdit1"), 12, 31);
    } else if (mode == 2) {
        d1 = ui->DateEdit1->Date();
        d2 = ui->DateEdit2->Date();
    } else if (mode == 3) {
        d1 = calendarDay(output_sql::sql("sectWeekFirst"), spinValue("SpinEdit2"), spinValue("SpinEdit3"));
        // The end is the last day of the closing week, so weeks 5 to 9 run from the first day of
        // week 5 to the last day of week 9.
        d2 = calendarDay(output_sql::sql("sectWeekLast"), spinValue("SpinEdit4"), spinValue("SpinEdit5"));
    } else {
        d1 = calendarDay(output_sql::sql("sectMonthFirst"), spinValue("SpinEdit6"), spinValue("SpinEdit7"));
        d2 = calendarDay(output_sql::sql("sectMonthLast"), spinValue("SpinEdit8"), spinValue("SpinEdit9"));
    }
    Query3->Close();
    // The plant comes from the current row of the report, so the factory box is not needed here.
    // An invalid date is passed as a null that still carries the date type.
    Query3->OpenWith(output_sql::sql("sectTotals"),
                     {ppReport1->Pipeline()->Value(QStringLiteral("TPLANT")).toString(), d1.isValid() ? QVariant(d1) : QVariant(QMetaType(QMetaType::QDate)),
                      d2.isValid() ? QVariant(d2) : QVariant(QMetaType(QMetaType::QDate)), workshop(), ui->ComboBox3->Text()});
    // Without a row the figures count as 0. The lambda reads the open Query3, so the close has to
    // wait until the last caption is set.
    auto v = [&](const char* name) { return Query3->IsEmpty() ? 0.0 : Query3->FieldByName(QString::fromLatin1(name))->AsFloat(); };
    const QString whole = QStringLiteral("#,0"), three = QStringLiteral("0.000");
    Report* r = ppReport1;
    OutputCell(r, QStringLiteral("sx001"))->Caption = FormatFloat(whole, v("o_sect1"));
    OutputCell(r, QStringLiteral("sx002"))->Caption = FormatFloat(whole, v("o_diff1"));
    OutputCell(r, QStringLiteral("sx003"))->Caption = FormatFloat(whole, v("o_sect2"));
    OutputCell(r, QStringLiteral("sx004"))->Caption = FormatFloat(whole, v("o_diff2"));
    OutputCell(r, QStringLiteral("sx005"))->Caption = FormatFloat(whole, v("o_diff1") + v("o_diff2"));
    // The SMV takes o_sect01, not the o_sect1 printed above it, so it need not agree with a ratio
    // worked out from the printed hours.
    OutputCell(r, QStringLiteral("sx0001"))->Caption = FormatFloat(three, OutputSmv(v("o_sect01"), v("o_diff1")));
    OutputCell(r, QStringLiteral("sx0002"))->Caption = FormatFloat(three, OutputSmv(v("o_sect02"), v("o_diff2")));
    Query3->Close();
}

void Tfrmoutput_sect::applySetUp(const OutputYearSetUp& s)
{
    SetBoxText(*ui->ComboBox1, s.factory);
    ui->SpinEdit1->setValue2(s.year);
}
