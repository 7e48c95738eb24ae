/*
 * Shows the level-off quantities of one plant and month, week by week, with footer totals, and
 * opens the forms that track or adjust them. Plant, year and month live in the controls and are
 * read from there for every query, so they must be set before rows are loaded. Selecting a tree
 * node reopens Query1 for that scope; the resulting state change refills the footers through
 * Query2. The style form's selected node, if there is one, is carried over into this form's tree.
 */
#include "capacity/leveloff/Tfrmnewcap_leveloff.h"
#include "ui_Tfrmnewcap_leveloff.h"

#include "capacity/leveloff/Tfrmnewcap_leveloff_adj.h"
#include "capacity/leveloff/Tfrmnewcap_leveloff_detail.h"
#include "capacity/leveloff/leveloff_sql.h"
#include "capacity/leveloff/leveloffrow.h"
#include "capacity/style/stylescope.h"
#include "capacity/worksheet/projsheet_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDate>
#include <QTreeWidget>

FormVar<Tfrmnewcap_leveloff> frmnewcap_leveloff;

using worksheet::L1;
using worksheet::nth;

namespace {
// The values are the footer row numbers of the grid, so they must stay within the four rows that
// buildGrid sets up.
enum FooterRow { RowB = 0, RowK = 1, RowU = 2, RowTTL = 3 };

// The scope of the style form's selected node; none when that form is closed.
ScopeTree::Scope styleScope() { return StyleViewScope(); }

// Gives the piece of SQL put into the query texts in place of their marker. Levels 1 and 2 bring
// in the parameter x4, so callers must append a fourth value for exactly those levels; other
// levels add no condition and take three values.
QString conditionOf(int level)
{
    return level == 1 ? L1(" and grp=:x4") : level == 2 ? L1(" and cust=:x4") : QString();
}
} // namespace

Tfrmnewcap_leveloff::Tfrmnewcap_leveloff(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_leveloff)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->setIndexFieldNames(L1("tplant;grp;cust;flag6;seq"));
    ui->ComboBox1->addItems({L1("SL"), L1("CL")});
    ui->SpinEdit1->setMinValue(2008);
    // Next year is allowed as well, so the coming year can be planned ahead.
    ui->SpinEdit1->setMaxValue(QDate::currentDate().year() + 1);
    ui->TreeView1->setHeaderHidden(true);
    ui->TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->TreeView1->setSortingEnabled(true);
    ui->TreeView1->sortByColumn(0, Qt::AscendingOrder);
    // This signal also comes when the program changes the current node, so selectStyleNode can
    // reload the rows just as a click does.
    connect(ui->TreeView1, &QTreeWidget::currentItemChanged, this,
            [this] { guarded(this, [&] { TreeView1Change(); }); });
    buildGrid();
    // Set only after buildGrid, because the handler writes to footer columns that must exist by
    // then.
    DataSource1->OnStateChange = [this](DataSource&) { DataSource1StateChange(); };
    FormKit::wire(this, {{"BitBtn3", &Tfrmnewcap_leveloff::BitBtn3Click},
                         {"BitBtn4", &Tfrmnewcap_leveloff::BitBtn4Click},
                         {"BitBtn8", &Tfrmnewcap_leveloff::BitBtn8Click},
                         {"BitBtn1", &Tfrmnewcap_leveloff::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn9");
}

Tfrmnewcap_leveloff::~Tfrmnewcap_leveloff()
{
    // The tracking form's header shows this form's row.
    if (frmnewcap_leveloff_detail.isOpen())
        frmnewcap_leveloff_detail->levelOffClosing();
    // The tracking form is told first, while this form's controls and Query1 still exist; the data
    // sets are freed later, with the other child objects.
    delete ui;
}

void Tfrmnewcap_leveloff::FormClose(CloseAction& action) { action = CloseAction::Free; }

QString Tfrmnewcap_leveloff::plant() const { return leveloff::PlantOf(ui->ComboBox1->Text()); }
int Tfrmnewcap_leveloff::year() const { return ui->SpinEdit1->Value(); }
// The month is kept as the text of a label. Text that is not a number gives 0.
int Tfrmnewcap_leveloff::month() const { return ui->lblmn01->text().toInt(); }

void Tfrmnewcap_leveloff::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(L1("CUST"), L1("Cust's Proj Code"), 80);
    GridColumn& desc = g->addColumn(L1("SDESC"), L1("Cust Style"), 150);
    GridColumn& code = g->addColumn(L1("FLAG6"), L1("Product Code"), 60);
    g->addColumn(L1("WOFF"), L1("Month Total Qty"), 80);
    // Creates W1 to W6 with provisional titles: k = 3 gives the column W3 titled "Week 3|Del Qty".
    // FormShow later replaces the titles with the real week numbers and dates.
    for (int k = 1; k <= 6; ++k)
        g->addColumn(nth("W", k), L1("Week %1|Del Qty").arg(k), 95);
    g->addColumn(L1("BAL1"), L1("Balance"), 70);
    g->addColumn(L1("WTTL"), L1("Month Total Qty"), 80).setVisible(false);
    for (const char* f : {"WOFF", "W1", "W2", "W3", "W4", "W5", "W6", "BAL1", "WTTL"})
        g->column(L1(f)).setDisplayFormat(L1("#,0"));
    // BAL1 and WTTL are left out, as the footer queries fill just these seven columns.
    for (const char* f : {"WOFF", "W1", "W2", "W3", "W4", "W5", "W6"})
        g->column(L1(f)).setFooterType(FooterType::StaticText);
    desc.setFooterType(FooterType::StaticText);
    desc.setFooterValue(RowTTL, L1("(Excl. Level off)"));
    code.setFooterType(FooterType::StaticText);
    code.setFooterValue(RowB, L1("B"));
    code.setFooterValue(RowK, L1("K"));
    code.setFooterValue(RowU, L1("U"));
    code.setFooterValue(RowTTL, L1("TTL"));
    g->endUpdate();
    g->setShowFooter(true);
    g->setFooterRowCount(4);
    // Customer, style, product code and month total stay in place while the week columns scroll.
    g->setFrozenCols(4);
    g->setReadOnly(true);
    g->OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& r, CellParams& p) {
        // Level-off rows are recognised by their description text, here as in levelOffFigures, so
        // a changed wording in the data would affect both.
        if (r.AsString(L1("SDESC")).contains(L1("Level off")))
            p.setItalic(true);
    };
}

