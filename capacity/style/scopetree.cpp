/*
 * Fills the three-level scope tree, turns its selected node into an SQL condition and keeps it in
 * step with the division and project-code boxes. fill builds the nodes, scopeOf reads the current
 * one for a load, and codeChanged moves the selection through selectText. A node's depth alone
 * decides what it means, so the levels must stay root, division, code. The caller lends one
 * scratch dataset, and whatever it had open is replaced.
 */
#include "capacity/style/scopetree.h"

#include "capacity/style/style_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace ScopeTree {

void fill(QTreeWidget& tree, ClientDataSet& scratch, const QString& plant, const QString& codesText)
{
    {
        // Keeps selection handlers from running while the old nodes are deleted. The block ends
        // here, so selecting the root at the end of fill does signal.
        const QSignalBlocker block(&tree);
        tree.clear();
    }
    auto* root = new QTreeWidgetItem(&tree, {QStringLiteral("ALL")});
    // The divisions are read out completely first, because the loop below reopens the same scratch
    // dataset for each of them.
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
    // Only the last match becomes current, so several matches cause one selection change. When a
    // division and a code under it share a text, the code wins, as it comes later in tree order.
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
    // Keeps the values in step with the text: without :x3 in the condition there is nothing to
    // bind.
    return condition.isEmpty() ? QVariantList{} : QVariantList{text};
}

Scope scopeOf(const QTreeWidget& tree)
{
    Scope s;
    const QTreeWidgetItem* item = tree.currentItem();
    if (!item)
        return s;
    // Tells the root from no selection at all, since both leave the condition empty.
    s.selected = true;
    s.level = level(item);
    s.text = item->text(0);
    if (s.level == 1)
        s.condition = QStringLiteral(" and grp=:x3");
    else if (s.level == 2)
        s.condition = QStringLiteral(" and cust=:x3");
    return s;
}

void onText(QWidget* form, UpperComboBox* box, std::function<void()> change)
{
    auto run = [form, change] { guarded(form, [&] { change(); }); };
    // textActivated and textEdited fire for the user's input only, so setting the box from code
    // does not run `change`.
    QObject::connect(box, &QComboBox::textActivated, form, run);
    if (QLineEdit* e = box->lineEdit())
        QObject::connect(e, &QLineEdit::textEdited, form, run);
}

void onEnter(QWidget* form, UpperComboBox* box, std::function<void()> enter)
{
    QObject::connect(qApp, &QApplication::focusChanged, form, [form, box, enter](QWidget* old, QWidget* now) {
        // The box and its direct children count as inside, so focus moving between the box and its
        // line edit is no new entry. `enter` can run for the focus and again for the list, so it
        // must bear repeats.
        auto inBox = [box](QWidget* w) { return w && (w == box || w->parent() == box); };
        if (inBox(now) && !inBox(old))
            guarded(form, [&] { enter(); });
    });
    box->OnDropDown = [form, enter] { guarded(form, [&] { enter(); }); };
}

void codeChanged(QTreeWidget& tree, ClientDataSet& scratch, UpperComboBox& division, const QString& code)
{
    if (code.isEmpty()) {
        selectText(tree, division.Text());
        return;
    }
    scratch.OpenWith(style_sql::sql("divisionOfCode"), {code});
    // An unknown code leaves the division box as it was. If the code has several divisions, the
    // first row counts.
    if (!scratch.IsEmpty() && !scratch.FieldByName(QStringLiteral("grp"))->IsNull()) {
        const QSignalBlocker block(&division);
        division.setText(scratch.FieldByName(QStringLiteral("grp"))->AsString());
    }
    scratch.Close();
    selectText(tree, code);
}

} // namespace ScopeTree
