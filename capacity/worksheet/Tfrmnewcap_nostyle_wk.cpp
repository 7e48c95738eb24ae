/*
 * Runs the month's worksheet: a tree of groups and codes picks the rows, and the grid shows them
 * with footers taken from separate sum queries. setUp takes over the opener's choices, then
 * setUpWindow settles the month, builds the tree and sets the week titles; a tree or filter change
 * goes through loadRows, and opening Query1 ends in refreshFooters. Week quantities are read-only
 * in the grid and arrive through the tracking form, which writes to Query1 and reads lastSave_ to
 * learn whether the row was stored. Query2 serves lookups and saving, Query3 the footers. The
 * month must be known before the tree is built, because building it loads rows.
 */
#include "capacity/worksheet/Tfrmnewcap_nostyle_wk.h"
#include "ui_Tfrmnewcap_nostyle_wk.h"

#include "capacity/worksheet/Tfrmnewcap_nostyle_detail.h"
#include "capacity/worksheet/Tfrmnewcap_ref.h"
#include "capacity/worksheet/Tfrmnewcap_style_adj.h"
#include "capacity/worksheet/projsheet_sql.h"
#include "capacity/worksheet/worksheetprint.h"
#include "capacity/worksheet/worksheetrow.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QTreeWidget>

FormVar<Tfrmnewcap_nostyle_wk> frmnewcap_nostyle_wk;


namespace {
// Quantities and two-decimal figures share these formats between the grid's cells and the footer
// texts in setFooterRow.
const QString kSheetQty = worksheet::L1("#,0");
const QString kSheetTwo = worksheet::L1("0.00");
} // namespace

