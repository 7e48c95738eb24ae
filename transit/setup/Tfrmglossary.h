#pragma once
// The glossary: abbreviations with English, Chinese and Thai descriptions,
// edited in a grid (every post written at once) and printed by index letter.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;
class Report;

class Tfrmglossary : public TForm {
public:
    explicit Tfrmglossary(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;   // the edited rows
    ClientDataSet* Query2 = nullptr;   // new key, key look-up, delete
    ClientDataSet* Query3 = nullptr;   // the print rows, the writes
    DataGrid* DBGridEh1 = nullptr;
    Report* ppReport1 = nullptr;
    void load();          // what the launchers do before showing it
    void FormShow() override { load(); }
    void BitBtn1Click();  // AddNew
    void BitBtn2Click();  // Delete
    void BitBtn3Click();  // Save
    void BitBtn4Click();  // Preview

private:
    void Query1NewRecord(ClientDataSet& ds);
    void Query1AfterPost(ClientDataSet& ds);
    void buildReport();
    bool inserting_ = false;   // the row being posted is a new one
};

extern FormVar<Tfrmglossary> frmglossary;
