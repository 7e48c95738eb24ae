#pragma once
// Factory loading: the default capacity parameters of every active line per
// plant week, the reference figures of its past performance and the output
// capacity that follows; the reference-period dialog; the print.
#include "capacity/ftyload/ftyloadview.h"

class Field;
struct SqlText;
class Report;
class QPushButton;
namespace Ui {
class Tfrmftydefault;
class Tfrmftydefault_ref;
}

class Tfrmftydefault : public FtyLoadingView {
    Q_OBJECT
public:
    explicit Tfrmftydefault(QWidget* parent = nullptr);
    ~Tfrmftydefault() override;
    Ui::Tfrmftydefault* ui;
    ClientDataSet* query4;      // print: customers
    ClientDataSet* Query5;      // print: workshops
    ClientDataSet* Query6;      // print: band look-ups
    Report* ppReport1 = nullptr;

    void Query1Field1Change(Field& f);   // customer or product code: adaptability
    void Query1Field2Change(Field& f);   // adaptability: the reference re-read
    void Query1FieldChange(Field& f);    // the output capacity
    // The reference figures of the current row for a period (text dates), as
    // the procedure gives them; false when it gave no row.
    bool readReference(const QVariantList& args, QVariantMap& out);
    // The customer or workshop the print's bands are filtered by.
    QString printWorkshop() const;
    QString printLine() const;

public slots:
    void show_data() override;
    void TreeView1Change() override;
    void BitBtn1Click();        // Save
    void BitBtn2Click();        // Confirm
    void BitBtn3Click();        // Preview
    void openReference();       // ellipsis of REFDT1 / REFDT2

private:
    void Query1AfterOpen();
    void buildReport();
    void openBand(ClientDataSet* q, const SqlText& text, const QVariantList& extra = {}, bool lineToo = false);
    void effCu(const char* effLabel, const char* cuLabel);
};

class Tfrmftydefault_ref : public TForm {
    Q_OBJECT
public:
    explicit Tfrmftydefault_ref(QWidget* parent = nullptr);
    ~Tfrmftydefault_ref() override;
    Ui::Tfrmftydefault_ref* ui;
public slots:
    void BitBtn1Click();        // OK
};

extern FormVar<Tfrmftydefault> frmftydefault;
extern FormVar<Tfrmftydefault_ref> frmftydefault_ref;
