#pragma once
// Sales Proj. - Setting | Adjustment: the year's projection of a factory by
// product and month (upper grid) against the factory's capacity (lower grid),
// with utilisation footers and colours, a month period, and the worksheet of
// any month.
#include "platform/ui/forms.h"

#include <QString>
#include <functional>
#include <vector>

class ClientDataSet;
class DataGrid;
class DataSource;
namespace Ui { class Tfrmnewcap_nostyle; }

class Tfrmnewcap_nostyle : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_nostyle(QWidget* parent = nullptr);
    ~Tfrmnewcap_nostyle() override;
    Ui::Tfrmnewcap_nostyle* ui;
    ClientDataSet* Query1;   // projection rows (upper grid)
    ClientDataSet* Query4;   // capacity rows (lower grid)
    ClientDataSet* Query2;   // procedure calls and the sums
    DataSource* DataSource1;
    DataSource* DataSource2;

    // Upper box: "BD" is CL, any other text SL.
    static QString projectionPlant(const QString& factory);

    void ComboBox1Change();
    void ComboBox2Change();
    void SpinEdit2Change();
    void Query1AfterOpen();
    void DataSource2StateChange();
    void Query1AfterScroll();
    void Shownostyledetailform(int m1);
    void BitBtn2Click();
    void BitBtn4Click();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    int year() const;
    void setupGrid(DataGrid& g, bool capacity);
    // Runs a refresh; a control change meanwhile waits until it has ended.
    void serial(const std::function<void()>& body);
    bool busy_ = false;
    std::vector<std::function<void()>> waiting_;
};

extern FormVar<Tfrmnewcap_nostyle> frmnewcap_nostyle;
