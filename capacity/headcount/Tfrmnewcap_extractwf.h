#pragma once
// "How to monitor plus on-duty WF": for the head-count record's day and mode,
// the rows that account for the on-duty WF above LB3 (how many workers, why,
// lent to where).
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

#include <QStringList>

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmnewcap_extractwf; }

// The places a "Lent" row may name; other reasons offer none.
QStringList plusOnDutyPlaces(const QString& reason);

class Tfrmnewcap_extractwf : public TForm, public SetUpBy<PlusOnDutySetUp> {
    Q_OBJECT
public:
    void applySetUp(const PlusOnDutySetUp& s) override;
    explicit Tfrmnewcap_extractwf(QWidget* parent = nullptr);
    ~Tfrmnewcap_extractwf() override;
    Ui::Tfrmnewcap_extractwf* ui;
    ClientDataSet* Query1;   // the rows (set by the opener)
    ClientDataSet* Query2;   // next seq, look-up, delete and writes
    DataSource* DataSource1;

public slots:
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save

public:
    void DBGridEh1ColEnter();
    void Query1NewRecord();
    void Query1AfterPost();

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_extractwf> frmnewcap_extractwf;
