#pragma once
// The events of GAI below index of one scheme (850 QN-days, 915 QN-weeks):
// the open ones (Tfrm_outstandinggainotepad, loaded at each showing) and those
// completed in a happen-date range (Tfrmcmpgainotepad, loaded by "OK"). The
// server fills tmp_gaimarks_sp under a run stamp; the grid merges each QN's
// cells, its column filter carries into the print and its counts.
#include "app/analysis/analysissetups.h"
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
class DataSource;
class Report;
namespace Ui { class Tfrmgaievents; }

class Tfrmgaievents : public TForm, public SetUpBy<GaiEventsSetUp> {
    Q_OBJECT
public:
    void applySetUp(const GaiEventsSetUp& s) override;
    explicit Tfrmgaievents(bool completed, QWidget* parent = nullptr);
    ~Tfrmgaievents() override;
    Ui::Tfrmgaievents* ui;

    ClientDataSet* Query1;     // the list
    ClientDataSet* Query2;     // the print rows
    ClientDataSet* Query3;     // the print's counts
    DataSource* DataSource1;
    Report* ppReport1;
    bool completed() const { return completed_; }
    bool scheme915() const;
    QDateTime runStamp() const { return tm_; }

    void BitBtn1Click();       // OK (completed list)
    void BitBtn2Click();       // Export (open list)
    void BitBtn3Click();       // Preview
    void load();

protected:
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void buildReport();
    void detailBeforePrint();
    void summaryBeforePrint();
    QString filterClause(QVariantList& values) const;
    bool completed_;
    QDateTime tm_;
};

class Tfrm_outstandinggainotepad : public Tfrmgaievents {
    Q_OBJECT
public:
    explicit Tfrm_outstandinggainotepad(QWidget* parent = nullptr) : Tfrmgaievents(false, parent) {}
    // Loads again (an opener that finds the list open has set another scheme).
    Q_INVOKABLE void reload();
protected:
    void FormShow() override;
};

class Tfrmcmpgainotepad : public Tfrmgaievents {
    Q_OBJECT
public:
    explicit Tfrmcmpgainotepad(QWidget* parent = nullptr) : Tfrmgaievents(true, parent) {}
};

extern FormVar<Tfrm_outstandinggainotepad> frm_outstandinggainotepad;
extern FormVar<Tfrmcmpgainotepad> frmcmpgainotepad;
