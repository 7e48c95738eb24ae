/*
 * Loads the direct workforce rows each time the window is shown and lets the user edit them in a
 * grid. A changed cell makes tblline_wfq01change refresh the totals, and a post hands the row to
 * linewf::afterPost with QuorinService. The linewf functions are shared with the third page of the
 * Line Profile, which has a dataset of its own, so a change in them affects both.
 */
#include "masterdata/lineinfo/Tfrmline_wf.h"
#include "ui_Tfrmline_wf.h"

#include "masterdata/lineinfo/linewf.h"

#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"

FormVar<Tfrmline_wf> frmline_wf;

Tfrmline_wf::Tfrmline_wf(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmline_wf)
{
    ui->setupUi(this);
    tblline_wf = new ClientDataSet(this, QStringLiteral("tblline_wf"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(tblline_wf);
    QuorinService = CoQuorinService::Create(tblline_wf->RemoteServer());
    linewf::prepare(*tblline_wf);
    // Both handlers are set before FormShow opens the dataset, so the first load gets them too.
    tblline_wf->AfterOpen = [this](ClientDataSet& d) { tblline_wfAfterOpen(d); };
    tblline_wf->AfterPost = [this](ClientDataSet& d) { tblline_wfAfterPost(d); };
    ui->cxGrid1->setDataSource(DataSource1);
    linewf::setupGrid(*ui->cxGrid1, 1);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, [this] { guarded(this, [this] { SpeedButton1Click(); }); });
    connect(ui->SpeedButton2, &QToolButton::clicked, this, [this] { Close(); });
}

Tfrmline_wf::~Tfrmline_wf()
{
    delete ui;
}

void Tfrmline_wf::FormShow()
{
    guarded(this, [this] {
        tblline_wf->Close();
        tblline_wf->params().Clear();
        tblline_wf->CommandText = linewf::selectText();
        tblline_wf->Open();
    });
}

void Tfrmline_wf::SpeedButton1Click()
{
    // Outside an edit there is nothing to post and the button does nothing.
    if (tblline_wf->State() == DataSetState::Edit)
        tblline_wf->Post();
}

void Tfrmline_wf::tblline_wfAfterOpen(ClientDataSet& ds)
{
    linewf::afterOpen(ds, [this](Field& f) { tblline_wfq01change(f); });
}

void Tfrmline_wf::tblline_wfq01change(Field&)
{
    linewf::recalcTotals(*tblline_wf);
}

void Tfrmline_wf::tblline_wfAfterPost(ClientDataSet& ds)
{
    linewf::afterPost(ds, *QuorinService);
}
