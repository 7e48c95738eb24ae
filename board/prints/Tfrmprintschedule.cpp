/*
 * Turns the choices of the schedule print dialog into a printed layout or a PDF. The click
 * handlers keep the options consistent, and the three buttons all end in print(), which gathers
 * the controls, or the board's criteria for a PDF, into a ScheduleRequest. ScheduleRun takes a
 * snapshot from it, and the rows are read back by the run's stamp to fill one of three wide
 * layouts. Those layouts sit in form variables and are reused until the dialog closes. setBoard()
 * has to come before the dialog is shown, because FormShow() reads the merged state from it.
 */
#include "board/prints/Tfrmprintschedule.h"
#include "board/prints/prints_sql.h"
#include "ui_Tfrmprintschedule.h"

#include "board/prints/schedulerun.h"
#include "board/prints/widelayout.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/data/sqltext.h"
#include "platform/format/formatting.h"
#include "platform/ui/connect.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"

#include <QDir>
#include <QFileInfo>

FormVar<Tfrmprintschedule> frmprintschedule;
FormVar<WideLayoutForm> frmprint;
FormVar<WideLayoutForm> frmprint1;
FormVar<WideLayoutForm> frmprint00;


Tfrmprintschedule::Tfrmprintschedule(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmprintschedule)
{
    ui->setupUi(this);
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    ClientDataSet2 = FormKit::dataSet(this, "ClientDataSet2");
    ClientDataSet4 = FormKit::dataSet(this, "ClientDataSet4");
    ClientDataSet5 = FormKit::dataSet(this, "ClientDataSet5");
    ui->chk2->setChecked(true);
    ui->chk2->setEnabled(false);
    connectClicks(this, {{ui->BitBtn1, &Tfrmprintschedule::BitBtn1Click},
                         {ui->BitBtn2, &Tfrmprintschedule::BitBtn2Click},
                         {ui->BitBtn3, &Tfrmprintschedule::BitBtn3Click},
                         {ui->chk1, &Tfrmprintschedule::chk1Click},
                         {ui->CheckBox1, &Tfrmprintschedule::chk1Click},
                         {ui->opt6, &Tfrmprintschedule::opt6Click}});
    // opt6 is left out here because its own handler forces opt7 to index 3, while these date types
    // move opt7 away from it.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(ui->opt2), static_cast<QAbstractButton*>(ui->opt3),
                               static_cast<QAbstractButton*>(ui->opt4), static_cast<QAbstractButton*>(ui->opt5),
                               static_cast<QAbstractButton*>(ui->opt8)})
        connectClick(this, b, &Tfrmprintschedule::dateTypeClick);
    ui->opt1->OnClick = [this] { opt1Click(); };
    ui->opt7->OnClick = [this] { opt7Click(); };
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmprintschedule::~Tfrmprintschedule() { delete ui; }

void Tfrmprintschedule::setBoard(const ScheduleBoardValues& values, QWidget* board)
{
    board_ = values;
    boardForm_ = board;
}

void Tfrmprintschedule::FormShow()
{
    if (board_.merged) {
        // chk1 is ticked before the index is set, since opt1Click() clears the index while chk1 is
        // unticked.
        ui->chk1->setChecked(true);
        ui->opt1->setItemIndex(1);
    } else {
        ui->chk1->setChecked(false);
        ui->opt1->setItemIndex(-1);
    }
}

void Tfrmprintschedule::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    // print() builds a layout only when its variable is empty, so clearing all three makes the
    // next dialog start with new ones.
    frmprint = nullptr;
    frmprint1 = nullptr;
    frmprint00 = nullptr;
}

void Tfrmprintschedule::chk1Click()
{
    // Keeps chk1 and opt1 in step: unticking clears the choice, and ticking picks index 0 unless
    // one is already chosen, so the index 1 set for a merged board survives.
    if (!ui->chk1->isChecked()) ui->opt1->setItemIndex(-1);
    else if (ui->opt1->ItemIndex() < 0) ui->opt1->setItemIndex(0);
}

void Tfrmprintschedule::opt1Click()
{
    if (!ui->chk1->isChecked() && ui->opt1->ItemIndex() >= 0) ui->opt1->setItemIndex(-1);
}

