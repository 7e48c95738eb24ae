#pragma once
// Detail Info of CWOs: the CWO lines behind one quantity of a plant,
// customer and product class in a month, of one of five kinds (delivery, T3,
// aT3, go to previous, come from future). Filled by its opener
// (OpenCwoDetail); sorted by the kind's date or the FW start date; printed
// with a summary by date, exported to a workbook.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class QRadioButton;
class Field;
class DataSource;
class Report;
namespace Ui { class Tfrmnewcap_rwodetail; }

class Tfrmnewcap_rwodetail : public TForm, public SetUpBy<CwoDetailOpening> {
    Q_OBJECT
public:
    void applySetUp(const CwoDetailOpening& s) override;
    explicit Tfrmnewcap_rwodetail(QWidget* parent = nullptr);
    ~Tfrmnewcap_rwodetail() override;
    Ui::Tfrmnewcap_rwodetail* ui;
    ClientDataSet* Query1;   // the lines
    ClientDataSet* Query2;   // counts
    ClientDataSet* Query3;   // the print's summary by date
    ClientDataSet* Query4;   // the export's lines
    Report* ppReport1;       // the list with its summary by date
    DataSource* DataSource1;
    DataGrid* DBGridEh1;
    QRadioButton* xh1;   // the kind's date
    QRadioButton* xh2;   // FW start date

    // Both radio buttons: idx2 (T3), idx3 (aT3), idx1 (other kinds) by xh1, idx4 by xh2.
    Q_INVOKABLE void xh1Click();
    // The aT3 date blank when it equals the T3 date, else "yyyy/MM/dd"; the T3
    // window "0" then, else its value. A line without an aT3 date shows both blank.
    static void Query1AT3DTGetText(Field& sender, QString& text, bool displayText);
    static void Query1DIFFGetText(Field& sender, QString& text, bool displayText);
    // Preview: the list with its totals and the summary by date; nothing with an empty list.
    Q_INVOKABLE void BitBtn1Click();
    // Export: the kind's lines of the current row's plant, customer and class
    // to a workbook the user names; nothing with an empty list.
    Q_INVOKABLE void BitBtn2Click();
    // 1 delivery .. 5 come from future, by the title of the quantity column.
    int kind() const;

protected:
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void buildReport();
    // x1 plant, x2 customer, x3 class, x4 unused, x5..x8 the month's bounds of Label1/Label3.
    QVariantList listValues(const QString& plant, const QString& cust, const QString& cls) const;
};

extern FormVar<Tfrmnewcap_rwodetail> frmnewcap_rwodetail;
