#pragma once
// "HDL - Rules": the rules of the head count, listed by their order.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmnewcap_hdlrules; }

class Tfrmnewcap_hdlrules : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_hdlrules(QWidget* parent = nullptr);
    ~Tfrmnewcap_hdlrules() override;
    Ui::Tfrmnewcap_hdlrules* ui;
    ClientDataSet* Query1;   // the rules (the opener loads it)
    ClientDataSet* Query2;   // next key, look-up, delete
    DataSource* DataSource1;

public slots:
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save

public:
    void Query1NewRecord();
    void Query1AfterPost();

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_hdlrules> frmnewcap_hdlrules;
