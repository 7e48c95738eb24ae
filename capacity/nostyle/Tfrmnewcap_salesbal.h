#pragma once
// Final Step - Production Balancing | Process aT3: the delivery quantities of a
// factory and year by customer project code, product and month after the aT3
// moves, for the scope chosen (all, a division, a project code), with the
// months' weeks and lock marks in the titles; a month cell opens the weekly
// worksheet, "* Sales Locked" locks a month of the current row.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

#include <QString>
#include <optional>

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmnewcap_salesbal; }

class Tfrmnewcap_salesbal : public TForm, public SetUpBy<PlantYearSetUp> {
    Q_OBJECT
public:
    void applySetUp(const PlantYearSetUp& s) override;
    explicit Tfrmnewcap_salesbal(QWidget* parent = nullptr);
    ~Tfrmnewcap_salesbal() override;
    Ui::Tfrmnewcap_salesbal* ui;
    ClientDataSet* Query1;   // the balancing rows
    ClientDataSet* Query2;   // procedure call, look-ups, right, lock queries
    ClientDataSet* Query3;   // the divisions of the tree
    DataSource* DataSource1;

    // The factory box as the routines read it: the tree and the load, the
    // titles and lock marks (and project-code list), the month cells' and the
    // aT3 button's worksheet.
    enum class Use { Load, Marks, MonthCell, At3Button };
    static QString plantOf(const QString& factory, Use use);

    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Enter();
    void ComboBox3Change();
    void TreeView1Change();
    void show_data();
    void Query1AfterOpen();
    void Shownostyledetailform(int m);
    void Shownostyledetailform1(int m);
    void BitBtn5Click();
    void BitBtn12Click();
    void BitBtn13Click();
    // The text of the selected scope node, if any.
    std::optional<QString> selectedNode() const;
    // The month (1 to 12) of a grid column; 0 for any other column.
    static int monthOfColumn(int column);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void openWorksheet(int m, bool balancing);
};

extern FormVar<Tfrmnewcap_salesbal> frmnewcap_salesbal;
