/*
 * Lets the user pick a factory and a day, has the database make that day's rows and shows them in
 * an editable grid. OK runs the procedure first and then opens the board's table; each opening
 * attaches change handlers that keep the calculated figures in step with what is typed. Save posts
 * the row being edited, and Export writes the grid to a file.
 */
#include "masterdata/deployboard/TfrmdWFDeployBoard.h"
#include "ui_TfrmdWFDeployBoard.h"

#include "masterdata/calendar/calendarexport.h"
#include "masterdata/deployboard/deployboard_sql.h"
#include "platform/data/adoconnection.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<TfrmdWFDeployBoard> frmdWFDeployBoard;

TfrmdWFDeployBoard::TfrmdWFDeployBoard(QWidget* parent)
    : TForm(parent, FormStyle::MDIChild), ui(new Ui::TfrmdWFDeployBoard)
{
    ui->setupUi(this);
    ADOQuery1 = new AdoQuery(this, QStringLiteral("ADOQuery1"));
    ADODataSet1 = new AdoQuery(this, QStringLiteral("ADODataSet1"));
    // Posted edits go back to this table, and the three key fields pick out the row. They have to
    // be among the columns that the "board" statement returns.
    ADODataSet1->UpdateTableName = QStringLiteral("tbl_merovan_wfdeploy1");
    ADODataSet1->KeyFields = {QStringLiteral("fty"), QStringLiteral("dt"), QStringLiteral("seq")};
    DataSource1 = FormKit::dataSource(this, "DataSource1", ADODataSet1);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("GG"), QStringLiteral("RX"), QStringLiteral("CL")});
    ui->ComboBox1->setCurrentIndex(0);

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    // The bars divide a title into stacked header levels, and columns with the same leading parts
    // share them: raise + "Urgent" stands under "dWF Raise".
    const QString present = QStringLiteral("dWF related to SAH / DEZAD|Present|");
    const QString raise = QStringLiteral("dWF related to SAH / DEZAD|dWF Raise|");
    g->beginUpdate();
    g->addColumn(QStringLiteral("ws"), QStringLiteral("Workshop|Code"), 50).mergeEqualCells = true;
    g->addColumn(QStringLiteral("wsd"), QStringLiteral("Workshop|Description"), 130).mergeEqualCells = true;
    GridColumn& loc = g->addColumn(QStringLiteral("wsl"), QStringLiteral("Workshop|Loc."), 70);
    GridColumn& dwf = g->addColumn(QStringLiteral("dwf"), QStringLiteral("dWF\n?|-"), 50);
    // The same location or dwf value can occur in neighbouring workshops, so merging these cells
    // also takes the workshop's description into account.
    for (GridColumn* c : {&loc, &dwf}) {
        c->mergeEqualCells = true;
        c->mergeAlso = {QStringLiteral("wsd")};
    }
    g->addColumn(QStringLiteral("wfr_u"), raise + QStringLiteral("Urgent"), 55);
    g->addColumn(QStringLiteral("wfr_f"), raise + QStringLiteral("Future"), 55);
    g->addColumn(QStringLiteral("wf_h"), present + QStringLiteral("In hand (1)|-"), 60);
    // Not for typing: the handler in ADODataSet1AfterOpen calculates it from wf_h, an_y and an_n.
    g->addColumn(QStringLiteral("wf_d"), present + QStringLiteral("On duty (2)|-"), 60).setReadOnly(true);
    g->addColumn(QStringLiteral("wf_i1"), present + QStringLiteral("In line (3)|Planning\n(3a)"), 60).setReadOnly(true);
    g->addColumn(QStringLiteral("wf_i2"), present + QStringLiteral("In line (3)|Replenish\nRequest\n(3b)"), 65);
    g->addColumn(QStringLiteral("wf_i3"), present + QStringLiteral("In line (3)|Allocated\n(3c)"), 60);
    g->addColumn(QStringLiteral("wf_i3_cfm"), present + QStringLiteral("In line (3)|Cfmd"), 50);
    g->addColumn(QStringLiteral("an_y"), present + QStringLiteral("Abs Notice (4)|Yes"), 50);
    g->addColumn(QStringLiteral("an_n"), present + QStringLiteral("Abs Notice (4)|No"), 50);
    g->endUpdate();
    // Rows come from the procedure, so the grid only edits those that exist.
    g->setExistingRowsOnly();

    ADODataSet1->AfterOpen = [this](ClientDataSet&) { ADODataSet1AfterOpen(); };
    FormKit::wire(this, {{"BitBtn1", &TfrmdWFDeployBoard::BitBtn1Click},
                         {"BitBtn2", &TfrmdWFDeployBoard::BitBtn2Click},
                         {"BitBtn3", &TfrmdWFDeployBoard::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

TfrmdWFDeployBoard::~TfrmdWFDeployBoard() { delete ui; }

void TfrmdWFDeployBoard::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TfrmdWFDeployBoard::BitBtn1Click()
{
    const QString fty = ui->ComboBox1->currentText();
    // Both values are parameters of the two statements; with either one blank the click does
    // nothing.
    if (fty.isEmpty() || ui->DateEdit1->isEmpty())
        return;
    WaitCursor wait;
    const QDate dt = ui->DateEdit1->Date();
    ADOQuery1->Connection()->Open();
    // The procedure must finish before the select, which reads the rows of the same factory and
    // day.
    ADOQuery1->ExecuteWith(deployboard_sql::sql("makeDay"), {fty, dt});
    ADODataSet1->OpenWith(deployboard_sql::sql("board"), {fty, dt});
}

void TfrmdWFDeployBoard::ADODataSet1AfterOpen()
{
    // Counts a null field as 0, so a half-filled row can still be calculated.
    auto v = [this](const char* n) {
        Field* f = ADODataSet1->FieldByName(QLatin1String(n));
        return f->IsNull() ? 0 : f->AsInteger();
    };
    // On duty is in hand less both kinds of absence: 30 in hand with 2 and 1 absent gives 27. The
    // lambdas copy v because they run long after this method has returned.
    auto onDuty = [this, v](Field&) {
        ADODataSet1->FieldByName(QStringLiteral("wf_d"))->setAsInteger(v("wf_h") - (v("an_y") + v("an_n")));
    };
    for (const char* n : {"wf_h", "an_y", "an_n"})
        ADODataSet1->FieldByName(QLatin1String(n))->OnChange = onDuty;
    // Allocated is on duty plus the replenish request: 27 and 5 give 32. With on duty null the
    // result is null as well, rather than the request alone.
    ADODataSet1->FieldByName(QStringLiteral("wf_i2"))->OnChange = [this, v](Field&) {
        Field* d = ADODataSet1->FieldByName(QStringLiteral("wf_d"));
        Field* i3 = ADODataSet1->FieldByName(QStringLiteral("wf_i3"));
        if (d->IsNull())
            i3->setValue(QVariant());
        else
            i3->setAsInteger(d->AsInteger() + v("wf_i2"));
    };
}

void TfrmdWFDeployBoard::BitBtn2Click() { exportGridToChosenFile(ui->DBGridEh1, this); }

// Edits stay in the current row until they are posted, which is what sends them to the table.
void TfrmdWFDeployBoard::BitBtn3Click() { FormKit::postRow(*ADODataSet1); }
