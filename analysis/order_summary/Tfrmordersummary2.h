#pragma once
// Overall Order Summary: one customer's totals season by season over a range
// of seasons (tbl_tmp_ordsummary_ttl under a run stamp), with the pieces that
// went out of the order. Closing hides the form.
#include "platform/ui/forms.h"

#include <QString>

class ClientDataSet;
class Report;
namespace Ui {
class Tfrmordersummary2;
}

class Tfrmordersummary2 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmordersummary2(QWidget* parent = nullptr);
    ~Tfrmordersummary2() override;

    ClientDataSet* Query1 = nullptr;   // the season rows of the report
    ClientDataSet* Query3 = nullptr;   // procedures and look-ups
    ClientDataSet* Query4 = nullptr;   // the season bounds
    Report* ppReport1 = nullptr;

    // What the openers set: the customer and the first and last codes of the
    // season list, the season lists left as they are.
    Q_INVOKABLE void preset(const QString& cust);

    void ComboBox4Change();
    void BitBtn1Click();
    QString getcustdesc(const QString& cust);
    QString getseasondesc(const QString& cust, const QString& season);

protected:
    void FormClose(CloseAction& action) override;

private:
    void buildReport();
    void ppDetailBand1BeforePrint();
    Ui::Tfrmordersummary2* ui;
    QString cust_;   // the customer of the printed run
};

extern FormVar<Tfrmordersummary2> frmordersummary2;
