#pragma once
// The workshop delivery dashboard (report only, never shown): its callers set
// the criteria, the server fills the Kesto rows of the run, the data sets are
// opened and the report previewed (ppReport1, built by QnSumReport).
#include "platform/ui/forms.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class ClientDataSet;
class QnSumReport;
class Report;
struct DashboardSelection;
namespace Ui { class Tfrmqnsum; }

class Tfrmqnsum : public TForm {
    Q_OBJECT
public:
    explicit Tfrmqnsum(QWidget* parent = nullptr);
    ~Tfrmqnsum() override;
    Ui::Tfrmqnsum* ui;

    ClientDataSet* Query1;   // the ledger rows
    ClientDataSet* Query2;   // confirmation check, the Kesto procedure
    ClientDataSet* Query5;   // the Kesto rows of the run
    ClientDataSet* Query6;   // the customer style rows
    QnSumReport* sheet;
    Report* ppReport1() const;

    // The daily operation report's day of one factory and workshop.
    Q_INVOKABLE void printWorkshopDay(const QDateTime& tm, const QString& plant, const QString& shop, const QDate& day);
    // The MM page's run of its five criteria for one as-at date.
    Q_INVOKABLE void printDashboard(const QDateTime& tm, const QString& plant, const QString& shop, const QString& cust,
                                    const QString& style, const QString& colour, const QDate& day);

    // The selection the criteria controls hold.
    DashboardSelection selection() const;

private:
    void setCriteria(const QString& plant, const QString& shop, const QString& cust, const QString& style,
                     const QString& colour, const QDate& day);
    // No line day of the selection with a product code is left unconfirmed.
    bool confirmed();
    void setLabels(const QString& title, const QString& heading);
    void print(const QDateTime& tm, bool styleBlock);
};

extern FormVar<Tfrmqnsum> frmqnsum;
