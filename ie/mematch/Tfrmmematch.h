#pragma once
// PPC notify machine department to prepare machines to match production: for
// every line the QNs in production and the next three that follow them.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class DataGrid;
class Report;
namespace Ui { class Tfrmmematch; }

class Tfrmmematch : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmematch(QWidget* parent = nullptr);
    ~Tfrmmematch() override;
    Ui::Tfrmmematch* ui;
    ClientDataSet* ClientDataSet1;   // the notice
    ClientDataSet* ClientDataSet2;   // current QNs, deletes
    ClientDataSet* ClientDataSet3;   // following QNs
    ClientDataSet* ClientDataSet4;   // inserts
    DataSource* DataSource1;
    DataGrid* DBGridEh1;
    DataGrid* DBGridEh2;
    Report* ppReport1;

    // Rebuilds the notice from the QN table in one transaction.
    void buildNotice();
    void reopenNotice();
public slots:
    void BitBtn1Click();   // picker for current QNs (button disabled)
    void BitBtn2Click();   // picker for following QNs (button disabled)
    void BitBtn3Click();   // Remove All (button disabled)
    void BitBtn4Click();   // Print
protected:
    void FormShow() override;
private:
    void openPicker(const QString& mode);
    void buildReport();
};

extern FormVar<Tfrmmematch> frmmematch;

// Runs a statement with named parameters on a dataset.
void OpenNamed(ClientDataSet& ds, const QString& sql, const QList<QPair<QString, QVariant>>& params, bool execute = false);
