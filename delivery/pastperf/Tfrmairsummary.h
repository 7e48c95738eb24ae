#pragma once
// Summary of Air-freight Prepaid (never shown; the past-performance hub fills
// and prints it): per air line the air cost, sea-freight deduction, net and
// total cost with the SO delivery and departure dates; per manifest the split
// of the net cost between customer, factory, supplier and the remaining loss;
// the same split by month, by customer and by reason with each party's share.
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
class DataPipeline;
class DataSource;
class QLabel;
class Report;

class Tfrmairsummary : public TForm {
    Q_OBJECT
public:
    explicit Tfrmairsummary(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;   // air lines
    ClientDataSet* Query2 = nullptr;   // by month
    ClientDataSet* Query3 = nullptr;   // by customer
    ClientDataSet* Query4 = nullptr;   // by reason
    ClientDataSet* Query5 = nullptr;   // reason list
    ClientDataSet* query6 = nullptr;
    ClientDataSet* query7 = nullptr;
    QLabel* Label1 = nullptr;          // "Quorin" for a group run
    Report* ppReport1 = nullptr;

    // The five datasets under the stamp, for one customer when `cust` is not empty.
    void open(const QDateTime& tm, const QString& cust);
    // f001, w001, w0002 and the factory or group titles of the summaries.
    void setHeader(const QString& factory, const QString& period, bool group);

private:
    void build();
    // One line of the claim-back family: scope appended to the distinct read,
    // net base, the cells' names and the loss label.
    void claimBack(Report& r, const QString& scope, const QVariantList& args, double net, const char* const cells[5],
                   const char* lossLabel);
    QDateTime tm_;
    QString cust_;
};

extern FormVar<Tfrmairsummary> frmairsummary;
