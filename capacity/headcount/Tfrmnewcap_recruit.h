#pragma once
// "Recruit / Resign": the head-count record's factory's list of workers
// recruited and resigning, one page each, with their effective dates.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmnewcap_recruit; }

class Tfrmnewcap_recruit : public TForm, public SetUpBy<RecruitSetUp> {
    Q_OBJECT
public:
    void applySetUp(const RecruitSetUp& s) override;
    explicit Tfrmnewcap_recruit(QWidget* parent = nullptr);
    ~Tfrmnewcap_recruit() override;
    Ui::Tfrmnewcap_recruit* ui;
    ClientDataSet* Query1;   // the page's rows
    ClientDataSet* Query2;   // next seq, look-up and writes
    DataSource* DataSource1;

    // "RECRUIT" on the first page, "RESIGN" on the second.
    QString pageType() const;

public slots:
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete: no action
    void BitBtn3Click();   // Save
    void PageControl1Change();

public:
    void Query1NewRecord();
    void Query1AfterPost();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    QString factory() const;
};

extern FormVar<Tfrmnewcap_recruit> frmnewcap_recruit;
