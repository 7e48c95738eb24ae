#pragma once
// SKU exchange: moves a quantity of one size line between this QN's ledger
// (left grid, Query5) and that of another QN of the same order line (right
// grid, Query1) through the server, and keeps one note per opening and user.
// The opener (the QN PII Control's "SKU Exchange", by class name) checks r51
// and opens Query1 and Query5 on the QN; every such opening takes the QN of
// Query5 and a new opening stamp.
#include "platform/ui/forms.h"

#include <QDateTime>
#include <QString>

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmexchange; }
class WriteDescription;

// tbl_exchangenotepad: a note is opened with its stamp and user, its text written afterwards.
const WriteDescription& exchangeNoteWrite();

class Tfrmexchange : public TForm {
    Q_OBJECT
public:
    explicit Tfrmexchange(QWidget* parent = nullptr);
    ~Tfrmexchange() override;
    Ui::Tfrmexchange* ui;

    ClientDataSet* Query1;   // the other QNs' size lines (right grid)
    ClientDataSet* Query2;   // the exchange procedure
    ClientDataSet* Query3;   // note numbers
    ClientDataSet* Query4;   // this QN's planning row (header)
    ClientDataSet* Query5;   // this QN's size lines (left grid)
    ClientDataSet* query6;   // the note being edited
    DataSource* DataSource1;
    DataSource* DataSource4;
    DataSource* DataSource5;
    DataSource* DataSource6;

    void SpeedButton1Click();   // ">": this QN to the right grid's QN
    void SpeedButton2Click();   // "<": the right grid's QN to this QN
    void BitBtn1Click();        // Notepad
    void BitBtn2Click();        // Confirm
    void query6AfterPost();     // writes the note

    QString qnLine() const { return line_; }
    int qnSeq() const { return seq_; }
    QDateTime openingStamp() const { return stamp_; }

protected:
    void FormShow() override;

private:
    void buildGrid(class DataGrid* g, DataSource* s);
    void takeOpening();
    void move(ClientDataSet& from, const QString& toLine, int toSeq);

    QString line_;
    int seq_ = 0;
    QDateTime stamp_;
    bool reloading_ = false;
};

extern FormVar<Tfrmexchange> frmexchange;
