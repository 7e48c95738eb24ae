/*
 * Runs the grid window in which the sizes of a split are entered; the subclass supplies the table,
 * the editable field and the arithmetic. load opens Query1 on one run, Query1AfterOpen hooks the
 * edited field, and a posted row goes through writeRow and then passTotal. BitBtn1Click posts the
 * row still being edited before submitted() runs, so the last entry is not lost.
 */
#include "board/qnops/breakdownform.h"
#include "ui_breakdownform.h"

#include "board/qnops/qnops.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

BreakdownForm::BreakdownForm(QWidget* parent) : TForm(parent), ui(new Ui::BreakdownForm)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    ui->DBGridEh1->setExistingRowsOnly();
    ui->DBGridEh1->setShowFooter(true);
    FormKit::wire(this, {{"BitBtn1", &BreakdownForm::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

BreakdownForm::~BreakdownForm() { delete ui; }

void BreakdownForm::translate(const QString& title, const QString& titleZh)
{
    siLang1 = qnops::translate(this, {
        {QString(), QStringLiteral("windowTitle"), {title, titleZh}},
        {QStringLiteral("BitBtn1"), QStringLiteral("text"), {QStringLiteral("Submit"), QString::fromUtf8("提交")}},
        {QStringLiteral("BitBtn2"), QStringLiteral("text"), {QStringLiteral("Exit"), QString::fromUtf8("退出")}},
    });
}

void BreakdownForm::FormClose(CloseAction& action) { action = CloseAction::Free; }

void BreakdownForm::load(const QString& line, int seq, const QDateTime& stamp, const QString& mark)
{
    line_ = line;
    seq_ = seq;
    stamp_ = stamp;
    ui->Label1->setText(mark);
    Query1->Close();
    Query1->CommandText = rowsText();
    Query1->params().Clear();
    Query1->params().CreateParam(FieldType::String, QStringLiteral("x1")).setAsString(line);
    Query1->params().CreateParam(FieldType::Integer, QStringLiteral("x2")).setAsInteger(seq);
    Query1->params().CreateParam(FieldType::DateTime, QStringLiteral("x3")).setAsDateTime(stamp);
    ui->DBGridEh1->setDataSource(DataSource1);
    Query1->Open();
    // The columns must be set up before the loop, which locks those present except the one bound
    // to editedField(), compared without regard to case.
    setColumns();
    for (int i = 0; i < ui->DBGridEh1->columnCount(); ++i) {
        GridColumn& c = ui->DBGridEh1->column(i);
        c.setReadOnly(c.fieldName().compare(QLatin1String(editedField()), Qt::CaseInsensitive) != 0);
    }
}

void BreakdownForm::Query1AfterOpen()
{
    // The field is looked up after each opening, and editedField() is pure virtual, so this cannot
    // move into the constructor.
    Query1->FieldByName(QString::fromLatin1(editedField()))->OnChange = [this](Field& f) { fieldChanged(f); };
}

void BreakdownForm::Query1AfterPost()
{
    // The row goes to the server first, so that a sum taken there by passTotal includes it.
    writeRow();
    passTotal();
}

QVariant BreakdownForm::total(const QString& text)
{
    // The sum text must take stamp, line and sequence as :x1 to :x3. The row texts differ: load
    // binds the stamp as :x3.
    ClientDataSet1->OpenWith(text, {stamp_, line_, seq_});
    const QVariant v = ClientDataSet1->IsEmpty() ? QVariant() : ClientDataSet1->Fields(0)->Value();
    ClientDataSet1->Close();
    return v;
}

void BreakdownForm::BitBtn1Click()
{
    FormKit::postRow(*Query1);
    submitted();
}
