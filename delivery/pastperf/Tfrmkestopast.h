#pragma once
// Kesto Past Performance Analysis Report: grades past acted notices of a plant
// (or plant group) over a range of weeks or months and prints the grade, Diff 1
// against Diff 2, overall grading, write-off and hold, land-logistics and
// air-freight reports; each run fills the work tables under its own stamp.
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
struct SqlText;
class DataPipeline;
class DataSource;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class Report;

class Tfrmkestopast : public TForm {
    Q_OBJECT
public:
    explicit Tfrmkestopast(QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr;   // plant or plant group
    QComboBox* ComboBox2 = nullptr;   // customer choice
    QComboBox* ComboBox3 = nullptr;   // air ship mode
    QSpinBox* SpinEdit1 = nullptr;    // from-year
    QSpinBox* SpinEdit2 = nullptr;    // from-period
    QSpinBox* SpinEdit3 = nullptr;    // to-year
    QSpinBox* SpinEdit4 = nullptr;    // to-period
    QLabel* Label4 = nullptr;         // "Week" or "Month": the mode switch
    QLabel* Label7 = nullptr;
    QLabel* Label10 = nullptr;        // grading basis
    QLabel* lblcust = nullptr;        // "CUST": quantities postponed by the customer left out
    QPushButton* BitBtn9 = nullptr;

    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    ClientDataSet* Query3 = nullptr;
    ClientDataSet* Query4 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataSource* DataSource2 = nullptr;
    DataPipeline* ppDBPipeline1 = nullptr;
    DataPipeline* ppDBPipeline2 = nullptr;
    Report* ppReport1 = nullptr;   // grade report
    Report* ppReport2 = nullptr;   // Diff 1 against Diff 2
    Report* ppReport3 = nullptr;   // overall grading marks
    Report* ppReport4 = nullptr;   // write-off and hold, two columns
    Report* ppReport5 = nullptr;   // logistics gain or loss of one plant
    Report* ppReport6 = nullptr;   // regional land-cost comparison

    QDateTime pasttm;

    void pastreport1();
    void pastreport2();
    void pastreport3();
    void printcomparisonreport(const QString& mode);

    void BitBtn1Click();   // options dialog
    void BitBtn2Click();   // shipping-advice export
    void BitBtn3Click();   // air-freight prepaid summary
    void BitBtn4Click();   // write-off and hold summary
    void BitBtn9Click();   // logistics information

    // The run's plant, period and customer as the routines read them.
    QString plant() const;
    QString customer() const;
    bool byMonth() const;
    QString periodText(const QString& lead, const QString& to = QStringLiteral("   To  ")) const;
    // Budget per piece of the hub's from-year slot with its extra amount (or
    // without it for the regional report); false when the budget row is missing.
    bool budgetOf(const QString& plantCode, const QString& cust, const QString& prod, bool withExtra, double& budget,
                  QString* defshpm = nullptr);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGradeReport();
    void buildDiffReport();
    void buildMarksReport();
    void buildWriteoffReport();
    void buildCostReport();
    void buildRegionReport();
    void runProc(const SqlText& call, const QVariantList& args);
    QString weightedGrade(const QString& cust);   // the weighted letter of a customer ("" = the plant)
    // Running figures of the gain-or-loss report.
    qint64 costQty_ = 0;
    double costBudget_ = 0, costDiff_ = 0;
    QString prevCust_;
    bool grey_ = false;
    QString compareMode_;
};

extern FormVar<Tfrmkestopast> frmkestopast;

