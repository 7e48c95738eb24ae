#pragma once
// Output & SAH (FAE) by Customer: for a factory and period, the output and
// the SAH earned at the FAE standard by customer and product or by work
// order, of the own lines or of the sub-contractors, with footer sums and
// the export to a workbook.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmoutput_faesah; }

class Tfrmoutput_faesah : public TForm {
    Q_OBJECT
public:
    explicit Tfrmoutput_faesah(QWidget* parent = nullptr);
    ~Tfrmoutput_faesah() override;
    Ui::Tfrmoutput_faesah* ui;

    ClientDataSet* Query1;
    DataSource* DataSource1;

    void BitBtn1Click();       // OK
    void BitBtn2Click();       // Export to Excel

protected:
    void FormShow() override;

private:
    void Query1AfterOpen();
};

extern FormVar<Tfrmoutput_faesah> frmoutput_faesah;