Tfrmnewcap_nostyle_wk::Tfrmnewcap_nostyle_wk(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_nostyle_wk)
{
    ui->setupUi(this);
    ui->ComboBox1->addItems({worksheet::L1("CHINA"), worksheet::L1("THAI"), worksheet::L1("OFF-SHORE")});
    ui->ComboBox1->setText(worksheet::L1("SL"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Keeps the rows of a group together, then those of a code, with the product codes in order
    // below it.
    Query1->AddIndex(worksheet::L1("idx1"), worksheet::L1("tplant;grp;cust;flag6"));
    Query1->setIndexName(worksheet::L1("idx1"));
    buildGrid();

    // Attached before the first open in setUp, since Query1AfterOpen installs the field handlers
    // and fills the footers.
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->BeforePost = [this](ClientDataSet&) { Query1BeforePost(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    // A cancelled edit also brings the footers up to date, as opening and posting do.
    Query1->AfterCancel = [this](ClientDataSet&) { refreshFooters(); };
    connect(ui->TreeView1, &QTreeWidget::currentItemChanged, this,
            [this] { guarded(this, [&] { TreeView1Change(); }); });
    // Chosen before OnClick is assigned, so this first setting cannot load rows while the form has
    // no year or month yet. Index 0 is the filter on selected rows.
    ui->xh1->setItemIndex(0);
    ui->xh1->OnClick = [this] { guarded(this, [&] { xh1Click(); }); };

    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_nostyle_wk::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_nostyle_wk::BitBtn2Click},
                         {"BitBtn3", &Tfrmnewcap_nostyle_wk::BitBtn3Click},
                         {"BitBtn5", &Tfrmnewcap_nostyle_wk::BitBtn5Click},
                         {"BitBtn6", &Tfrmnewcap_nostyle_wk::BitBtn6Click},
                         {"BitBtn8", &Tfrmnewcap_nostyle_wk::BitBtn8Click},
                         {"BitBtn9", &Tfrmnewcap_nostyle_wk::BitBtn9Click}});
    // Both buttons close the form; in the balancing mode setUp hides BitBtn4 and shows BitBtn7 in
    // its place.
    FormKit::wireClose(this, "BitBtn4");
    FormKit::wireClose(this, "BitBtn7");
}

Tfrmnewcap_nostyle_wk::~Tfrmnewcap_nostyle_wk() { delete ui; }

// The tracking window of one of its rows closes with it (it asks about an
// entry typed and not saved).
void Tfrmnewcap_nostyle_wk::FormClose(CloseAction& action)
{
    // The tracking form is shared, so it is closed only if it belongs to this worksheet and not to
    // another one.
    if (frmnewcap_nostyle_detail && frmnewcap_nostyle_detail->tracks(this))
        frmnewcap_nostyle_detail->Close();
    action = CloseAction::Free;
}

// The order of the columns matters beyond looks: BitBtn6Click works out the week from the column
// index, and the frozen columns are counted from the left.
void Tfrmnewcap_nostyle_wk::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    // the key cells stay as loaded: they name the row the save writes
    g->addColumn(worksheet::L1("CUST"), worksheet::L1("Cust's Proj Code"), 70).setReadOnly(true);
    g->addColumn(worksheet::L1("SEL"), worksheet::L1("Selected"), 50).setCheckBox(true, 1, 0);
    g->addColumn(worksheet::L1("FLAG6"), worksheet::L1("Product Code"), 55).setReadOnly(true);
    // The codes and the sub-total labels under the product code show whole.
    for (const char* f : {"CUST", "FLAG6"})
        g->column(worksheet::L1(f)).key = true;
    g->addColumn(worksheet::L1("MTTL"), worksheet::L1("Month Total Qty"), 70).setReadOnly(true);
    // Each week adds booking number, quantity and ratio, starting at index 4. The quantities thus
    // stand at 5, 8, 11, 14, 17 and 20, which BitBtn6Click relies on; a column added before them
    // would shift its weeks.
    for (int k = 1; k <= 6; ++k) {
        g->addColumn(worksheet::nth("B", k), worksheet::L1("Week %1|Booking #").arg(k), 60).setReadOnly(true);
        GridColumn& w = g->addColumn(worksheet::nth("W", k), worksheet::L1("Week %1|Qty").arg(k), 60);
        // Typing is closed here, but the data set still takes values, which is how the tracking
        // form writes its sums.
        w.setReadOnly(true);
        w.setDisplayFormat(kSheetQty);
        GridColumn& r = g->addColumn(worksheet::nth("WR", k), worksheet::L1("Week %1|Ratio").arg(k), 50);
        r.setReadOnly(true);
        r.setDisplayFormat(kSheetTwo);
    }
    g->addColumn(worksheet::L1("BAL"), worksheet::L1("Balance"), 55).setReadOnly(true);
    g->addColumn(worksheet::L1("SAH"), worksheet::L1("GSD SAH|Past Record"), 60).setDisplayFormat(worksheet::L1("0.0000"));
    GridColumn& sahp = g->addColumn(worksheet::L1("SAHP"), worksheet::L1("GSD SAH|Proj. (+/-%)"), 60);
    sahp.setDisplayFormat(kSheetTwo);
    sahp.setEditButton(true);
    g->addColumn(worksheet::L1("UPX"), worksheet::L1("Unit Price (HK$)|Past Record"), 60).setDisplayFormat(kSheetTwo);
    GridColumn& upxp = g->addColumn(worksheet::L1("UPXP"), worksheet::L1("Unit Price (HK$)|Proj. (+/-%)"), 60);
    upxp.setDisplayFormat(kSheetTwo);
    upxp.setReadOnly(true);
    g->addColumn(worksheet::L1("UPX_A"), worksheet::L1("Unit Price (HK$)|Adj."), 60).setDisplayFormat(kSheetTwo);
    g->addColumn(worksheet::L1("EFF0"), worksheet::L1("Eff%|Past Perf"), 55).setDisplayFormat(kSheetTwo);
    GridColumn& effp = g->addColumn(worksheet::L1("EFFP"), worksheet::L1("Eff%|Target (+/-%)"), 60);
    effp.setDisplayFormat(kSheetTwo);
    effp.setEditButton(true);
    g->addColumn(worksheet::L1("CU1"), worksheet::L1("CU%|Past Perf"), 55).setDisplayFormat(kSheetTwo);
    g->addColumn(worksheet::L1("CU2"), worksheet::L1("CU%|Target"), 55).setDisplayFormat(kSheetTwo);
    GridColumn& wttl = g->addColumn(worksheet::L1("WTTL"), worksheet::L1("Month Total Qty"), 60);
    wttl.setDisplayFormat(kSheetQty);
    wttl.setVisible(false);
    g->endUpdate();
    g->setExistingRowsOnly();
    // Customer code, selection, product code and month total stay in view while the weeks scroll.
    g->setFrozenCols(4);
    for (const char* f : {"SAHP", "EFFP"})
        g->column(worksheet::L1(f)).OnEditButtonClick = [this](GridColumn&, bool& handled) {
            // Marks the click as dealt with, since the reference window takes the place of the
            // grid's own handling.
            handled = true;
            guarded(this, [&] { referenceClick(); });
        };
    // Footer cells that refreshFooters writes itself: the sums cover stored rows, which the grid
    // may not be showing.
    for (const char* f : {"FLAG6", "MTTL"})
        g->column(worksheet::L1(f)).setFooterType(FooterType::StaticText);
    for (int k = 1; k <= 6; ++k) {
        g->column(worksheet::nth("W", k)).setFooterType(FooterType::StaticText);
        g->column(worksheet::nth("WR", k)).setFooterType(FooterType::StaticText);
    }
    // A starting value for the four labels below; TreeView1Change sets 8, 5 or 2 rows as soon as a
    // node is current.
    g->setFooterRowCount(4);
    const QStringList labels{worksheet::L1("B"), worksheet::L1("K"), worksheet::L1("U"), worksheet::L1("TTL")};
    for (int r = 0; r < 4; ++r)
        g->column(worksheet::L1("FLAG6")).setFooterValue(r, labels[r]);
}

