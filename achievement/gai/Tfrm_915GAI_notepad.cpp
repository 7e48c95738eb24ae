/*
 * Lets the user tick off, follow up and complete the causes recorded for one week, and stores each
 * change as its row is posted. The rows sit in Query4, which has to be opened from outside; the
 * constructor just binds the grid, the header texts and the handlers. A change of chk or cmp1 runs
 * a field handler that passes the row on for date stamping, and posting the row sends it to the
 * database through work_. Save runs one update for the whole week, then posts the row still being
 * edited.
 */
#include "achievement/gai/Tfrm_915GAI_notepad.h"
#include "ui_Tfrm_915GAI_notepad.h"

#include "achievement/gai/TfrmEWSGAI_Detail.h"
#include "achievement/gai/weekly_sql.h"
#include "achievement/gai/weeklywrites.h"
#include "platform/data/clientdataset.h"
#include "platform/data/dberror.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

FormVar<Tfrm_915GAI_notepad> frm_915GAI_notepad;

Tfrm_915GAI_notepad::Tfrm_915GAI_notepad(QWidget* parent) : TForm(parent, FormStyle::StayOnTop)
{
    ui = new Ui::Tfrm_915GAI_notepad;
    ui->setupUi(this);
    setObjectName(QStringLiteral("frm_915GAI_notepad"));
    DBGridEh1 = ui->DBGridEh1;
    DateEdit1 = ui->DateEdit1;
    chk1 = ui->chk1;
    chk2 = ui->chk2;
    Edit1 = ui->Edit1;
    BitBtn1 = ui->BitBtn1;
    Query4 = FormKit::dataSet(this, "Query4");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query4);
    // A separate dataset for the update statements, so that running one leaves Query4 open on its
    // current row.
    work_ = FormKit::dataSet(this, "Query2");
    Query4->setIndexFieldNames(QStringLiteral("yy_seq;rseq"));
    Query4->AfterOpen = [this](ClientDataSet&) { Query4AfterOpen(); };
    Query4->AfterPost = [this](ClientDataSet&) { Query4AfterPost(); };
    // Starts without a date, which lets new ticks fall back to today; an opener that wants another
    // start date must set it after construction.
    DateEdit1->clear();
    // the header follows the weekly grid's current row
    if (TfrmEWSGAI_Detail* d = frmEWSGAI_Detail)
        for (DBText* t : {ui->DBText1, ui->DBText2}) t->setDataSource(d->DataSource1);

    DataGrid* g = DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->setRowHeight(30);
    const QString group = QString::fromUtf8("Cause Group/成因組別|");
    const QString cat = QString::fromUtf8("Cause Category/成因類別|");
    g->addColumn(QStringLiteral("chk"), QString::fromUtf8("WIP\n進行中"), 40).setCheckBox(true);
    g->addColumn(QStringLiteral("fl_zb"), group + QString::fromUtf8("Cde/代號"), 45).setReadOnly(true);
    g->addColumn(QStringLiteral("fl"), group + QStringLiteral("CN"), 80).setReadOnly(true);
    g->addColumn(QStringLiteral("fl_e"), group + QStringLiteral("EN"), 80).setReadOnly(true);
    g->addColumn(QStringLiteral("yy_zb"), cat + QString::fromUtf8("Cde/代號"), 45).setReadOnly(true);
    GridColumn& desc = g->addColumn(QStringLiteral("yy_desc"), cat + QStringLiteral("CN"), 200);
    desc.setReadOnly(true);
    desc.wordWrap = true;
    g->addColumn(QStringLiteral("yy_desc_e"), cat + QStringLiteral("EN"), 200).setReadOnly(true);
    g->addColumn(QStringLiteral("dt1"), QString::fromUtf8("Start dd\n開始日期"), 55).setReadOnly(true);
    g->addColumn(QStringLiteral("oth"), QString::fromUtf8("Solution Follow-up\n解決方法跟進"), 240);
    g->addColumn(QStringLiteral("wip1"), QString::fromUtf8("進行中"), 40).setVisible(false);
    g->addColumn(QStringLiteral("cmp1"), QString::fromUtf8("Cmpl\n完成"), 40).setCheckBox(true);
    g->addColumn(QStringLiteral("cmp_dt"), QString::fromUtf8("Cmpl dd\n完成日期"), 55).setReadOnly(true);

    // The two boxes exclude each other but may both be off. clicked fires on user action and not
    // on setChecked, so clearing the other box does not call back into its handler.
    connect(chk1, &QCheckBox::clicked, this, [this](bool on) { if (on) chk2->setChecked(false); });
    connect(chk2, &QCheckBox::clicked, this, [this](bool on) { if (on) chk1->setChecked(false); });
    FormKit::wire(this, {{"BitBtn1", &Tfrm_915GAI_notepad::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrm_915GAI_notepad::~Tfrm_915GAI_notepad() { delete ui; }

void Tfrm_915GAI_notepad::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Copies the first row's state and sender into the controls, so Query4 must already be open when
// the form is shown. With no rows the controls keep what they had. Moving to another row later
// does not refresh them.
void Tfrm_915GAI_notepad::FormShow()
{
    if (!Query4->Active() || Query4->IsEmpty()) return;
    Query4->First();
    chk1->setChecked(Query4->FieldByName(QStringLiteral("wip1"))->AsInteger() == 1);
    chk2->setChecked(Query4->FieldByName(QStringLiteral("cmp1"))->AsInteger() == 1);
    Edit1->setText(Query4->FieldByName(QStringLiteral("usr"))->AsString());
}

void Tfrm_915GAI_notepad::Query4AfterOpen()
{
    for (const char* f : {"dt1", "cmp_dt"}) Query4->FieldByName(QString::fromLatin1(f))->DisplayFormat = QStringLiteral("mm/dd");
    // Field handlers are set after each open, when the fields of the result can be looked up by
    // name.
    Query4->FieldByName(QStringLiteral("chk"))->OnChange = [this](Field& f) { query4chk_change(f); };
    Query4->FieldByName(QStringLiteral("cmp1"))->OnChange = [this](Field& f) { query4cmp1_change(f); };
}

void Tfrm_915GAI_notepad::query4chk_change(Field& f) { StampWeekTick(*Query4, f, *DateEdit1); }

void Tfrm_915GAI_notepad::query4cmp1_change(Field& f) { StampDone(*Query4, f, QStringLiteral("cmp_dt")); }

// Runs after each successful post, whether the grid or Save caused it, so both paths share the
// same write-back.
void Tfrm_915GAI_notepad::Query4AfterPost() { WriteBack(*work_, E915ReasonWriteNoTarget(), *Query4); }

// The sender goes to every row of the week first; then the pending row is posted.
void Tfrm_915GAI_notepad::BitBtn1Click()
{
    if (!Query4->Active() || Query4->IsEmpty()) return;
    // The week is identified by the current row's line, sequence and two week dates, so the update
    // needs a current row but does not depend on which row of that week it is.
    auto key = [this](const char* f) { return Query4->FieldByName(QString::fromLatin1(f))->Value(); };
    try {
        work_->ExecuteWith(weekly_sql::sql("weekSender"), {Edit1->text(), key("pline"), key("seq"), key("sdt1"), key("sdt2")});
    } catch (const DataError&) {
        ShowMessage(QStringLiteral("Can not save!"));
    }
    // Post is valid just while a row is being edited or inserted. It triggers Query4AfterPost, and
    // it is also reached after a DataError above, because the catch block reports and carries on.
    if (Query4->State() == DataSetState::Edit || Query4->State() == DataSetState::Insert) Query4->Post();
}
