/*
 * Edits, fills and exports the lines of one sample export declaration. The document number in the
 * declaration form's Edit1 is the shared key: the enquiry form writes a chosen number into it, and
 * the contract form reads it to know where a picked line goes. Both reach that form through
 * frmsmpl_export and have it call loadDeclaration, which reopens the rows. On each open the
 * quantity, weight and price fields get change handlers that keep the declared quantity and total
 * in step. The export runs its own query.
 */
#include "shipping/customs/sampleexport.h"

#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"
#include "shipping/customs/customs_sql.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

FormVar<Tfrmsmpl_export> frmsmpl_export;
FormVar<Tfrmchoose_contract> frmchoose_contract;
FormVar<Tfrmsmpl_export_enquery> frmsmpl_export_enquery;

namespace {

const QColor kSmplShade = QColor(0xF5, 0xF6, 0xCB);   // 13367541 (BGR)

// The object name matters: FormKit::wire and wireClose are given these names to attach the click
// handlers, so a name changed in one place must change in the other.
QPushButton* smplButton(QWidget* form, QBoxLayout* row, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, form);
    b->setObjectName(QLatin1String(name));
    row->addWidget(b);
    return b;
}

// One grid column; title is UTF-8 and field is the dataset's field name. A null format leaves the
// column's display format unset. Only the declaration grid applies readOnly and shaded; the other
// two users of the struct take title, field and format.
struct SmplCol {
    const char* title;
    const char* field;
    bool readOnly;
    bool shaded;
    const char* format;
};
// The declaration grid; titles' levels are separate texts joined by "\n".
const SmplCol kDeclCols[] = {
    {"單據號", "shpno", true, true, nullptr},
    {"日期", "exfty", false, false, nullptr},
    {"境外收貨人\n代號", "shr", false, false, nullptr},
    {"項號", "xh", false, false, nullptr},
    {"合同號", "contractno", true, true, nullptr},
    {"序號", "con_seq", true, true, nullptr},
    {"料號\n(歸併號)", "customseqno", false, true, nullptr},
    {"商品名稱", "hsname", false, true, nullptr},
    {"申報要素", "remarks", false, true, nullptr},
    {"目的地國家", "c_name", false, false, nullptr},
    {"數量\n(原單位)", "sqty", false, false, nullptr},
    {"原單位\n=法定\n計量單位", "unit", true, true, nullptr},
    {"千克\n(計算重量)\n法二單位數量", "wght", true, true, "0.00"},
    {"申報計\n量單位", "hsunit", true, true, nullptr},
    {"幣制", "curr", true, true, nullptr},
    {"申報數量\n(計量單位)", "sbqty", true, true, "0.00"},
    {"申報單價\n(計量單位)", "unitpx", false, false, "0.00"},
    {"申報總價", "ttlpx", true, true, "0.00"},
    {"箱數", "box", false, false, nullptr},
    {"淨重", "wght", false, false, "0.00"},
    {"毛重", "mz", false, false, "0.00"},
};
// The exported sheet (simplified characters).
const SmplCol kExportCols[] = {
    {"单据号", "shpno", true, false, nullptr},
    {"日期", "exfty", true, false, nullptr},
    {"境外收货人|代号", "shr", true, false, nullptr},
    {"项号", "xh", true, false, nullptr},
    {"合同号", "contractno", true, false, nullptr},
    {"序号", "con_seq", true, false, nullptr},
    {"料号 (归|并号)", "customseqno", true, false, nullptr},
    {"商品名称", "hsname", true, false, nullptr},
    {"申报要素", "remarks", true, false, nullptr},
    {"目的地国家", "c_name", true, false, nullptr},
    {"数量|(原单位)", "sqty", true, false, nullptr},
    {"原单位|= 法定|计量单位", "unit", true, false, nullptr},
    {"千克 = |(计算重量)|法二单位数量", "wght", true, false, "0.00"},
    {"申报计|量单位", "hsunit", true, false, nullptr},
    {"币制", "curr", true, false, nullptr},
    {"申报数量|(计量单位)", "sbqty", true, false, "0.00"},
    {"申报单价|(计量单位)", "unitpx", true, false, "0.00"},
    {"申报总价", "ttlpx", true, false, "0.00"},
    {"箱数", "box", true, false, nullptr},
    {"净重", "wght", true, false, "0.00"},
    {"毛重", "mz", true, false, "0.00"},
};

