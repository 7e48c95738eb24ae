/*
 * Shows one follow-up text in a larger memo bound to the data source passed to setFollowUps, so it
 * works on the same record as the action log's grids and keeps no copy. Saving is handed to the
 * action log.
 */
#include "achievement/gai/TfrmGAI_AL_detail.h"
#include "ui_TfrmGAI_AL_detail.h"

#include "achievement/gai/TfrmGAI_Actionlog.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

FormVar<TfrmGAI_AL_detail> frmGAI_AL_detail;

TfrmGAI_AL_detail::TfrmGAI_AL_detail(QWidget* parent) : TForm(parent, FormStyle::StayOnTop)
{
    ui = new Ui::TfrmGAI_AL_detail;
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmGAI_AL_detail"));
    DBMemo1 = ui->DBMemo1;
    FormKit::wire(this, {{"BitBtn1", &TfrmGAI_AL_detail::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

TfrmGAI_AL_detail::~TfrmGAI_AL_detail() { delete ui; }

void TfrmGAI_AL_detail::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TfrmGAI_AL_detail::setFollowUps(DataSource* s) { DBMemo1->setDataSource(s); }

// The action log's Save, then closed.
void TfrmGAI_AL_detail::BitBtn1Click()
{
    // When no action log exists the save is skipped and the box just closes.
    if (TfrmGAI_Actionlog* log = frmGAI_Actionlog) log->BitBtn5Click();
    close();
}
