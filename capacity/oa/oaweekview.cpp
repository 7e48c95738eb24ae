/*
 * Loads the weekly rows of one factory and year into a grid, for the chosen tree node and period,
 * and writes posted rows back. A factory change rebuilds the tree through Query2 and then selects
 * its root; that selection, like a change of year or period, ends in show_data, which opens
 * Query1. A derived class supplies the row statements and the write description, and must call
 * bindTop before the controls are used. Query2 serves both the tree load and the row save, so it
 * holds no lasting result.
 */
#include "capacity/oa/oaweekview.h"

#include "capacity/oa/oa_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QDate>
#include <QRadioButton>
#include <QTreeWidget>

OaWeekView::OaWeekView(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->LogChanges = true;
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("tplant;cust;yr;wk"));
    Query1->setIndexName(QStringLiteral("idx1"));
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    // rowWrite is called when a row is posted, not in the constructor, where the derived override
    // cannot be reached yet.
    Query1->AfterPost = [this](ClientDataSet& ds) {
        RowSave save(rowWrite());
        save.data = &ds;
        save.scratch = Query2;
        save.saveAfterApply(SaveMode::UpdateOnly);
    };
}

// Ranges and defaults are set before the signals are connected, so they start no query; FormShow
// does the first load.
void OaWeekView::bindTop(UpperComboBox* fty, SpinEdit* yr, SpinEdit* wk1, SpinEdit* wk2, SpinEdit* m1, SpinEdit* m2,
                         QRadioButton* weeks, QRadioButton* months, QTreeWidget* tree, DataGrid* grid)
{
    ComboBox1 = fty;
    SpinEdit1 = yr;
    SpinEdit2 = wk1;
    SpinEdit3 = wk2;
    SpinEdit4 = m1;
    SpinEdit5 = m2;
    xh1 = weeks;
    xh2 = months;
    TreeView1 = tree;
    DBGridEh1 = grid;
    // Years up to next year (the old range ended in 2020).
    SpinEdit1->setRange(2008, QDate::currentDate().year() + 1);
    // The range comes first because a QSpinBox clamps setValue to it: with Qt's default top of 99,
    // 2008 would become 99.
    SpinEdit1->setValue(2008);
    SpinEdit2->setRange(1, 53);
    SpinEdit3->setRange(1, 53);
    SpinEdit2->setValue(1);
    SpinEdit3->setValue(53);
    SpinEdit4->setRange(1, 12);
    SpinEdit5->setRange(1, 12);
    SpinEdit4->setValue(1);
    SpinEdit5->setValue(12);
    xh1->setChecked(true);
    ComboBox1->setText(QStringLiteral("SL"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSortingEnabled(true);
    TreeView1->sortByColumn(0, Qt::AscendingOrder);
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setExistingRowsOnly();
    DBGridEh1->setShowFooter(true);
    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { guarded(this, [&] { ComboBox1Change(); }); });
    for (SpinEdit* s : {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4, SpinEdit5})
        connect(s, &QSpinBox::valueChanged, this, [this] { guarded(this, [&] { show_data(); }); });
    // clicked fires once for a user's click; toggled would fire for both buttons of the pair and
    // load twice.
    for (QRadioButton* r : {xh1, xh2})
        connect(r, &QRadioButton::clicked, this, [this] { guarded(this, [&] { show_data(); }); });
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* cur) {
        if (cur)
            guarded(this, [&] { TreeView1Change(); });
    });
}

void OaWeekView::FormShow() { ComboBox1Change(); }

QString OaWeekView::factory() const { return ComboBox1->currentText().trimmed().toUpper(); }
int OaWeekView::year() const { return SpinEdit1->value(); }
bool OaWeekView::byMonth() const { return xh2->isChecked(); }
int OaWeekView::periodFrom() const { return byMonth() ? SpinEdit4->value() : SpinEdit2->value(); }
int OaWeekView::periodTo() const { return byMonth() ? SpinEdit5->value() : SpinEdit3->value(); }

// Counts the steps from the current item to the top: a customer gives 0 for itself and 1 for the
// root. Without a current item -1 stays.
int OaWeekView::nodeLevel() const
{
    int level = -1;
    for (QTreeWidgetItem* i = TreeView1->currentItem(); i; i = i->parent())
        ++level;
    return level;
}