// A missing field and a null both count as 0, so a line without a price gets a total of 0 rather
// than an error.
double smplNumber(ClientDataSet* q, const char* f)
{
    Field* x = q->FindField(QLatin1String(f));
    return x && !x->IsNull() ? x->AsFloat() : 0.0;
}
QString smplText(ClientDataSet* q, const char* f)
{
    Field* x = q->FindField(QLatin1String(f));
    return x && !x->IsNull() ? x->AsString() : QString();
}

} // namespace

Tfrmsmpl_export::Tfrmsmpl_export(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("樣板出口報關單"));
    resize(1000, 650);
    AdoDataSet1 = new AdoQuery(this, QStringLiteral("AdoDataSet1"));
    // Edits go back to this one table, with the row found by document, contract and sequence
    // number. The grid keeps those three columns read-only, so a user cannot change the key of a
    // row while editing it.
    AdoDataSet1->UpdateTableName = QStringLiteral("tbl_smpl_declare");
    AdoDataSet1->KeyFields = {QStringLiteral("shpno"), QStringLiteral("contractno"), QStringLiteral("con_seq")};
    // The handlers hang on the fields of the opened result, so they are attached on every open.
    // The query must therefore return sqty, wght and unitpx.
    AdoDataSet1->AfterOpen = [this](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("sqty"))->OnChange = [this](Field&) { quantityChanged(); };
        q.FieldByName(QStringLiteral("wght"))->OnChange = [this](Field&) { weightChanged(); };
        q.FieldByName(QStringLiteral("unitpx"))->OnChange = [this](Field&) { calc_ttlpx(); };
    };
    AdoDataSet2 = new AdoQuery(this, QStringLiteral("AdoDataSet2"));
    DataSource1 = FormKit::dataSource(this, "DataSource1", AdoDataSet1);
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("單據號: "), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    top->addWidget(Edit1);
    auto* find = new QToolButton(this);
    find->setObjectName(QStringLiteral("SpeedButton1"));
    find->setText(QStringLiteral("..."));
    find->setToolTip(QStringLiteral("查詢"));
    top->addWidget(find);
    smplButton(this, top, "BitBtn1", QStringLiteral("從合同選取資料"));
    top->addStretch();
    v->addLayout(top);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->beginUpdate();
    // wght is listed twice: once read-only as the calculated weight and once editable as the net
    // weight. Typing in the second also changes the first, since both show the same field.
    for (const SmplCol& c : kDeclCols) {
        GridColumn& col = DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
        col.setReadOnly(c.readOnly);
        if (c.shaded)
            col.setColor(kSmplShade);
        if (c.format)
            col.setDisplayFormat(QString::fromLatin1(c.format));
    }
    DBGridEh1->endUpdate();
    v->addWidget(DBGridEh1, 1);
    auto* bottom = new QHBoxLayout;
    smplButton(this, bottom, "BitBtn2", QStringLiteral("保存"));
    smplButton(this, bottom, "BitBtn5", QStringLiteral("刪除"));
    smplButton(this, bottom, "BitBtn3", QStringLiteral("導出報關單"));
    bottom->addStretch();
    smplButton(this, bottom, "BitBtn4", QStringLiteral("退出"));
    v->addLayout(bottom);
    FormKit::wire(this, {{"BitBtn1", &Tfrmsmpl_export::BitBtn1Click},
                         {"BitBtn2", &Tfrmsmpl_export::BitBtn2Click},
                         {"BitBtn3", &Tfrmsmpl_export::BitBtn3Click},
                         {"BitBtn5", &Tfrmsmpl_export::BitBtn5Click},
                         {"SpeedButton1", &Tfrmsmpl_export::SpeedButton1Click}});
    FormKit::wireClose(this, "BitBtn4");
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { guarded(this, [this] { loadDeclaration(); }); });
}

