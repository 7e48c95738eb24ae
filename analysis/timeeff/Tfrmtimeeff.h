#pragma once
// Labor's Time Efficiency by month: "OK" generates the month before today's
// into tbl_tmeff (sp_gentmeff) and lists the chosen period's months of the
// factory; the typed on-duty hours recompute tmeff and diff and are written
// back; "Preview" prints the one-page report.
#include "platform/ui/forms.h"

#include <QDate>

class ClientDataSet;
class DataSource;
class Field;
class Report;
namespace Ui { class Tfrmtimeeff; }

class Tfrmtimeeff : public TForm {
    Q_OBJECT
public:
    explicit Tfrmtimeeff(QWidget* parent = nullptr);
    ~Tfrmtimeeff() override;
    Ui::Tfrmtimeeff* ui;

    ClientDataSet* Query1;     // the months
    ClientDataSet* Query2;     // the procedure
    DataSource* DataSource1;
    Report* ppReport1;

    void BitBtn1Click();       // Save
    void BitBtn2Click();       // Preview
    void BitBtn3Click();       // OK
    void QuerySHRSChange(Field& sender);

    // The month "OK" generates for a day: the month before its month.
    static void generationMonth(const QDate& today, QDate& first, QDate& last);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void buildReport();
};

extern FormVar<Tfrmtimeeff> frmtimeeff;
