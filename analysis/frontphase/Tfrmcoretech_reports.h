#pragma once
// Reports for Core Tech: the daily efficiency and piece-rate pay of each
// record of a period, and the output and pay per worker.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class Report;
class SqlCriteria;
namespace Ui {
class Tfrmcoretech_reports;
}

class Tfrmcoretech_reports : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcoretech_reports(QWidget* parent = nullptr);
    ~Tfrmcoretech_reports() override;
    Ui::Tfrmcoretech_reports* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;
    Report* ppReport1;   // detail
    Report* ppReport2;   // summary

public slots:
    void BitBtn1Click();   // Detail Report
    void BitBtn2Click();   // Summary Report

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildDetail();
    void buildSummary();
    SqlCriteria selection() const;
    QString period() const;
};

extern FormVar<Tfrmcoretech_reports> frmcoretech_reports;

// Opens (or reuses) the reports.
Tfrmcoretech_reports* OpenCoreTechReports();