// A blank number leaves the rows already open as they are. Otherwise the dataset is reopened for
// the number, which also attaches the change handlers again through AfterOpen.
void Tfrmsmpl_export::loadDeclaration()
{
    const QString n = Edit1->text().trimmed();
    if (n.isEmpty())
        return;
    AdoDataSet1->OpenWith(customs_sql::sql("declaration"), {n});
}

// Total is unit price times declared quantity, so a price of 2.5 for 12 pieces gives 30. The
// product is not rounded here; the two decimals are the grid's display format. It needs no
// computing_ guard because ttlpx has no change handler.
void Tfrmsmpl_export::calc_ttlpx()
{
    AdoDataSet1->FieldByName(QStringLiteral("ttlpx"))
        ->setAsFloat(smplNumber(AdoDataSet1, "unitpx") * smplNumber(AdoDataSet1, "sbqty"));
}

// Typing a quantity sets the declared quantity only when the goods are declared by the piece, and
// then only its whole part: 12.7 becomes 12, and at a price of 2.5 the total is 30. With another
// unit sbqty stays as it was and the total is worked out from it.
void Tfrmsmpl_export::quantityChanged()
{
    if (computing_)
        return;
    // Both handlers share this flag, so a change raised by the writes below cannot start either of
    // them again.
    computing_ = true;
    const QString unit = smplText(AdoDataSet1, "hsunit");
    // The match is exact, including case, so pcs would not count as a piece unit.
    if (unit == QLatin1String("PCS") || unit == QStringLiteral("件"))
        AdoDataSet1->FieldByName(QStringLiteral("sbqty"))->setAsFloat(double(Trunc(smplNumber(AdoDataSet1, "sqty"))));
    calc_ttlpx();
    computing_ = false;
}

// Weight counterpart of quantityChanged: with a kilogram unit the net weight is the declared
// quantity, fraction kept, so 12.7 at a price of 2 gives 25.4. Under a piece unit the weight
// leaves sbqty alone.
void Tfrmsmpl_export::weightChanged()
{
    if (computing_)
        return;
    computing_ = true;
    const QString unit = smplText(AdoDataSet1, "hsunit");
    if (unit == QLatin1String("KGS") || unit == QStringLiteral("千克"))
        AdoDataSet1->FieldByName(QStringLiteral("sbqty"))->setAsFloat(smplNumber(AdoDataSet1, "wght"));
    calc_ttlpx();
    computing_ = false;
}

void Tfrmsmpl_export::SpeedButton1Click()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmsmpl_export_enquery, o);
}

// The contract form needs a document number to add lines to, so it is not opened while Edit1 is
// blank.
void Tfrmsmpl_export::BitBtn1Click()
{
    if (Edit1->text().trimmed().isEmpty())
        return;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmchoose_contract, o);
}

void Tfrmsmpl_export::BitBtn2Click()
{
    if (AdoDataSet1->Active())
        FormKit::postRow(*AdoDataSet1);
}

void Tfrmsmpl_export::BitBtn5Click()
{
    if (!AdoDataSet1->Active() || AdoDataSet1->IsEmpty() || smplText(AdoDataSet1, "contractno").isEmpty())
        return;
    if (FormKit::confirmDelete(*AdoDataSet1, FormKit::Ask::OkCancelBox))
        AdoDataSet1->Delete();
}

