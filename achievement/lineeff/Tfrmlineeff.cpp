/*
 * Collects a period and a selection and runs one of three outputs from them: the printed preview,
 * a chart run or a workbook export. The preview and chart buttons only open option dialogs, which
 * store the counting mode through setSpe and then call Previewclick or printeffchart. These
 * resolve the typed period to dates first and stop with a message when the calendar has no such
 * day. Query1 holds the preview's rows, while Query2 is shared by the lists, the period lookup,
 * the footer figures and the export, so one use has to be finished before the next begins.
 */
#include "achievement/lineeff/Tfrmlineeff.h"
#include "ui_Tfrmlineeff.h"

#include "achievement/lineeff/Tfrmlineeff_1.h"
#include "achievement/lineeff/Tfrmlineeffchart.h"
#include "achievement/lineeff/effchartform.h"
#include "achievement/lineeff/lineeff_sql.h"
#include "achievement/lineeff/lineeffexport.h"
#include "achievement/lineeff/lineeffpreview.h"
#include "achievement/lineeff/seasoncharts.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqltext.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/xlsxbook.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QPushButton>
#include <QRadioButton>

FormVar<Tfrmlineeff> frmlineeff;

// Adds one condition per filled input, so an empty selection adds nothing and leaves the query
// unrestricted. Style and project match by their beginning (style AB gives cstyle like 'AB%'), the
// others by equality. The values are bound in the order they are added, so callers append
// c.values() after their own leading parameters.
void LineEffSelection::addTo(SqlCriteria& c, bool withWo, bool withProject, const QString& prefix) const
{
    if (!plant.isEmpty()) c.add(prefix + QStringLiteral("tplant="), plant);
    if (!shop.isEmpty()) c.add(prefix + QStringLiteral("tshop="), shop);
    // The customer is the first four characters of j_no, compared as a whole: a shorter code does
    // not find longer numbers that begin with it.
    if (!cust.isEmpty()) c.add(QStringLiteral("substr(%1j_no,1,4)=").arg(prefix), cust);
    if (!style.isEmpty()) c.add(prefix + QStringLiteral("cstyle like "), style + QLatin1Char('%'));
    if (withProject && !project.isEmpty()) c.add(prefix + QStringLiteral("j_no like "), project + QLatin1Char('%'));
    if (!product.isEmpty()) c.add(QStringLiteral("substr(%1flag6,1,1)=").arg(prefix), product);
    if (withWo && !wo.isEmpty()) c.add(prefix + QStringLiteral("j2_job="), wo);
}

Tfrmlineeff::Tfrmlineeff(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmlineeff"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    ui = new Ui::Tfrmlineeff;
    ui->setupUi(this);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("RX"), QStringLiteral("CL")});
    // Filling an empty combo box selects its first entry; without clearing the text the form would
    // open already restricted to SL.
    ui->ComboBox1->setEditText(QString());
    ui->ComboBox4->addItems({QStringLiteral("B"), QStringLiteral("K"), QStringLiteral("U")});
    ui->ComboBox4->setEditText(QString());
    for (UpperComboBox* c : {ui->ComboBox3, ui->ComboBox4})
        c->lineEdit()->setMaxLength(4);
    // Takes pointers to the controls, so it has to follow setupUi.
    period_ = {ui->xh1, ui->xh2, ui->xh3, ui->DateEdit1, ui->DateEdit2, {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4},
               {ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8}};
    // Years run from 2006 through 2050, weeks 1-53, months 1-12.
    period_.setRanges(2050);
    // Hidden because it only carries the counting mode from the option dialogs to spe().
    ui->chk1->setVisible(false);
    for (UpperComboBox* c : {ui->ComboBox5, ui->ComboBox6}) {
        c->addItems(SeasonCodes());
        c->setEditText(QString());
    }
    connect(ui->xh1, &QRadioButton::clicked, this, [this] { xh1Click(); });
    connect(ui->xh2, &QRadioButton::clicked, this, [this] { xh2Click(); });
    connect(ui->xh3, &QRadioButton::clicked, this, [this] { xh3Click(); });
    // By Season is bound to the By Month handler.
    connect(ui->xh4, &QRadioButton::clicked, this, [this] { xh3Click(); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmlineeff::BitBtn1Click},
                         {"BitBtn2", &Tfrmlineeff::BitBtn2Click},
                         {"BitBtn3", &Tfrmlineeff::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
    enableKind(1);
}

Tfrmlineeff::~Tfrmlineeff() { delete ui; }

// Reloads both lists and puts the period back to today on each show, so workshop, customer and
// period of an earlier use are not kept. The other inputs stay as they were.
void Tfrmlineeff::FormShow()
{
    ui->ComboBox2->clear();
    Query2->OpenWith(lineeff_sql::sql("workshops"));
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        ui->ComboBox2->addItem(Query2->Fields(0)->AsString());
        // Pending events are handled between rows, while Query2 is still being walked by this
        // loop.
        QApplication::processEvents();
    }
    Query2->Close();
    ui->ComboBox2->setEditText(QString());
    ui->ComboBox3->clear();
    Query2->OpenWith(lineeff_sql::sql("customers"));
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        ui->ComboBox3->addItem(Query2->Fields(0)->AsString());
        QApplication::processEvents();
    }
    Query2->Close();
    ui->ComboBox3->setEditText(QString());
    period_.reset(QDate::currentDate());
}

