#pragma once
// Mobile workforce pools (tblmwf), their members (tblmwfid) and skills (tblmwfop).
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmmwf; }

class Tfrmmwf : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmwf(QWidget* parent = nullptr);
    ~Tfrmmwf() override;
    Ui::Tfrmmwf* ui;
    ClientDataSet* Query1;    // the pool shown
    ClientDataSet* Query2;    // members
    ClientDataSet* Query3;    // skills of the current member
    ClientDataSet* Query4;    // member counts
    ClientDataSet* Query5;    // look-ups and deletes
    ClientDataSet* Query6;    // fallback writes, new pool
    ClientDataSet* Query10;   // report rows
    ClientDataSet* Query11;   // report totals
    DataSource* DataSource1;
    DataSource* DataSource2;
    DataSource* DataSource3;
    DataSource* DataSource4;
    QString printToFile;
    QString lastReportFile;

public slots:
    void Edit1Exit();          // pool id entered
    void BitBtn1Click();       // New Pool
    void BitBtn2Click();       // Delete Pool
    void BitBtn3Click();       // New WF
    void BitBtn4Click();       // Delete WF
    void BitBtn5Click();       // Save
    void BitBtn6Click();       // Preview
    void BitBtn7Click();       // Resign
    void BitBtn8Click();       // Transfer
    void BitBtn9Click();       // Promotion
    void SpeedButton1Click();  // pool enquiry
public:
    void openSkill();
    void showPool(const QString& id);
    void readMembers();
    void readSkills();
    void countMembers();
    // Footer values of the pool report for one plant and pool counts.
    struct Summary { double s1 = 0, s2 = 0, s3 = 0, p = 0, c = 0; };
    Summary summary(const QString& plant, double projected, double current);
    static QString ratioText(double num, double den);
    void printReport(const QString& pdfFile);
protected:
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    void openAlteration(const QString& caption, bool transfer);
    void saveHeader();
    void saveMember();
    void saveSkill();
    bool wasInsert2_ = false;
    bool wasInsert3_ = false;
    int busy_ = 0;
};

extern FormVar<Tfrmmwf> frmmwf;
