#pragma once
// "915 GAI Remarks": the causes of one QN's week (tbl_e915_remarks1), ticked
// with a start date (the hidden DateEdit1, else today), followed up, done
// with a completion date; each posted row is written back, Save names the
// sender of every row of the week.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;
class DateEdit;
class Field;
class QCheckBox;
class QLineEdit;
class QPushButton;
namespace Ui { class Tfrm_915GAI_notepad; }

class Tfrm_915GAI_notepad : public TForm {
    Q_OBJECT
public:
    explicit Tfrm_915GAI_notepad(QWidget* parent = nullptr);
    ~Tfrm_915GAI_notepad() override;

    ClientDataSet* Query4;
    DataSource* DataSource1;
    DataGrid* DBGridEh1;
    DateEdit* DateEdit1;   // hidden: the start date of new ticks
    QCheckBox* chk1;       // WIP (hidden)
    QCheckBox* chk2;       // Complete (hidden)
    QLineEdit* Edit1;      // sender
    QPushButton* BitBtn1;  // Save

    void BitBtn1Click();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void Query4AfterOpen();
    void query4chk_change(Field& f);
    void query4cmp1_change(Field& f);
    void Query4AfterPost();

    Ui::Tfrm_915GAI_notepad* ui;
    ClientDataSet* work_;
};

extern FormVar<Tfrm_915GAI_notepad> frm_915GAI_notepad;