QString Tfrmnewcap_nostyle_wk::plant() const { return worksheet::PlantOf(ui->ComboBox1->currentText()); }

int Tfrmnewcap_nostyle_wk::year() const { return ui->SpinEdit1->value(); }

// May be called on a form that is already open, so it replaces the choices and loads anew instead
// of relying on a fresh window.
void Tfrmnewcap_nostyle_wk::setUp(const WorksheetOpening& o)
{
    ui->ComboBox1->setText(o.factory);
    ui->SpinEdit1->setValue(o.year);
    month_ = o.month;
    // The text put into Label9 is also read back by setUpWindow to find out which view's node to
    // follow, so changing a wording here means changing it there.
    switch (o.mode) {
    case WorksheetMode::Progress:
        ui->Label9->setText(worksheet::L1("PROGRESS"));
        break;
    case WorksheetMode::Balancing:
        ui->Label9->setText(worksheet::L1("BALANCING"));
        ui->BitBtn4->setVisible(false);
        ui->BitBtn6->setVisible(true);
        ui->BitBtn7->setVisible(true);
        break;
    case WorksheetMode::Plain:
        break;
    }
    // An opener that gives no value leaves the grid's setting as it is.
    if (o.readOnly)
        ui->DBGridEh1->setReadOnly(*o.readOnly);
    if (!o.label10.isEmpty())
        ui->Label10->setText(o.label10);
    // Loads the opener's rows before there is a tree. setUpWindow may take the month from them,
    // and they remain the list when no factory is given and the tree is not built.
    Query1->OpenWith(projsheet_sql::sql("rowsAll"), {o.plant, o.year, o.month});
    // open already: its titles, tree and month follow the new month at once
    if (shown_)
        setUpWindow();
}

void Tfrmnewcap_nostyle_wk::FormShow()
{
    // Set-up on showing happens once; later openings of a visible form come through setUp, which
    // calls setUpWindow itself.
    if (shown_)
        return;
    shown_ = true;
    setUpWindow();
}

