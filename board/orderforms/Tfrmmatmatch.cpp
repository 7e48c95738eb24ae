/*
 * Edits the material matching rows in a grid and writes a posted row back to tblmatmatch.
 * SpeedButton1Click loads the rows into tblMATmatch, which the grid edits through DataSource1. A
 * post, whether from the save button, the closing of the form or takeFollowUpDate, fires
 * tblMATmatchAfterPost, which saves the current row with the description from matmatchWrite. Group
 * columns and written group fields both come from orderforms::kGroups.
 */
#include "board/orderforms/Tfrmmatmatch.h"
#include "ui_Tfrmmatmatch.h"

#include "board/orderforms/orderforms.h"
#include "board/orderforms/orderforms_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmmatmatch> frmmatmatch;

// The full update of a matching row: a null day count is written as the
// group's default days, a null quantity as 0, a null text or memo as empty
// text, a null date stays null.
static WriteDescription matmatchBuild()
{
    WriteDescription d(QStringLiteral("tblmatmatch"));
    d.key(QStringLiteral("sopno"), WriteType::Text)
        .key(QStringLiteral("ordline"), WriteType::Integer)
        .key(QStringLiteral("acol"), WriteType::Text)
        .key(QStringLiteral("j2_job"), WriteType::Text);
    // The group number goes into the field names: n = 3 gives wl3t, wlf3, wl3, wl3z, wl3p and
    // wl3r. The last one has no grid column but is written with the row.
    for (const orderforms::Group& g : orderforms::kGroups) {
        const QString n = QString::number(g.n);
        d.integer(QStringLiteral("wl%1t").arg(n), g.days)
            .text(QStringLiteral("wlf%1").arg(n), QString())
            .date(QStringLiteral("wl%1").arg(n))
            .integer(QStringLiteral("wl%1z").arg(n), 0)
            .integer(QStringLiteral("wl%1p").arg(n), 0)
            .text(QStringLiteral("wl%1r").arg(n), QString())
            .blobLast(true);
    }
    d.date(QStringLiteral("kcrq")).date(QStringLiteral("kcrq1")).date(QStringLiteral("yhrq"));
    for (const char* c : {"khb", "zy", "zd", "ccb", "gcb", "bzzl", "pbrq", "brand", "psrq"})
        d.text(QString::fromLatin1(c), QString());
    return d.shaped(QString(), QString(), orderforms_sql::sql("matmatchSave").str().toLower());
}

const WriteDescription& matmatchWrite()
{
    static const WriteDescription d = matmatchBuild();
    return d;
}

