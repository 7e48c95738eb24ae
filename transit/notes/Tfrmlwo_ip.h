#pragma once
// The stage quantity notes of one QN and one note type (B workshop sewn, F
// workshop sewn, AQL passed, GX simply packed): one entry of up to twenty at
// a time over the QN's size lines. A posted size line writes its entries,
// total and complete flag, and the ledger's total and flag of the type, in one
// transaction; Save writes the entry's date on every size line of the QN. The
// transit ledger opens it and sets its type, captions and first entry; it
// closes with the ledger.
#include "platform/ui/forms.h"

#include <QPointer>
#include <QString>

class ClientDataSet;
class DataSource;
class Tfrmlwo;
namespace Ui { class Tfrmlwo_ip; }

class Tfrmlwo_ip : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlwo_ip(QWidget* parent = nullptr);
    ~Tfrmlwo_ip() override;
    Ui::Tfrmlwo_ip* ui;

    ClientDataSet* Query1;   // the QN's note rows of the type
    ClientDataSet* Query2;   // date reads and writes, the sewn check
    DataSource* DataSource1;

    int entry() const { return entry_; }   // 1 ... 20
    QString type() const;                  // Label10
    QString mark() const;                  // Label8: "", "Edit" or "Save"

    void Query1AfterOpen();
    void Query1BeforePost();   // the GX sP check
    void Query1AfterPost();    // the size line's writes
    void BitBtn1Click();       // Prior
    void BitBtn2Click();       // Zoda
    void BitBtn3Click();       // Save

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void moveTo(int n);
    QString ledgerLine() const;
    int ledgerSeq() const;
    int entry_ = 1;
    QPointer<Tfrmlwo> ledger_;
};

extern FormVar<Tfrmlwo_ip> frmlwo_ip;
