#pragma once
// CP - Production Balancing: prints the balancing report of a plant or region
// over a rolling period of up to ten months for the current status,
// Balancing 2, Balancing 3 or the budget. A command records the run, has the
// server fill its rows and opens the report option dialog, whose Preview
// prints through print_balancingrpt; the form also refreshes the balancing
// data for users with the right.
#include "app/capacity/capacitysetups.h"
#include "capacity/balancing/printbalancing.h"
#include "platform/ui/forms.h"

#include <QDateTime>
#include <QMap>
#include <array>

class ClientDataSet;
class DataPipeline;
class QAction;
class QMenu;
class Report;
namespace Ui {
class Tfrmnewcap_printbalancing;
}

class Tfrmnewcap_printbalancing : public TForm, public SetUpBy<PrintBalancingSetUp> {
    Q_OBJECT
public:
    void applySetUp(const PrintBalancingSetUp& s) override;
    explicit Tfrmnewcap_printbalancing(QWidget* parent = nullptr);
    ~Tfrmnewcap_printbalancing() override;
    Ui::Tfrmnewcap_printbalancing* ui;
    ClientDataSet* Query1;      // the master row, the procedures
    ClientDataSet* Query2;      // page markers, heading and summary reads
    ClientDataSet* Query3;      // summary reads
    ClientDataSet* Query4;      // working hours
    ClientDataSet* qry_rpt1;    // the report rows
    Report* ppReport1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* PrintBalancing21 = nullptr;
    QAction* PrintBudget1 = nullptr;
    QAction* PrintBalancing31 = nullptr;
    QAction* ShowHideBitBtn41 = nullptr;

    // Print state of the last command.
    QDateTime runStamp;
    std::array<std::pair<int, int>, 10> periodSlots{};

    void BitBtn9Click();             // Preview & Print (current status)
    void PrintBalancing21Click();    // Balancing 2
    void PrintBalancing31Click();    // Balancing 3
    void PrintBudget1Click();        // budget
    void BitBtn4Click();             // refresh of the balancing data
    void ShowHideBitBtn41Click();
    void print_balancingrpt(const QString& code);
    QString sbcode1(const QString& code) const { return printbal::sbcode1(code); }
    QString wrkhrs(const QString& factory, int option);

    // Heading reads of the last print (tests and the bench).
    int headingReads() const { return headingReads_; }

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void printCommand(printbal::Mode mode);
    printbal::Period spinPeriod() const;
    void buildReport();
    void detailBeforePrint();
    void headerBeforePrint();
    void summaryBeforePrint();
    DataPipeline* ppDBPipeline1 = nullptr;
    printbal::Period runPeriod_;
    QMap<int, printbal::Heading> headings_;    // by the rows' option (0 or not)
    int headingReads_ = 0;
};

extern FormVar<Tfrmnewcap_printbalancing> frmnewcap_printbalancing;
