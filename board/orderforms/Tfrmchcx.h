/*
 * An MDI child form with one search action; Query1 feeds the grid through DataSource1, and both
 * are created in the constructor, not before.
 */
#pragma once
// 出貨記錄查詢: the recorded ex-factory shipments of projects.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmchcx; }
class ClientDataSet;
class DataSource;

class Tfrmchcx : public TForm {
    Q_OBJECT
public:
    explicit Tfrmchcx(QWidget* parent = nullptr);
    ~Tfrmchcx() override;
    Ui::Tfrmchcx* ui;
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    void BitBtn1Click();   // OK

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmchcx> frmchcx;
