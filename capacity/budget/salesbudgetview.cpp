/*
 * Runs the screen shared by the budget and its amendments. OK calls the subclass's generate and
 * afterGenerate, then builds the tree; selecting a node opens Query1 with the kind from bi() and,
 * if amendment() is valid, a version condition. After an open, the quantity and price fields are
 * hooked so that an edit recomputes tu, and a post writes the row by its key. A subclass must call
 * bindTop in its constructor, as the other methods use the widgets it sets.
 */
#include "capacity/budget/salesbudgetview.h"

#include "capacity/budget/budget_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QDate>
#include <QTreeWidget>
#include <algorithm>

namespace {
const char* const kBudgetMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Pads to two digits to match the column names: month 3 gives "03", as in q03, u03 and s03.
QString budgetMonth(int m) { return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')); }
}

SalesBudgetView::SalesBudgetView(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("tplant;grp;cust1;flag6"));
    Query1->setIndexName(QStringLiteral("idx1"));
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    // Rows are made by the server procedures, so a post updates an existing row and never inserts
    // one.
    Query1->AfterPost = [](ClientDataSet& ds) {
        RowSave save(budget::rowWrite());
        save.data = &ds;
        save.noRowText = QStringLiteral("Can not save!");
        save.saveCurrent(SaveMode::UpdateOnly);
    };
}

void SalesBudgetView::bindTop(UpperComboBox* fty, SpinEdit* yr, QTreeWidget* tree, DataGrid* grid)
{
    ComboBox1 = fty;
    SpinEdit1 = yr;
    TreeView1 = tree;
    DBGridEh1 = grid;
    ComboBox1->setText(QStringLiteral("SL"));
    ComboBox1->setEnabled(false);
    // Years up to next year (the old range ended in 2020).
    SpinEdit1->setRange(2008, std::max(2020, QDate::currentDate().year() + 1));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSortingEnabled(true);
    TreeView1->sortByColumn(0, Qt::AscendingOrder);
    // The new current item can be null, for instance when the tree is emptied; there is then no
    // node to load.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* cur) {
        if (cur)
            guarded(this, [&] { TreeView1Change(); });
    });

    DataGrid* g = DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->setShowFooter(true);
    g->beginUpdate();
    g->addColumn(QStringLiteral("CUST1"), QStringLiteral("Cust Code"), 70).setReadOnly(true);
    GridColumn& prod = g->addColumn(QStringLiteral("FLAG6"), QStringLiteral("Prod Code"), 60);
    prod.setReadOnly(true);
    prod.setFooterType(FooterType::StaticText);
    prod.setFooterValue(QStringLiteral("Ttl:"));
    for (int m = 1; m <= 12; ++m) {
        // The caption's part before the bar is the month, the same for its three columns: month 1
        // gives Q01, U01 and S01 under "Jan|Qty", "Jan|Upx" and "Jan|SAH".
        const QString name = QLatin1String(kBudgetMonths[m - 1]);
        g->addColumn(QStringLiteral("Q") + budgetMonth(m), name + QStringLiteral("|Qty"), 60).setFooterType(FooterType::Sum);
        g->addColumn(QStringLiteral("U") + budgetMonth(m), name + QStringLiteral("|Upx"), 50)
            .setDisplayFormat(QStringLiteral("0.00"));
        g->addColumn(QStringLiteral("S") + budgetMonth(m), name + QStringLiteral("|SAH"), 55)
            .setDisplayFormat(QStringLiteral("0.0000"));
    }
    GridColumn& tu = g->addColumn(QStringLiteral("TU"), QStringLiteral("Ttl Value"), 80);
    // Not for typing, because QueryQUChange overwrites it at the next change of a quantity or
    // price.
    tu.setReadOnly(true);
    tu.setDisplayFormat(QStringLiteral("#0"));
    tu.setFooterType(FooterType::Sum);
    tu.setFooterFormat(QStringLiteral("#0"));
    g->endUpdate();
}

QString SalesBudgetView::factory() const
{
    const QString t = ComboBox1->currentText();
    if (t == QLatin1String("CHINA"))
        return QStringLiteral("SL");
    if (t == QLatin1String("BD"))
        return QStringLiteral("CL");
    // Where readsThai() is false, "THAI" falls through and is returned unchanged.
    if (readsThai() && t == QLatin1String("THAI"))
        return QStringLiteral("KB");
    return t;
}

int SalesBudgetView::year() const { return SpinEdit1->value(); }

int SalesBudgetView::nodeLevel() const
{
    // Counts the steps up to the root: a project node passes itself, its group and "ALL", so -1
    // becomes 2. With no current item the loop does not run and -1 stays.
    int level = -1;
    for (QTreeWidgetItem* i = TreeView1->currentItem(); i; i = i->parent())
        ++level;
    return level;
}

QString SalesBudgetView::nodeText() const
{
    return TreeView1->currentItem() ? TreeView1->currentItem()->text(0) : QString();
}

