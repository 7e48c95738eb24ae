#pragma once
// "Eng_Chn Mapping": the Chinese captions of report labels and grid titles
// (tbl_ver_engchn), one module at a time; rows saved through saverecord.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmver_engchn; }

class Tfrmver_engchn : public TForm {
    Q_OBJECT
public:
    explicit Tfrmver_engchn(QWidget* parent = nullptr);
    ~Tfrmver_engchn() override;

    Ui::Tfrmver_engchn* ui;
    ClientDataSet* Query1;
    ClientDataSet* Query2;
    DataSource* DataSource1;

public slots:
    void ComboBox1Change();
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save
    void BitBtn4Click();   // Close

protected:
    void FormShow() override;

private:
    void Query1NewRecord();
    void Query1AfterPost();
};

extern FormVar<Tfrmver_engchn> frmver_engchn;
