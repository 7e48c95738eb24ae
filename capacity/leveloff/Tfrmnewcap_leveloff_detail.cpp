/*
 * Shows the dated tracking rows of one key and lets the user type a month total and its split over
 * the weeks. setUpFor() fixes the key, the header and the buttons and opens the rows; FormShow
 * then titles the week columns from the calendar. Each typed figure recomputes the balance,
 * posting is refused unless the balance is zero, and the database write follows in the after-post
 * step, which ends by regenerating the level-off form. Query1 holds the rows on screen, while
 * Query2 runs the other statements so that the list stays open.
 */
#include "capacity/leveloff/Tfrmnewcap_leveloff_detail.h"
#include "ui_Tfrmnewcap_leveloff_detail.h"

#include "capacity/leveloff/Tfrmnewcap_leveloff.h"
#include "capacity/leveloff/leveloff_sql.h"
#include "capacity/worksheet/Tfrmnewcap_nostyle_detail.h"
#include "capacity/worksheet/projsheet_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmnewcap_leveloff_detail> frmnewcap_leveloff_detail;

using worksheet::L1;
using worksheet::nth;

namespace {
const QColor kReadOnly(250, 251, 227);

QString closedText() { return L1("The level-off form is closed."); }
} // namespace

Tfrmnewcap_leveloff_detail::Tfrmnewcap_leveloff_detail(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_leveloff_detail)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // The rows of one list share plant, customer and flag6, so in effect this sorts by seq;
    // trackingRows has no order of its own.
    Query1->AddIndex(L1("idx1"), L1("tplant;cust;flag6;seq"));
    Query1->setIndexName(L1("idx1"));
    buildGrid();
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->BeforePost = [this](ClientDataSet&) { Query1BeforePost(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_leveloff_detail::BitBtn1Click},
                         {"BitBtn3", &Tfrmnewcap_leveloff_detail::BitBtn3Click},
                         {"BitBtn4", &Tfrmnewcap_leveloff_detail::BitBtn4Click},
                         {"BitBtn5", &Tfrmnewcap_leveloff_detail::BitBtn5Click}});
    FormKit::wireClose(this, "BitBtn2");
    FormKit::wireClose(this, "BitBtn6");
}

Tfrmnewcap_leveloff_detail::~Tfrmnewcap_leveloff_detail() { delete ui; }

void Tfrmnewcap_leveloff_detail::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_leveloff_detail::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    GridColumn& dt = g->addColumn(L1("DT"), L1("Date"), 80);
    GridColumn& act = g->addColumn(L1("ACT"), L1("Action"), 100);
    g->addColumn(L1("WOFF"), L1("Projection Month Total"), 90).setFooterType(FooterType::Sum);
    for (int k = 1; k <= 6; ++k)
        g->addColumn(nth("WF", k), L1("Week %1").arg(k), 95).setFooterType(FooterType::Sum);
    GridColumn& bal = g->addColumn(L1("BAL1"), L1("Balance"), 70);
    g->endUpdate();
    for (GridColumn* c : {&dt, &act, &bal}) {
        c->setReadOnly(true);
        c->setColor(kReadOnly);
    }
    bal.setFooterType(FooterType::Sum);
    act.setFooterType(FooterType::StaticText);
    act.setFooterValue(L1("Total"));
    g->setShowFooter(true);
    g->setExistingRowsOnly();
}

QString Tfrmnewcap_leveloff_detail::monthtransfer(int m1) { return Tfrmnewcap_nostyle_detail::monthtransfer(m1); }

// The key must be stored before openRows(), which binds it. The header texts follow the level-off
// form's current row, whereas the list stays on the key given here.
void Tfrmnewcap_leveloff_detail::setUpFor(Tfrmnewcap_leveloff* levelOff, const leveloff::Key& key, TrackingUse use)
{
    key_ = key;
    ui->DBText1->setDataSource(levelOff->DataSource1);
    ui->DBText2->setDataSource(levelOff->DataSource1);
    const bool tracking = use == TrackingUse::Tracking;
    ui->BitBtn2->setVisible(!tracking);
    ui->BitBtn3->setVisible(tracking);
    ui->BitBtn4->setVisible(tracking);
    ui->BitBtn5->setVisible(tracking);
    ui->BitBtn6->setVisible(tracking);
    openRows();
}

// Only the header is detached; the tracking rows stay open, and a later save still writes them but
// reports the closed form instead of refreshing it.
void Tfrmnewcap_leveloff_detail::levelOffClosing()
{
    ui->DBText1->setDataSource(nullptr);
    ui->DBText2->setDataSource(nullptr);
}

void Tfrmnewcap_leveloff_detail::openRows() { Query1->OpenWith(leveloff_sql::sql("trackingRows"), key_.values()); }

