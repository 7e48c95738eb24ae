#pragma once
// Factory profile: indirect staff of each plant, stationed against current.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmfprofile; }

class Tfrmfprofile : public TForm {
    Q_OBJECT
public:
    explicit Tfrmfprofile(QWidget* parent = nullptr);
    ~Tfrmfprofile() override;
    Ui::Tfrmfprofile* ui;
    ClientDataSet* Query1;     // tblplant, set by the opener
    ClientDataSet* Query4;     // the plant printed by "One Factory"
    ClientDataSet* Query5;     // writes
    DataSource* DataSource1;
    DataSource* DataSource2;

    // Report state kept between prints.
    QString title001;
    DataSource* pipeline = nullptr;
    QString lastReportFile;

public slots:
    void SpeedButton1Click();   // One Factory
    void SpeedButton2Click();   // All Factory
    void SpeedButton3Click();   // Learning Curve (hidden)
    void SpeedButton4Click();   // Exit
public:
    void Query1AfterOpen();
    void Query1WF7Change();
    void Query1LR1Change();
    void Query1AfterPost();
    static QString managerCaption(const QString& plant);
    void printReport(const QString& pdfFile = QString());
    // Prints to this file instead of the preview when set (tests, hub).
    QString printToFile;
protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmfprofile> frmfprofile;
