#pragma once
// 要徑事件列表: the ordered critical-path events; an event's position is its
// number, kept contiguous when events are inserted or deleted.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmitemlist; }
class WriteDescription;
// tblitem: a follow-up event by its number.
const WriteDescription& eventWrite();
class ClientDataSet;
class DataSource;

class Tfrmitemlist : public TForm {
    Q_OBJECT
public:
    explicit Tfrmitemlist(QWidget* parent = nullptr);
    ~Tfrmitemlist() override;
    Ui::Tfrmitemlist* ui;
    ClientDataSet* tblitem = nullptr;
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;

    void SpeedButton1Click();   // 新增
    void SpeedButton2Click();   // 插入
    void SpeedButton4Click();   // 刪除
    void SpeedButton5Click();   // 保存
    void SpeedButton6Click();   // 打印

protected:
    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;
    void FormClose(CloseAction& action) override;

private:
    void reopenAt(int seq);
    void tblitemNewRecord(ClientDataSet& ds);
    void tblitemAfterPost(ClientDataSet& ds);
    bool inserting_ = false;
};

extern FormVar<Tfrmitemlist> frmitemlist;
