/*
 * Shows and edits the tblline_mapping rows that belong to the Line Profile's current line. Query1
 * feeds the grid while Query2 sends the insert and delete statements, so the handlers have to keep
 * the grid and the table in step. reload() reads the rows of the current plant and line; a new row
 * then goes from BitBtn1Click through Query1NewRecord, which fills its keys, to BitBtn3Click,
 * whose Post runs Query1AfterPost. Plant and line come from frmlineinfo, which may be gone or have
 * its lines closed, hence the checks.
 */
#include "linemappingform.h"
#include "ui_linemappingform.h"

#include "lineinfoform.h"

#include "platform/data/sqlquote.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/data/dberror.h"
#include "platform/ui/messages.h"

#include <QScreen>

FormVar<Tfrmline_mapping> frmline_mapping;
REGISTER_FORM(Tfrmline_mapping, frmline_mapping)

Tfrmline_mapping::Tfrmline_mapping(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmline_mapping)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    Query2 = new ClientDataSet(this, QStringLiteral("Query2"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query1);
    // The hooks are in place before the first Open: the constructor opens nothing, and rows appear
    // once reload() has run.
    Query1->OnNewRecord = [this](ClientDataSet& d) { Query1NewRecord(d); };
    Query1->AfterOpen = [this](ClientDataSet& d) { Query1AfterOpen(d); };
    Query1->AfterPost = [this](ClientDataSet& d) { Query1AfterPost(d); };

    ui->DBGridEh1->setDataSource(DataSource1);
    ui->DBGridEh1->addColumn(QStringLiteral("m_pline"), QStringLiteral("Mapping to Assembly Opt Line"), 200);
    ui->DBGridEh1->setAlwaysShowEditor(true);
    // The header follows the Line Profile's current line.
    if (frmlineinfo) {
        ui->DBText1->setDataSource(frmlineinfo->DataSource1);
        ui->DBText2->setDataSource(frmlineinfo->DataSource1);
    }

    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { guarded(this, [this] { BitBtn1Click(); }); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { guarded(this, [this] { BitBtn2Click(); }); });
    connect(ui->BitBtn3, &QPushButton::clicked, this, [this] { guarded(this, [this] { BitBtn3Click(); }); });
    connect(ui->BitBtn4, &QPushButton::clicked, this, [this] { guarded(this, [this] { BitBtn4Click(); }); });
    // rect().center() is in the form's own coordinates, so the difference is the top left corner
    // that centres the form: a screen centre of (960,540) and a 400 x 300 form give (960-199,
    // 540-149) = (761,391).
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

Tfrmline_mapping::~Tfrmline_mapping()
{
    delete ui;
}

void Tfrmline_mapping::reload()
{
    QString plant, line;
    if (frmlineinfo && frmlineinfo->tblline->Active()) {
        plant = frmlineinfo->tblline->FieldByName(QStringLiteral("tplant"))->AsString();
        line = frmlineinfo->tblline->FieldByName(QStringLiteral("pline"))->AsString();
    }
    // Parameters of an earlier statement are dropped because the new text carries plant and line
    // as quoted literals and has no parameters of its own.
    Query1->Close();
    Query1->params().Clear();
    Query1->CommandText = QStringLiteral("select * from tblline_mapping where tplant=") + QuotedStr(plant)
        + QStringLiteral(" and pline=") + QuotedStr(line);
    Query1->Open();
}

void Tfrmline_mapping::Query1AfterOpen(ClientDataSet& ds)
{
    // Typed codes are stored in upper case, so "ab1" becomes "AB1". The hook is attached again
    // after each open, and a result without m_pline is tolerated.
    if (Field* f = ds.FindField(QStringLiteral("m_pline")))
        f->OnSetText = [](Field& fld, const QString& text) { fld.setValue(text.toUpper()); };
}

void Tfrmline_mapping::BitBtn1Click()
{
    if (!frmlineinfo)
        return;   // the Line Profile is gone: there is no line to map
    ui->DBGridEh1->setFocus();
    // Column 0 is m_pline, the one column of the grid, so typing after Append goes straight into
    // the mapped line.
    ui->DBGridEh1->setCurrentColumn(0);
    Query1->Append();
}

void Tfrmline_mapping::Query1NewRecord(ClientDataSet& ds)
{
    if (!frmlineinfo || !frmlineinfo->tblline->Active())
        return;
    // The keys are copied from the line that is current when the row is appended; the user types
    // m_pline alone.
    ds.FieldByName(QStringLiteral("tplant"))->setValue(frmlineinfo->tblline->FieldByName(QStringLiteral("tplant"))->Value());
    ds.FieldByName(QStringLiteral("pline"))->setValue(frmlineinfo->tblline->FieldByName(QStringLiteral("pline"))->Value());
}

// Writes the posted row to the table as an explicit insert through Query2, with its three values
// bound as parameters. describedSave receives the table name and a "pline / m_pline" text that
// identifies the row.
void Tfrmline_mapping::Query1AfterPost(ClientDataSet& ds)
{
    Query2->Close();
    Query2->params().Clear();
    Query2->CommandText = QStringLiteral("insert into tblline_mapping(tplant,pline,m_pline) values(:x1,:x2,:x3)");
    Query2->params().CreateParam(FieldType::String, QStringLiteral("x1")).setAsString(ds.FieldByName(QStringLiteral("tplant"))->AsString());
    Query2->params().CreateParam(FieldType::String, QStringLiteral("x2")).setAsString(ds.FieldByName(QStringLiteral("pline"))->AsString());
    Query2->params().CreateParam(FieldType::String, QStringLiteral("x3")).setAsString(ds.FieldByName(QStringLiteral("m_pline"))->AsString());
    describedSave(QStringLiteral("tblline_mapping"),
                  ds.FieldByName(QStringLiteral("pline"))->AsString() + QStringLiteral(" / ")
                      + ds.FieldByName(QStringLiteral("m_pline"))->AsString(),
                  [this] { Query2->Execute(); });
}

void Tfrmline_mapping::BitBtn3Click()
{
    // Outside Insert state there is no new row to write, and posting would run the insert of
    // Query1AfterPost.
    if (Query1->State() == DataSetState::Insert)
        Query1->Post();
}

void Tfrmline_mapping::BitBtn2Click()
{
    // Without an open, filled dataset and a plant on the row there is nothing the delete statement
    // could address.
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("tplant"))->IsNull())
        return;
    if (MessageDlg(QStringLiteral("Delete this record?"), MsgDlgType::Confirmation, mbYesNo) != mrYes)
        return;
    auto v = [this](const char* f) { return QuotedStr(Query1->FieldByName(QLatin1String(f))->AsString()); };
    Query2->Close();
    Query2->params().Clear();
    // The three columns together identify a mapping, so rows that hold the same three values are
    // deleted together.
    Query2->CommandText = QStringLiteral("delete from tblline_mapping where tplant=") + v("tplant")
        + QStringLiteral(" and pline=") + v("pline") + QStringLiteral(" and m_pline=") + v("m_pline");
    // The table row goes before the grid row: if the statement throws, the grid still shows the
    // mapping.
    Query2->Execute();
    Query1->Delete();
}

void Tfrmline_mapping::BitBtn4Click()
{
    Close();
}
