/*
 * Declares the window for a line's stationed workers: the worker and skill datasets with their
 * sources, the button slots and the dataset event handlers. The handlers rely on the private
 * flags, which BeforePost sets and AfterPost reads.
 */
#pragma once
// Stationed workforce of the Line Profile's current line.
#include "platform/ui/forms.h"

#include <QPointer>

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmswf_profile; }

class Tfrmswf_profile : public TForm {
    Q_OBJECT
public:
    explicit Tfrmswf_profile(QWidget* parent = nullptr);
    ~Tfrmswf_profile() override;
    Ui::Tfrmswf_profile* ui;
    ClientDataSet* Query1;   // workers of the line
    ClientDataSet* Query5;   // skills of the current worker
    ClientDataSet* Query2;
    ClientDataSet* Query3;
    ClientDataSet* Query4;
    DataSource* DataSource1;
    DataSource* DataSource2;
    QString printToFile;
    QString lastReportFile;
    // Reports the right read at the last show; it is false until FormShow has run.
    bool canWrite() const { return canWrite_; }
public slots:
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save
    void BitBtn4Click();   // Preview
    void BitBtn5Click();   // Alteration
    void BitBtn6Click();   // Transfer (hidden)
    void BitBtn8Click();   // Promotion (hidden)
public:
    void openSkill();
    void Query1NewRecord();
    void Query1AfterPost();
    void Query5NewRecord();
    void Query5AfterPost();
    void printReport(const QString& pdfFile);
protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
private:
    void openAlteration(const QString& caption, bool transfer);
    bool canWrite_ = false;
    // One flag for workers and one for skills; each is valid only between the BeforePost and
    // AfterPost of its own dataset.
    bool wasInsert_ = false, wasInsert5_ = false;
    bool loaded_ = false;
};

extern FormVar<Tfrmswf_profile> frmswf_profile;