// Exports from a fresh query by the number in Edit1, not from the rows on screen, so edits that
// have not been posted do not reach the sheet.
void Tfrmsmpl_export::BitBtn3Click()
{
    WaitCursor wait;
    const QString n = Edit1->text().trimmed();
    AdoDataSet2->OpenWith(customs_sql::sql("exportSample"), {n});
    DataGrid hidden;
    DataSource src(nullptr);
    src.setDataSet(AdoDataSet2);
    hidden.setDataSource(&src);
    hidden.beginUpdate();
    for (const SmplCol& c : kExportCols) {
        GridColumn& col = hidden.addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
        if (c.format)
            col.setDisplayFormat(QString::fromLatin1(c.format));
    }
    hidden.endUpdate();
    // Number S12 suggests S12_Summary.xls. An empty result means the dialog was cancelled, and
    // nothing is written.
    const QString file = SaveFileDialog(this, QStringLiteral("Save"), QStringLiteral("Excel File (*.xls)|*.xls|Any file (*.*)|*.*"),
                                        QString(), QStringLiteral("xls"), n + QStringLiteral("_Summary.xls"));
    if (file.isEmpty())
        return;
    QString error;
    if (!SaveDataGridToXlsx(&hidden, file, &error))
        ShowMessage(error);
}

Tfrmsmpl_export* OpenSampleDeclaration()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Maximized;
    return OpenForm(frmsmpl_export, o);
}

// ---- pick from a contract