void Tfrmnewcap_nostyle_wk::setUpWindow()
{
    // the month is the opener's; without one, the loaded rows'
    if (month_ <= 0 && Query1->Active() && !Query1->IsEmpty())
        month_ = Query1->FieldByName(worksheet::L1("m1"))->AsInteger();
    ui->Label11->setText(month_ > 0 ? QString::number(month_) : QString());
    // Without a factory there is no plant to ask groups for. Building the tree also loads the rows
    // of ALL, with the month settled just above.
    if (!ui->ComboBox1->currentText().isEmpty())
        buildTree();
    weekTitles();
    // Shows the month's first and last week, such as "(wk10-13)". The null test matters because a
    // query for a lowest and highest value can return a row even when no week matched.
    Query2->OpenWith(projsheet_sql::sql("weekRange"), {year(), month_});
    ui->Label4->setText(Query2->IsEmpty() || Query2->FieldByName(worksheet::L1("x1"))->IsNull()
                            ? QString()
                            : worksheet::L1("(wk") + Query2->FieldByName(worksheet::L1("x1"))->AsString() + worksheet::L1("-")
                                  + Query2->FieldByName(worksheet::L1("x2"))->AsString() + worksheet::L1(")"));
    Query2->Close();
    worksheet::ShowReferencePeriod(*Query2, plant(), *ui->DateEdit1, *ui->Edit1);
    // Stays empty in the plain mode, and then ALL remains selected.
    std::optional<QString> chosen;
    if (ui->Label9->text() == worksheet::L1("PROGRESS"))
        chosen = StyleViewSelectedNode();
    else if (ui->Label9->text() == worksheet::L1("BALANCING"))
        chosen = SalesBalancingSelectedNode();
    // Must follow buildTree, as it searches the finished tree; the selection then loads the rows
    // of that node.
    if (chosen)
        selectNode(*chosen);
}

// Builds three levels: ALL, the groups below it and the codes below each group. TreeView1Change
// and loadRows tell the levels apart by counting parents, so the depth must not change without
// them.
void Tfrmnewcap_nostyle_wk::buildTree()
{
    QTreeWidget* t = ui->TreeView1;
    // Clearing and filling the tree could move the current item, and every such signal would load
    // rows from a half-built tree.
    QSignalBlocker block(t);
    t->clear();
    auto* all = new QTreeWidgetItem(t, {worksheet::L1("ALL")});
    QStringList groups;
    Query2->OpenWith(projsheet_sql::sql("groups"), {plant()});
    for (; !Query2->Eof(); Query2->Next()) {
        groups << Query2->FieldByName(worksheet::L1("cust"))->AsString();
        QCoreApplication::processEvents();
    }
    // The groups are read completely and Query2 is closed before the codes are asked for, because
    // the loop below opens the same data set again for each group.
    Query2->Close();
    groups.sort();
    for (const QString& grp : groups) {
        auto* g = new QTreeWidgetItem(all, {grp});
        QStringList codes;
        Query2->OpenWith(projsheet_sql::sql("codes"), {plant(), grp});
        for (; !Query2->Eof(); Query2->Next()) {
            codes << Query2->FieldByName(worksheet::L1("cust"))->AsString();
            QCoreApplication::processEvents();
        }
        Query2->Close();
        codes.sort();
        for (const QString& c : codes)
            new QTreeWidgetItem(g, {c});
    }
    t->expandAll();
    block.unblock();
    // Signals are live again here. The direct call after it loads the rows even if the selection
    // did not count as a change.
    t->setCurrentItem(all);
    TreeView1Change();
}

// Selects the node with this text, or leaves the selection alone when there is none. The search
// does not stop at the first hit, so the last match in tree order wins: where a group and a code
// below it share a name, the code is taken.
void Tfrmnewcap_nostyle_wk::selectNode(const QString& text)
{
    QTreeWidgetItem* found = nullptr;
    for (QTreeWidgetItemIterator it(ui->TreeView1); *it; ++it)
        if ((*it)->text(0) == text)
            found = *it;
    // Skipping the current node avoids loading the same rows twice.
    if (found && found != ui->TreeView1->currentItem())
        ui->TreeView1->setCurrentItem(found);
}

