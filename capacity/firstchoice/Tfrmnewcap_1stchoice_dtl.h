#pragma once
// "Capacity Planning - Balancing Option - Detail Worksheet": one week of the
// first-choice option by sewing line (labours, efficiency, SAH) and the
// week's factory row (working time, days, CU %). Each save is written at
// once and, with the detail update switch on, carried into the option.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmnewcap_1stchoice_dtl; }
class ClientDataSet;
class DataSource;
class Field;
struct FirstChoiceOption;
struct SqlText;

class Tfrmnewcap_1stchoice_dtl : public TForm, public SetUpBy<OptionDetailSetUp> {
    Q_OBJECT
public:
    void applySetUp(const OptionDetailSetUp& s) override;
    explicit Tfrmnewcap_1stchoice_dtl(QWidget* parent = nullptr);
    ~Tfrmnewcap_1stchoice_dtl() override;
    Ui::Tfrmnewcap_1stchoice_dtl* ui;
    ClientDataSet* Query1 = nullptr;   // the week's line rows
    ClientDataSet* Query2 = nullptr;   // look-ups, writes and procedures
    ClientDataSet* Query4 = nullptr;   // the week's factory row
    DataSource* DataSource1 = nullptr;
    DataSource* DataSource4 = nullptr;

    void Query1AfterOpen();
    void Query1NewRecord();
    void Query1AfterPost();
    void Query4AfterOpen();
    void Query4AfterPost();
    void Queryflag6change(Field& f);
    void Querywfchange(Field& f);
    void QueryHRchange(Field& f);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    // The weighted footers of the saved rows: "0.00" / "0.0000" when none.
    void computeFooters();
    int week() const;

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    // The first-choice form's loaded option; throws when that form is closed.
    FirstChoiceOption option() const;
    QVariantList keys() const;
    bool switchOn();
    void carryBack(const SqlText& text);
    bool computingTotal_ = false;
};

extern FormVar<Tfrmnewcap_1stchoice_dtl> frmnewcap_1stchoice_dtl;
