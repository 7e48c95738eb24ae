/*
 * Builds one form class that serves both pick lists, with a PickListKind record supplying the
 * texts, columns and SQL in which they differ. Edits go into Query1, and every completed post
 * reaches the table through AfterPost and writeRow, whichever button caused it. Deleting goes
 * round that path with its own statement. Choosing posts the open edit, hands the text to the
 * board's editQn for the bound QN and closes the list.
 */
#include "board/cellbuttons/picklists.h"

#include "app/rights/rights.h"
#include "board/cellbuttons/cellbuttons_sql.h"
#include "board/worksheet/Tworksheet1.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<TfrmItems_Stdby> frmItems_Stdby;
FormVar<TfrmsT3_Reason> frmsT3_Reason;

// What the twins differ in.
struct PickListKind {
    const char* caption;
    const SqlText& list;
    const SqlText& max;
    // A function rather than the description itself, so the description is built at the first call
    // and not while the kind tables are set up.
    const WriteDescription& (*write)();
    const SqlText& remove;
    const char* code;
    const char* desc;
    const char* descE;
    const char* band;
    const char* codeTitle;
    const char* right;      // empty: none
    const char* question;
    const char* target;     // board column that "Choose" writes
};

namespace picklists_cpp {

// An entry by its number: code and the two descriptions, looked up, then
// inserted or updated.
WriteDescription entryWrite(const char* table, const char* code, const char* desc, const char* descE, const SqlText& row,
                            const SqlText& insert, const SqlText& update)
{
    // The fields are declared in the order in which the insert and update texts number their
    // parameters: seq is :x1, the code :x2, the two descriptions :x3 and :x4. Keep both sides in
    // step when adding a column.
    WriteDescription d(QString::fromLatin1(table));
    d.key(QStringLiteral("seq"), WriteType::Integer)
        .text(QString::fromLatin1(code))
        .text(QString::fromLatin1(desc))
        .text(QString::fromLatin1(descE));
    return d.shaped(row, insert, update);
}

} // namespace picklists_cpp

const WriteDescription& itemsStandbyWrite()
{
    using cellbuttons_sql::sql;
    static const WriteDescription d = picklists_cpp::entryWrite("tbl_items_stg", "stg_cde", "stg_desc", "stg_desc_e",
                                                                sql("stgRow"), sql("stgInsert"), sql("stgUpdate"));
    return d;
}

const WriteDescription& st3ReasonWrite()
{
    using cellbuttons_sql::sql;
    static const WriteDescription d = picklists_cpp::entryWrite("tbl_st3_reason", "rcde", "rdesc", "rdesc_e",
                                                                sql("rsnRow"), sql("rsnInsert"), sql("rsnUpdate"));
    return d;
}

namespace picklists_cpp {

// The empty right means that FormShow leaves the grid and buttons of this list as they are. The
// form tells the lists apart by the address of these records, so they must stay single objects and
// not be copied.
const PickListKind kStages{"Items Standby Stages", cellbuttons_sql::sql("stgList"), cellbuttons_sql::sql("stgMax"), &itemsStandbyWrite,
                           cellbuttons_sql::sql("stgDelete"), "stg_cde", "stg_desc", "stg_desc_e",
                           "Items standby stages", "Cde", "", "Want to delete this stage?", "item_fm"};
const PickListKind kReasons{"Reasons for sT3 due days over 30 days", cellbuttons_sql::sql("rsnList"), cellbuttons_sql::sql("rsnMax"),
                            &st3ReasonWrite, cellbuttons_sql::sql("rsnDelete"), "rcde", "rdesc", "rdesc_e", "Reason",
                            "Code", "r_ltcrm", "Want to delete this reason?", "ltc_rm"};

QString str(ClientDataSet& ds, const char* f) { return ds.FieldByName(QString::fromLatin1(f))->AsString(); }

} // namespace picklists_cpp