void Tfrmnewcap_nostyle_wk::weekTitles()
{
    DataGrid* g = ui->DBGridEh1;
    Query2->OpenWith(projsheet_sql::sql("weeks"), {year(), month_});
    int k = 0;
    // Stops after six weeks, the number of week columns in the grid.
    for (; !Query2->Eof() && k < 6; Query2->Next()) {
        ++k;
        const QString title = worksheet::L1("Week ") + Query2->FieldByName(worksheet::L1("wkno"))->AsString() + worksheet::L1(" ")
            + Query2->FieldByName(worksheet::L1("flag"))->AsString() + worksheet::L1(" (")
            + Query2->FieldByName(worksheet::L1("x1"))->AsDate().toString(worksheet::L1("MM/dd")) + worksheet::L1("-")
            + Query2->FieldByName(worksheet::L1("x2"))->AsDate().toString(worksheet::L1("MM/dd")) + worksheet::L1(")");
        // The three titles of a week begin with the same text up to the bar, which puts them under
        // one heading.
        g->column(worksheet::nth("B", k)).setTitle(title + worksheet::L1("|Booking #"));
        g->column(worksheet::nth("W", k)).setTitle(title + worksheet::L1("|Qty"));
        g->column(worksheet::nth("WR", k)).setTitle(title + worksheet::L1("|Ratio"));
        QCoreApplication::processEvents();
    }
    Query2->Close();
    for (int w = 5; w <= 6; ++w) {
        // With four weeks both are hidden, with five only week 6 is, with six both are shown. The
        // test runs on each call, so columns hidden for one month come back for a longer one.
        const bool shown = k == 6 || (w == 5 && k == 5);
        for (const char* stem : {"B", "W", "WR"})
            g->column(worksheet::nth(stem, w)).setVisible(shown);
    }
}

QTreeWidgetItem* Tfrmnewcap_nostyle_wk::node() const { return ui->TreeView1->currentItem(); }

void Tfrmnewcap_nostyle_wk::TreeView1Change()
{
    QTreeWidgetItem* n = node();
    if (!n)
        return;
    // Counts the parents: 0 for ALL, 1 for a group, 2 for a code.
    const int level = n->parent() ? (n->parent()->parent() ? 2 : 1) : 0;
    // ALL needs 8 rows: B, K, U, four groups and the grand total. A group needs 5: B, K, U, its
    // sub-total and the grand total. A code needs 2, for itself and its group. The count is set
    // before loading because opening Query1 writes into these rows.
    ui->DBGridEh1->setFooterRowCount(level == 2 ? 2 : level == 1 ? 5 : 8);
    loadRows();
}

void Tfrmnewcap_nostyle_wk::xh1Click() { loadRows(); }

// The node's level picks the query and the filter picks its selected-rows form. Group and code
// queries take the node's text as their second value, before year and month, whereas the footer
// queries take it last.
void Tfrmnewcap_nostyle_wk::loadRows()
{
    QTreeWidgetItem* n = node();
    if (!n)
        return;
    const bool sel = ui->xh1->ItemIndex() == 0;
    if (!n->parent())
        Query1->OpenWith(sel ? projsheet_sql::sql("rowsAllSel") : projsheet_sql::sql("rowsAll"), {plant(), year(), month_});
    else if (!n->parent()->parent())
        Query1->OpenWith(sel ? projsheet_sql::sql("rowsGroupSel") : projsheet_sql::sql("rowsGroup"), {plant(), n->text(0), year(), month_});
    else
        Query1->OpenWith(sel ? projsheet_sql::sql("rowsCodeSel") : projsheet_sql::sql("rowsCode"), {plant(), n->text(0), year(), month_});
}

void Tfrmnewcap_nostyle_wk::Query1AfterOpen()
{
    // Changing the month total or a week works out the row's dependent figures again. The tracking
    // form's assignments in storeWithRow trigger this as well.
    auto weeks = [this](Field&) { worksheet::RecomputeWeeks(*Query1); };
    Query1->FieldByName(worksheet::L1("mttl"))->OnChange = weeks;
    for (int k = 1; k <= 6; ++k)
        Query1->FieldByName(worksheet::nth("w", k))->OnChange = weeks;
    Query1->FieldByName(worksheet::L1("upx_a"))->OnChange = [this](Field&) { worksheet::RecomputePrice(*Query1); };
    // Every load ends here, so the footers follow the node that was just chosen.
    refreshFooters();
}

