#pragma once
// Line learning curves by customer project code and product code (tbl_linelearn).
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmlearn; }

class Tfrmlearn : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlearn(QWidget* parent = nullptr);
    ~Tfrmlearn() override;
    Ui::Tfrmlearn* ui;
    ClientDataSet* Query1;   // curves shown
    ClientDataSet* Query2;   // key, look-up, delete, line look-up
    ClientDataSet* Query3;   // standard curve, pick list, insert
    ClientDataSet* Query5;   // print rows
    DataSource* DataSource1;
    DataSource* DataSource5;

    // Header of the print, kept between prints.
    QString title001 = QStringLiteral("(GD)");
    QString hdrFty, hdrWs, hdrLine;

public slots:
    void Edit1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
public:
    void Query1NewRecord();
    void Query1CUSTChange();
    void Query1LR1Change();
    void Query1AfterPost();
    void printReport(const QString& pdfFile = QString());
    QString lastReportFile;
protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
private:
    void attachRules();
    bool wasInsert_ = false;
    bool applying_ = false;
};

extern FormVar<Tfrmlearn> frmlearn;
