#pragma once
// Order enquiry / SO issue: a customer's enquiry for a quantity of one product
// category, the sales-order lines that fill it, its outstanding quantity,
// drop and cancel, and its print.
#include "platform/ui/forms.h"

#include <QVariantMap>

namespace Ui { class Tfrmcustenq; }
class ClientDataSet;
class DataSource;
class Report;

class Tfrmcustenq : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcustenq(QWidget* parent = nullptr);
    ~Tfrmcustenq() override;
    Ui::Tfrmcustenq* ui;
    ClientDataSet* Query1 = nullptr;   // the enquiry
    ClientDataSet* Query2 = nullptr;   // its lines
    ClientDataSet* Query3 = nullptr;
    ClientDataSet* Query4 = nullptr;
    ClientDataSet* Query5 = nullptr;   // the print
    DataSource* DataSource1 = nullptr;
    DataSource* DataSource2 = nullptr;
    Report* ppReport1 = nullptr;

    void BitBtn1Click();
    void SpeedButton1Click();
    void BitBtn5Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn2Click();
    void BitBtn6Click();
    void BitBtn7Click();
    // The SO pick on the current line.
    void DBGridEh1Columns1EditButtonClick();

    // Loads enquiry `eqno` (the enquiry selection's Select).
    void loadEnquiry(const QString& eqno);
    // Writes a chosen SO line (tbl_enqsel's columns) into the line `eqseq`
    // on which the pick was pressed and saves it; false when the line is gone.
    bool takeSoLine(int eqseq, const QVariantMap& so);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void Query1AfterOpen();
    void saveHeader();
    void afterLineSaved();
    int linesSum();
    void postHeaderWithOutstanding();
    void setStatus(const QString& status);
    void buildReport();
    bool lineWasInsert_ = false;
    int savedSeq_ = 0;   // the number the last saved line has on the server
};

extern FormVar<Tfrmcustenq> frmcustenq;
