#pragma once
// GSD TMU (Weight Average): the default ratios per size and cup of a
// customer, product type and brand, and the present ratios of a style.
#include "platform/ui/forms.h"

struct SqlText;

class ClientDataSet;
class DataSource;
class DataGrid;
class UpperComboBox;
class UpperEdit;
class QTabWidget;
namespace Ui { class Tfrmgsdtmu; }

class Tfrmartno : public TForm {
    Q_OBJECT
public:
    explicit Tfrmartno(QWidget* parent = nullptr);
    ClientDataSet* query1;
    DataSource* DataSource1;
    std::function<void(const QString& style)> OnSelect;
public slots:
    void BitBtn1Click();   // Select: the style into the present page
protected:
    void FormClose(CloseAction& action) override { action = CloseAction::Hide; }
};

class Tfrmgsdtmu : public TForm {
    Q_OBJECT
public:
    explicit Tfrmgsdtmu(QWidget* parent = nullptr);
    ~Tfrmgsdtmu() override;
    Ui::Tfrmgsdtmu* ui;
    ClientDataSet* Query1;   // present ratios
    ClientDataSet* Query2;   // look-ups, explicit updates
    ClientDataSet* Query3;   // default ratios
    DataSource* DataSource1;
    DataSource* DataSource2;
    DataGrid* DBGridEh1;
    DataGrid* DBGridEh2;
    UpperComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5;
    UpperEdit *Edit1, *Edit2, *Edit3;
    Tfrmartno* artno = nullptr;
public slots:
    void ComboBox5Enter();
    void openDefault();      // Enter in the default page's boxes
    void openPresent();      // Enter in the present page's boxes
    void BitBtn1Click();     // Save (default)
    void BitBtn2Click();     // Save (present)
    void SpeedButton1Click();
protected:
    void FormShow() override;
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    void titleColumns(DataGrid* g, ClientDataSet* q, const QString& sql, const QVariantList& args);
    void saveRatios(ClientDataSet* q, const SqlText& update, const char* keyColumn);
};

extern FormVar<Tfrmgsdtmu> frmgsdtmu;
extern FormVar<Tfrmartno> frmartno;
