/*
 * Declares the form whose datasets, sources and print state the shared mdp templates reach by
 * name, so these members stay public and keep their names.
 */
#pragma once
// Workshop profile: indirect staff of each workshop, stationed against current.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmwprofile; }

class Tfrmwprofile : public TForm {
    Q_OBJECT
public:
    explicit Tfrmwprofile(QWidget* parent = nullptr);
    ~Tfrmwprofile() override;
    Ui::Tfrmwprofile* ui;
    ClientDataSet* Query1;
    // Filled with the single workshop that SpeedButton1Click prints.
    ClientDataSet* Query4;
    ClientDataSet* Query5;
    DataSource* DataSource1;
    DataSource* DataSource2;
    QString title001;
    // Source of the next print; while null, printReport() uses DataSource1.
    DataSource* pipeline = nullptr;
    QString lastReportFile;
    // Handed to printReport() as its pdfFile by both print buttons.
    QString printToFile;
public slots:
    void SpeedButton1Click();   // One Workshop
    void SpeedButton2Click();   // All Workshop
    void SpeedButton3Click();   // Exit
public:
    void Query1AfterOpen();
    void Query1WF12Change();
    void Query1AfterPost();
    void printReport(const QString& pdfFile = QString());
protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmwprofile> frmwprofile;