void Tfrmnewcap_leveloff::FormShow()
{
    WaitCursor wait(CursorKind::SQLWait);
    if (!ui->ComboBox1->Text().isEmpty()) {
        ScopeTree::fill(*ui->TreeView1, *Query2, plant());
        ui->TreeView1->setFocus();
    }

    DataGrid* g = ui->DBGridEh1;
    QLabel* weekLabels[] = {ui->Label9, ui->Label10, ui->Label11, ui->Label12, ui->Label13, ui->Label14};
    Query2->OpenWith(projsheet_sql::sql("weeks"), {year(), month()});
    int n = 0;
    g->beginUpdate();
    for (; !Query2->Eof(); Query2->Next()) {
        ++n;
        // There are only six week columns and labels, so further rows are counted but not shown;
        // using n as an index beyond 6 would run past weekLabels.
        if (n > 6)
            continue;
        g->column(nth("W", n))
            .setTitle(L1("Week ") + Query2->FieldByName(L1("wkno"))->AsString() + L1(" ")
                      + Query2->FieldByName(L1("flag"))->AsString() + L1(" (")
                      + Query2->FieldByName(L1("x1"))->AsDate().toString(L1("MM/dd")) + L1("-")
                      + Query2->FieldByName(L1("x2"))->AsDate().toString(L1("MM/dd")) + L1(")|Del Qty"));
        // The bare week number is kept in a label because BitBtn1Click later passes it to the
        // adjustment form.
        weekLabels[n - 1]->setText(Query2->FieldByName(L1("wkno"))->AsString());
    }
    // A month of four weeks hides both W6 and W5, one of five shows W5 only, and one of six shows
    // both.
    g->column(L1("W6")).setVisible(n == 6);
    g->column(L1("W5")).setVisible(n == 5 || n == 6);
    g->endUpdate();

    Query2->OpenWith(projsheet_sql::sql("weekRange"), {year(), month()});
    ui->Label4->setText(L1("(wk") + Query2->FieldByName(L1("x1"))->AsString() + L1("-")
                        + Query2->FieldByName(L1("x2"))->AsString() + L1(")"));

    worksheet::ShowReferencePeriod(*Query2, plant(), *ui->DateEdit1, *ui->Edit1);
    // Comes last, since a change of node opens the rows, and the grid's week columns are then
    // already set for the month.
    selectStyleNode();
}

void Tfrmnewcap_leveloff::selectStyleNode()
{
    const ScopeTree::Scope s = styleScope();
    // Without a selected node in the style form the tree keeps its own selection.
    if (s.selected)
        ScopeTree::selectText(*ui->TreeView1, s.text);
}

