#pragma once
// The daily output of one QN in one front-phase team: a row per day with the
// quantity done and a note. The window keeps the QN it was opened for.
#include "platform/ui/forms.h"

#include <QVariantMap>

class ClientDataSet;
class DataGrid;
class DataSource;
namespace Ui {
class Tfrmotherqn_detail;
}

class Tfrmotherqn_detail : public TForm {
    Q_OBJECT
public:
    explicit Tfrmotherqn_detail(QWidget* parent = nullptr);
    ~Tfrmotherqn_detail() override;
    Ui::Tfrmotherqn_detail* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;
    DataGrid* DBGridEh1;

    // Shows the rows of the team QN `qn` (a row of tblshedule_ws) under its header.
    void openFor(const QVariantMap& qn);

public slots:
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save

protected:
    void FormClose(CloseAction& action) override;

private:
    void Query1NewRecord();
    void Query1AfterPost();
    QVariantMap qn_;
};

extern FormVar<Tfrmotherqn_detail> frmotherqn_detail;

// Opens (or reuses) the daily-output window for a team QN, with that caption.
Tfrmotherqn_detail* OpenFrontDailyOutput(const QString& caption, const QVariantMap& qn);
