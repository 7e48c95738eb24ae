#pragma once
// The notepad of the labour's time efficiency: the one text of
// tbl_tmeff_notepad, stored through sp_update_tmeff_notepad.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmtimeeff_notepad; }

class Tfrmtimeeff_notepad : public TForm {
    Q_OBJECT
public:
    explicit Tfrmtimeeff_notepad(QWidget* parent = nullptr);
    ~Tfrmtimeeff_notepad() override;
    Ui::Tfrmtimeeff_notepad* ui;

    ClientDataSet* Query1;     // "select * from  tbl_tmeff_notepad"
    ClientDataSet* Query2;     // the procedure
    DataSource* DataSource1;

    // Opens the text; while the table has no row a new one takes the first text.
    void openText();
    void BitBtn1Click();       // Save

private:
    void Query1AfterPost();
};

extern FormVar<Tfrmtimeeff_notepad> frmtimeeff_notepad;
