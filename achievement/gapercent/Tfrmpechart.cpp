/*
 * Collects a factory, a workshop and a period, has a procedure compute the run under a fresh stamp
 * and hands the result to the report form. BitBtn2Click does this in sequence through the shared
 * Query2: resolve the period, run the procedure, read the lowest and highest value, then print.
 * The stamp in run.tm ties the steps together, because the later selects filter on it.
 */
#include "achievement/gapercent/Tfrmpechart.h"
#include "ui_Tfrmpechart.h"

#include "achievement/gapercent/Tfrmpechart1.h"
#include "achievement/gapercent/gapercent_sql.h"
#include "achievement/gapercent/picklist.h"
#include "achievement/lineeff/effchartparts.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QRadioButton>

FormVar<Tfrmpechart> frmpechart;

Tfrmpechart::Tfrmpechart(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmpechart"));
    Query2 = FormKit::dataSet(this, "Query2");
    ui = new Ui::Tfrmpechart;
    ui->setupUi(this);
    ui->ComboBox1->addItems({"SL", "KB", "FJ", "GG", "RX", "CG"});
    ui->ComboBox1->setEditText(QString());
    ui->ComboBox2->lineEdit()->setMaxLength(4);
    period_ = {ui->xh1, ui->xh2, ui->xh3, ui->DateEdit1, ui->DateEdit2, {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4},
               {ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8}};
    // Years run through the next year, weeks 1-53, months 1-12.
    period_.setRanges(QDate::currentDate().year() + 1);
    const std::pair<QRadioButton*, int> kinds[] = {{ui->xh1, 1}, {ui->xh2, 2}, {ui->xh3, 3}};
    // The lambda copies b and kind, since the array they refer to is gone once the constructor
    // ends.
    for (const auto& [b, kind] : kinds)
        connect(b, &QRadioButton::clicked, this, [this, b, kind] {
            if (b->isChecked()) period_.enable(kind);
        });
    FormKit::wire(this, {{"BitBtn2", &Tfrmpechart::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    // Qt emits clicked for user clicks and not for setChecked, so the starting state needs this
    // direct call.
    period_.enable(1);
}

Tfrmpechart::~Tfrmpechart() { delete ui; }

void Tfrmpechart::FormShow()
{
    RefillPickList(ui->ComboBox2, *Query2, gapercent_sql::sql("openCustomers"));
    RefillPickList(ui->ComboBox3, *Query2, gapercent_sql::sql("activeShops"));
    // Blank is a real choice: an empty workshop makes the report form chart by workshop or by
    // group instead of by line.
    ui->ComboBox2->setEditText(QString());
    ui->ComboBox3->setEditText(QString());
    period_.reset(QDate::currentDate());
}

void Tfrmpechart::FormClose(CloseAction& action)
{
    TForm::FormClose(action);
    // the next analysis makes a new report form
    frmpechart1.release();
}

PeriodInput Tfrmpechart::periodInput() const { return period_.read(); }

void Tfrmpechart::BitBtn2Click()
{
    WaitCursor wait;
    PeChartRun run;
    run.tm = NewRunStamp();
    run.plant = ui->ComboBox1->currentText();
    run.shop = ui->ComboBox3->currentText();
    run.cust = ui->ComboBox2->currentText();
    run.style = ui->Edit9->text();
    run.period = periodInput();
    // Resolving comes before the procedure, so a period without a calendar day returns before
    // anything is computed.
    const ResolvedPeriod period = ResolvePeriod(*Query2, run.period);
    if (period.noCalendarDay) {
        ShowMessage(NoCalendarDayText());
        return;
    }
    run.from = period.from;
    run.to = period.to;
    Query2->ExecuteWith(gapercent_sql::sql("pechart"),
                        {run.tm, run.plant, run.shop, run.from, run.to, int(run.period.kind)});
    // an empty run prints nothing
    Query2->OpenWith(gapercent_sql::sql("peBounds"), {run.tm});
    // A min/max select without group by yields one row even when no row matches, with nulls in it.
    // The null test is therefore what catches an empty run.
    const bool empty = Query2->IsEmpty() || Query2->Fields(0)->IsNull();
    const AxisBounds bounds = empty ? AxisBounds{} : EffAxisBounds(Query2->Fields(0)->AsFloat(), Query2->Fields(1)->AsFloat());
    // Both fields have been read into bounds by now, so the dataset can close before the early
    // return.
    Query2->Close();
    if (empty) return;
    run.axisMin = bounds.min;
    run.axisMax = bounds.max;
    CreateForm(frmpechart1, FormOwner::None, ShowAs::None)->printRun(run);
}
