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
    // Years run through the next year, weeks 1-53, months 1-12.
    for (SpinEdit* e : {ui->Edit1, ui->Edit3, ui->Edit5, ui->Edit7}) {
        e->setMinValue(2006);
        e->setMaxValue(QDate::currentDate().year() + 1);
    }
    for (SpinEdit* e : {ui->Edit2, ui->Edit4}) {
        e->setMinValue(1);
        e->setMaxValue(53);
    }
    for (SpinEdit* e : {ui->Edit6, ui->Edit8}) {
        e->setMinValue(1);
        e->setMaxValue(12);
    }
    const std::pair<QRadioButton*, int> kinds[] = {{ui->xh1, 1}, {ui->xh2, 2}, {ui->xh3, 3}};
    for (const auto& [b, kind] : kinds)
        connect(b, &QRadioButton::clicked, this, [this, b, kind] {
            if (b->isChecked()) enableKind(kind);
        });
    FormKit::wire(this, {{"BitBtn2", &Tfrmpechart::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    enableKind(1);
}

Tfrmpechart::~Tfrmpechart() { delete ui; }

void Tfrmpechart::FormShow()
{
    RefillPickList(ui->ComboBox2, *Query2, gapercent_sql::sql("openCustomers"));
    RefillPickList(ui->ComboBox3, *Query2, gapercent_sql::sql("activeShops"));
    ui->ComboBox2->setEditText(QString());
    ui->ComboBox3->setEditText(QString());
    const QDate today = QDate::currentDate();
    ui->DateEdit1->setDate2(today);
    ui->DateEdit2->setDate2(today);
    for (SpinEdit* e : {ui->Edit1, ui->Edit3, ui->Edit5, ui->Edit7}) e->setValue2(today.year());
    for (SpinEdit* e : {ui->Edit2, ui->Edit4}) e->setValue2(IsoWeekNo(today));
    for (SpinEdit* e : {ui->Edit6, ui->Edit8}) e->setValue2(today.month());
    ui->xh1->setChecked(true);
    enableKind(1);
}

void Tfrmpechart::FormClose(CloseAction& action)
{
    TForm::FormClose(action);
    // the next analysis makes a new report form
    frmpechart1.release();
}

void Tfrmpechart::enableKind(int kind)
{
    ui->DateEdit1->setEnabled(kind == 1);
    ui->DateEdit2->setEnabled(kind == 1);
    for (SpinEdit* e : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4}) e->setEnabled(kind == 2);
    for (SpinEdit* e : {ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8}) e->setEnabled(kind == 3);
}

PeriodInput Tfrmpechart::periodInput() const
{
    PeriodInput p;
    if (ui->xh2->isChecked()) {
        p.kind = PeriodKind::ByWeek;
        p.fromYear = ui->Edit1->Value();
        p.fromNo = ui->Edit2->Value();
        p.toYear = ui->Edit3->Value();
        p.toNo = ui->Edit4->Value();
    } else if (ui->xh3->isChecked()) {
        p.kind = PeriodKind::ByMonth;
        p.fromYear = ui->Edit5->Value();
        p.fromNo = ui->Edit6->Value();
        p.toYear = ui->Edit7->Value();
        p.toNo = ui->Edit8->Value();
    } else {
        p.fromDate = ui->DateEdit1->isEmpty() ? QDate() : ui->DateEdit1->Date();
        p.toDate = ui->DateEdit2->isEmpty() ? QDate() : ui->DateEdit2->Date();
    }
    return p;
}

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
    const bool empty = Query2->IsEmpty() || Query2->Fields(0)->IsNull();
    const AxisBounds bounds = empty ? AxisBounds{} : EffAxisBounds(Query2->Fields(0)->AsFloat(), Query2->Fields(1)->AsFloat());
    Query2->Close();
    if (empty) return;
    run.axisMin = bounds.min;
    run.axisMax = bounds.max;
    CreateForm(frmpechart1, FormOwner::None, ShowAs::None)->printRun(run);
}
