/*
 * Edits the caption rows of one module in a grid. The text of ComboBox1 selects the rows that
 * Query1 loads and is also written into new rows. A change reaches the database when Query1 posts,
 * because the AfterPost handler calls saverecord. Deleting takes another path: Query2 runs a
 * delete statement for the current row, and then the row is removed from Query1.
 */
#include "app/admin/Tfrmver_engchn.h"
#include "ui_Tfrmver_engchn.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "app/saverecord/saverecord.h"
#include "app/admin/admin_sql.h"
#include "platform/ui/formkit.h"

#include <QLineEdit>

FormVar<Tfrmver_engchn> frmver_engchn;

Tfrmver_engchn::Tfrmver_engchn(QWidget* parent)
    : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmver_engchn)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmver_engchn"));
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    Query2 = new ClientDataSet(this, QStringLiteral("Query2"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query1);
    // captionsOfModule has no order by, so this index sets the order in the grid. Its four fields
    // are the same ones deleteCaption uses to find a row.
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("f_mod;f_frm;f_lbl_grd;f_xh"));
    Query1->setIndexName(QStringLiteral("idx1"));
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };

    ui->DBGridEh1->setDataSource(DataSource1);
    ui->DBGridEh1->setTitleHeightLines(2);
    // The box starts empty, so showing the form loads nothing unless code has put a module there
    // first, as OpenEngChnVersion does.
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->setEditText(QString());

    // The change event: the user picks or types a module (not text set by code).
    connect(ui->ComboBox1, &QComboBox::textActivated, this, &Tfrmver_engchn::ComboBox1Change);
    // With this second connection the rows are queried on each keystroke as well as on a pick from
    // the list.
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &Tfrmver_engchn::ComboBox1Change);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &Tfrmver_engchn::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &Tfrmver_engchn::BitBtn2Click);
    connect(ui->BitBtn3, &QPushButton::clicked, this, &Tfrmver_engchn::BitBtn3Click);
    connect(ui->BitBtn4, &QPushButton::clicked, this, &Tfrmver_engchn::BitBtn4Click);
}

Tfrmver_engchn::~Tfrmver_engchn()
{
    delete ui;
}

void Tfrmver_engchn::FormShow()
{
    // Text set by code raises neither of the connected signals, so a module preset that way is
    // loaded here, when the form is shown.
    guarded(this, [this] { ComboBox1Change(); });
}

void Tfrmver_engchn::ComboBox1Change()
{
    const QString module = ui->ComboBox1->currentText();
    // An emptied box leaves the rows loaded before in place. Otherwise the text goes to the query
    // as it stands, with no change of case on either side of the comparison.
    if (module.isEmpty())
        return;
    guarded(this, [this, module] {
        Query1->OpenWith(admin_sql::sql("captionsOfModule"), {module});
    });
}

void Tfrmver_engchn::Query1NewRecord()
{
    // The new row takes its module from the box; with another F_MOD it would be missing from the
    // next load of this module.
    Query1->FieldByName(QStringLiteral("F_MOD"))->setAsString(ui->ComboBox1->currentText());
}

void Tfrmver_engchn::Query1AfterPost()
{
    // Also posted by the grid when the user leaves an edited row.
    guarded(this, [this] { saverecord(Query1, 0, 1, 2, 3, -1, -1); });
}

void Tfrmver_engchn::BitBtn1Click()
{
    // Appending raises OnNewRecord, which fills in F_MOD.
    guarded(this, [this] { FormKit::appendRow(*ui->DBGridEh1, *Query1, 1); });
}

void Tfrmver_engchn::BitBtn2Click()
{
    // Asked before anything else, so a refusal touches neither the database nor Query1.
    if (!FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancel))
        return;
    guarded(this, [this] {
        Query2->Close();
        Query2->params().Clear();
        Query2->params().CreateParam(FieldType::String, QStringLiteral("x1"));
        Query2->params().CreateParam(FieldType::String, QStringLiteral("x2"));
        Query2->params().CreateParam(FieldType::String, QStringLiteral("x3"));
        Query2->params().CreateParam(FieldType::Integer, QStringLiteral("x4"));
        Query2->CommandText = admin_sql::sql("deleteCaption");
        // The four key values come from the current row of Query1, so they must be read before
        // Delete() removes it.
        Query2->ParamByName(QStringLiteral("x1")).setAsString(Query1->FieldByName(QStringLiteral("F_MOD"))->AsString());
        Query2->ParamByName(QStringLiteral("x2")).setAsString(Query1->FieldByName(QStringLiteral("F_FRM"))->AsString());
        Query2->ParamByName(QStringLiteral("x3")).setAsString(Query1->FieldByName(QStringLiteral("F_LBL_GRD"))->AsString());
        Query2->ParamByName(QStringLiteral("x4")).setAsInteger(Query1->FieldByName(QStringLiteral("F_XH"))->AsInteger());
        // The database goes first: if Execute throws, Delete is skipped and the row stays in the
        // grid.
        Query2->Execute();
        Query1->Delete();
    });
}

void Tfrmver_engchn::BitBtn3Click()
{
    // Posting is enough, since Query1AfterPost then does the saving.
    guarded(this, [this] { FormKit::postRow(*Query1); });
}

void Tfrmver_engchn::BitBtn4Click()
{
    Close();
}