void Tfrmnewcap_leveloff::openRows(int level, const QString& text)
{
    QVariantList values{plant(), year(), month()};
    // The same test as in conditionOf: the value for x4 is added only when the condition that uses
    // it is present. Level 2 thus sends plant, year, month and the node's text.
    if (level == 1 || level == 2)
        values << text;
    Query1->OpenWith(leveloff_sql::sql("rows").arg(conditionOf(level)), values);
}

void Tfrmnewcap_leveloff::openStyleScope()
{
    const ScopeTree::Scope s = styleScope();
    // With nothing selected in the style form, level 0 loads the plant's whole month.
    openRows(s.selected ? s.level : 0, s.text);
}

void Tfrmnewcap_leveloff::loadRows() { openStyleScope(); }

void Tfrmnewcap_leveloff::TreeView1Change()
{
    const QTreeWidgetItem* item = ui->TreeView1->currentItem();
    // The current item can be null, for instance when the tree is cleared; the rows already loaded
    // then stay.
    if (!item)
        return;
    openRows(ScopeTree::level(item), item->text(0));
}

void Tfrmnewcap_leveloff::DataSource1StateChange()
{
    const ScopeTree::Scope s = styleScope();
    // Footers are computed only when the rows are open for browsing and the style form has a
    // selected node; otherwise they are left as they are.
    if (!s.selected || Query1->State() != DataSetState::Browse)
        return;
    DataGrid* g = ui->DBGridEh1;
    const char* fields[] = {"WOFF", "W1", "W2", "W3", "W4", "W5", "W6"};
    g->beginUpdate();
    // All cells start at 0 because the query by code need not return a row for B, K and U; a code
    // without a row then shows 0 and not the figure of the previous scope.
    for (const char* f : fields)
        for (int r = RowB; r <= RowTTL; ++r)
            g->column(L1(f)).setFooterValue(r, L1("0"));
    QVariantList values{plant(), year(), month()};
    if (s.level == 1 || s.level == 2)
        values << s.text;
    // The queries name their results x0 to x6 in the order of fields: x0 goes to WOFF and x3 to
    // W3. Changing that array without the SQL texts would shift the totals.
    auto fill = [&](int row) {
        for (int i = 0; i < 7; ++i)
            g->column(L1(fields[i])).setFooterValue(row, Query2->FieldByName(nth("x", i))->AsString());
    };
    Query2->OpenWith(leveloff_sql::sql("footerByCode").arg(conditionOf(s.level)), values);
    for (; !Query2->Eof(); Query2->Next()) {
        const QString code = Query2->FieldByName(L1("flag6"))->AsString();
        // A product code other than B, K or U has no footer row and is skipped.
        const int row = code == L1("B") ? RowB : code == L1("K") ? RowK : code == L1("U") ? RowU : -1;
        if (row >= 0)
            fill(row);
    }
    Query2->OpenWith(leveloff_sql::sql("footerTotal").arg(conditionOf(s.level)), values);
    if (!Query2->IsEmpty())
        fill(RowTTL);
    Query2->Close();
    g->endUpdate();
    g->refreshFooters();
}

void Tfrmnewcap_leveloff::show_data()
{
    WaitCursor wait(CursorKind::SQLWait);
    // The rows are generated before they are read again. The final openStyleScope is needed even
    // if selecting the node has just loaded them, because that load came before the generation.
    selectStyleNode();
    Query2->ExecuteWith(leveloff_sql::sql("generate"), {plant(), year(), month()});
    openStyleScope();
}

void Tfrmnewcap_leveloff::openTracking(bool firstUse)
{
    // The key is copied from the current row before anything is written or opened, so it does not
    // depend on where the grid's cursor moves afterwards. Plant comes from the combo box, the rest
    // from the row.
    const leveloff::Key key{plant(), Query1->FieldByName(L1("yr"))->AsInteger(),
                            Query1->FieldByName(L1("m1"))->AsInteger(), Query1->FieldByName(L1("cust"))->AsString(),
                            Query1->FieldByName(L1("flag6"))->AsString()};
    // A first use writes its starting record before the tracking form opens, so that the form
    // finds it there.
    if (firstUse)
        leveloff::StartFirstQty(*Query2, key, QDate::currentDate());
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmnewcap_leveloff_detail, o, [&](Tfrmnewcap_leveloff_detail& d) {
        d.setUpFor(this, key, firstUse ? TrackingUse::First : TrackingUse::Tracking);
    });
}

