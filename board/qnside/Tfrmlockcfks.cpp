/*
 * Confirms the sewing start date of the board's current QN. The controls edit the board's own row,
 * so confirming means pushing out pending edits, checking the date, sending the lock to the server
 * and letting the board save.
 */
#include "board/qnside/Tfrmlockcfks.h"
#include "ui_Tfrmlockcfks.h"

#include "board/qnops/qnops.h"
#include "board/qnside/qnside.h"
#include "board/qnside/qnside_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmlockcfks> frmlockcfks;

Tfrmlockcfks::Tfrmlockcfks(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmlockcfks)
{
    ui->setupUi(this);
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    ui->RzDBNumericEdit1->setCharCase(CharCase::Normal);
    FormKit::wire(this, {{"BitBtn1", &Tfrmlockcfks::BitBtn1Click}});
}

Tfrmlockcfks::~Tfrmlockcfks() { delete ui; }

void Tfrmlockcfks::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The start date and section are the board row's own fields, edited in place.
void Tfrmlockcfks::qnBound()
{
    ui->DBDateEdit1->setDataSource(board()->rowsSource());
    ui->RzDBNumericEdit1->setDataSource(board()->rowsSource());
}

void Tfrmlockcfks::BitBtn1Click()
{
    BoardContext* b = board();
    if (!b || qn().isNull()) return;
    // Must precede the read of cfksrq; a date still being typed in the control would otherwise be
    // missed.
    CommitPendingEdits(this);
    const QDate start = qnValue(QStringLiteral("cfksrq")).toDate();
    // Thrown before the server call, so an empty date records no lock and the form stays open.
    if (!start.isValid()) throw DataError(QStringLiteral("The sewing start date is empty."));
    // If this throws, neither the save nor the close below is reached.
    ClientDataSet1->ExecuteWith(qnside_sql::sql("lockStart"), {qn().line, qn().seq, QDate::currentDate(), start});
    b->saveEdits();
    Close();
}