void Tfrmlineeff::FormClose(CloseAction& action)
{
    TForm::FormClose(action);
    // the next format-2 run makes a new report form
    frmeffchart1.release();
}

void Tfrmlineeff::xh1Click()
{
    if (ui->xh1->isChecked()) enableKind(1);
}
void Tfrmlineeff::xh2Click()
{
    if (ui->xh2->isChecked()) enableKind(2);
}
// Acts only while xh3 itself is checked. A click on xh4 arrives here too and, with xh3 unchecked,
// leaves the enabled inputs as they are.
void Tfrmlineeff::xh3Click()
{
    if (ui->xh3->isChecked()) enableKind(3);
}

void Tfrmlineeff::enableKind(int kind) { period_.enable(kind); }

LineEffSelection Tfrmlineeff::selection() const
{
    LineEffSelection s;
    s.plant = ui->ComboBox1->currentText().trimmed();
    s.shop = ui->ComboBox2->currentText().trimmed();
    s.cust = ui->ComboBox3->currentText().trimmed();
    s.style = ui->Edit9->text().trimmed();
    s.product = ui->ComboBox4->currentText().trimmed();
    s.project = ui->Edit10->text().trimmed();
    s.wo = ui->Edit11->text().trimmed();
    return s;
}

// By Season carries the kind alone; the two seasons are read from their boxes in printeffchart,
// and the resolved period is then not valid.
PeriodInput Tfrmlineeff::periodInput() const
{
    if (!ui->xh4->isChecked()) return period_.read();
    PeriodInput p;
    p.kind = PeriodKind::BySeason;
    return p;
}

bool Tfrmlineeff::spe() const { return ui->chk1->isChecked(); }
void Tfrmlineeff::setSpe(bool on) { ui->chk1->setChecked(on); }

void Tfrmlineeff::BitBtn1Click()
{
    OpenForm(frmlineeff_1, {FormOwner::None, ShowAs::Show});
}

void Tfrmlineeff::BitBtn2Click()
{
    OpenForm(frmlineeffchart, {FormOwner::None, ShowAs::Show});
}

// Opens the rows before asking for the file name, so a cancelled dialog has to close Query2 again.
void Tfrmlineeff::BitBtn3Click()
{
    WaitCursor wait;
    const ResolvedPeriod period = ResolvePeriod(*Query2, periodInput());
    if (period.noCalendarDay) {
        ShowMessage(NoCalendarDayText());
        return;
    }
    // Criteria are numbered from 3 because the two period dates take the first two parameters. The
    // WO is left out of the export.
    SqlCriteria c(3);
    selection().addTo(c, false, true, QStringLiteral("l."));
    Query2->Close();
    // By Season has no period: the workbook holds the heading only.
    Query2->OpenWith(lineeff_sql::sql("exportRows").arg(c.text()),
                     QVariantList{period.valid() ? period.from : QDate(1899, 12, 30), period.valid() ? period.to : QDate(1899, 12, 30)}
                         + c.values());
    QString name = SaveFileDialog(this, QStringLiteral("Export"), QStringLiteral("*.xlsx|*.xlsx"),
                                  QCoreApplication::applicationDirPath());
    if (name.isEmpty()) {
        Query2->Close();
        return;
    }
    name = XlsxFileName(name);
    // The test ignores case, so a name ending in .XLSX is kept and does not get a second ending.
    if (!name.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) name += QStringLiteral(".xlsx");
    QString error;
    const bool written = WriteLineEffWorkbook(*Query2, name, &error);
    Query2->Close();
    // Thrown only after Query2 is closed, so a failed write does not leave the export rows open.
    if (!written) throw DataError(error);
}

