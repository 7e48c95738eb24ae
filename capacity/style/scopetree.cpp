#include "capacity/style/scopetree.h"

#include "capacity/style/style_sql.h"
#include "platform/data/clientdataset.h"

#include <QSignalBlocker>
#include <QTreeWidget>

namespace ScopeTree {

void fill(QTreeWidget& tree, ClientDataSet& scratch, const QString& plant, const QString& codesText)
{
    {
        const QSignalBlocker block(&tree);
        tree.clear();
    }
    auto* root = new QTreeWidgetItem(&tree, {QStringLiteral("ALL")});
    QStringList divisions;
    scratch.OpenWith(style_sql::sql("divisions"), {plant});
    for (scratch.First(); !scratch.Eof(); scratch.Next())
        if (!scratch.FieldByName(QStringLiteral("cust"))->IsNull())
            divisions << scratch.FieldByName(QStringLiteral("cust"))->AsString();
    for (const QString& grp : divisions) {
        auto* node = new QTreeWidgetItem(root, {grp});
        scratch.OpenWith(codesText.isEmpty() ? style_sql::sql("divisionCodes").str() : codesText, {plant, grp});
        for (scratch.First(); !scratch.Eof(); scratch.Next())
            if (!scratch.FieldByName(QStringLiteral("cust"))->IsNull())
                new QTreeWidgetItem(node, {scratch.FieldByName(QStringLiteral("cust"))->AsString()});
    }
    scratch.Close();
    tree.expandAll();
    tree.setCurrentItem(root);
}

int level(const QTreeWidgetItem* item)
{
    if (!item)
        return -1;
    int n = 0;
    for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        ++n;
    return n;
}

bool selectText(QTreeWidget& tree, const QString& text)
{
    QTreeWidgetItem* last = nullptr;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if ((*it)->text(0) == text)
            last = *it;
    if (last)
        tree.setCurrentItem(last);
    return last != nullptr;
}

QVariantList Scope::values() const
{
    return condition.isEmpty() ? QVariantList{} : QVariantList{text};
}

Scope scopeOf(const QTreeWidget& tree)
{
    Scope s;
    const QTreeWidgetItem* item = tree.currentItem();
    if (!item)
        return s;
    s.selected = true;
    s.level = level(item);
    s.text = item->text(0);
    if (s.level == 1)
        s.condition = QStringLiteral(" and grp=:x3");
    else if (s.level == 2)
        s.condition = QStringLiteral(" and cust=:x3");
    return s;
}

} // namespace ScopeTree
