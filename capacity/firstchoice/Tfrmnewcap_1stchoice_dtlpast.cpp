/*
 * Shows what one assembly line achieved in a date range, by customer or for all customers
 * together. applySetUp puts the line into Label2, then FormShow fills in last month's dates and
 * starts the first run. Each run writes under a new stamp through Query2 and is read back into
 * Query1 by that stamp. Applying a row sets the efficiency and SAH of the worksheet's current line
 * and posts it there, so the worksheet's own save does the writing.
 */
#include "capacity/firstchoice/Tfrmnewcap_1stchoice_dtlpast.h"
#include "ui_Tfrmnewcap_1stchoice_dtlpast.h"

#include "capacity/firstchoice/Tfrmnewcap_1stchoice_dtl.h"
#include "capacity/firstchoice/worksheets_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmnewcap_1stchoice_dtlpast> frmnewcap_1stchoice_dtlpast;


Tfrmnewcap_1stchoice_dtlpast::Tfrmnewcap_1stchoice_dtlpast(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_1stchoice_dtlpast)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    for (const auto& [f, t, fmt] : {std::tuple{"CUST", "Customer", ""}, {"FLAG6", "Prod Code", ""},
                                    {"WF1", "Labors|LB3", "0.0"}, {"WF", "Labors|LB6", "0.0"},
                                    {"EFF", "Line Eff%", "0.00"}, {"GSD", "SAH", "0.0000"}}) {
        GridColumn& c = g->addColumn(QString::fromLatin1(f), QString::fromLatin1(t), 80);
        // An empty format text means the column keeps its default display, as the two text columns
        // do.
        if (*fmt)
            c.setDisplayFormat(QString::fromLatin1(fmt));
    }
    g->endUpdate();
    g->setReadOnly(true);
    // Switching the view does a whole new run with its own stamp; it doesn't just read the last
    // one again.
    for (QRadioButton* b : {ui->xh1, ui->xh2})
        connect(b, &QRadioButton::clicked, this, [this] { guarded(this, [this] { BitBtn1Click(); }); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_1stchoice_dtlpast::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_1stchoice_dtlpast::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
}

Tfrmnewcap_1stchoice_dtlpast::~Tfrmnewcap_1stchoice_dtlpast() { delete ui; }

void Tfrmnewcap_1stchoice_dtlpast::FormClose(CloseAction& action) { action = CloseAction::Free; }

std::pair<QDate, QDate> Tfrmnewcap_1stchoice_dtlpast::PreviousMonth(const QDate& today)
{
    // Going back from the first of the month avoids trouble with short months. 15 March 2024 gives
    // 1 to 29 February 2024, and a January day gives December of the year before.
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
    return {first, first.addMonths(1).addDays(-1)};
}

void Tfrmnewcap_1stchoice_dtlpast::FormShow()
{
    guarded(this, [this] {
        // Both dates have to be set before the run below, which does nothing while either is
        // empty.
        const auto [from, to] = PreviousMonth(QDate::currentDate());
        ui->DateEdit1->setDate2(from);
        ui->DateEdit2->setDate2(to);
        BitBtn1Click();
    });
}

// A new run under a new stamp, shown by customer or for all customers.
void Tfrmnewcap_1stchoice_dtlpast::BitBtn1Click()
{
    if (ui->DateEdit1->isEmpty() || ui->DateEdit2->isEmpty())
        return;
    // The same stamp goes to the run and to the select, which keeps this run's rows apart from
    // those of other runs.
    const QDateTime stamp = NewRunStamp();
    WaitCursor wait(CursorKind::SQLWait);
    Query2->ExecuteWith(worksheets_sql::sql("pastRun"),
                        {stamp, ui->Label2->text(), ui->DateEdit1->Date(), ui->DateEdit2->Date()});
    Query1->Close();
    Query1->OpenWith(ui->xh1->isChecked() ? worksheets_sql::sql("pastByCustomer") : worksheets_sql::sql("pastAll"), {stamp});
}

// The selected product's efficiency and SAH into the worksheet's current line row.
void Tfrmnewcap_1stchoice_dtlpast::BitBtn2Click()
{
    // Only the view without customers may be applied, as a worksheet line takes one efficiency and
    // one SAH for the product.
    if (!ui->xh2->isChecked() || !Query1->Active() || Query1->IsEmpty())
        return;
    if (MessageBox(QStringLiteral("Apply to this week?"), QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // Looked up after the question is answered, and checked again, since the worksheet may be
    // closed or have no line row.
    Tfrmnewcap_1stchoice_dtl* dtl = frmnewcap_1stchoice_dtl.get();
    if (!dtl || !dtl->Query1->Active() || dtl->Query1->IsEmpty())
        return;
    ClientDataSet* lines = dtl->Query1;
    // A row already being edited or inserted stays in that state, so its pending entries are
    // posted together with the two figures.
    if (lines->State() == DataSetState::Browse)
        lines->Edit();
    lines->FieldByName(QStringLiteral("eff"))->setAsFloat(Query1->FieldByName(QStringLiteral("eff"))->AsFloat());
    // The past SAH is held in gsd here and goes into the worksheet's sah.
    lines->FieldByName(QStringLiteral("sah"))->setAsFloat(Query1->FieldByName(QStringLiteral("gsd"))->AsFloat());
    // Runs the worksheet's Query1AfterPost: save, footers, then the carry-over into the option.
    lines->Post();
}

void Tfrmnewcap_1stchoice_dtlpast::applySetUp(const PastByLineSetUp& s) { ui->Label2->setText(s.line); }
