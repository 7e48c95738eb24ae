/*
 * Declares the version form: Query4 feeds the grid through DataSource1, Query1 reads the settings
 * of the chosen stamp, and BitBtn1Click carries them to the simulated factory form.
 */
#pragma once
// Prior runs of the simulated factory.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmsimversion; }

class Tfrmsimversion : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsimversion(QWidget* parent = nullptr);
    ~Tfrmsimversion() override;
    Ui::Tfrmsimversion* ui;
    ClientDataSet* Query1;
    ClientDataSet* Query4;
    DataSource* DataSource1;
public slots:
    void BitBtn1Click();
protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmsimversion> frmsimversion;
