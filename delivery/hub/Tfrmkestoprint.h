#pragma once
// Kesto Reports: the report hub of the notice the notice form shows. It fills
// the work tables of each report under one run stamp, sets the datasets and
// labels of the report forms (its own and other families' by class name) and
// prints them; the logistic information is its own report (ppReport1).
#include "app/delivery/noticecontext.h"
#include "delivery/hub/hubopen.h"
#include "platform/ui/forms.h"

#include <QDateTime>
#include <QString>

namespace Ui { class Tfrmkestoprint; }
class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;

class Tfrmkestoprint : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmkestoprint(QWidget* parent = nullptr);
    ~Tfrmkestoprint() override;
    Ui::Tfrmkestoprint* ui;

    ClientDataSet* ROQuery1 = nullptr;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    ClientDataSet* Query3 = nullptr;
    ClientDataSet* Query5 = nullptr;   // logistic information rows
    DataSource* DataSource5 = nullptr;
    DataPipeline* ppBDEPipeline1 = nullptr;
    Report* ppReport1 = nullptr;

    // The opening for the notice the notice form shows: stage boxes by its
    // status, buttons by the customer code in its number.
    void setUpFor(NoticeContext& notice);

    void BitBtn1Click();    // Preview
    void BitBtn2Click();    // Turnkey Vendor Booking / Dispatch Plan
    void BitBtn4Click();    // Export to Excel
    void BitBtn6Click();    // QC Inspection Booking
    void BitBtn7Click();    // Weekly Shipment Report
    void BitBtn8Click();    // Shipment Record
    void BitBtn9Click();    // Logistic Info
    void BitBtn10Click();   // New report format for Kesto manifest

    // Lists the notice's manifests in the manifest box.
    void fillManifests();

    // The run stamp of the last action that filled work tables.
    QDateTime lastStamp() const { return stamp_; }

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildLogInfoReport();
    QDateTime stamp_;
};

extern FormVar<Tfrmkestoprint> frmkestoprint;
