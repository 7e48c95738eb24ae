/*
 * Edits the skills of the pool form's current member directly on that form's datasets; this window
 * owns none. The header follows DataSource2 and the grid DataSource3 of frmmwf, while the buttons
 * append, delete and post on its Query3. The constructor leaves the controls unbound, so bind has
 * to run before they show data. Because the pool form may be closed first, the code tests frmmwf
 * before using it.
 */
#include "masterdata/pools/Tfrmmwfskill.h"
#include "ui_Tfrmmwfskill.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/pools/Tfrmmwf.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "masterdata/pools/pools_sql.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmmwfskill> frmmwfskill;

Tfrmmwfskill::Tfrmmwfskill(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmmwfskill)
{
    ui->setupUi(this);
    DataGrid* g = ui->DBGridEh1;
    g->setEnterMovesToNextCell(true);
    g->addColumn(QStringLiteral("MWFMC"), QStringLiteral("Machine"), 150);
    g->addColumn(QStringLiteral("MWFOP"), QStringLiteral("Operation"), 250);
    g->addColumn(QStringLiteral("MWFMTM"), QStringLiteral("MTM"), 80);
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn1Click(); }); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn2Click(); }); });
    connect(ui->BitBtn3, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn3Click(); }); });
    connect(ui->BitBtn4, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn4Click(); }); });
    connect(ui->BitBtn5, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmmwfskill::~Tfrmmwfskill() { delete ui; }

// Without a pool form the method returns and leaves the header and grid unbound.
void Tfrmmwfskill::bind()
{
    if (!frmmwf)
        return;
    for (DBText* t : {ui->PLINE, ui->MWFID, ui->MWFNA}) {
        t->setDataSource(frmmwf->DataSource2);
        // The widget's object name doubles as the field name, so renaming PLINE, MWFID or MWFNA in
        // the form layout changes the column that is read.
        t->setDataField(t->objectName());
    }
    ui->DBGridEh1->setDataSource(frmmwf->DataSource3);
}

void Tfrmmwfskill::BitBtn1Click()
{
    // The row goes into the pool form's own Query3, so that dataset has to be open already.
    if (!frmmwf || !frmmwf->Query3->Active())
        return;
    FormKit::appendRow(*ui->DBGridEh1, *frmmwf->Query3);
}

void Tfrmmwfskill::BitBtn2Click()
{
    if (!frmmwf || !frmmwf->Query3->Active() || frmmwf->Query3->IsEmpty())
        return;
    if (MessageBox(QStringLiteral("Want to delete this record?"), QStringLiteral("Confirmation"), MB_OKCANCEL) != IDOK)
        return;
    // The row is identified by pool, member and seq together. The values are passed in that order
    // and have to line up with the parameters of deleteMemberSkill.
    ClientDataSet* q = frmmwf->Query3;
    frmmwf->Query5->ExecuteWith(pools_sql::sql("deleteMemberSkill"),
                                {q->FieldByName(QStringLiteral("pline"))->AsString(), q->FieldByName(QStringLiteral("mwfid"))->AsString(),
                                 q->FieldByName(QStringLiteral("seq"))->AsInteger()});
    // The local row goes only after the statement has run; if ExecuteWith throws, this line is not
    // reached and the row stays in the grid.
    md::dropLocalRow(*q);
}

void Tfrmmwfskill::BitBtn3Click()
{
    // Posting goes to Query3, so what happens on save is decided by the handlers attached to that
    // dataset, not by this window.
    if (frmmwf)
        FormKit::postRow(*frmmwf->Query3);
}

void Tfrmmwfskill::BitBtn4Click()
{
    // The window prints only while the pool form exists, since its header and rows come from
    // there.
    if (!frmmwf)
        return;
    printReport(printToFile);
}

void Tfrmmwfskill::FormClose(CloseAction& action) { action = CloseAction::Free; }
