#pragma once
// Factory Capacity - Setup on 4 Key Elements: the current setup (option 1) of
// one plant's balancing sheet for a year, with its past records, the total of
// a month period and the twelve months. A month of element 1 breaks down by
// week; element 69's January opens the head-count form. "SL+FJ" shows the sum
// of both plants and rebuilds nothing.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

#include <QPointer>
#include <QString>

namespace Ui { class Tfrmnewcap_simfty; }
class ClientDataSet;
class DataSource;
class GridColumn;

class Tfrmnewcap_simfty : public TForm, public SetUpBy<PlantYearSetUp> {
    Q_OBJECT
public:
    void applySetUp(const PlantYearSetUp& s) override;
    explicit Tfrmnewcap_simfty(QWidget* parent = nullptr);
    ~Tfrmnewcap_simfty() override;
    Ui::Tfrmnewcap_simfty* ui;
    ClientDataSet* Query1;   // the balancing rows
    ClientDataSet* Query2;   // look-ups and procedure calls
    DataSource* DataSource1;

    // Grid column index of January; December is kFirstMonthColumn + 11.
    static constexpr int kFirstMonthColumn = 5;

    void ComboBox1Change();   // "OK"
    void ComboBox2Enter();
    void SpinEdit2Change();   // the month period
    void CreateSimulationVersion(const QString& name);
    void Showdetailform(int month);
    // True when the row shows an edit button in that month (1..12).
    bool monthButtonShown(int row, int month) const;
    void monthButtonClick(int month);

    void BitBtn1Click();   // Create Simulation Version
    void BitBtn2Click();   // Save
    void BitBtn3Click();   // Capacity Planning - new format
    void BitBtn4Click();   // Create
    void BitBtn5Click();   // Review
    void BitBtn6Click();   // Edit
    void BitBtn7Click();   // Notepad

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString workingPlant() const;
    int year() const;
    void readReferencePeriod(const QString& plant);
    void Query1AfterOpen();
    void focusedMonthBreakdown(bool readOnly);
    QPointer<TForm> newFormats_;   // the comparison form this one made
};

extern FormVar<Tfrmnewcap_simfty> frmnewcap_simfty;