void Tfrmnewcap_nostyle_wk::Query1BeforePost()
{
    Field* bal = Query1->FieldByName(worksheet::L1("bal"));
    // A missing balance is refused like one that is not zero, since the row has then not been
    // shown to add up.
    if (bal->IsNull() || bal->AsInteger() != 0) {
        ShowMessage(worksheet::L1("Balance is not zero, data can not be saved!"));
        throw ClientDataSet::Abort{};
    }
}

// The row and its month roll-up, together; a row another user changed since
// it was loaded is refused and reloaded, never overwritten.
void Tfrmnewcap_nostyle_wk::Query1AfterPost()
{
    const QVariantMap row = RowOf(*Query1);
    const worksheet::RowKey key = worksheet::KeyOf(row);
    // The result is kept in lastSave_, because the tracking form must know it before it commits
    // its entry; a post that returns normally does not tell.
    lastSave_ = worksheet::SaveProjRow(*Query2, row);
    switch (lastSave_) {
    case worksheet::RowSaveResult::Saved:
        break;
    case worksheet::RowSaveResult::Changed:
        ShowMessage(worksheet::RowChangedText());
        break;
    case worksheet::RowSaveResult::Failed:
        ShowMessage(worksheet::L1("Can not save!"));
        break;
    }
    // the stored row, with its row version, into the list
    const QVariantMap stored = worksheet::StoredRow(*Query2, key);
    if (!stored.isEmpty())
        Query1->RefreshCurrentValues(stored);
    // Comes after saving, since the sums are taken from the stored rows and not from the grid.
    refreshFooters();
}

void Tfrmnewcap_nostyle_wk::BitBtn5Click()
{
    if (Query1->State() == DataSetState::Edit)
        FormKit::post(*Query1);
}

void Tfrmnewcap_nostyle_wk::BitBtn3Click() {}

namespace {
int rowFigure(ClientDataSet& ds, const QString& f) { return ds.FieldByName(f)->AsInteger(); }
} // namespace

// Starts the tracking of a row that is still blank: month total, balance and all six weeks must be
// zero. A row with any figure in it is left alone without a message.
void Tfrmnewcap_nostyle_wk::BitBtn1Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    bool zero = rowFigure(*Query1, worksheet::L1("mttl")) == 0 && rowFigure(*Query1, worksheet::L1("bal")) == 0;
    for (int k = 1; k <= 6; ++k)
        zero = zero && rowFigure(*Query1, worksheet::nth("w", k)) == 0;
    if (!zero)
        return;
    // Runs before the tracking window opens, because that window reads its entries from the
    // database while it is being set up.
    worksheet::StartFirstQty(*Query2, worksheet::KeyOf(*Query1), QDate::currentDate());
    openTracking(0);
}

// Opens the entries for editing when the row holds some quantity and balances. A total of 1000
// with weeks adding up to 900 leaves 100 and does not open.
void Tfrmnewcap_nostyle_wk::BitBtn2Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    bool any = rowFigure(*Query1, worksheet::L1("mttl")) != 0;
    for (int k = 1; k <= 6; ++k)
        any = any || rowFigure(*Query1, worksheet::nth("w", k)) != 0;
    if (any && !Query1->FieldByName(worksheet::L1("bal"))->IsNull() && rowFigure(*Query1, worksheet::L1("bal")) == 0)
        openTracking(1);
}

// Opens the entries for review. Unlike BitBtn2Click it does not ask for a quantity, so a row of
// zeros with a zero balance opens too.
void Tfrmnewcap_nostyle_wk::BitBtn8Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    if (!Query1->FieldByName(worksheet::L1("bal"))->IsNull() && rowFigure(*Query1, worksheet::L1("bal")) == 0)
        openTracking(0);
}

