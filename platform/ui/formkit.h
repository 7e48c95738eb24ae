#pragma once
// The small kit every form is built from: buttons wired by their old names,
// datasets and data sources created under their old names, and the set the
// grid-editing forms share (Append, confirm delete, Post, Close).
//
//   Query1 = FormKit::dataSet(this, "Query1", lineinfo_sql::sql("lines"));
//   FormKit::wire(this, {{"BitBtn1", &Tfrmx::BitBtn1Click}, {"BitBtn2", &Tfrmx::BitBtn2Click}});
//   void Tfrmx::BitBtn1Click() { FormKit::appendRow(*ui->DBGridEh1, *Query1); }
//   void Tfrmx::BitBtn2Click() {
//       if (!FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox)) return;
//       Query2->ExecuteWith(…);  Query1->Delete();
//   }
#include "platform/data/clientdataset.h"
#include "platform/ui/messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>
#include <initializer_list>
#include <utility>

class DataGrid;
class QBoxLayout;
class QScrollArea;

namespace FormKit {

// The button or action of that object name below `form`; raises when there is none.
QObject* clickable(QWidget* form, const char* name);
void connectClicked(QObject* clickable, QWidget* form, std::function<void()> handler);

// Wires each named button or action to its handler, run inside guarded().
template <class Form>
void wire(Form* form, std::initializer_list<std::pair<const char*, void (Form::*)()>> wiring)
{
    for (const auto& [name, handler] : wiring)
        connectClicked(clickable(form, name), form, [form, h = handler] { (form->*h)(); });
}
// A named button that closes the form.
void wireClose(QWidget* form, const char* name);

// A dataset (or data source) that is a child of `owner` under its old name.
ClientDataSet* dataSet(QObject* owner, const char* name, const QString& commandText = QString());
DataSource* dataSource(QObject* owner, const char* name, ClientDataSet* ds);

// Append: the grid takes the focus on a column (the first by default) and a row is appended.
void appendRow(DataGrid& grid, ClientDataSet& ds, int column = 0);
// Posts the row being edited or inserted, saying nothing; true when a row was
// posted (false when there was none or the post was refused).
bool post(ClientDataSet& ds);
// Posts the row being edited or inserted through reportSave; nothing otherwise.
void postRow(ClientDataSet& ds);
// A Save button's work: body writes and returns true when it wrote. "Saved."
// then shows, unless body said something itself: its refusal or "Can not
// save!" (a 0-row write) says why not, a note of its own is not doubled.
void reportSave(const std::function<bool()>& body);

// How a form asks before deleting (each form keeps the box it always had).
enum class Ask {
    OkCancelBox,    // MessageBox(text, "Confirmation", OK/Cancel, question icon)
    OkCancel,       // MessageDlg(text, confirmation, OK/Cancel)
    YesNo,          // MessageDlg(text, confirmation, Yes/No)
};
// True when `ds` has a current row and the user agrees to delete it.
bool confirmDelete(ClientDataSet& ds, Ask ask, const QString& text = QStringLiteral("Delete this record?"));

// Small screens: the items of a row layout before `kept` move into a strip that
// scrolls sideways on its own when the row is wider than the form; `kept` and
// the items after it (the action buttons) stay in view. The strip is returned.
QScrollArea* scrollRowBefore(QBoxLayout* row, QWidget* kept);
QScrollArea* scrollRowBefore(QBoxLayout* row, int keptAt);
// Small screens: `w` scrolls in its own area at its place in its parent's layout
// instead of widening the form.
QScrollArea* scrollInPlace(QWidget* w, Qt::Orientations directions = Qt::Horizontal | Qt::Vertical);

} // namespace FormKit
