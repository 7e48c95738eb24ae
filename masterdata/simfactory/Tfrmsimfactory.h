#pragma once
// Simulated factory: capacity trials over chosen lines of one factory.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class QAction;
class QMenu;
namespace Ui { class Tfrmsimfactory; }

class Tfrmsimfactory : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsimfactory(QWidget* parent = nullptr);
    ~Tfrmsimfactory() override;
    Ui::Tfrmsimfactory* ui;
    ClientDataSet* Query1;          // procedures, counts, look-ups
    ClientDataSet* Query4;          // candidate lines
    ClientDataSet* Query5;          // the run
    ClientDataSet* Query6;          // ratio enquiry
    ClientDataSet* ClientDataSet2;  // usage log
    DataSource* DataSource1;
    DataSource* DataSource2;
    DataSource* DataSource3;
    QMenu* PopupMenu1;
    QAction* defaultSAH1;
    QString pgi = QStringLiteral("0");
    QDateTime stamp() const;        // the run stamp of every action
    void setStamp(const QDateTime& tm);
    QString printToFile;
    QString lastReportFile;
    int logSeq = 0;

public slots:
    void ComboBox1Change();
    void SpeedButton1Click();   // add the selected lines
    void SpeedButton3Click();   // remove the run's rows
    void BitBtn1Click();        // Start to calculate
    void PageControl1Change();
    void BitBtn2Click();        // Change Sect hr by phase
    void BitBtn3Click();        // Save
    void BitBtn4Click();        // Confirm
    void BitBtn5Click();        // Ratio Enquiry
    void BitBtn6Click();        // Preview
    void SpeedButton2Click();   // Select Prior Version
    void defaultSAH1Click();
public:
    void Query4AfterOpen();
    void Query4BeforeEdit();
    void QuerySELChange();
    void Query5AfterOpen();
    void Query5RATIO1Change();
    void footers();
    void colours();
    int weeksOf(int y1, int w1, int y2, int w2);
    void printReport(const QString& pdfFile);
protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
private:
    bool calc_ = false;
};

extern FormVar<Tfrmsimfactory> frmsimfactory;
