#pragma once
// The LB(WF/Mc) Vs LE dashboard: a plant, a workshop and a period of days,
// every QN day's line balance from tbl_qnwf (made again by sp_gen_wkforce at
// each load), TTL and W/Ave footers, the workforce and machine entries
// recomputed as they are typed and saved row by row under the row version.
// The selection of the last load (`loaded`) is what the footers and the
// report forms read, never the selection controls of the moment.
#include "app/analysis/analysissetups.h"
#include "platform/ui/forms.h"

#include <QDate>
#include <QString>
#include <QVariant>

class ClientDataSet;
class DataSource;
class Field;
namespace Ui { class Tfrmwkf; }

// The selection of one load.
struct WkfSelection {
    QString plant;       // ComboBox1, empty = all
    QString shop;        // ComboBox2, empty = all
    int mode = 0;        // 0 By Date, 1 By Week, 2 By Month
    int edits[8] = {};   // Edit1 .. Edit8
    QDate from, to;      // the range of days
    QDate day;           // DateEdit1: the day of the line totals and the day reports
    bool oneDay = false; // By Date with DateEdit2 on DateEdit1's day
};

class Tfrmwkf : public TForm, public SetUpBy<DayLoadSetUp> {
    Q_OBJECT
public:
    void applySetUp(const DayLoadSetUp& s) override;
    explicit Tfrmwkf(QWidget* parent = nullptr);
    ~Tfrmwkf() override;
    Ui::Tfrmwkf* ui;

    ClientDataSet* Query1;     // the grid's rows
    ClientDataSet* Query2;     // scratch
    ClientDataSet* Query3;     // scratch
    DataSource* DataSource1;
    WkfSelection loaded;       // the selection of the last load (valid from and to once loaded)

    void BitBtn1Click();       // OK: load
    void BitBtn4Click();       // Save
    void BitBtn5Click();       // Preview: the reports of the selection's level and period
    void NewFormat1Click();    // the new formats of one workshop day
    void BitBtn6Click();       // as NewFormat1Click
    void BitBtn2Click();       // the on-standard day layouts
    void BitBtn3Click();       // the opt-perf day layouts
    void xh1Click();
    void xh2Click();
    void xh3Click();
    // Recalculates the current row after one of its eight inputs changed.
    void queryfieldchange(Field& sender);
    // The footers of the loaded selection.
    void refreshFooters();
    // " and tplant=:xn and tshop=:xm" for the loaded plant and workshop, each
    // when chosen, their values appended to `values`.
    QString filterOf(int firstParam, QVariantList& values) const;

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void modeChanged();
    void Query1AfterOpen();
    void Query1AfterPost();
    bool periodToDays(QDate& from, QDate& to);
    bool load();
    // The day prints: the two layouts of one basis, one after the other.
    void dayPrints(bool optPerf);
    // No unconfirmed ledger row on the loaded day, plant and workshop.
    bool dayConfirmed();
    // The loaded day as the date box shows a date (a box changed since heads nothing).
    QString loadedDayText() const;
    bool posting_ = false;
    bool open_ = false;   // Query1 open when its data source last saw it
};

extern FormVar<Tfrmwkf> frmwkf;
