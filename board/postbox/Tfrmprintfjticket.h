#pragma once
// Postbox marks and pay slips of the board's current QN, the departmental
// transit slips and the workshop output slips; in bulk-sample mode the marks
// with pay slips of the QN's bulk sample.
#include "platform/ui/forms.h"

#include <QDateTime>

class AdoConnection;
class AdoQuery;
class ClientDataSet;
class DataPipeline;
class DataSource;
class QLabel;
class QSpinBox;
class Report;
class Tworksheet1;

class Tfrmprintfjticket : public TForm {
    Q_OBJECT
public:
    explicit Tfrmprintfjticket(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;   // postbox rows
    ClientDataSet* Query2 = nullptr;   // procedure calls, size count
    ClientDataSet* Query3 = nullptr;   // slip rows
    AdoQuery* ADOQuery1 = nullptr;     // IE operations
    DataSource* DataSource1 = nullptr;
    DataSource* DataSource3 = nullptr;
    DataSource* DataSource4 = nullptr;
    DataPipeline* ppDBPipeline1 = nullptr;   // postbox rows
    DataPipeline* ppDBPipeline2 = nullptr;   // IE operations
    DataPipeline* ppDBPipeline3 = nullptr;   // slip rows
    Report* ppReport1 = nullptr;   // postbox marks with pay slips
    Report* ppReport3 = nullptr;   // departmental transit slip
    Report* ppReport4 = nullptr;   // workshop output list
    Report* ppReport5 = nullptr;   // workshop loss and efficiency list
    Report* ppReport6 = nullptr;   // workshop output and efficiency summary (blank)
    Report* ppReport7 = nullptr;   // postbox marks
    QSpinBox* sEdit1 = nullptr;
    QLabel* Label9 = nullptr;

    // Binds the read-only texts to the board's current QN.
    void bindBoard(Tworksheet1& board);

    void BitBtn1Click();                 // Postbox Mark && Pay Slips
    void transitSlip(int which);         // Pick 0, T1 1, T2 2
    void workshopSlips(int which);       // B 0, F 1, A 2, E 3
    void summaryForm(int which);         // B 0, F 1, E 2

protected:
    void FormClose(CloseAction& action) override;

private:
    bool qnMode() const;
    bool boxes(bool sample);
    void payslips();
    bool cutRun(const QDateTime& tm);
    void buildReports();
    AdoConnection* ownAdo_ = nullptr;
};

extern FormVar<Tfrmprintfjticket> frmprintfjticket;

namespace Postbox {
void registerForms();
// The board's items: "Print Postbox Mark && Pay Slips" and the hidden bulk-sample one.
void PrintTicketforFJ1Click(Tworksheet1& board);
void Printticketforbulksample1Click(Tworksheet1& board);
}
