#pragma once
// Reasons for Ship Mode Change: the air-freight request of the manifest that
// is current in the manifest form. Its stages are taken by one step button
// (history in ULIST), the extra freight cost is split in three rows, three
// approvals sign it in order and each mails the next person; it opens the
// reason picker, the per-plant split, the project detail, the debit notes
// and the report selection, and carries the two printed layouts.
#include "app/delivery/noticecontext.h"
#include "delivery/airfreight/airfreightopen.h"
#include "platform/ui/forms.h"

#include <QString>

class ClientDataSet;
class DataPipeline;
class DataSource;
class DBEdit;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class Report;

class Tfrmairrequestform : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmairrequestform(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;   // the request (tbl_kesto_shmchgreason)
    ClientDataSet* Query2 = nullptr;   // scratch
    ClientDataSet* Query3 = nullptr;   // scratch
    ClientDataSet* Query4 = nullptr;   // the report rows
    DataSource* DataSource1 = nullptr;
    DataSource* DataSource2 = nullptr;
    DataPipeline* ppBDEPipeline1 = nullptr;
    Report* ppReport1 = nullptr;       // with project lines
    Report* ppReport2 = nullptr;       // without

    QPushButton* BitBtn1 = nullptr;    // step
    QPushButton* BitBtn6 = nullptr;    // Approval by HK OA
    QPushButton* BitBtn7 = nullptr;    // Approval by Fty GM
    QPushButton* BitBtn8 = nullptr;    // Approval by HK GM
    QWidget* Panel1 = nullptr;         // requested shares
    QWidget* Panel2 = nullptr;         // confirmed shares
    QWidget* Panel3 = nullptr;         // actual amounts

    void BitBtn1Click();   // step
    void BitBtn2Click();   // Save
    void BitBtn3Click();   // Debit
    void BitBtn4Click();   // Project Detail
    void BitBtn5Click();   // Report
    void BitBtn6Click();   // Approval by HK OA
    void BitBtn7Click();   // Approval by Fty GM
    void BitBtn8Click();   // Approval by HK GM
    void BitBtn9Click();   // Email
    void SpeedButton1Click();
    void SpeedButton2Click();

    // A request exists when the step button has moved past "Application".
    bool requestExists() const;
    int requestSeq() const;
    int requestSeq1() const;
    // Runs sp_kesto_genairdtl for the current request.
    void generateDetail();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void DataSource1DataChange();
    void Query1NewRecord();
    void Query1AfterOpen();
    void Query1BeforePost();
    void Query1AfterPost();
    void otherShare(const char* const* shares, const char* other);
    void typedShare(const char* const* shares, Field& f, const QString& text);
    enum class Approver { HkOa, FtyGm, HkGm };
    void approve(Approver who);
    void refreshApprovals();
    void reloadRequest();
    bool sharing_ = false;
    // The mail of a stage (0 = the request, 1..3 = after an approval).
    void prepareMail(int stage, const QString& plant, const QString& division);
    void buildLayout();
    QString userId() const;
};

extern FormVar<Tfrmairrequestform> frmairrequestform;

// Freight Cost Difference on Factory: the confirmed and actual factory share
// split over the plants, on the request form's row.
class Tfrmairrequest1 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmairrequest1(QWidget* parent = nullptr);
    void BitBtn1Click();   // OK
protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmairrequest1> frmairrequest1;

// The stage description of a code ("" when the code is not known).
QString airStageDescription(const QString& code);

// The one place the air-freight forms register.
void registerAirfreightForms();