void Tfrmnewcap_nostyle_wk::openTracking(int set)
{
    // The key is taken from the current row now and handed over by value of its fields, so the
    // window stays with this row when the user moves on in the grid.
    const worksheet::RowKey key = worksheet::KeyOf(*Query1);
    OpenForm(frmnewcap_nostyle_detail, {FormOwner::None, ShowAs::Show},
             [&](Tfrmnewcap_nostyle_detail& f) {
                 // Set 0 gives the New and Review buttons, any other value the Edit buttons.
                 f.setUpFor(this, key, set == 0 ? TrackingButtons::NewOrReview : TrackingButtons::Edit);
             });
}

void Tfrmnewcap_nostyle_wk::BitBtn6Click()
{
    const int col = ui->DBGridEh1->currentColumn();
    // Accepts the quantity columns alone. Index 8 passes, as 8 - 5 = 3 divides by 3; index 9, a
    // ratio, leaves 1 and is ignored.
    if (col < 5 || col > 20 || (col - 5) % 3 != 0 || !Query1->Active() || Query1->IsEmpty())
        return;
    // Turns the column into the week: 5 gives 1, 8 gives 2 and 20 gives 6.
    const int slot = (col - 2) / 3;
    const QString m = Query1->FieldByName(worksheet::L1("m1"))->AsString();
    OpenForm(frmnewcap_style_adj, {FormOwner::None, ShowAs::Show}, [&](Tfrmnewcap_style_adj& f) {
        f.setSlot(year(), m, slot);
    });
}

void Tfrmnewcap_nostyle_wk::referenceClick()
{
    // Gets the worksheet's data source, so the reference window works with the same current row as
    // the grid.
    OpenForm(frmnewcap_ref, {FormOwner::None, ShowAs::Show},
             [this](Tfrmnewcap_ref& f) { f.setUpForWorksheet(DataSource1); });
}

void Tfrmnewcap_nostyle_wk::BitBtn9Click()
{
    // The report is built at the first print and kept for later ones.
    if (!ppReport1)
        ppReport1 = worksheet::BuildRatioReport(this);
    // Plant and month come from the current row when there is one, so the print matches the list
    // on screen; an empty list falls back on the form's own choices.
    const QString p = Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(worksheet::L1("tplant"))->AsString() : plant();
    const int m = Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(worksheet::L1("m1"))->AsInteger() : month_;
    // Assigned again for each print, as it holds the plant and month of this click; one kept from
    // an earlier print would fill the report with old ones.
    ppReport1->BeforePrint = [this, p, m] { worksheet::FillRatioReport(*ppReport1, *Query2, p, year(), m); };
    ppReport1->Print();
}

QString Tfrmnewcap_nostyle_wk::footer(const QString& field, int row) const
{
    return ui->DBGridEh1->column(field).footerValue(row);
}

// Writes one footer row from the current record of q: x8 is the month total, x1 to x6 are the
// weeks and x7 is the base of the ratios.
void Tfrmnewcap_nostyle_wk::setFooterRow(int row, const QString& label, ClientDataSet& q, bool labelOnly)
{
    DataGrid* g = ui->DBGridEh1;
    // A null label, as the B, K and U rows pass, keeps the text already there.
    if (!label.isNull())
        g->column(worksheet::L1("FLAG6")).setFooterValue(row, label);
    // Returns before q is read, since the caller passes labelOnly when there are no sums to show.
    if (labelOnly)
        return;
    const double wttl = q.FieldByName(worksheet::L1("x7"))->AsFloat();
    g->column(worksheet::L1("MTTL")).setFooterValue(row, FormatFloat(kSheetQty, q.FieldByName(worksheet::L1("x8"))->AsFloat()));
    for (int k = 1; k <= 6; ++k) {
        const double w = q.FieldByName(worksheet::nth("x", k))->AsFloat();
        g->column(worksheet::nth("W", k)).setFooterValue(row, FormatFloat(kSheetQty, w));
        // A week of 250 on a base of 1000 shows 25.00. A base of zero shows 0.00 instead of
        // dividing by it.
        g->column(worksheet::nth("WR", k)).setFooterValue(row, FormatFloat(kSheetTwo, wttl > 0 ? w * 100 / wttl : 0.0));
    }
}