Tfrmchoose_contract::Tfrmchoose_contract(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("從合同選取資料"));
    resize(1000, 500);
    ADOQuery1 = new AdoQuery(this, QStringLiteral("ADOQuery1"));
    ADOQuery1->UpdateTableName = QStringLiteral("tbl_smpl_contract");
    ADOQuery1->KeyFields = {QStringLiteral("contractno"), QStringLiteral("con_seq")};
    DataSource1 = FormKit::dataSource(this, "DataSource1", ADOQuery1);
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("合同號 "), this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(200);
    top->addWidget(ComboBox1);
    top->addStretch();
    v->addLayout(top);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->beginUpdate();
    const SmplCol cols[] = {{"合同號", "contractno", false, false, nullptr},   {"序號", "con_seq", false, false, nullptr},
                            {"料號\n(歸併號)", "contractseqno", false, false, nullptr},
                            {"商品名稱", "hsname", false, false, nullptr},    {"申報要素", "remarks", false, false, nullptr},
                            {"目的地國家", "c_name", false, false, nullptr},
                            {"原單位\n=法定\n計量單位", "unit", false, false, nullptr},
                            {"申報計\n量單位", "hsunit", false, false, nullptr}, {"幣制", "curr", false, false, nullptr},
                            {"申報單價\n(計量單位)", "unitpx", false, false, "0.00"}};
    for (const SmplCol& c : cols) {
        GridColumn& col = DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
        if (c.format)
            col.setDisplayFormat(QString::fromLatin1(c.format));
    }
    DBGridEh1->endUpdate();
    v->addWidget(DBGridEh1, 1);
    auto* bottom = new QHBoxLayout;
    smplButton(this, bottom, "BitBtn3", QStringLiteral("保存"));
    smplButton(this, bottom, "BitBtn1", QStringLiteral("確定"));
    bottom->addStretch();
    smplButton(this, bottom, "BitBtn2", QStringLiteral("退出"));
    v->addLayout(bottom);
    FormKit::wire(this, {{"BitBtn1", &Tfrmchoose_contract::BitBtn1Click}, {"BitBtn3", &Tfrmchoose_contract::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn2");
    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { guarded(this, [this] { ComboBox1Change(); }); });
}

// Rebuilds the contract list on each show and leaves nothing selected, so the user has to choose
// before new lines are loaded.
void Tfrmchoose_contract::FormShow()
{
    AdoQuery q;
    q.OpenWith(customs_sql::sql("sampleContracts"));
    // Qt makes the first item added to an empty box current; without the block that would load the
    // first contract's lines at once.
    QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    for (q.First(); !q.Eof(); q.Next())
        ComboBox1->addItem(smplText(&q, "contractno"));
    ComboBox1->setCurrentIndex(-1);
}

void Tfrmchoose_contract::ComboBox1Change()
{
    const QString c = ComboBox1->currentText();
    if (c.isEmpty())
        return;
    ADOQuery1->OpenWith(customs_sql::sql("sampleContractLines"), {c});
}

void Tfrmchoose_contract::BitBtn3Click()
{
    if (ADOQuery1->Active())
        FormKit::postRow(*ADOQuery1);
}

// The current contract line onto the declaration, once per document number.
void Tfrmchoose_contract::BitBtn1Click()
{
    // The target number is read from the declaration form, so without that form, or without a
    // current contract line, there is nothing to do.
    if (!frmsmpl_export || !ADOQuery1->Active() || ADOQuery1->IsEmpty())
        return;
    WaitCursor wait;
    Tfrmsmpl_export* d = frmsmpl_export;
    const QString doc = d->Edit1->text().trimmed();
    // The number may have been typed without pressing Enter; this opens its rows even if the pick
    // then turns out to be a repeat.
    if (!d->AdoDataSet1->Active())
        d->loadDeclaration();
    const QString seq = smplText(ADOQuery1, "con_seq");
    // The repeat check looks for document, contract and sequence together, so the same line may go
    // onto another document. A line without a sequence number skips the check.
    if (!seq.isEmpty()) {
        AdoQuery q;
        q.OpenWith(customs_sql::sql("pickedLine"), {doc, smplText(ADOQuery1, "contractno"), seq});
        if (!q.IsEmpty()) {
            ShowMessage(QStringLiteral("此項已選過!"));
            return;
        }
    }
    // Keeps a database null as null by binding a typed null string. The fields sent through
    // smplText turn null into empty text instead, and a null price becomes 0.
    auto orNull = [this](const char* f) {
        Field* x = ADOQuery1->FieldByName(QLatin1String(f));
        return x->IsNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(x->AsString());
    };
    AdoQuery w;
    // The values are positional and must follow the parameter order of addDeclarationLine.
    // Quantity, weights and boxes are not among them; they are typed on the declaration
    // afterwards.
    w.ExecuteWith(customs_sql::sql("addDeclarationLine"),
                  {doc, ComboBox1->currentText(), QDate::currentDate(), seq, orNull("contractseqno"),
                   smplText(ADOQuery1, "hsname"), smplText(ADOQuery1, "remarks"), orNull("c_name"),
                   smplText(ADOQuery1, "hsunit"), smplNumber(ADOQuery1, "unitpx")});
    w.OpenWith(customs_sql::sql("exportSample"), {doc});
    d->loadDeclaration();
}

// ---- enquiry

Tfrmsmpl_export_enquery::Tfrmsmpl_export_enquery(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("樣板出口報關單查詢"));
    resize(420, 460);
    ADOQuery1 = new AdoQuery(this, QStringLiteral("ADOQuery1"));
    DataSource1 = FormKit::dataSource(this, "DataSource1", ADOQuery1);
    auto* v = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->beginUpdate();
    DBGridEh1->addColumn(QStringLiteral("shpno"), QStringLiteral("單據號")).setReadOnly(true);
    DBGridEh1->addColumn(QStringLiteral("exfty"), QStringLiteral("日期")).setReadOnly(true);
    DBGridEh1->endUpdate();
    v->addWidget(DBGridEh1, 1);
    auto* bottom = new QHBoxLayout;
    smplButton(this, bottom, "BitBtn1", QStringLiteral("確定"));
    bottom->addStretch();
    smplButton(this, bottom, "BitBtn2", QStringLiteral("退出"));
    v->addLayout(bottom);
    FormKit::wire(this, {{"BitBtn1", &Tfrmsmpl_export_enquery::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

void Tfrmsmpl_export_enquery::FormShow() { ADOQuery1->OpenWith(customs_sql::sql("declarations")); }

void Tfrmsmpl_export_enquery::BitBtn1Click()
{
    if (!ADOQuery1->Active() || ADOQuery1->IsEmpty() || !frmsmpl_export)
        return;
    // Setting the text from code does not emit returnPressed, so the load has to be called
    // explicitly.
    frmsmpl_export->Edit1->setText(smplText(ADOQuery1, "shpno"));
    frmsmpl_export->loadDeclaration();
    Close();
}