Tfrmmatmatch::Tfrmmatmatch(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmmatmatch)
{
    ui->setupUi(this);
    tblMATmatch = FormKit::dataSet(this, "tblMATmatch");
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", tblMATmatch);
    DataGrid* g = ui->DBGridEh1;
    const QColor tint(0xE0, 0xFF, 0xE0);
    for (auto [f, t] : {std::pair{"J_NO", "工程號"}, {"J2_JOB", "製單"}, {"ARTNO", "款號"}, {"ACOL", "色碼"}}) {
        GridColumn& c = g->addColumn(QString::fromLatin1(f), QString::fromUtf8(t));
        c.setReadOnly(true);
        c.setColor(tint);
        c.setFontColor(Qt::red);
    }
    const QString head = QStringLiteral("物料(工厂入倉計)|");
    for (const orderforms::Group& gr : orderforms::kGroups) {
        const QString n = QString::number(gr.n), t = head + QString::fromUtf8(gr.name) + QLatin1Char('|');
        g->addColumn(QStringLiteral("WL%1T").arg(n), t + QStringLiteral("配產天數"));
        g->addColumn(QStringLiteral("WLF%1").arg(n), t + QStringLiteral("標識"));
        g->addColumn(QStringLiteral("WL%1").arg(n), t + QStringLiteral("實際入倉日期"));
        // Groups 1 and 2 carry an extra cutting date, KCRQ for group 1 and KCRQ1 for group 2,
        // placed right after the actual arrival date.
        if (gr.n == 1 || gr.n == 2)
            g->addColumn(gr.n == 1 ? QStringLiteral("KCRQ") : QStringLiteral("KCRQ1"), t + QStringLiteral("開裁日期"));
        g->addColumn(QStringLiteral("WL%1Z").arg(n), t + QStringLiteral("總數"));
        g->addColumn(QStringLiteral("WL%1P").arg(n), t + QStringLiteral("完成數"));
    }
    for (auto [f, t] : {std::pair{"KHB", "開貨辦"}, {"ZY", "紙樣"}, {"ZD", "製單"}, {"CCB", "尺寸表"}, {"GCB", "工程表"},
                        {"BZZL", "包裝資料"}})
        g->addColumn(QString::fromLatin1(f), QStringLiteral("產前資料|") + QString::fromUtf8(t));
    // Rows come from the statements in SpeedButton1Click and are saved as UpdateOnly, so a row
    // added in the grid would have no stored row to update.
    g->setExistingRowsOnly();
    g->setAlwaysShowEditor(true);
    // Keeps the four read-only columns added first, J_NO to ACOL, in view; the count must follow
    // any change to them.
    g->setFrozenCols(4);
    g->setEnterMovesToNextCell(true);
    g->setDataSource(DataSource1);
    g->OnDblClick = [this](DataGrid&) { guarded(this, [this] { DBGridEh1DblClick(); }); };
    tblMATmatch->AfterPost = [this](ClientDataSet& ds) { tblMATmatchAfterPost(ds); };
    connect(ui->Edit1, &QLineEdit::returnPressed, this, [this] { guarded(this, [this] { SpeedButton1Click(); }); });
    FormKit::wire(this, {{"SpeedButton1", &Tfrmmatmatch::SpeedButton1Click}, {"BitBtn2", &Tfrmmatmatch::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmmatmatch::~Tfrmmatmatch() { delete ui; }

void Tfrmmatmatch::FormCloseQuery(bool& canClose)
{
    // Sends an edit still open in the grid through tblMATmatchAfterPost before the base class
    // decides on closing. A failed save shows its message there and does not touch canClose.
    FormKit::postRow(*tblMATmatch);
    TForm::FormCloseQuery(canClose);
}

void Tfrmmatmatch::FormClose(CloseAction& action) { action = CloseAction::Free; }

// A project (prefix) regenerates its rows and lists them; without one every
// row to be shown is listed as it is.
void Tfrmmatmatch::SpeedButton1Click()
{
    WaitCursor wait;
    const QString project = ui->Edit1->text();
    if (!project.isEmpty()) {
        // Runs before the list is opened, otherwise the regenerated rows would be missing from it.
        // Typing A1 binds "A1%" in both statements, so the projects regenerated and the projects
        // listed are picked by the same prefix.
        Query1->ExecuteWith(orderforms_sql::sql("genMatmatch"), {project + QLatin1Char('%')});
        tblMATmatch->OpenWith(orderforms_sql::sql("matmatchLike"), {project + QLatin1Char('%'), QStringLiteral("0")});
    } else {
        tblMATmatch->OpenWith(orderforms_sql::sql("matmatchAll"), {QStringLiteral("0")});
    }
    // Sorts the loaded rows, so both branches list them in the same order.
    tblMATmatch->setIndexFieldNames(QStringLiteral("j_no;j2_job;acol"));
}

void Tfrmmatmatch::BitBtn2Click() { FormKit::postRow(*tblMATmatch); }

void Tfrmmatmatch::tblMATmatchAfterPost(ClientDataSet& ds)
{
    RowSave save(matmatchWrite());
    save.data = &ds;
    if (save.saveCurrent(SaveMode::UpdateOnly) == SaveOutcome::Failed)
        ShowMessage(QStringLiteral("Can not save!"));
}

void Tfrmmatmatch::DBGridEh1DblClick() { orderforms::matchingDrillDown(*ui->DBGridEh1, DataSource1, true); }

void Tfrmmatmatch::takeFollowUpDate(const Tfrmwl1mat::Key& k, const QVariant& date)
{
    // Nothing happens when the list is not open or the order line is not among the loaded rows.
    // The values must stand in the order of the field names given to Locate.
    if (!tblMATmatch->Active() ||
        !tblMATmatch->Locate(QStringLiteral("sopno;ordline;j2_job;acol"),
                             QVariantList{k.sopno, k.ordline, k.job, k.acol}))
        return;
    // Locate has made the wanted row current. Post fires tblMATmatchAfterPost, which saves it, so
    // no separate save is needed; a null date is written as null.
    tblMATmatch->Edit();
    tblMATmatch->FieldByName(QStringLiteral("wl3"))->setValue(date);
    tblMATmatch->Post();
}
