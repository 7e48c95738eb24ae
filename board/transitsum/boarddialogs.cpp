/*
 * Runs three small dialogs around the board. Two of them export: each executes a procedure, then
 * reads rows with a select and passes the dataset to TransitExport::exportDataSet, so the
 * procedure has to come before the read. The third queries nothing itself; it hands a date range
 * to the open board and closes. The GAI export also takes its column mode from the open board, and
 * both of these dialogs cope with there being none. An export that is stopped leaves lastExport_
 * as it was.
 */
#include "board/transitsum/boarddialogs.h"
#include "board/transitsum/transitsum_sql.h"
#include "ui_Tfrmexportgai.h"
#include "ui_Tfrmtp4sc.h"
#include "ui_Tfrmwaitingforpacking.h"

#include "board/transitsum/transitexport.h"
#include "board/boardcontext.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"

#include <QCheckBox>
#include <QLabel>

FormVar<Tfrmexportgai> frmexportgai;
FormVar<Tfrmwaitingforpacking> frmwaitingforpacking;
FormVar<Tfrmtp4sc> frmtp4sc;

// ---- Export GAI --------------------------------------------------------------

Tfrmexportgai::Tfrmexportgai(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmexportgai)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    ui->ComboBox1->setText(QStringLiteral("SL"));
    // Starts with no workshop chosen; left that way, the select gets no condition on a.tshop.
    ui->ComboBox2->setCurrentIndex(-1);
    FormKit::wire(this, {{"BitBtn1", &Tfrmexportgai::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmexportgai::~Tfrmexportgai() { delete ui; }

// The board's mode is taken when the form opens: a board closed since then
// changes nothing.
void Tfrmexportgai::FormShow()
{
    const BoardContext* board = OpenBoardContext();
    spe_ = board && board->speMode();
}

void Tfrmexportgai::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Typed values are bound; "Def Sect hr" is 0 on days without pieces per
// section or efficiency.
void Tfrmexportgai::BitBtn1Click()
{
    WaitCursor wait;
    const QString fty = ui->ComboBox1->currentText(), ws = ui->ComboBox2->currentText(), line = ui->Edit1->text();
    // Bound by position, x1 to x5. Empty criteria are passed on as they are here, whereas the
    // select below leaves their conditions out.
    Query1->ExecuteWith(transitsum_sql::sql("updPrj1"),
                        {fty, ws, line, ui->DateEdit1->Date(), ui->DateEdit2->Date()});
    struct Item { const char* e915; const char* e850; const char* alias; };
    // Each entry pairs a column alias with its SQL. Where e850 is set it replaces e915 in the 850
    // mode, so Actual output comes from a.diff_sp instead of a.diff. Def Sect hr gives 10 for prj1
    // 480, xjs 60 and eff1 80: 480*100/60/80. The alias Sequence has to stay, since the export
    // tests that field for null.
    static const Item items[] = {
        {"a.tshop", nullptr, "Workshop"}, {"a.pline", nullptr, "Line #"}, {"a.j_no", nullptr, "Project #"},
        {"a.j2_job", nullptr, "WO #"}, {"a.cstyle", nullptr, "Cust Style"}, {"a.acol", nullptr, "Clr Code"},
        {"a.rwo", nullptr, "RWO #"}, {"a.fccs", nullptr, "QN #"}, {"a.dt1", nullptr, "Date"},
        {"a.lstr", "a.lstr-a.ewf", "Def WF"}, {"a.sjrs", "a.sjrs-a.sjrs3", "Actual WF"}, {"a.trs", nullptr, "Def Mc"},
        {"a.sgt", nullptr, "Def Work table"}, {"a.gzw", nullptr, "Def Workstation"}, {"a.sjyc", nullptr, "Actual Mc"},
        {"iif(a.xjs>0 and a.eff1>0,a.prj1*100.00/a.xjs/a.eff1,0)", nullptr, "Def Sect hr"},
        {"a.csect", nullptr, "Curr Sect hr"}, {"a.prj1", nullptr, "Target"}, {"substr(b.flag6,1,1)", nullptr, "Prod Category"},
        {"a.diff", "a.diff_sp", "Actual output"}, {"a.eff1", nullptr, "Def Eff%"}, {"a.eff2", "a.eff2_sp", "Actual Eff%"},
        {"b.tmu", nullptr, "GSD SAH"}, {"a.seq", nullptr, "Sequence"}};
    QStringList list;
    for (const Item& i : items)
        list << QStringLiteral("%1 as \"%2\"").arg(QLatin1String(spe_ && i.e850 ? i.e850 : i.e915), QLatin1String(i.alias));
    QVariantList values;
    // The placeholder number is the count after adding, so with just factory and line filled in
    // they become :x1 and :x2.
    auto param = [&values](const QVariant& v) {
        values << v;
        return QStringLiteral(":x%1").arg(values.size());
    };
    QString cond;
    if (!fty.isEmpty()) cond += QStringLiteral(" and a.tplant=") + param(fty);
    if (!ws.isEmpty()) cond += QStringLiteral(" and a.tshop=") + param(ws);
    if (!line.isEmpty()) cond += QStringLiteral(" and a.pline=") + param(line);
    if (ui->DateEdit1->DateValue() > 0) cond += QStringLiteral(" and a.dt1>=") + param(ui->DateEdit1->Date());
    if (ui->DateEdit2->DateValue() > 0) cond += QStringLiteral(" and a.dt1<=") + param(ui->DateEdit2->Date());
    Query1->Close();
    Query1->OpenWith(transitsum_sql::sql("behindQns").arg(list.join(QLatin1Char(',')), cond), values);
    QString written;
    if (TransitExport::exportDataSet(this, *Query1, QStringLiteral("Sequence"),
                                     QStringLiteral("Excel file(*.xls)|*.xls|Any file(*.*)|*.*"), &written))
        lastExport_ = written;
}

// ---- Waiting for packing (without Kesto) ---------------------------------------

Tfrmwaitingforpacking::Tfrmwaitingforpacking(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmwaitingforpacking)
{
    ui->setupUi(this);
    FormKit::wire(this, {{"BitBtn1", &Tfrmwaitingforpacking::BitBtn1Click}});
}

Tfrmwaitingforpacking::~Tfrmwaitingforpacking() { delete ui; }

void Tfrmwaitingforpacking::FormShow()
{
    ui->DateEdit1->setDate2(QDate::currentDate());
    // Reset at each show: opened on 1 March, the range runs to 21 March.
    ui->DateEdit2->setDate2(QDate::currentDate().addDays(20));
}

void Tfrmwaitingforpacking::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmwaitingforpacking::BitBtn1Click()
{
    // Both days are required; with either one unset the click does nothing and the form stays
    // open.
    if (ui->DateEdit1->DateValue() <= 0 || ui->DateEdit2->DateValue() <= 0) return;
    if (BoardContext* board = OpenBoardContext())
        board->showWaitingForPacking(ui->DateEdit1->Date(), ui->DateEdit2->Date());
    Close();
}

// ---- TP data for SC --------------------------------------------------------------

Tfrmtp4sc::Tfrmtp4sc(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmtp4sc)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    FormKit::wire(this, {{"BitBtn1", &Tfrmtp4sc::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmtp4sc::~Tfrmtp4sc() { delete ui; }

void Tfrmtp4sc::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmtp4sc::BitBtn1Click()
{
    WaitCursor wait;
    // One time value marks this run: the procedure gets it as x1 and the select returns the rows
    // whose tm equals it. Both calls need this same variable, since a second reading of the clock
    // would match nothing.
    const QDateTime tm = QDateTime::currentDateTime();
    Query1->Close();
    Query1->ExecuteWith(transitsum_sql::sql("scLwotp"),
                        {tm, ui->Edit1->text(), ui->DateEdit1->Date(), ui->DateEdit2->Date()});
    Query1->OpenWith(transitsum_sql::sql("scLwotpRows"),
                     {tm});
    QString written;
    // SAH is the select's alias for tmu; a null there in the first row stops the export.
    if (TransitExport::exportDataSet(this, *Query1, QStringLiteral("SAH"), QStringLiteral("Excel Files(*.xls)|*.xls"), &written))
        lastExport_ = written;
}
