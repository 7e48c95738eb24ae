/*
 * Fills the tree with a factory's workshops and lines and loads the capacity rows of the node
 * chosen in it. A derived form calls bindTop once its controls exist; until then the control
 * pointers are null. Showing the form or changing the factory rebuilds the tree, while a change of
 * node, year or week leads to show_data of the derived form. openRows turns the selection and the
 * ranges into the query behind the grid.
 */
#include "capacity/ftyload/ftyloadview.h"

#include "capacity/ftyload/ftyload_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QDate>
#include <QTreeWidget>

FtyLoadingView::FtyLoadingView(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    ROQuery1 = FormKit::dataSet(this, "ROQuery1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Rows by factory, workshop, line, year and week.
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("tplant;tshop;pline;yr;wk"));
    Query1->setIndexName(QStringLiteral("idx1"));
}

void FtyLoadingView::bindTop(UpperComboBox* fty, SpinEdit* yr, SpinEdit* wk1, SpinEdit* wk2, QTreeWidget* tree,
                             DataGrid* grid)
{
    ComboBox1 = fty;
    SpinEdit1 = yr;
    SpinEdit2 = wk1;
    SpinEdit3 = wk2;
    TreeView1 = tree;
    DBGridEh1 = grid;
    // Years up to next year (the old range ended in 2020).
    SpinEdit1->setRange(2008, QDate::currentDate().year() + 1);
    SpinEdit1->setValue(QDate::currentDate().year());
    SpinEdit2->setRange(1, 53);
    SpinEdit3->setRange(1, 53);
    SpinEdit2->setValue(1);
    SpinEdit3->setValue(53);
    ComboBox1->setCurrentText(QStringLiteral("SL"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEh1->setDataSource(DataSource1);
    // Connected only after the starting values are set, so setting them loads nothing; FormShow
    // makes the first tree.
    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { guarded(this, [&] { ComboBox1Change(); }); });
    for (SpinEdit* s : {SpinEdit1, SpinEdit2, SpinEdit3})
        connect(s, &QSpinBox::valueChanged, this, [this] { guarded(this, [&] { show_data(); }); });
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* cur) {
        if (cur)
            guarded(this, [&] { TreeView1Change(); });
    });
}

void FtyLoadingView::FormShow() { guarded(this, [&] { ComboBox1Change(); }); }

// Letter case and outer blanks do not matter: sl typed with a space after it gives SL.
QString FtyLoadingView::factory() const { return ComboBox1->currentText().trimmed().toUpper(); }
int FtyLoadingView::year() const { return SpinEdit1->value(); }
int FtyLoadingView::weekFrom() const { return SpinEdit2->value(); }
int FtyLoadingView::weekTo() const { return SpinEdit3->value(); }

int FtyLoadingView::nodeLevel() const
{
    int level = -1;
    // Counts the steps up to the root: a line passes itself, its workshop and the factory, so -1
    // becomes 2.
    for (QTreeWidgetItem* i = TreeView1->currentItem(); i; i = i->parent())
        ++level;
    return level;
}

QString FtyLoadingView::nodeText() const
{
    return TreeView1->currentItem() ? TreeView1->currentItem()->text(0) : QString();
}

QString FtyLoadingView::nodeParentText() const
{
    QTreeWidgetItem* i = TreeView1->currentItem();
    return i && i->parent() ? i->parent()->text(0) : QString();
}

QTreeWidgetItem* FtyLoadingView::findNode(const QString& text) const
{
    // Searches at every depth and takes the first match, which may be the factory, a workshop or a
    // line.
    const auto found = TreeView1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

void FtyLoadingView::ComboBox1Change()
{
    // Clearing and refilling could otherwise report a change of current item and run show_data in
    // the middle of the rebuild.
    const QSignalBlocker block(TreeView1);
    TreeView1->clear();
    const QString fty = factory();
    auto* root = new QTreeWidgetItem(TreeView1, {fty});
    root->setData(0, Qt::UserRole, 0);
    Query2->OpenWith(ftyload_sql::sql("workshops"), {fty});
    // Read in full before the loop over the shops, which reopens Query2 for the lines and would
    // lose the place in this result.
    QStringList shops;
    for (Query2->First(); !Query2->Eof(); Query2->Next())
        shops << Query2->Fields(0)->AsString();
    shops.sort();
    for (const QString& ws : shops) {
        auto* shop = new QTreeWidgetItem(root, {ws});
        Query2->OpenWith(ftyload_sql::sql("workshopLines"), {fty, ws});
        QStringList lines;
        for (Query2->First(); !Query2->Eof(); Query2->Next())
            lines << Query2->Fields(0)->AsString();
        lines.sort();
        for (const QString& l : lines) {
            new QTreeWidgetItem(shop, {l});
            QApplication::processEvents();
        }
        QApplication::processEvents();
    }
    Query2->Close();
    TreeView1->setCurrentItem(nullptr);
    TreeView1->clearSelection();
    TreeView1->setFocus();
    TreeView1->expandAll();
}

void FtyLoadingView::TreeView1Change() { show_data(); }

void FtyLoadingView::openRows()
{
    const int level = nodeLevel();
    if (level < 0)
        return;
    // The text uses :x1 to :x4 for factory, year and weeks, so the added criterion starts at :x5
    // and its value goes last in the list. At level 0 nothing is added and the rows of the whole
    // factory are loaded.
    SqlCriteria c(5);
    if (level == 1)
        c.add(QStringLiteral("tshop="), nodeText());
    else if (level == 2)
        c.add(QStringLiteral("pline="), nodeText());
    QVariantList values{factory(), year(), weekFrom(), weekTo()};
    values += c.values();
    Query1->OpenWith(ftyload_sql::sql("loading").arg(c.text()), values);
}

void FtyLoadingView::applySetUp(const PlantYearSetUp& s)
{
    SetComboText(*ComboBox1, s.plant);
    // A year outside the range set in bindTop is moved to its nearest end; a year that differs
    // from the present one runs show_data through the signal.
    SpinEdit1->setValue(s.year);
}
