#pragma once
// Mapping to Assembly Opt Line(s): the assembly lines that the Line Profile's
// current line serves (tblline_mapping).
#include "platform/data/clientdataset.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmline_mapping; }

class Tfrmline_mapping : public TForm {
    Q_OBJECT
public:
    explicit Tfrmline_mapping(QWidget* parent = nullptr);
    ~Tfrmline_mapping() override;

    Ui::Tfrmline_mapping* ui;
    ClientDataSet* Query1;     // the mappings of one line
    ClientDataSet* Query2;     // writes
    DataSource* DataSource1;

    // Reloads the mappings of the Line Profile's current line.
    void reload();

    void BitBtn1Click();       // AddNew
    void BitBtn2Click();       // Delete
    void BitBtn3Click();       // Save
    void BitBtn4Click();       // Exit
    void Query1NewRecord(ClientDataSet& ds);
    void Query1AfterOpen(ClientDataSet& ds);
    void Query1AfterPost(ClientDataSet& ds);
};

extern FormVar<Tfrmline_mapping> frmline_mapping;
