#pragma once
// The scope tree of the capacity sales forms (style-level projection, level-off,
// final balancing): the root "ALL", the divisions of the plant's active
// customer rows and under each division its customer project codes. The
// selected node is the scope of a load.
#include <QString>
#include <QVariantList>
#include <functional>

class ClientDataSet;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class UpperComboBox;

namespace ScopeTree {

// Clears the tree and fills it for the plant; a null division or project code
// gives no node. The root is selected and the tree expanded. `codesText`
// reads a division's project codes (plant :x1, division :x2, column cust)
// where a form lists fewer than every active one.
void fill(QTreeWidget& tree, ClientDataSet& scratch, const QString& plant, const QString& codesText = QString());

// 0 the root, 1 a division, 2 a customer project code; -1 for none.
int level(const QTreeWidgetItem* item);

// Selects each node whose text equals `text`, in tree order: the last one
// stays selected. False when there is none (the selection stays).
bool selectText(QTreeWidget& tree, const QString& text);

// The selected node as a condition on a table with grp and cust: "" for the
// root, " and grp=:x3" for a division, " and cust=:x3" for a project code, with
// the node text to bind as x3 (none for the root).
struct Scope {
    bool selected = false;
    int level = -1;
    QString text;
    QString condition;
    QVariantList values() const;   // the node text when there is a condition
};
Scope scopeOf(const QTreeWidget& tree);

// A scope box's typed or picked text runs `change`, guarded on the form.
void onText(QWidget* form, UpperComboBox* box, std::function<void()> change);
// `enter` runs each time the box is entered (and before its list opens), guarded on the form.
void onEnter(QWidget* form, UpperComboBox* box, std::function<void()> enter);

// The project-code box changed: an empty box selects the division box's node;
// otherwise the code's division (when it has one) shows in the division box,
// its handler not run, and the code's node is selected.
void codeChanged(QTreeWidget& tree, ClientDataSet& scratch, UpperComboBox& division, const QString& code);

} // namespace ScopeTree
