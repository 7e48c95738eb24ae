/*
 * Shows one sewing run day by day. start loads the size rows into Query1 once; stepping then only
 * binds the two quantity columns to the day's fields and reads the day's date through Query2. Both
 * buttons change round_ and leave the display to readRound. The run is found by the summary row's
 * pline and seq together with the stamp in DateTimePicker1, so start must come before any
 * stepping.
 */
#include "transit/stages/Tfrmsewn.h"
#include "ui_Tfrmsewn.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "transit/lwo/Tfrmlwo.h"
#include "transit/stages/StageDialog.h"
#include "transit/stages/stagerounds.h"
#include "transit/stages/stages_sql.h"

FormVar<Tfrmsewn> frmsewn;

namespace {
// Day 1 is round 601, so the day number is the round minus 600.
constexpr int kFirstRound = 601;
constexpr int kDayColumns = 30;   // aq1..aq30, cq1..cq30
// Zero-based place in the constructor's cols list; a column added before aq1 there moves both this
// one and the chase-back column.
constexpr int kSewnColumn = 6;    // "Sewn O/P|Normal+OT"; "Chase back" follows
} // namespace

Tfrmsewn::Tfrmsewn(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmsewn)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->setShowFooter(true);
    g->beginUpdate();
    struct Col {
        const char* field;
        const char* title;
        bool sum;
    };
    static const Col cols[] = {
        {"PSIZ", "Size", false},           {"QTY", "RWO Qty", true},
        {"PQTY", "QN Qty", true},          {"TQTY", "Picked Qty", true},
        {"TTQTY", "Transit 1 Qty", true},  {"TSQTY", "Sewn O/P|Total ", true},
        {"aq1", "Sewn O/P|Normal+OT", true}, {"cq1", "Sewn O/P|Chase back", true},
        {"CMPS", "Complete", false},
    };
    for (const Col& c : cols) {
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title), 80);
        if (c.sum)
            col.setFooterType(FooterType::Sum);
    }
    g->column(QStringLiteral("CMPS")).setCheckBox(true, 1, 0);
    g->endUpdate();
    FormKit::wire(this, {{"BitBtn1", &Tfrmsewn::BitBtn1Click}, {"BitBtn2", &Tfrmsewn::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn6");
}

Tfrmsewn::~Tfrmsewn() { delete ui; }

// Needs summary_ set, as seq() does; the button handlers test it first.
QString Tfrmsewn::line() const { return summary_->Query1->FieldByName(QStringLiteral("pline"))->AsString(); }
int Tfrmsewn::seq() const { return summary_->Query1->FieldByName(QStringLiteral("seq"))->AsInteger(); }

void Tfrmsewn::start(Tfrmlwo* summary, const QDateTime& stamp, const QDate& firstDay)
{
    if (summary_ != summary) {
        summary_ = summary;
        // Nothing has to be done before this form closes, so gone is empty, which FollowSummary
        // tests for.
        FollowSummary(*this, summary, summaryLinks_, {});
    }
    // The stamp is kept in the picker because readRound and BitBtn2Click read it back as a query
    // value.
    ui->DateTimePicker1->setDateTime(stamp);
    round_ = kFirstRound;
    ui->Label8->setText(QString::number(round_));
    Query1->Close();
    Query1->OpenWith(stages_sql::sql("sewRows"), {line(), seq()});
    ui->DateEdit1->setDate2(firstDay);
    ui->lblcs->setText(RoundCaption(1, RoundSpelling::Sewn));
    ui->DBGridEh1->column(kSewnColumn).setFieldName(QStringLiteral("aq1"));
    ui->DBGridEh1->column(kSewnColumn + 1).setFieldName(QStringLiteral("cq1"));
    ui->BitBtn1->setEnabled(false);
}

void Tfrmsewn::FormShow() { CopySummaryHeader(*this, summary_); }

// The round's caption, date and quantity columns; a day past the 30 that the
// sewn rows hold shows empty quantities.
void Tfrmsewn::readRound()
{
    const int day = round_ - 600;
    ui->Label8->setText(QString::number(round_));
    ui->lblcs->setText(RoundCaption(day, RoundSpelling::Sewn));
    Query2->Close();
    Query2->OpenWith(stages_sql::sql("sewDay"), {line(), seq(), ui->DateTimePicker1->dateTime(), round_});
    const QDate d = Query2->IsEmpty() ? QDate() : Query2->FieldByName(QStringLiteral("dt"))->AsDate();
    Query2->Close();
    ui->DateEdit1->setDate2(d);
    // Round 603 is day 3 and binds aq3 and cq3; round 631 is day 31, beyond the columns, so both
    // get an empty field name.
    const bool held = day >= 1 && day <= kDayColumns;
    ui->DBGridEh1->column(kSewnColumn).setFieldName(held ? QStringLiteral("aq%1").arg(day) : QString());
    ui->DBGridEh1->column(kSewnColumn + 1).setFieldName(held ? QStringLiteral("cq%1").arg(day) : QString());
}

void Tfrmsewn::BitBtn1Click()
{
    ui->BitBtn2->setEnabled(true);
    if (!summary_)
        return;
    // At 601 the round stays 601 and is read again.
    round_ = round_ > kFirstRound ? round_ - 1 : kFirstRound;
    readRound();
}

void Tfrmsewn::BitBtn2Click()
{
    ui->BitBtn1->setEnabled(true);
    if (!summary_)
        return;
    // The last day is asked for at each press, so a day added meanwhile can be reached: with last
    // 605, round 604 goes to 605, and 605 stays.
    Query2->Close();
    Query2->OpenWith(stages_sql::sql("lastSewDay"), {line(), seq(), ui->DateTimePicker1->dateTime()});
    const int last = Query2->IsEmpty() ? 0 : Query2->FieldByName(QStringLiteral("i1"))->AsInteger();
    Query2->Close();
    round_ = round_ < last ? round_ + 1 : last;
    readRound();
}