void Tfrmprintschedule::opt6Click()
{
    if (ui->opt6->isChecked()) ui->opt7->setItemIndex(3);
}

void Tfrmprintschedule::opt7Click()
{
    // Index 3 and opt6 go together: with opt6 checked any other index returns to 3, and without it
    // 3 falls back to 0. Both branches test before they set, so a repeated call changes nothing.
    if (ui->opt6->isChecked()) {
        if (ui->opt7->ItemIndex() != 3) ui->opt7->setItemIndex(3);
    } else if (ui->opt7->ItemIndex() == 3) {
        ui->opt7->setItemIndex(0);
    }
}

void Tfrmprintschedule::dateTypeClick()
{
    if (ui->opt7->ItemIndex() == 3) ui->opt7->setItemIndex(0);
}

void Tfrmprintschedule::BitBtn1Click() { print(Run::Preview); }
void Tfrmprintschedule::BitBtn2Click() { print(Run::Pdf); }
void Tfrmprintschedule::BitBtn3Click() { print(Run::Ppc); }

// What one run takes from the dialog: the fields and controls read into a
// ScheduleRequest, which the run turns into its statement, title and layout.
void Tfrmprintschedule::print(Run run)
{
    WaitCursor wait;
    ScheduleRequest q;
    q.mode = run == Run::Preview ? ScheduleRequest::Preview
           : run == Run::Pdf     ? ScheduleRequest::Pdf
                                 : ScheduleRequest::Ppc;
    // The codes match the control names except for opt8, which is 7. With no button checked,
    // dateType keeps the request's initial value.
    const QList<QPair<QRadioButton*, int>> types{{ui->opt2, 2}, {ui->opt3, 3}, {ui->opt4, 4},
                                                 {ui->opt5, 5}, {ui->opt6, 6}, {ui->opt8, 7}};
    for (const auto& [radio, code] : types)
        if (radio->isChecked()) {
            q.dateType = code;
            q.dateTypeCaption = radio->text();
        }
    // An empty date edit becomes a null QDate and an empty text, which the date check further down
    // relies on.
    q.from = ui->DateEdit1->isEmpty() ? QDate() : ui->DateEdit1->Date();
    q.to = ui->DateEdit2->isEmpty() ? QDate() : ui->DateEdit2->Date();
    q.fromText = ui->DateEdit1->isEmpty() ? QString() : ui->DateEdit1->text();
    q.toText = ui->DateEdit2->isEmpty() ? QString() : ui->DateEdit2->text();
    q.secondLevel = ui->chk1->isChecked() ? ui->opt1->ItemIndex() : -1;
    if (q.secondLevel >= 0) q.secondLevelCaption = ui->opt1->Items().value(q.secondLevel);
    // With nothing selected, ItemIndex() is -1 and the flow becomes 0, so the caption is that of
    // the first item.
    q.flow = std::max(0, ui->opt7->ItemIndex());
    q.flowCaption = ui->opt7->Items().value(q.flow);
    // The position in this list is the index in limitOn and limitValue: Chk10 with SpinEdit8 is
    // entry 4, ahead of chk7. A new pair also needs the loop bound changed.
    const std::pair<QCheckBox*, QSpinBox*> limits[] = {{ui->chk3, ui->SpinEdit1}, {ui->chk4, ui->SpinEdit2},
                                                       {ui->chk5, ui->SpinEdit3}, {ui->chk6, ui->SpinEdit4},
                                                       {ui->Chk10, ui->SpinEdit8}, {ui->chk7, ui->SpinEdit5},
                                                       {ui->chk8, ui->SpinEdit6}, {ui->chk9, ui->SpinEdit7}};
    for (int i = 0; i < 8; ++i) {
        q.limitOn[i] = limits[i].first->isChecked();
        q.limitValue[i] = limits[i].second->value();
    }
    q.xc1Operator = ui->ComboBox1->currentText();
    if (run == Run::Pdf) {
        const WorksheetCriteria& c = board_.criteria;
        // Both branches fill fields by position, so their order must stay the same: line first
        // (Edit2), then project (Edit1). A PDF run leaves season and flags at their initial
        // values, but still uses the dialog's dates and limits.
        q.fields = {c.line, c.project, c.workshop, c.custStyle, c.factory, c.division, c.custClass,
                    c.product, c.productCode, c.impactCode, c.colour, c.lbProcess};
    } else {
        q.fields = {ui->Edit2->text(), ui->Edit1->text(), ui->Edit4->text(), ui->Edit5->text(), ui->Edit6->text(),
                    ui->ComboBox2->currentText(), ui->Edit7->text(), ui->ComboBox3->currentText(),
                    ui->ComboBox4->currentText(), ui->ComboBox5->currentText(), ui->Edit3->text(),
                    ui->ComboBox6->currentText()};
        q.season = ui->Edit8->text();
        q.flags = {ui->CheckBox1->isChecked(), ui->CheckBox2->isChecked(), ui->CheckBox3->isChecked(),
                   ui->CheckBox4->isChecked(), ui->CheckBox5->isChecked(), ui->CheckBox6->isChecked(),
                   ui->CheckBox7->isChecked(), ui->CheckBox10->isChecked(), ui->chk11->isChecked(),
                   ui->chk12->isChecked()};
    }
    q.board = board_;
    q.boardOpen = boardOpen();

    // Only date type 6 needs both dates. Returning here comes before any run value is set, so the
    // stamp, title and pdfFile of the previous run stay.
    if (q.dateType == 6 && (q.from.isNull() || q.to.isNull())) {
        ShowMessage(QStringLiteral("Date can not be blank!"));
        return;
    }
    ScheduleRun r(q, *ClientDataSet2);
    r.snapshot();
    runStamp = r.stamp();
    runTable = r.table();
    optionCode = r.optionCode();
    dateTypeCode = q.dateType;
    // Flow 3 outranks the button: a PPC run with flow 3 gets the Performance title. The layout
    // choice below tests in the same order, so title and layout agree.
    titleText = r.title(q.flow == 3 ? ScheduleRun::Performance : run == Run::Ppc ? ScheduleRun::PpcPrd
                                                                                   : ScheduleRun::Schedule);
    snapshotSql = r.statement();
    // Cleared before the early return below, so a run without rows leaves no earlier PDF's path
    // behind.
    pdfFile.clear();
    const ScheduleCounts counts = r.counts();
    // A run's rows are unique by stamp, line and sequence (and no distinct
    // list may hold the table's 290 columns).
    ClientDataSet1->OpenWith(r.rowsStatement(), {runStamp});
    // A first row without a pline counts as no data, and the run ends silently with no layout
    // built.
    if (ClientDataSet1->IsEmpty() || ClientDataSet1->FieldByName(QStringLiteral("pline"))->IsNull()) return;

    WideLayoutForm* layout = nullptr;
    ScheduleRun::Layout kind;
    if (q.flow == 3) {
        if (!frmprint1) frmprint1 = new WideLayoutForm(QStringLiteral("Tfrmprint1"), WideLayouts::performance());
        layout = frmprint1;
        kind = ScheduleRun::Performance;
    } else if (run == Run::Ppc) {
        if (!frmprint00) frmprint00 = new WideLayoutForm(QStringLiteral("Tfrmprint00"), WideLayouts::ppcPrd());
        layout = frmprint00;
        kind = ScheduleRun::PpcPrd;
    } else {
        // The subreport is added only on creation, so printing again with the same layout doesn't
        // add a second one.
        if (!frmprint) {
            frmprint = new WideLayoutForm(QStringLiteral("Tfrmprint"), WideLayouts::schedule());
            ScheduleRun::addArrangedSubReport(*frmprint);
        }
        layout = frmprint;
        kind = ScheduleRun::Schedule;
    }
    // ClientDataSet5 is opened only for the Schedule layout with toArrange set, though fill() is
    // handed it either way.
    if (q.flags.toArrange && kind == ScheduleRun::Schedule)
        ClientDataSet5->OpenWith(prints_sql::sql("simws"));
    r.fill(*layout, kind, counts, *ClientDataSet1, *ClientDataSet5);
    // Preview and PPC runs both go through Print(); only a PDF run sets pdfFile.
    if (run == Run::Pdf) pdfFile = ScheduleRun::writePdf(*layout, kind == ScheduleRun::Performance);
    else layout->ppReport1->Print();
}
