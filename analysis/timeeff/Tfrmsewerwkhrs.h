#pragma once
// Working Hours of Sewer: per factory and day the sewers' on-duty hours
// against the SAH they produced (tbl_sewing_hrs, filled by
// sp_updsewing_wkhrs at every change of the criteria), the efficiency
// recomputed as the hours are typed and written back, running totals in the
// footer and the "Efficiency Calculation Table" by month or by day.
#include "app/analysis/analysissetups.h"
#include "platform/ui/forms.h"

#include <QDate>
#include <QString>
#include <QVariant>

class ClientDataSet;
class DataSource;
class Field;
class Report;
namespace Ui { class Tfrmsewerwkhrs; }

class Tfrmsewerwkhrs : public TForm, public SetUpBy<SewerHoursSetUp> {
    Q_OBJECT
public:
    void applySetUp(const SewerHoursSetUp& s) override;
    explicit Tfrmsewerwkhrs(QWidget* parent = nullptr);
    ~Tfrmsewerwkhrs() override;
    Ui::Tfrmsewerwkhrs* ui;

    ClientDataSet* Query1;     // the days
    ClientDataSet* Query2;     // procedure and totals
    DataSource* DataSource1;
    Report* ppReport1;

    void ComboBox1Change();    // any criterion changed: generate and list
    void BitBtn1Click();       // Save
    void BitBtn2Click();       // Preview
    void QueryDutyChange(Field& sender);
    void DataSource1DataChange();

    // The period values: factory ("SL" when empty), From, To.
    QString factory() const;
    QDate fromDate() const;
    QDate toDate() const;

private:
    void buildGrid();
    void buildReport();
    void Query1AfterPost();
    QVariantList period() const;
    bool inChange_ = false;
};

extern FormVar<Tfrmsewerwkhrs> frmsewerwkhrs;
