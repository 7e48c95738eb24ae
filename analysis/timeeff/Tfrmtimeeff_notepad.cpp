/*
 * Shows the one stored remark in a memo and writes it back. openText has to run first, since it
 * fills Query1, the set the memo edits. The save button posts that set, and the AfterPost hook
 * then passes the text to the stored procedure through Query2.
 */
#include "analysis/timeeff/Tfrmtimeeff_notepad.h"
#include "ui_Tfrmtimeeff_notepad.h"

#include "analysis/timeeff/timeeff_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmtimeeff_notepad> frmtimeeff_notepad;

Tfrmtimeeff_notepad::Tfrmtimeeff_notepad(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmtimeeff_notepad"));
    Query1 = FormKit::dataSet(this, "Query1", timeeff_sql::sql("notepad"));
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui = new Ui::Tfrmtimeeff_notepad;
    ui->setupUi(this);
    ui->DBMemo1->setDataSource(DataSource1);
    ui->DBMemo1->setDataField(QStringLiteral("REMARKS"));
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmtimeeff_notepad::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmtimeeff_notepad::~Tfrmtimeeff_notepad() { delete ui; }

void Tfrmtimeeff_notepad::openText()
{
    Query1->Close();
    Query1->Open();
    // With an empty table the memo would have no record to edit, so one is appended; that leaves
    // Query1 in Insert state, which BitBtn1Click accepts.
    if (Query1->IsEmpty()) Query1->Append();
}

void Tfrmtimeeff_notepad::BitBtn1Click()
{
    // In browse state nothing is posted, so Query1AfterPost and its procedure do not run.
    if (Query1->State() == DataSetState::Edit || Query1->State() == DataSetState::Insert) Query1->Post();
}

void Tfrmtimeeff_notepad::Query1AfterPost()
{
    const Field* f = Query1->FieldByName(QStringLiteral("remarks"));
    Query2->Close();
    Query2->params().Clear();
    Query2->params().CreateParam(FieldType::String, QStringLiteral("x1")).setValue(f->IsNull() ? QString() : f->AsString());
    Query2->CommandText = timeeff_sql::sql("notepadSave");
    Query2->Execute();
}
