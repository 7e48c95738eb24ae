/*
 * Edits the halt note of one QN next to that QN's own row. Opening loads both by line and sequence
 * number into two datasets, and the labels and memos read them through their data sources. Saving
 * takes two steps: the button posts the note's row, and the hook on that post writes the texts to
 * the database. The note row has to exist beforehand, since the write only updates.
 */
#include "board/qnops/Tfrmqnhalt.h"
#include "ui_Tfrmqnhalt.h"

#include "board/qnops/qnhaltprint.h"
#include "board/qnops/qnops.h"
#include "board/qnops/qnops_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmqnhalt> frmqnhalt;

Tfrmqnhalt::Tfrmqnhalt(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmqnhalt)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    QnRow = FormKit::dataSet(this, "QnRow");
    DataSource2 = FormKit::dataSource(this, "DataSource2", QnRow);
    for (DBText* t : {ui->DBText1, ui->DBText2, ui->DBText3, ui->DBText4, ui->DBText5, ui->DBText6})
        t->setDataSource(DataSource2);
    ui->DBMemo1->setDataSource(DataSource1);
    ui->DBMemo2->setDataSource(DataSource1);
    // The database write hangs on this hook. Without it, Save would post the row and never reach
    // Query1AfterPost.
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmqnhalt::BitBtn1Click}, {"BitBtn2", &Tfrmqnhalt::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    // Texts stand in the order English, Traditional Chinese; a new entry has to keep it.
    siLang1 = qnops::translate(this, {
        {QString(), QStringLiteral("windowTitle"), {QStringLiteral("QN Halt - Instruction / Reason"), QString::fromUtf8("數頁暫停 - 指示 / 原因")}},
        {QStringLiteral("Label1"), QStringLiteral("text"), {QStringLiteral("Line "), QString::fromUtf8("生產線 ")}},
        {QStringLiteral("Label2"), QStringLiteral("text"), {QStringLiteral("Project "), QString::fromUtf8("工程號 ")}},
        {QStringLiteral("Label3"), QStringLiteral("text"), {QStringLiteral("WO # "), QString::fromUtf8("製單號 ")}},
        {QStringLiteral("Label5"), QStringLiteral("text"), {QStringLiteral("QN # "), QString::fromUtf8("數頁號 ")}},
        {QStringLiteral("Label6"), QStringLiteral("text"), {QStringLiteral("Quantity "), QString::fromUtf8("數量 ")}},
        {QStringLiteral("Label7"), QStringLiteral("text"), {QStringLiteral("Instruction: - "), QString::fromUtf8("指示: - ")}},
        {QStringLiteral("Label8"), QStringLiteral("text"), {QStringLiteral("Reason: - "), QString::fromUtf8("原因: - ")}},
        {QStringLiteral("BitBtn1"), QStringLiteral("text"), {QStringLiteral("Save"), QString::fromUtf8("保存")}},
        {QStringLiteral("BitBtn2"), QStringLiteral("text"), {QStringLiteral("Preview"), QString::fromUtf8("預覽")}},
        {QStringLiteral("BitBtn3"), QStringLiteral("text"), {QStringLiteral("Close"), QString::fromUtf8("關閉")}},
    });
}

Tfrmqnhalt::~Tfrmqnhalt() { delete ui; }

void Tfrmqnhalt::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmqnhalt::open(const QnRef& qn)
{
    OpenForm<Tfrmqnhalt>(frmqnhalt, OpenOptions{FormOwner::None, ShowAs::Show}, [&](Tfrmqnhalt& f) {
        // Both datasets are closed before they are opened with this QN's keys, so no row of a QN
        // loaded earlier stays behind the controls.
        f.QnRow->Close();
        f.QnRow->OpenWith(qnops_sql::sql("qnRow"), {qn.line, qn.seq});
        f.Query1->Close();
        f.Query1->OpenWith(qnops_sql::sql("haltNote"), {qn.line, qn.seq});
    });
}

void Tfrmqnhalt::BitBtn1Click() { FormKit::postRow(*Query1); }

// The note's texts bound as they stand; an empty memo is written as empty text.
void Tfrmqnhalt::Query1AfterPost()
{
    try {
        // Limits the write to the two texts. The date, section and cut-off area that Tfrmsellws
        // stored when it made the note stay untouched.
        const WriteDescription texts = qnops::haltNoteWrite().only({QStringLiteral("instru"), QStringLiteral("reason")});
        RowSave save(texts);
        save.scratch = ClientDataSet1;
        // pline and seq pick the row. UpdateOnly fits because Tfrmsellws::BitBtn2Click inserts a
        // missing note before it opens this window.
        save.save({{QStringLiteral("pline"), Query1->FieldByName(QStringLiteral("pline"))->AsString()},
                   {QStringLiteral("seq"), Query1->FieldByName(QStringLiteral("seq"))->AsInteger()},
                   {QStringLiteral("instru"), Query1->FieldByName(QStringLiteral("instru"))->AsString()},
                   {QStringLiteral("reason"), Query1->FieldByName(QStringLiteral("reason"))->AsString()}},
                  SaveMode::UpdateOnly);
    } catch (const DataError&) {
        // The error ends here: the user gets the message and the window stays open for another
        // try.
        ShowMessage(QStringLiteral("Can not save!"));
    }
}

void Tfrmqnhalt::BitBtn2Click()
{
    // The preview needs the QN's row for its heading data, so without one the button does nothing.
    if (!QnRow->Active() || QnRow->IsEmpty()) return;
    // The texts come from the memos, not from Query1, so the preview shows what is typed at that
    // moment, saved or not.
    QnHaltPrint::preview(RowOf(*QnRow), ui->DBMemo1->Text(), ui->DBMemo2->Text());
}
