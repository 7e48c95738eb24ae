#pragma once
// 生產配合情況(車調表附表): production matching of the open QNs, read only,
// with the material matching's drill-downs and a landscape print.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmmatch; }
class ClientDataSet;
class DataSource;

class Tfrmmatch : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmatch(QWidget* parent = nullptr);
    ~Tfrmmatch() override;
    Ui::Tfrmmatch* ui;
    ClientDataSet* tblmatch = nullptr;
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;

    void SpeedButton1Click();   // 确定
    void BitBtn3Click();        // 打印報表
    void DBGridEh1DblClick();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmmatch> frmmatch;
