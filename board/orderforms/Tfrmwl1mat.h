#pragma once
// Kelmar供應物料跟進情況: the follow-up of supplied materials for one order line.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmwl1mat; }
class WriteDescription;
// tblwl1matmatch: an item's dates and marks by its six keys.
const WriteDescription& wl1MatchWrite();
class ClientDataSet;
class DataSource;

class Tfrmwl1mat : public TForm {
    Q_OBJECT
public:
    struct Key {
        QString jno, job, acol, sopno;
        int ordline = 0;
    };
    explicit Tfrmwl1mat(QWidget* parent = nullptr);
    ~Tfrmwl1mat() override;
    Ui::Tfrmwl1mat* ui;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    DataSource* DataSource1 = nullptr;

    // `editable`: the rows are generated first and may be edited (material
    // matching); otherwise shown read-only as they are (production matching).
    static Tfrmwl1mat* open(const Key& key, bool editable);
    void BitBtn1Click();   // 保存

protected:
    void FormCloseQuery(bool& canClose) override;
    void FormClose(CloseAction& action) override;

private:
    void Query1AfterPost(ClientDataSet& ds);
};

extern FormVar<Tfrmwl1mat> frmwl1mat;