QString OaWeekView::nodeText() const
{
    return TreeView1->currentItem() ? TreeView1->currentItem()->text(0) : QString();
}

QTreeWidgetItem* OaWeekView::findNode(const QString& text) const
{
    const auto found = TreeView1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

void OaWeekView::ComboBox1Change()
{
    const QString fty = factory();
    if (fty.isEmpty())
        return;
    {
        // Signals stay blocked while the tree is emptied and filled, so a half-built tree loads
        // nothing. The block must end before setCurrentItem, whose signal fills the grid.
        const QSignalBlocker block(TreeView1);
        TreeView1->clear();
        auto* root = new QTreeWidgetItem(TreeView1, {QStringLiteral("ALL")});
        Query2->OpenWith(oa_sql::sql("customers"), {fty});
        for (Query2->First(); !Query2->Eof(); Query2->Next()) {
            new QTreeWidgetItem(root, {Query2->Fields(0)->AsString()});
            QApplication::processEvents();
        }
        Query2->Close();
        TreeView1->expandAll();
    }
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
}

void OaWeekView::TreeView1Change() { show_data(); }

void OaWeekView::periodFilter(SqlCriteria& c) const
{
    if (!byMonth()) {
        c.add(QStringLiteral("wk>="), SpinEdit2->value());
        c.add(QStringLiteral("wk<="), SpinEdit3->value());
        return;
    }
    // The limits are bound twice, in the order they appear in the text. With months 3 to 5, a week
    // with m1 = 2 and m2 = 3 fails the first pair but passes the second.
    const QString a = c.bind(SpinEdit4->value()), b = c.bind(SpinEdit5->value());
    const QString a2 = c.bind(SpinEdit4->value()), b2 = c.bind(SpinEdit5->value());
    c.addFixed(QStringLiteral("((m1>=%1 and m1<=%2) or (m2>=%3 and m2<=%4))").arg(a, b, a2, b2));
}

void OaWeekView::show_data()
{
    if (!TreeView1 || !TreeView1->currentItem())
        return;
    if (nodeLevel() == 1) {
        // Numbering continues after the fixed values: factory, customer and year take 1 to 3, so
        // the period starts at 4. The root has no customer value and starts at 3.
        SqlCriteria c(4);
        periodFilter(c);
        Query1->OpenWith(customerRows().arg(c.text()), QVariantList{factory(), nodeText(), year()} + c.values());
        DBGridEh1->setReadOnly(false);
    } else {
        SqlCriteria c(3);
        periodFilter(c);
        Query1->OpenWith(allRows().arg(c.text()), QVariantList{factory(), year()} + c.values());
        DBGridEh1->setReadOnly(true);
    }
}

// Hooks the six input fields but not tqty and tprc, so writing the totals does not start the
// calculation again.
void OaWeekView::Query1AfterOpen()
{
    // The fields are made anew on every open.
    for (const char* f : {"bqty", "kqty", "uqty", "buprc", "kuprc", "uuprc"})
        if (Field* fl = Query1->FindField(QLatin1String(f)))
            fl->OnChange = [this](Field&) { Query1QtyChange(); };
}

// Recalculates both totals, an absent or null input counting as 0. With bqty 100 at 2.5, kqty 50
// at 3 and uqty null, tqty becomes 150 and tprc 250 + 150 = 400. The cast drops any fraction of
// tqty.
void OaWeekView::Query1QtyChange()
{
    auto v = [this](const char* f) {
        const Field* fl = Query1->FindField(QLatin1String(f));
        return fl && !fl->IsNull() ? fl->AsFloat() : 0.0;
    };
    Query1->FieldByName(QStringLiteral("tqty"))->setValue(qint64(v("bqty") + v("kqty") + v("uqty")));
    Query1->FieldByName(QStringLiteral("tprc"))
        ->setValue(v("bqty") * v("buprc") + v("kqty") * v("kuprc") + v("uqty") * v("uuprc"));
}

// Posting the row raises Query1's AfterPost, which does the actual write.
void OaWeekView::BitBtn1Click() { FormKit::postRow(*Query1); }

void OaWeekView::applySetUp(const PlantYearSetUp& s)
{
    SetComboText(*ComboBox1, s.plant);
    SpinEdit1->setValue2(s.year);
}
