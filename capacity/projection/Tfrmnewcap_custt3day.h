#pragma once
// CP Standard Ahead Days - Customer dependent: the standard ahead days per
// plant and customer project code, locked or unlocked per plant.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmnewcap_custt3day; }

class Tfrmnewcap_custt3day : public TForm, public SetUpBy<PlantSetUp> {
    Q_OBJECT
public:
    void applySetUp(const PlantSetUp& s) override;
    explicit Tfrmnewcap_custt3day(QWidget* parent = nullptr);
    ~Tfrmnewcap_custt3day() override;
    Ui::Tfrmnewcap_custt3day* ui;
    ClientDataSet* Query1;   // the plant's rows
    ClientDataSet* Query2;   // writes
    DataSource* DataSource1;

    // "CHINA" is SL, any other text KB.
    static QString plantOf(const QString& factory);

public slots:
    void ComboBox1Change();
    void BitBtn1Click();   // Save
    void BitBtn2Click();   // Lock
    void BitBtn3Click();   // Un-lock

public:
    void DBGridEh1Enter();
    void Query1AfterPost();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void setLock(bool lock);
};

extern FormVar<Tfrmnewcap_custt3day> frmnewcap_custt3day;
