#pragma once
// Factory Capacity - Simulation: the balancing sheet of one plant or of a
// region summing several, for a year, in one of its views (current status,
// Balancing 2, Balancing 3, budget) or its saved last version; grouped by
// group, section and class with titled months and coloured cells. From here
// the planner saves the last version, exports, previews and reaches the
// option forms.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

#include "capacity/simulation/simulationviews.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

namespace Ui { class Tfrmnewcap_ftysimulation; }
class ClientDataSet;
class Report;
class DataSource;
class QAction;
class QMenu;
struct GroupedCellStyle;

class Tfrmnewcap_ftysimulation : public TForm, public SetUpBy<SimulationSetUp> {
    Q_OBJECT
public:
    void applySetUp(const SimulationSetUp& s) override;
    explicit Tfrmnewcap_ftysimulation(QWidget* parent = nullptr);
    ~Tfrmnewcap_ftysimulation() override;
    Ui::Tfrmnewcap_ftysimulation* ui;
    ClientDataSet* Query1;   // the sheet
    ClientDataSet* Query2;   // procedures and look-ups
    ClientDataSet* Query3;   // headings and cell references
    ClientDataSet* Query4;   // calendar descriptions
    ClientDataSet* qry_rpt1; // rows of the balancing prints
    ClientDataSet* qry_at3 = nullptr;  // rows of the aT3 supplement sheet
    // The balancing print and the supplement sheet, made with the first print;
    // their labels (title001, the footnote) carry over from print to print.
    Report* ppReport1 = nullptr;
    Report* ppReport2 = nullptr;
    DataSource* DataSource1;
    QMenu* PopupMenu1;
    QAction* Balancing21;
    QAction* Balancing31;
    QAction* Budget1;

    // Grid column index of January in DBGridEh1.
    static constexpr int kFirstMonthColumn = 5;

    void BitBtn9Click();   // "OK": current status
    // A view of the sheet: "OK" and the pop-up menu's Balancing21, Balancing31, Budget1.
    void loadView(simulation::View v);
    void ComboBox2Change();
    void ComboBox1Change();
    void ComboBox2Enter();
    QString wrkhrs(const QString& tplant, int optc);
    QString sbcode(const QString& state) const;

    void BitBtn13Click();   // Save as Last Version
    void BitBtn14Click();   // View Last Version
    void BitBtn15Click();   // Preview
    void BitBtn8Click();    // Export to Excel
    bool exportTo(const QString& fileName);
    void BitBtn10Click();   // Expand
    void BitBtn11Click();   // Collapse

    void BitBtn5Click();    // Choose Balancing
    void BitBtn4Click();    // Confirmed by ZIDE with Factory
    void BitBtn6Click();    // Master Locked
    void Showdetailform(int month);
    bool monthButtonShown(int row) const;
    void BitBtn1Click();    // Create Balancing
    void BitBtn7Click();    // Notepad
    void BitBtn3Click();    // Comparison between Planning and Actual SAH
    void BitBtn12Click();   // Fill up with Orders && Level off
    void BitBtn2Click();    // Save (local)
    void BitBtn16Click();   // Data Change vs Last Version
    void BitBtn17Click();   // CP vs Current Talvex

    // Balancing prints of the shown sheet by grouping code: the current
    // option, the last version, the aT3 supplement sheet; and their header.
    void print_balancingrpt(const QString& xh);
    void print_balancingrpt1(const QString& xh);
    void print_balancingrpt_supplement();
    void generatereportheader();
    void ensurePrints();    // the two reports, made once
    static int matchto(double value);
    static QString matchto1(double value);
    static QString sbcode1(const QString& status);

    // The month cell text of a row (m the month value).
    static QString monthText(int element, const QVariant& m);
    // The key or plant the shown sheet was read under.
    QString shownKey() const { return shownKey_; }

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int year() const;
    void showPeriodMonths();
    void expandThirdRow();
    void Query1AfterOpen();
    void setMonthTexts();
    bool regionView() const;
    void readReferences();
    void cellStyle(int record, const QString& field, GroupedCellStyle& st);
    void comparisonHeader(const QString& title);
    void printHeader(const QString& origin, const QString& title);
    void ppDetailBand1BeforePrint();
    void ppGroupHeaderBand1BeforePrint();
    void ppGroupHeaderBand2BeforePrint();
    void ppGroupHeaderBand3BeforePrint();
    void ppSummaryBand1BeforePrint();
    void ppSummaryBand2BeforePrint();
    // Where the print's rows were read: the region table and its key, or a plant.
    bool printRegion_ = false;
    QString printKey_;
    // Level rows (87) read during one print, by plant and option.
    QHash<QString, QVariantMap> printLevels_;
    // Reference rows of elements 7, 34, 35, 75: ttl, ttl1, m1..m12 (unset: null).
    QHash<int, std::array<std::optional<double>, 14>> refs_;
    std::optional<int> refOption_;
    QString shownKey_;
    QPointer<TForm> newFormats_;
};

extern FormVar<Tfrmnewcap_ftysimulation> frmnewcap_ftysimulation;