// By Season goes to a season form and needs a customer. The other kinds have the server prepare
// rows marked with this run's time, read the axis limits back and pass both to the chart form of
// the chosen format. Without a sufficient selection the run ends silently.
void Tfrmlineeff::printeffchart(const QString& format)
{
    const LineEffSelection s = selection();
    if (ui->xh4->isChecked()) {
        if (s.cust.isEmpty()) return;
        WaitCursor wait(CursorKind::SQLWait);
        SeasonRun run{ui->ComboBox5->currentText().trimmed(), ui->ComboBox6->currentText().trimmed(), s.cust, s.plant,
                      ui->xh5->isChecked()};
        // The cast gives both branches a common type, since the two form variables create
        // different classes.
        SeasonChartForm* form = ui->xh6->isChecked()
                                    ? static_cast<SeasonChartForm*>(CreateForm(frmsalleff1, FormOwner::None, ShowAs::None))
                                    : CreateForm(frmsalleff, FormOwner::None, ShowAs::None);
        form->printRun(run);
        return;
    }
    // For the heading only: with just a workshop typed, its factory is looked up and printed,
    // while the query still receives the empty s.plant.
    QString plantLabel = s.plant;
    if (plantLabel.isEmpty() && !s.shop.isEmpty()) {
        Query2->Close();
        Query2->OpenWith(lineeff_sql::sql("shopPlant"), {s.shop});
        if (!Query2->IsEmpty()) plantLabel = Query2->Fields(0)->AsString();
        Query2->Close();
    }
    WaitCursor wait(CursorKind::SQLWait);
    // Identifies the run: the rows written below are read back by this same value, here and in the
    // chart form, so it must be taken once and passed on unchanged.
    const QDateTime tm = QDateTime::currentDateTime();
    const PeriodInput in = periodInput();
    const ResolvedPeriod period = ResolvePeriod(*Query2, in);
    if (period.noCalendarDay) {
        ShowMessage(NoCalendarDayText());
        return;
    }
    // Project, product or WO alone do not start a chart run.
    if (s.plant.isEmpty() && s.shop.isEmpty() && s.cust.isEmpty() && s.style.isEmpty()) return;
    const bool second = format == QLatin1String("1");
    const bool sp = spe();
    const SqlText& text = second ? (sp ? lineeff_sql::sql("chartJnoSp") : lineeff_sql::sql("chartJno"))
                                 : (sp ? lineeff_sql::sql("chartFlag6Sp") : lineeff_sql::sql("chartFlag6"));
    // In format 2 a typed project takes the customer's place as the fourth parameter; with no
    // project the customer is passed as in format 1.
    const QString x4 = second && !s.project.isEmpty() ? s.project : s.cust;
    Query2->ExecuteWith(text, {tm, s.plant, s.shop, x4, s.style, period.from, period.to, int(in.kind), s.product});

    // A run without rows prints nothing.
    Query2->OpenWith(lineeff_sql::sql("chartBounds"), {tm});
    if (Query2->IsEmpty() || Query2->Fields(0)->IsNull()) {
        Query2->Close();
        return;
    }
    // Reads a pair of neighbouring columns, so bounds(2) uses columns 2 and 3. The pairs must stay
    // in the order eff1, eff2, dbxl, eff, and be read before Query2 is closed.
    auto bounds = [this](int i) { return EffAxisBounds(Query2->Fields(i)->AsFloat(), Query2->Fields(i + 1)->AsFloat()); };
    EffChartRun run;
    run.tm = tm;
    run.period = in;
    run.from = period.from;
    run.to = period.to;
    run.sel = s;
    run.plantLabel = plantLabel;
    run.title = EffChartTitle(s);
    run.eff1 = bounds(0);
    run.eff2 = bounds(2);
    run.dbxl = bounds(4);
    run.eff = bounds(6);
    Query2->Close();
    EffChartForm* form = second ? static_cast<EffChartForm*>(CreateForm(frmeffchart1, FormOwner::None, ShowAs::None))
                                : CreateForm(frmeffchart, FormOwner::None, ShowAs::None);
    form->printRun(run);
}

