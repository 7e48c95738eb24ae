#pragma once
// 物料配合情況: material matching per project, work order, style and colour,
// kept by hand; double-clicks open the purchase-order panel, order-processing
// views, remarks and the supplied-material follow-up.
#include "board/orderforms/Tfrmwl1mat.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmmatmatch; }
class WriteDescription;
// tblmatmatch: the matching row as the form updates it.
const WriteDescription& matmatchWrite();
class ClientDataSet;
class DataSource;

class Tfrmmatmatch : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmatmatch(QWidget* parent = nullptr);
    ~Tfrmmatmatch() override;
    Ui::Tfrmmatmatch* ui;
    ClientDataSet* tblMATmatch = nullptr;
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;

    void SpeedButton1Click();   // 确定
    void BitBtn2Click();        // 保存資料
    void DBGridEh1DblClick();
    // A follow-up item's date: WL3 of the matching row of that order line, saved.
    void takeFollowUpDate(const Tfrmwl1mat::Key& key, const QVariant& date);

protected:
    void FormCloseQuery(bool& canClose) override;
    void FormClose(CloseAction& action) override;

private:
    void tblMATmatchAfterPost(ClientDataSet& ds);
};

extern FormVar<Tfrmmatmatch> frmmatmatch;