// Sums over every stored row of the plant, year and month (never the
// "Selected" filter); a sub-total without rows keeps its values.
void Tfrmnewcap_nostyle_wk::refreshFooters()
{
    QTreeWidgetItem* n = node();
    if (!n || !Query1->Active())
        return;
    // The current row names the plant, year, month and group to sum; when the list is empty the
    // form's choices step in and no group or code is known.
    const bool rows = !Query1->IsEmpty();
    const QString p = rows ? Query1->FieldByName(worksheet::L1("tplant"))->AsString() : plant();
    const int y = rows ? Query1->FieldByName(worksheet::L1("yr"))->AsInteger() : year();
    const int m = rows ? Query1->FieldByName(worksheet::L1("m1"))->AsInteger() : month_;
    const QString grp = rows ? Query1->FieldByName(worksheet::L1("grp"))->AsString() : QString();
    const QString cust = rows ? Query1->FieldByName(worksheet::L1("cust"))->AsString() : QString();
    const int level = n->parent() ? (n->parent()->parent() ? 2 : 1) : 0;
    auto subTotal = [&](int row, const QString& label, const QString& text, const QVariantList& values) {
        Query3->OpenWith(text, values);
        // A sum over no rows still returns a record, but with null in it, so both cases count as
        // empty.
        const bool empty = Query3->IsEmpty() || Query3->FieldByName(worksheet::L1("x7"))->IsNull();
        setFooterRow(row, label, *Query3, empty);
        Query3->Close();
    };
    if (level < 2) {
        // The labels are written again because a code node puts its sub-total labels into rows 0
        // and 1 of the same column.
        const QStringList codes{worksheet::L1("B"), worksheet::L1("K"), worksheet::L1("U")};
        for (int r = 0; r < 3; ++r)
            ui->DBGridEh1->column(worksheet::L1("FLAG6")).setFooterValue(r, codes[r]);
        if (level == 0)
            Query3->OpenWith(projsheet_sql::sql("footerFlags"), {p, y, m});
        else
            Query3->OpenWith(projsheet_sql::sql("footerFlagsGroup"), {p, y, m, n->text(0)});
        for (; !Query3->Eof(); Query3->Next()) {
            // The position in codes is also the footer row: K goes to row 1. A product code
            // outside the three is skipped here, though the totals below may include it.
            const int r = codes.indexOf(Query3->FieldByName(worksheet::L1("flag6"))->AsString());
            if (r >= 0)
                setFooterRow(r, QString(), *Query3);
        }
        Query3->Close();
    }
    if (level == 0) {
        // The four group rows are fixed at 3 to 6, with the grand total at 7, matching the 8 rows
        // set for ALL.
        const char* groups[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i)
            subTotal(3 + i, worksheet::L1("Sub-ttl (%1)").arg(worksheet::L1(groups[i])), projsheet_sql::sql("footerGroup"), {p, y, m, worksheet::L1(groups[i])});
        subTotal(7, worksheet::L1("Grand-ttl"), projsheet_sql::sql("footerTotal"), {p, y, m});
    } else if (level == 1) {
        // Without rows there is no group name to sum by, so row 3 is left as it was; the grand
        // total does not need one.
        if (rows)
            subTotal(3, worksheet::L1("Sub-ttl (") + grp + worksheet::L1(")"), projsheet_sql::sql("footerGroup"), {p, y, m, grp});
        subTotal(4, worksheet::L1("Grand-ttl"), projsheet_sql::sql("footerTotal"), {p, y, m});
    } else if (rows) {
        // A code node has no B, K and U rows, so its sub-totals start at row 0.
        subTotal(0, worksheet::L1("Sub-ttl (") + cust + worksheet::L1(")"), projsheet_sql::sql("footerCode"), {p, y, m, cust});
        subTotal(1, worksheet::L1("Sub-ttl (") + grp + worksheet::L1(")"), projsheet_sql::sql("footerGroup"), {p, y, m, grp});
    }
    ui->DBGridEh1->refreshFooters();
}
