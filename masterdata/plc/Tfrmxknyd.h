#pragma once
// Operation difficulty of new styles (tbl_merovan_defeff): existing rows only.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmxknyd; }

class Tfrmxknyd : public TForm {
    Q_OBJECT
public:
    explicit Tfrmxknyd(QWidget* parent = nullptr);
    ~Tfrmxknyd() override;
    Ui::Tfrmxknyd* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;
public slots:
    void BitBtn1Click();
public:
    void Query1AfterPost();
protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmxknyd> frmxknyd;
