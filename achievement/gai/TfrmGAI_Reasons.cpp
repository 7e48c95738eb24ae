/*
 * Lets the user tick causes for the action log, either for one QN-day with its class boxes or for
 * a QN-week. The action log opens the form, fills Query4 or Query1, attaches the matching data
 * source and sets Label1, and the methods here choose their path by that label. Ticks are written
 * row by row as they are posted. The form keeps no key of its own: line, QN number and dates are
 * read from the action log, so that form has to exist for the class to be loaded or saved.
 */
#include "achievement/gai/TfrmGAI_Reasons.h"
#include "ui_TfrmGAI_Reasons.h"

#include "achievement/gai/TfrmGAI_Actionlog.h"
#include "achievement/gai/gai_sql.h"
#include "achievement/gai/weekly_sql.h"
#include "achievement/gai/weeklywrites.h"
#include "platform/data/clientdataset.h"
#include "platform/data/dberror.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QLabel>

FormVar<TfrmGAI_Reasons> frmGAI_Reasons;

TfrmGAI_Reasons::TfrmGAI_Reasons(QWidget* parent) : TForm(parent, FormStyle::StayOnTop)
{
    ui = new Ui::TfrmGAI_Reasons;
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmGAI_Reasons"));
    DBGridEh1 = ui->DBGridEh1;
    Label1 = ui->Label1;
    pnlStatus = ui->pnlStatus;
    chkb01 = ui->chkb01;
    chkb02 = ui->chkb02;
    chkb03 = ui->chkb03;
    chkb04 = ui->chkb04;
    Query4 = FormKit::dataSet(this, "Query4");
    Query1 = FormKit::dataSet(this, "Query1");
    work_ = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query4);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query1);
    for (ClientDataSet* q : {Query4, Query1}) q->setIndexFieldNames(QStringLiteral("yy_seq;rseq"));
    Query1->AfterOpen = [this](ClientDataSet& q) {
        // StampWeekTick needs the date in the action log's DateEdit1, so without that form the
        // tick changes with no stamp.
        q.FieldByName(QStringLiteral("chk"))->OnChange = [this](Field& f) {
            if (TfrmGAI_Actionlog* log = frmGAI_Actionlog) StampWeekTick(*Query1, f, *log->DateEdit1);
        };
    };
    // Each posted row is written back at once and not collected for OK, so closing the form
    // another way does not undo rows already posted.
    Query4->AfterPost = [this](ClientDataSet&) { WriteBack(*work_, CauseRowWriteDated(), *Query4); };
    Query1->AfterPost = [this](ClientDataSet&) { WriteBack(*work_, E915ReasonWrite(), *Query1); };

    // One set of columns serves both modes, so both statements have to deliver these fields. The
    // action log attaches DataSource1 for 850 or DataSource2 for 915 when it opens the form.
    DataGrid* g = DBGridEh1;
    g->setExistingRowsOnly();
    const QString group = QString::fromUtf8("Cause Group/ 成因組別|");
    const QString cat = QString::fromUtf8("Cause Category/ 成因類別|");
    g->addColumn(QStringLiteral("chk"), QString(), 30).setCheckBox(true);
    g->addColumn(QStringLiteral("fl"), group + QString::fromUtf8("CN/中"), 80).setReadOnly(true);
    g->addColumn(QStringLiteral("fl_e"), group + QString::fromUtf8("EN/英"), 80).setReadOnly(true);
    g->addColumn(QStringLiteral("fl_zb"), QString::fromUtf8("Group\n分類"), 45).setReadOnly(true);
    g->addColumn(QStringLiteral("yy_zb"), QString::fromUtf8("Seq.\n序號"), 45).setReadOnly(true);
    g->addColumn(QStringLiteral("yy_desc"), cat + QString::fromUtf8("CN/中"), 200).setReadOnly(true);
    g->addColumn(QStringLiteral("yy_desc_e"), cat + QString::fromUtf8("EN/英"), 200).setReadOnly(true);
    g->addColumn(QStringLiteral("oth"), QString::fromUtf8("Reason Supplement\n原因補充"), 120).setVisible(false);
    FormKit::wire(this, {{"BitBtn1", &TfrmGAI_Reasons::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn3");
}

TfrmGAI_Reasons::~TfrmGAI_Reasons() { delete ui; }

void TfrmGAI_Reasons::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TfrmGAI_Reasons::FormShow() { loadStatus(); }

// The class is loaded from and written to the same day: the action log's
// DateEdit1, the day of the cause rows listed.
void TfrmGAI_Reasons::loadStatus()
{
    const bool on = Label1->text() == QLatin1String("850GAI");
    pnlStatus->setVisible(on);
    TfrmGAI_Actionlog* log = frmGAI_Actionlog;
    // In the 915 mode the panel is hidden and the boxes are not read anywhere, so they are left as
    // they are.
    if (!on || !log) return;
    work_->OpenWith(weekly_sql::sql("dayClass"), {log->lblline->text(), log->qnSeq(), log->DateEdit1->Date()});
    // A box is ticked only when the day has a row and its field is exactly 1. A row with b01 = 1
    // and the others 0 ticks chkb01 alone, and a day with no row clears all four.
    auto flag = [this](const char* f) { return !work_->IsEmpty() && work_->FieldByName(QString::fromLatin1(f))->AsInteger() == 1; };
    chkb01->setChecked(flag("b01"));
    chkb02->setChecked(flag("b02"));
    chkb03->setChecked(flag("b03"));
    chkb04->setChecked(flag("b04"));
    work_->Close();
}

void TfrmGAI_Reasons::BitBtn1Click()
{
    // A tick still being edited is posted first, which also writes it back. Otherwise the action
    // log would be reloaded below without the last change.
    if (Query1->State() == DataSetState::Edit) Query1->Post();
    if (Query4->State() == DataSetState::Edit) Query4->Post();
    TfrmGAI_Actionlog* log = frmGAI_Actionlog;
    if (log && Label1->text() == QLatin1String("850GAI")) {
        const QDate day = log->DateEdit1->Date();
        // Reopening the action log's dataset shows the new choice there, and its AfterOpen
        // attaches the field handlers again and restores the page.
        log->Query4->OpenWith(gai_sql::sql("actionLogCauses"), {log->lblline->text(), log->qnSeq(), day});
        // The class goes to the same line, QN number and day that loadStatus read, with each box
        // stored as 1 or 0.
        const QVariantMap row{{QStringLiteral("pline"), log->lblline->text()}, {QStringLiteral("seq"), log->qnSeq()},
                              {QStringLiteral("dt1"), day},
                              {QStringLiteral("b01"), chkb01->isChecked() ? 1 : 0}, {QStringLiteral("b02"), chkb02->isChecked() ? 1 : 0},
                              {QStringLiteral("b03"), chkb03->isChecked() ? 1 : 0}, {QStringLiteral("b04"), chkb04->isChecked() ? 1 : 0}};
        try {
            // A database error here is only reported: cause rows already posted stay written, and
            // the form closes all the same.
            work_->ExecuteWith(ClassOnlyWrite().updateText(row));
        } catch (const DataError&) {
            ShowMessage(QStringLiteral("Can not save!"));
        }
    } else if (log && Label1->text() == QLatin1String("915GAI")) {
        // The week has no class to store, so OK only reloads the ticked causes between the action
        // log's sdt01 and sdt02.
        log->Query1->OpenWith(weekly_sql::sql("weekTicked"),
                              {log->lblline->text(), log->qnSeq(), log->sdt01->Date(), log->sdt02->Date()});
    }
    close();
}
