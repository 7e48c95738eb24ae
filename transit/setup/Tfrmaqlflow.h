#pragma once
// The AQL flow setup: per customer and factory, the point of the transit at
// which its goods pass AQL, chosen from the three AQL flows; filtered by
// customer, saved row by row and printed as shown.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class Report;
class UpperComboBox;

class Tfrmaqlflow : public TForm {
public:
    explicit Tfrmaqlflow(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;   // the setup rows
    ClientDataSet* Query2 = nullptr;   // the customer list, the look-up, the save
    UpperComboBox* ComboBox1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    Report* ppReport1 = nullptr;
    void FormShow() override;
    void ComboBox1Change();
    void BitBtn1Click();   // Save
    void BitBtn2Click();   // Preview (also the daily-report hub's print)

private:
    void Query1AfterPost(ClientDataSet& ds);
    void lookUp(ClientDataSet& ds);
};

extern FormVar<Tfrmaqlflow> frmaqlflow;
