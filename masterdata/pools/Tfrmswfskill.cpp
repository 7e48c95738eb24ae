/*
 * Shows and edits skill rows that belong to the caller: openFor binds the grid to the caller's
 * skill source, and the buttons append, delete, post and print through that same dataset. The
 * header labels follow the caller's worker dataset by way of two signal connections. Query1
 * belongs to the window and only reads the two pick lists, which FormShow puts on columns the
 * constructor must already have added. The right to write comes in from the caller; it governs the
 * grid and three buttons, and the append and delete handlers test it again.
 */
#include "masterdata/pools/Tfrmswfskill.h"
#include "ui_Tfrmswfskill.h"

#include "masterdata/common/mdcommon.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "masterdata/pools/pools_sql.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmswfskill> frmswfskill;

Tfrmswfskill::Tfrmswfskill(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmswfskill)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    DataGrid* g = ui->DBGridEh1;
    g->setEnterMovesToNextCell(true);
    g->beginUpdate();
    g->addColumn(QStringLiteral("SWFOP1"), QStringLiteral("Operation|Code"), 60);
    g->addColumn(QStringLiteral("SWFOP"), QStringLiteral("Operation|Description"), 150).setEditor(ColumnEditor::PickList);
    g->addColumn(QStringLiteral("SAH"), QStringLiteral("Operation|SAH"), 60);
    g->addColumn(QStringLiteral("FD"), QStringLiteral("Opt feature|弧度"), 40).setCheckBox(true);
    g->addColumn(QStringLiteral("ZX"), QStringLiteral("Opt feature|直線"), 40).setCheckBox(true);
    g->addColumn(QStringLiteral("SQ"), QStringLiteral("Opt feature|摔起"), 40);
    g->addColumn(QStringLiteral("JB"), QStringLiteral("Fabric feature|捲邊"), 40).setCheckBox(true);
    g->addColumn(QStringLiteral("HZB"), QStringLiteral("Fabric feature|厚/中/薄"), 60);
    g->addColumn(QStringLiteral("KD"), QStringLiteral("Fabric feature|開度"), 60);
    g->addColumn(QStringLiteral("SWFMC1"), QStringLiteral("Mc|Code"), 60);
    g->addColumn(QStringLiteral("SWFMC"), QStringLiteral("Mc|Description"), 120).setEditor(ColumnEditor::PickList);
    g->addColumn(QStringLiteral("SWFMC2"), QStringLiteral("Mc|Attach"), 80);
    g->addColumn(QStringLiteral("SWFMTM"), QStringLiteral("MTM|Proj"), 60);
    g->addColumn(QStringLiteral("SWFMTM1"), QStringLiteral("MTM|Curr"), 60);
    g->endUpdate();
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn1Click(); }); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn2Click(); }); });
    connect(ui->BitBtn3, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn3Click(); }); });
    connect(ui->BitBtn4, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn4Click(); }); });
    connect(ui->BitBtn5, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmswfskill::~Tfrmswfskill() { delete ui; }

Tfrmswfskill* Tfrmswfskill::openFor(const QString& mode, DataSource* workers, DataSource* skills,
                                    ClientDataSet* deleter, bool canWrite)
{
    Tfrmswfskill* f = CreateForm(frmswfskill, FormOwner::None);
    f->ui->Label4->setText(mode);
    f->workers_ = workers;
    f->skills_ = skills;
    f->deleter_ = deleter;
    f->canWrite_ = canWrite;
    f->ui->DBGridEh1->setDataSource(skills);
    f->ui->DBGridEh1->setReadOnly(!canWrite);
    for (QPushButton* b : {f->ui->BitBtn1, f->ui->BitBtn2, f->ui->BitBtn3})
        b->setEnabled(canWrite);
    // Drops the links of an earlier call, so a reused window stops refreshing from the previous
    // caller's workers. On a first call both connections are still empty and this does nothing.
    disconnect(f->c1_);
    disconnect(f->c2_);
    if (workers && workers->DataSet()) {
        // The window is the context object of both connections, so Qt removes them when it is
        // destroyed and neither lambda can run afterwards.
        f->c1_ = connect(workers->DataSet(), &ClientDataSet::scrolled, f, [f] { f->refreshHeader(); });
        f->c2_ = connect(workers->DataSet(), &ClientDataSet::dataChanged, f, [f] { f->refreshHeader(); });
    }
    // The signals report later changes only, so the first worker has to be written here.
    f->refreshHeader();
    f->Show();
    return f;
}

ClientDataSet* Tfrmswfskill::skills() const
{
    // QPointer turns null once the caller's source is destroyed; the handlers then get nullptr and
    // return.
    return skills_ ? skills_->DataSet() : nullptr;
}

void Tfrmswfskill::refreshHeader()
{
    ClientDataSet* w = workers_ ? workers_->DataSet() : nullptr;
    // The tests run from left to right, so no field is read from a missing, closed or empty
    // dataset; the labels are blanked instead.
    const bool ok = w && w->Active() && !w->IsEmpty();
    ui->DBText1->setText(ok ? w->FieldByName(QStringLiteral("pline"))->AsString() : QString());
    ui->DBText2->setText(ok ? w->FieldByName(QStringLiteral("swfid"))->AsString() : QString());
    ui->DBText3->setText(ok ? w->FieldByName(QStringLiteral("swfna"))->AsString() : QString());
}

void Tfrmswfskill::FormShow()
{
    guarded(this, [&] {
        ui->DBGridEh1->column(QStringLiteral("SWFMC")).setPickList(
            md::readList(*Query1, pools_sql::sql("machineKinds")));
        ui->DBGridEh1->column(QStringLiteral("SWFOP")).setPickList(
            md::readList(*Query1, pools_sql::sql("operations")));
    });
}

void Tfrmswfskill::BitBtn1Click()
{
    ClientDataSet* s = skills();
    if (!canWrite_ || !s || !s->Active())
        return;
    FormKit::appendRow(*ui->DBGridEh1, *s);
}

void Tfrmswfskill::BitBtn2Click()
{
    ClientDataSet* s = skills();
    if (!canWrite_ || !s || !s->Active() || s->IsEmpty() || !deleter_)
        return;
    if (MessageBox(QStringLiteral("Want to delete this record?"), QStringLiteral("Confirmation"),
                   MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // The database row goes first, found by the pair swfseq and seq, and the local row second. If
    // the statement throws, the row therefore stays in the grid.
    deleter_->ExecuteWith(pools_sql::sql("deleteSkill"),
                          {s->FieldByName(QStringLiteral("swfseq"))->AsInteger(), s->FieldByName(QStringLiteral("seq"))->AsInteger()});
    md::dropLocalRow(*s);
}

void Tfrmswfskill::BitBtn3Click()
{
    ClientDataSet* s = skills();
    if (s)
        FormKit::postRow(*s);
}

void Tfrmswfskill::BitBtn4Click()
{
    if (!skills())
        return;
    printReport(printToFile);
}

// Closing frees the window but leaves the datasets alone, since they belong to the caller.
void Tfrmswfskill::FormClose(CloseAction& action) { action = CloseAction::Free; }
