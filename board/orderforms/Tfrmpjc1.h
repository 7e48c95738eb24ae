#pragma once
// Order Summary (Projection or Greige Commitment Qty): projection lines per
// customer, season and code; and Start Date & Dead Date, the periods each
// code covers.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmpjc1; class Tfrmpjc1_1; }
class WriteDescription;
// tbl_tmp_ordsummary_02: a period's two dates.
const WriteDescription& periodWrite();
class ClientDataSet;
class DataSource;

class Tfrmpjc1 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmpjc1(QWidget* parent = nullptr);
    ~Tfrmpjc1() override;
    Ui::Tfrmpjc1* ui;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    DataSource* DataSource1 = nullptr;

    void ComboBox1Change();
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save
    void BitBtn4Click();   // Start Date & Dead Date

protected:
    void FormClose(CloseAction& action) override;

private:
    void Query1NewRecord(ClientDataSet& ds);
};

class Tfrmpjc1_1 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmpjc1_1(QWidget* parent = nullptr);
    ~Tfrmpjc1_1() override;
    Ui::Tfrmpjc1_1* ui;
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;

    void ComboBox1Change();
    void BitBtn3Click();   // Save

protected:
    void FormClose(CloseAction& action) override;

private:
    void Query1AfterPost(ClientDataSet& ds);
};

extern FormVar<Tfrmpjc1> frmpjc1;
extern FormVar<Tfrmpjc1_1> frmpjc1_1;