// The figures of the current row as whole numbers (an empty one 0): woff,
// w1..w6, bal1; false on an empty grid or a row that is not a level-off row.
static bool levelOffFigures(ClientDataSet& q, int (&v)[8])
{
    if (!q.Active() || q.IsEmpty() || !q.FieldByName(L1("sdesc"))->AsString().contains(L1("Level off")))
        return false;
    const char* fields[] = {"woff", "w1", "w2", "w3", "w4", "w5", "w6", "bal1"};
    // The order fixes the indexes the buttons use: v[0] is the month total, v[1] to v[6] are the
    // weeks and v[7] is the balance.
    for (int i = 0; i < 8; ++i)
        v[i] = leveloff::Whole(q.FieldByName(L1(fields[i]))->Value());
    return true;
}

// Why New, Edit or Review cannot act on a row that is not a level-off row.
QString Tfrmnewcap_leveloff::notLevelOffRow(const QString& command) const
{
    // An empty or closed list is handled first, as there would be no row whose description the
    // second message could quote.
    if (!Query1->Active() || Query1->IsEmpty())
        return command + L1(" needs a level-off row: the list is empty.");
    return command + L1(" works on a level-off row (\"4) Level off Sale Proj\" or \"5) Level off SP\"), not on \"")
           + Query1->FieldByName(L1("sdesc"))->AsString().trimmed() + L1("\".");
}

void Tfrmnewcap_leveloff::BitBtn3Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    int v[8];
    if (!levelOffFigures(*Query1, v)) {
        FormNote(this, notLevelOffRow(L1("New")));
        return;
    }
    // All eight figures must be zero, the balance included; a single quantity, say 50 in week 2,
    // already refuses New and points to the other buttons.
    for (int x : v)
        if (x != 0) {
            FormNote(this, L1("New starts an empty level-off row; this one has quantities: use Edit or Review."));
            return;
        }
    openTracking(true);
}

void Tfrmnewcap_leveloff::BitBtn4Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    int v[8];
    if (!levelOffFigures(*Query1, v)) {
        FormNote(this, notLevelOffRow(L1("Edit")));
        return;
    }
    // A balance of 120, for example, stops here and is named in the message; a negative one stops
    // as well.
    if (v[7] != 0) {
        FormNote(this, L1("Edit needs a balanced level-off row; the balance of this one is ") + QString::number(v[7]) + L1("."));
        return;
    }
    bool any = false;
    // The balance is left out of the loop, since it is known to be 0 at this point.
    for (int i = 0; i < 7; ++i)
        any = any || v[i] != 0;
    if (any)
        openTracking(false);
    else
        FormNote(this, L1("This level-off row has no quantities yet: use New."));
}

void Tfrmnewcap_leveloff::BitBtn8Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    int v[8];
    if (!levelOffFigures(*Query1, v))
        FormNote(this, notLevelOffRow(L1("Review")));
    else if (v[7] != 0)
        FormNote(this, L1("Review needs a balanced level-off row; the balance of this one is ") + QString::number(v[7]) + L1("."));
    else
        openTracking(false);
}

void Tfrmnewcap_leveloff::BitBtn1Click()
{
    // Works only on the row whose description contains "1)"; on others the click does nothing and
    // gives no message.
    if (!Query1->Active() || Query1->IsEmpty() || !Query1->FieldByName(L1("sdesc"))->AsString().contains(L1("1)")))
        return;
    const int col = ui->DBGridEh1->currentColumn();
    // With no current column the field name is empty, neither case below matches, and the
    // adjustment form opens with just the month set.
    const QString field = col >= 0 ? ui->DBGridEh1->column(col).fieldName().toUpper() : QString();
    QLabel* weekLabels[] = {ui->Label9, ui->Label10, ui->Label11, ui->Label12, ui->Label13, ui->Label14};
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmnewcap_leveloff_adj, o, [&](Tfrmnewcap_leveloff_adj& d) {
        d.setMonth(ui->lblmn01->text());
        if (field == L1("WOFF")) {
            d.setMonthTotal();
        } else if (field.size() == 2 && field[0] == QLatin1Char('W') && field[1] >= QLatin1Char('1')
                   && field[1] <= QLatin1Char('6')) {
            // The test above limits n to 1 to 6, so the index is valid: a cursor in W3 gives n = 3
            // and the week number held in weekLabels[2].
            const int n = field[1].digitValue();
            d.setWeek(n, weekLabels[n - 1]->text());
        }
    });
}

void Tfrmnewcap_leveloff::applySetUp(const LevelOffSetUp& s)
{
    // Plant, year and month have to be in the controls before loadRows, which reads them back from
    // there.
    SetComboText(*ui->ComboBox1, s.plant);
    ui->SpinEdit1->setValue(s.year);
    ui->lblmn01->setText(QString::number(s.month));
    loadRows();
}
