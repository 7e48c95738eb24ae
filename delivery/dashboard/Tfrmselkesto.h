#pragma once
// Kesto Selection: the notices of a plant for a year and weeks in the notice
// form's customer group. OK loads the chosen notice into the notice form; the
// two dashboard buttons fill a run of tbl_kesto_wksum and print the weekly
// dashboard; "Logistics Cost" and "Dead Stock" open their forms on the notice.
#include "app/delivery/noticecontext.h"
#include "delivery/dashboard/kestoselectionopen.h"
#include "platform/ui/forms.h"

#include <QDateTime>
#include <QString>

namespace Ui { class Tfrmselkesto; }
class ClientDataSet;
class DataSource;
class Report;

class Tfrmselkesto : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmselkesto(QWidget* parent = nullptr);
    ~Tfrmselkesto() override;
    Ui::Tfrmselkesto* ui;

    ClientDataSet* Query1 = nullptr;
    ClientDataSet* ROQuery1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    DataSource* DataSource1 = nullptr;

    void ComboBox1Change();
    void BitBtn1Click();   // OK
    void BitBtn2Click();   // Kesto Summarized  Dashboard
    void BitBtn3Click();   // Kesto
    void BitBtn4Click();   // Shipping Advice
    void BitBtn6Click();   // Logistics Cost
    void BitBtn7Click();   // Dead Stock
    void BitBtn9Click();   // Kesto Detail by Manifest
    void BitBtn8Click();   // Kesto Detail by Manifest (Excel)
    void BitBtn10Click();  // Kesto DADUZ Report for 8 weeks

    ClientDataSet* Query5 = nullptr;   // the manifest detail rows
    ClientDataSet* Query9 = nullptr;   // look-ups of the detail's bands
    Report* ppReport1 = nullptr;       // the manifest detail
    ClientDataSet* Query3 = nullptr;   // DADUZ weeks 1 to 4
    ClientDataSet* Query7 = nullptr;   // DADUZ weeks 5 to 8
    ClientDataSet* Query8 = nullptr;   // DADUZ open RWOs
    Report* ppReport2 = nullptr;       // the DADUZ report

    // The run key of the last dashboard.
    QString lastRunKey() const { return runKey_; }

    // Fills the dashboard run of stamp tm and key runKey for the notices, all
    // in one unit of work: a row per manifest of a notice that has them, else
    // one for the notice; minusShipped deducts earlier notices' shipments.
    static void fillRun(const QList<int>& seqs, bool minusShipped, const QDateTime& tm, const QString& runKey);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    // The caption of the notice form's entry ("" without one).
    QString noticeCaption() const;
    // The notice form's customer group: " and cust..." clause.
    QString groupClause() const;
    // Fills the run for the notices and prints the dashboard.
    void dashboard(const QList<int>& seqs, bool summarized);
    // The work rows of the hub's plant, year and week under a new stamp.
    QDateTime fillDetail();
    bool loading_ = false;
    QString runKey_;
};

extern FormVar<Tfrmselkesto> frmselkesto;
