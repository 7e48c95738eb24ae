#pragma once
// The two pick lists of the board row: items standby stages (item_fm) and
// sT3 reasons (ltc_rm). Each is a maintained list in its own table and the
// picker whose "Choose" writes the chosen text into the QN it was opened for.
#include "board/boardcontext.h"
#include "platform/ui/forms.h"

#include <functional>

class ClientDataSet;
class DataGrid;
class DataSource;
class Tworksheet1;

enum class PickList { ItemsStandby, St3Reason };
struct PickListKind;
class WriteDescription;

// The two lists' entries as the lists write them.
const WriteDescription& itemsStandbyWrite();   // tbl_items_stg
const WriteDescription& st3ReasonWrite();      // tbl_st3_reason

class TPickListForm : public TForm, public BoardBound {
    Q_OBJECT
public:
    TPickListForm(PickList kind, QWidget* parent);

    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

    void BitBtn1Click();   // Add
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save
    void BitBtn4Click();   // Choose

protected:
    void qnBound() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void writeRow();
    const PickListKind& k_;
    QString line_;   // the QN that "Choose" writes to
    int seq_ = 0;
};

class TfrmItems_Stdby : public TPickListForm {
    Q_OBJECT
public:
    explicit TfrmItems_Stdby(QWidget* parent = nullptr) : TPickListForm(PickList::ItemsStandby, parent) {}
};

class TfrmsT3_Reason : public TPickListForm {
    Q_OBJECT
public:
    explicit TfrmsT3_Reason(QWidget* parent = nullptr) : TPickListForm(PickList::St3Reason, parent) {}
};

extern FormVar<TfrmItems_Stdby> frmItems_Stdby;
extern FormVar<TfrmsT3_Reason> frmsT3_Reason;


// Opens a picker for the board's current QN (created without owner, shown).
template <class T>
void OpenForBoardQn(FormVar<T>& var, BoardContext& board)
{
    const QnRef qn = board.currentQn();
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(var, o, [&](T& f) { f.bindQn(board, qn); });
}

// The board's ITEM_FM and LTC_RM buttons: the list, for the board's current QN.
void OpenPickList(Tworksheet1& board, PickList kind);
