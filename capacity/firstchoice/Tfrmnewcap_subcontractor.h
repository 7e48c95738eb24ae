#pragma once
// "Sub-contractor": the pieces given to each sub-contractor by product and
// week of one option-month; every save renews the option's sub-contract
// elements (B 160, K 161, U 162) from the month's weekly totals.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmnewcap_subcontractor; }
class ClientDataSet;
class DataSource;
class Field;
struct FirstChoiceOption;

class Tfrmnewcap_subcontractor : public TForm, public SetUpBy<OptionDetailSetUp> {
    Q_OBJECT
public:
    void applySetUp(const OptionDetailSetUp& s) override;
    explicit Tfrmnewcap_subcontractor(QWidget* parent = nullptr);
    ~Tfrmnewcap_subcontractor() override;
    Ui::Tfrmnewcap_subcontractor* ui;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    DataSource* DataSource1 = nullptr;

    // The option's rows, the week headings and the shown weeks of the sheet.
    void load(const FirstChoiceOption& o);
    void Query1AfterOpen();
    void Query1AfterPost();
    void QueryWQtyChange(Field& f);
    void BitBtn1Click();

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_subcontractor> frmnewcap_subcontractor;
