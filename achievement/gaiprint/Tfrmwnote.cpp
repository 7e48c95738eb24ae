/*
 * Edits the remark of one row and saves it through the session's service. The OK button posts
 * Query1, and the post itself triggers the save through AfterPost, so the button handler holds no
 * save code.
 */
#include "achievement/gaiprint/Tfrmwnote.h"
#include "ui_Tfrmwnote.h"

#include "platform/ui/centred.h"
#include "achievement/tablewrites.h"
#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmwnote> frmwnote;

Tfrmwnote::Tfrmwnote(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmwnote)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmwnote"));
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DBMemo1 = ui->DBMemo1;
    for (DBText* t : {ui->DBText1, ui->DBText2, ui->DBText3}) t->setDataSource(DataSource1);
    DBMemo1->setDataSource(DataSource1);
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmwnote::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    centreOnDesktop(this);
}

Tfrmwnote::~Tfrmwnote() { delete ui; }

void Tfrmwnote::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmwnote::BitBtn1Click()
{
    // Focus leaves the memo before the post, so whatever it writes to the row on losing focus is
    // part of what is saved.
    DBMemo1->clearFocus();
    FormKit::post(*Query1);
}

// The remark of the edited row, as text through the service; the row of the
// other scheme is another key and stays as it is.
void Tfrmwnote::Query1AfterPost()
{
    // Restricting the write to remarks keeps the row's other columns out of the update.
    static const WriteDescription remarks = WorkshopRemarksWrite().only({QStringLiteral("remarks")});
    RowSave save(remarks);
    save.data = Query1;
    // The local pointer holds the service while save works with the raw one.
    const QuorinServicePtr service = SessionService();
    save.service = service.get();
    save.saveCurrent(SaveMode::UpdateOnly);
}