void Tfrmnewcap_leveloff_detail::FormShow()
{
    if (!frmnewcap_leveloff.isOpen()) {
        ShowMessage(closedText());
        return;
    }
    ClientDataSet& lv = *frmnewcap_leveloff->Query1;
    // The month comes from the level-off form's current row, or from the stored key when that form
    // has no row, so the week titles can still be built.
    const int m1 = lv.Active() && !lv.IsEmpty() ? lv.FieldByName(L1("m1"))->AsInteger() : key_.m1;
    DataGrid* g = ui->DBGridEh1;
    Query2->OpenWith(projsheet_sql::sql("detailWeeks"), {frmnewcap_leveloff->year(), m1});
    int n = 0;
    g->beginUpdate();
    for (; !Query2->Eof(); Query2->Next()) {
        // n counts the calendar weeks read; those past the sixth are counted but get no title, as
        // the grid has six week columns.
        ++n;
        if (n > 6)
            continue;
        g->column(nth("WF", n))
            .setTitle(L1("Level off Del Qty of SP - ") + monthtransfer(Query2->FieldByName(L1("m1"))->AsInteger())
                      + L1("|Week ") + Query2->FieldByName(L1("wkno"))->AsString() + L1(" ")
                      + Query2->FieldByName(L1("flag"))->AsString() + L1(" (")
                      + Query2->FieldByName(L1("x1"))->AsDate().toString(L1("MM/dd")) + L1("-")
                      + Query2->FieldByName(L1("x2"))->AsDate().toString(L1("MM/dd")) + L1(")"));
    }
    // Four weeks hide both columns, five show WF5 only and six show both. The count is complete
    // only after the loop, so this cannot move up.
    g->column(L1("WF6")).setVisible(n == 6);
    g->column(L1("WF5")).setVisible(n == 5 || n == 6);
    g->endUpdate();
    Query2->Close();
}

// Hooks the month total and the six week figures so that a change to one of them recomputes the
// balance. bal1 gets no handler, so setting it in querydtchange() does not call back here.
void Tfrmnewcap_leveloff_detail::Query1AfterOpen()
{
    auto change = [this](Field&) { querydtchange(); };
    Query1->FieldByName(L1("woff"))->OnChange = change;
    for (int k = 1; k <= 6; ++k)
        Query1->FieldByName(nth("wf", k))->OnChange = change;
}

// The balance is woff less the six weeks, empty figures counting as 0: woff 100 with weeks 40, 30
// and 20 leaves 10. Signs carry through, so a reduction of -50 is balanced by weeks that add up to
// -50.
void Tfrmnewcap_leveloff_detail::querydtchange()
{
    int bal = leveloff::Whole(Query1->FieldByName(L1("woff"))->Value());
    for (int k = 1; k <= 6; ++k)
        bal -= leveloff::Whole(Query1->FieldByName(nth("wf", k))->Value());
    Query1->FieldByName(L1("bal1"))->setAsInteger(bal);
}

// Posting starts the whole save: Query1BeforePost checks the balance, then Query1AfterPost writes
// to the database. Outside Edit state there is nothing to post.
void Tfrmnewcap_leveloff_detail::BitBtn1Click()
{
    if (Query1->State() == DataSetState::Edit)
        FormKit::post(*Query1);
}

// Throwing Abort stops the post, so the write in Query1AfterPost is not reached. An empty balance
// reads as 0, which lets a row without figures pass.
void Tfrmnewcap_leveloff_detail::Query1BeforePost()
{
    if (leveloff::Whole(Query1->FieldByName(L1("bal1"))->Value()) != 0) {
        ShowMessage(L1("Balance is not zero, data can not be saved!"));
        throw ClientDataSet::Abort{};
    }
}

// The row, the key's sums and the projection row in one unit of work, then
// the level-off form regenerated.
void Tfrmnewcap_leveloff_detail::Query1AfterPost()
{
    WaitCursor wait(CursorKind::SQLWait);
    if (!leveloff::SaveRow(*Query2, RowOf(*Query1))) {
        ShowMessage(L1("Can not save!"));
        return;
    }
    // The save is already committed at this point, so a closed level-off form costs only the
    // refresh.
    if (!frmnewcap_leveloff.isOpen()) {
        ShowMessage(closedText());
        return;
    }
    frmnewcap_leveloff->show_data();
}

// Shared by the three action buttons, which differ only in the action text. The new row holds just
// its key, number, date and action; the figures are typed into the reopened list.
void Tfrmnewcap_leveloff_detail::addRow(const QString& act)
{
    // the key of the current row; with no row, the one the list was opened with
    if (Query1->Active() && !Query1->IsEmpty())
        key_ = worksheet::KeyOf(*Query1);
    try {
        leveloff::AddRow(*Query2, key_, act, QDate::currentDate());
    } catch (const DataError& e) {
        // Only a number lost twice to another user becomes a message here; other data errors go on
        // to the caller and the list is not reopened.
        if (e.text != leveloff::TakenText())
            throw;
        ShowMessage(e.text);
    }
    // Reopening after a clash as well brings the other user's row into view before the next try.
    openRows();
}

void Tfrmnewcap_leveloff_detail::BitBtn3Click() { addRow(L1("Add Qty")); }
void Tfrmnewcap_leveloff_detail::BitBtn4Click() { addRow(L1("Reduce Qty")); }
void Tfrmnewcap_leveloff_detail::BitBtn5Click() { addRow(L1("Reallocate Qty")); }
