#pragma once
// Factory Performance Analysis: for a date range (a customer and a workshop
// may narrow it) the matrix of performance measures per plant by customer and
// product code, then by workshop.
#include "platform/ui/forms.h"

class ClientDataSet;
class Report;
namespace Ui { class Tfrmftyanalysis; }

class Tfrmftyanalysis : public TForm {
    Q_OBJECT
public:
    explicit Tfrmftyanalysis(QWidget* parent = nullptr);
    ~Tfrmftyanalysis() override;
    Ui::Tfrmftyanalysis* ui;

    ClientDataSet* Query1;     // the customer matrix
    ClientDataSet* Query2;     // the workshop matrix
    ClientDataSet* Query3;     // procedures and the workshop list
    Report* ppReport1;

    void BitBtn1Click();       // Preview

protected:
    void FormShow() override;

private:
    void buildReport();
};

extern FormVar<Tfrmftyanalysis> frmftyanalysis;