void Tfrmlineeff::Previewclick()
{
    WaitCursor wait(CursorKind::SQLWait);
    const ResolvedPeriod period = ResolvePeriod(*Query2, periodInput());
    if (period.noCalendarDay) {
        ShowMessage(NoCalendarDayText());
        return;
    }
    const LineEffSelection s = selection();
    const bool sp = spe();
    // Empty net sections become 0 in the period (of the factory when given).
    if (period.valid()) {
        SqlCriteria fix(3);
        if (!s.plant.isEmpty()) fix.add(QStringLiteral("tplant="), s.plant);
        // Runs ahead of the selection checks, so the update is made even when the print then
        // stops. It is limited by factory but not by workshop or the other inputs.
        Query2->ExecuteWith(lineeff_sql::sql("fixCsect").arg(fix.text()), QVariantList{period.from, period.to} + fix.values());
    }
    // Customer, style, product or WO only narrow the rows; a factory, workshop or project has to
    // be given as well.
    if (s.plant.isEmpty() && s.shop.isEmpty() && s.project.isEmpty()) return;
    if (!period.valid()) return;
    SqlCriteria c(3);
    s.addTo(c);
    // Shared by the row query and the footer queries, which all take the same criteria text, so
    // the figures cover the same selection as the rows.
    const QVariantList values = QVariantList{period.from, period.to} + c.values();
    Query1->Close();
    Query1->OpenWith(lineeff_sql::sql("rows").arg(c.text()), values);
    if (Query1->IsEmpty()) return;

    // The footer figures, once per print.
    LineEffFooter foot;
    // Hands out the first row's columns by position, so the outputs must be listed in the query's
    // column order. No row or a null column gives an invalid QVariant, which keeps "no figure"
    // apart from 0.
    auto read = [&](const SqlText& t, std::initializer_list<QVariant*> out) {
        Query2->Close();
        Query2->OpenWith(t.arg(c.text()), values);
        int i = 0;
        for (QVariant* v : out) {
            const Field* f = Query2->Fields(i++);
            *v = Query2->IsEmpty() || f->IsNull() ? QVariant() : QVariant(f->AsFloat());
        }
        Query2->Close();
    };
    read(sp ? lineeff_sql::sql("waveSp") : lineeff_sql::sql("wave"), {&foot.waveDefault, &foot.waveCurrent});
    read(sp ? lineeff_sql::sql("sahSp") : lineeff_sql::sql("sah"), {&foot.defSah, &foot.actualSah});
    read(sp ? lineeff_sql::sql("outputsSp") : lineeff_sql::sql("outputs"),
         {&foot.output, &foot.chaseOutput, &foot.totalOutput});

    LineEffHeader head{s.plant, s.shop, period.from, period.to, sp};
    std::unique_ptr<Report> report = BuildLineEffPreview(this, *Query1, *Query2, head, foot);
    report->Print();
}

// Sets up a one-day run for another screen and opens the chart dialog. An empty workshop leaves
// the present one in place, whereas an empty factory is passed on to its box.
void Tfrmlineeff::applySetUp(const DayLoadSetUp& s)
{
    SetBoxText(*ui->ComboBox1, s.plant);
    if (!s.shop.isEmpty())
        SetBoxText(*ui->ComboBox2, s.shop);
    // click() also runs the clicked handler, which enables the date inputs; setChecked would only
    // move the mark.
    ui->xh1->click();
    ui->DateEdit1->setDate2(s.day);
    ui->DateEdit2->setDate2(s.day);
    ui->BitBtn2->click();
}
