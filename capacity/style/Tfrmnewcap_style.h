#pragma once
// Sales Proj Vs Order fill-up, Level off & Prdn bal: the projection of one
// factory and year against the orders that fill it, per division, customer
// project code, style and product code, month by month, in a summary grid, a
// style breakdown grid and a banded view, with B/K/U/TTL footers.
#include "platform/ui/forms.h"

#include <QString>

class BandedView;
class ClientDataSet;
class DataGrid;
class DataSource;
namespace Ui { class Tfrmnewcap_style; }

class Tfrmnewcap_style : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_style(QWidget* parent = nullptr);
    ~Tfrmnewcap_style() override;
    Ui::Tfrmnewcap_style* ui;
    ClientDataSet* Query1;           // the loaded rows
    ClientDataSet* Query2;           // side reads and the footer queries
    ClientDataSet* Query3;           // the divisions of the tree
    ClientDataSet* ClientDataSet1;   // the recomputing procedures (ROConnection)
    DataSource* DataSource1;

    // "CHINA" is SL, "BD" CL, any other text the plant code itself.
    static QString plantOf(const QString& factory);

    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Enter();
    void ComboBox3Change();
    void BitBtn15Click();
    void BitBtn10Click();
    void BitBtn13Click();   // "* Sales Locked" (hidden here)
    void TreeView1Change();
    void SpinEdit1Click();
    void xh1Click();
    void show_data();
    void show_data1();
    void Query1AfterOpen();
    void DataSource1StateChange();
    // Opens the weekly projection worksheet of month m.
    void Shownostyledetailform(int m);
    // Opens the week view of style row k's month m (projection rows refused).
    void databyweek(int k, int m);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    QString plant() const;
    bool summaryMode() const;
    void setPeriodViews();
    void writePeriodFlags();
    void openRows(bool summary);
    void runProcedure(const QString& text);
    void registerViewHooks();
};

extern FormVar<Tfrmnewcap_style> frmnewcap_style;