TPickListForm::TPickListForm(PickList kind, QWidget* parent)
    : TForm(parent, FormStyle::StayOnTop), k_(kind == PickList::ItemsStandby ? picklists_cpp::kStages : picklists_cpp::kReasons)
{
    setObjectName(kind == PickList::ItemsStandby ? QStringLiteral("frmItems_Stdby") : QStringLiteral("frmsT3_Reason"));
    setCaption(QString::fromUtf8(k_.caption));
    resize(560, 360);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* lay = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    lay->addWidget(DBGridEh1);
    auto* buttons = new QHBoxLayout;
    // The object names tie the buttons to the handlers below and to the findChild calls in
    // FormShow; renaming one here means renaming it there as well.
    const char* names[][2] = {{"BitBtn1", "Add"}, {"BitBtn2", "Delete"}, {"BitBtn3", "Save"}, {"BitBtn4", "Choose"},
                              {"BitBtn5", "Exit"}};
    for (const auto& n : names) {
        auto* b = new QPushButton(QString::fromLatin1(n[1]), this);
        b->setObjectName(QString::fromLatin1(n[0]));
        buttons->addWidget(b);
    }
    lay->addLayout(buttons);
    // The three titles share the band as a prefix before "|", as in "Reason|Code".
    const QString band = QString::fromLatin1(k_.band) + QLatin1Char('|');
    DBGridEh1->addColumn(QString::fromLatin1(k_.code), band + QString::fromLatin1(k_.codeTitle), 60);
    DBGridEh1->addColumn(QString::fromLatin1(k_.desc), band + QStringLiteral("Description (CN)"), 200);
    DBGridEh1->addColumn(QString::fromLatin1(k_.descE), band + QStringLiteral("Description (EN)"), 200);
    DBGridEh1->setDataSource(DataSource1);
    // The only route by which added and changed rows reach the table; a post that bypassed it
    // would change just the local set.
    Query1->AfterPost = [this](ClientDataSet&) { writeRow(); };
    Query1->OnNewRecord = [this](ClientDataSet& ds) {
        // A separate set asks for the highest number, so Query1 keeps its place while its new row
        // is being filled. With 7 as the highest seq the new row gets 8. The column isn't shown in
        // the grid, so the number has to be set here.
        ClientDataSet q;
        q.OpenWith(k_.max);
        ds.FieldByName(QStringLiteral("seq"))->setValue(q.IsEmpty() ? 1 : q.Fields(0)->AsInteger() + 1);
    };
    FormKit::wire(this, {{"BitBtn1", &TPickListForm::BitBtn1Click},
                         {"BitBtn2", &TPickListForm::BitBtn2Click},
                         {"BitBtn3", &TPickListForm::BitBtn3Click},
                         {"BitBtn4", &TPickListForm::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn5");
}

void TPickListForm::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TPickListForm::qnBound()
{
    const QString line = qn().line;
    const int seq = qn().seq;
    line_ = line;
    seq_ = seq;
}

void TPickListForm::FormShow()
{
    Query1->OpenWith(k_.list);
    // The list statement has no order by; this index is what sorts the rows by code.
    Query1->setIndexFieldNames(QString::fromLatin1(k_.code));
    // Only kReasons names a right. Without it the grid is read-only and Add and Delete are
    // disabled, while Choose stays enabled so that a reason can still be picked.
    if (*k_.right) {
        const bool may = HasRight(QString::fromLatin1(k_.right));
        DBGridEh1->setReadOnly(!may);
        findChild<QPushButton*>(QStringLiteral("BitBtn1"))->setEnabled(may);
        findChild<QPushButton*>(QStringLiteral("BitBtn2"))->setEnabled(may);
    }
}

void TPickListForm::BitBtn1Click() { FormKit::appendRow(*DBGridEh1, *Query1); }

void TPickListForm::BitBtn2Click()
{
    if (!FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox, QString::fromUtf8(k_.question))) return;
    ClientDataSet q;
    // The key is read and the table row removed before the local Delete, because after that Query1
    // no longer stands on the entry.
    q.ExecuteWith(k_.remove, {Query1->FieldByName(QStringLiteral("seq"))->AsInteger()});
    Query1->Delete();
}

void TPickListForm::BitBtn3Click() { FormKit::postRow(*Query1); }

// The row posted: inserted when its key is new, else updated (texts bound).
void TPickListForm::writeRow()
{
    // Runs inside AfterPost, so the current row of Query1 is the one just posted. The lookup by
    // seq decides between insert and update, which lets new and changed rows share this one path.
    RowSave save(k_.write());
    save.data = Query1;
    save.saveCurrent(SaveMode::LookupThenWrite);
}

// "Choose": the entry's text into the QN the list was opened for, written
// back by the board; then the list closes.
void TPickListForm::BitBtn4Click()
{
    // Posts first, so that text still being typed is saved and is also what gets chosen. The
    // closing guard is declared after this call: if the post throws, the list stays open with the
    // edit.
    FormKit::postRow(*Query1);
    // Closes the form on each return below, including the early ones. The destructor runs after
    // editQn has returned, so Query1 is still there while the board's callback reads it.
    struct CloseAtEnd {
        TPickListForm* f;
        ~CloseAtEnd() { f->Close(); }
    } closing{this};
    // An empty list or an entry without a code writes nothing to the QN; the list closes all the
    // same.
    if (Query1->IsEmpty() || picklists_cpp::str(*Query1, k_.code).isEmpty()) return;
    if (!board()) return;
    board()->editQn(qn(), [this](ClientDataSet& ds) {
        QString chosen;
        // For the stages the QN's plant picks the language: tplant "CL" puts stg_desc_e into
        // item_fm, any other value stg_desc. The reasons always write rdesc_e into ltc_rm.
        if (&k_ == &picklists_cpp::kStages)
            chosen = picklists_cpp::str(*Query1, ds.FieldByName(QStringLiteral("tplant"))->AsString() == QLatin1String("CL") ? k_.descE : k_.desc);
        else
            chosen = picklists_cpp::str(*Query1, k_.descE);
        ds.FieldByName(QString::fromLatin1(k_.target))->setValue(chosen);
    });
}

void OpenPickList(Tworksheet1& board, PickList kind)
{
    // Each kind has its own form variable of its own type, hence the branch instead of one shared
    // call.
    if (kind == PickList::ItemsStandby) OpenForBoardQn(frmItems_Stdby, board);
    else OpenForBoardQn(frmsT3_Reason, board);
}