QTreeWidgetItem* SalesBudgetView::findNode(const QString& text) const
{
    // Without MatchRecursive only top-level items would be searched, which here means "ALL". If a
    // text occurs more than once, the first match is returned.
    const auto found = TreeView1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

void SalesBudgetView::BitBtn1Click()
{
    WaitCursor wait;
    generate();
    // Has to come before buildTree, whose last step selects the root and so opens the rows with
    // amendment().
    afterGenerate();
    if (!ComboBox1->currentText().isEmpty())
        buildTree();
}

void SalesBudgetView::buildTree()
{
    const QString fty = factory();
    {
        // Keeps clearing and filling the tree from triggering a load. A load could run a
        // subclass's afterOpen, which may reopen Query2 while the loops below still read from it.
        // The inner scope ends the block before the root is selected.
        const QSignalBlocker block(TreeView1);
        TreeView1->clear();
        auto* root = new QTreeWidgetItem(TreeView1, {QStringLiteral("ALL")});
        root->setData(0, Qt::UserRole, 0);   // image 0
        QStringList groups;
        // The groups are copied to a list first, because Query2 is opened again for the projects
        // of each group.
        Query2->OpenWith(budget_sql::sql("groups"), {fty});
        for (Query2->First(); !Query2->Eof(); Query2->Next())
            groups << Query2->Fields(0)->AsString();
        for (const QString& grp : groups) {
            auto* g = new QTreeWidgetItem(root, {grp});
            g->setData(0, Qt::UserRole, 1);
            Query2->OpenWith(budget_sql::sql("projects"), {fty, grp});
            for (Query2->First(); !Query2->Eof(); Query2->Next()) {
                new QTreeWidgetItem(g, {Query2->Fields(0)->AsString()});
                QApplication::processEvents();
            }
            QApplication::processEvents();
        }
        Query2->Close();
        TreeView1->expandAll();
    }
    // Signals are on again and the cleared tree had no current item, so this fires
    // currentItemChanged and loads the rows of "ALL".
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
}

void SalesBudgetView::TreeView1Change()
{
    if (!TreeView1->currentItem())
        return;
    const QVariant ver = amendment();
    const bool byVer = ver.isValid();
    // These are x1 to x3. Group "A" in version 2 adds "A" as x4 and 2 as x5; at "ALL" there is no
    // group and the version is x4. The condition put into %1 must use the same number.
    QVariantList v{bi(), factory(), year()};
    switch (nodeLevel()) {
    case 2:
    case 1:
        v << nodeText();
        if (byVer)
            v << ver;
        Query1->OpenWith((nodeLevel() == 2 ? budget_sql::sql("rowsProject") : budget_sql::sql("rowsGroup"))
                             .arg(byVer ? QStringLiteral(" and ver=:x5") : QString()),
                         v);
        break;
    default:
        if (byVer)
            v << ver;
        Query1->OpenWith(budget_sql::sql("rowsAll").arg(byVer ? QStringLiteral(" and ver=:x4") : QString()), v);
    }
}

// The SAH fields get no handler, since they do not enter the value. afterOpen comes last, when the
// fields of the new open are ready.
void SalesBudgetView::Query1AfterOpen()
{
    // The fields are made anew on every open.
    for (int m = 1; m <= 12; ++m)
        for (const QString& f : {QStringLiteral("q") + budgetMonth(m), QStringLiteral("u") + budgetMonth(m)})
            if (Field* fl = Query1->FindField(f))
                fl->OnChange = [this](Field&) { QueryQUChange(); };
    afterOpen();
}

// Adds up all twelve months anew instead of applying the difference. With 100 pieces at 2.50 in
// January and 40 at 3.00 in March, tu becomes 250 + 120 = 370. A null or absent field counts as 0.
void SalesBudgetView::QueryQUChange()
{
    auto v = [this](const QString& f) {
        const Field* fl = Query1->FindField(f);
        return fl && !fl->IsNull() ? fl->AsFloat() : 0.0;
    };
    double tu = 0;
    for (int m = 1; m <= 12; ++m)
        tu += v(QStringLiteral("q") + budgetMonth(m)) * v(QStringLiteral("u") + budgetMonth(m));
    Query1->FieldByName(QStringLiteral("tu"))->setValue(tu);
}

// Today's year on every show, brought into the spin's range.
void SalesBudgetView::FormShow() { SpinEdit1->setValue(QDate::currentDate().year()); }

void SalesBudgetView::FormClose(CloseAction& action) { action = CloseAction::Free; }

namespace budget {
const WriteDescription& rowWrite()
{
    // Built at the first call and then shared by the AfterPost save and the write registry, so
    // both use the same keys and columns.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_oa_budget"));
        // All seven are needed to hit one row: bi keeps the budget apart from its amendments, and
        // ver keeps the amendments apart from each other.
        w.key(QStringLiteral("tplant"), WriteType::Text)
            .key(QStringLiteral("yr"), WriteType::Integer)
            .key(QStringLiteral("bi"), WriteType::Text)
            .key(QStringLiteral("ver"), WriteType::Integer)
            .key(QStringLiteral("grp"), WriteType::Text)
            .key(QStringLiteral("cust1"), WriteType::Text)
            .key(QStringLiteral("flag6"), WriteType::Text);
        // Quantity and price month by month, then the SAH, then the value; a null is 0.
        for (int m = 1; m <= 12; ++m) {
            w.integer(QStringLiteral("q") + budgetMonth(m));
            w.number(QStringLiteral("u") + budgetMonth(m));
        }
        for (int m = 1; m <= 12; ++m)
            w.number(QStringLiteral("s") + budgetMonth(m));
        // The total is stored as QueryQUChange left it in the row, so tu must be up to date before
        // the post.
        w.number(QStringLiteral("tu"));
        return w;
    }();
    return d;
}
} // namespace budget
