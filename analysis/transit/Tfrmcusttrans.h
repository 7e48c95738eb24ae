#pragma once
// Tracking of Transit Flow Performance: per RWO of a factory's and customer's
// work orders how far the flow has come, from picked to invoiced, with a tick
// for each complete stage. "Pass Performance" splits the invoiced work orders
// of a period into complete and mishandled ones, "Present Performance" the
// not yet invoiced ones of a projected ex-factory period into incomplete (in
// order) and mishandled ones; each ticked box previews its own list.
#include "app/analysis/analysissetups.h"
#include "platform/ui/forms.h"

#include <QDate>

class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;
namespace Ui {
class Tfrmcusttrans;
}

class Tfrmcusttrans : public TForm, public SetUpBy<DateRangeSetUp> {
    Q_OBJECT
public:
    void applySetUp(const DateRangeSetUp& s) override;
    explicit Tfrmcusttrans(QWidget* parent = nullptr);
    ~Tfrmcusttrans() override;
    Ui::Tfrmcusttrans* ui;
    ClientDataSet* Query3;   // the rows of one list of the run
    DataSource* DataSource3;
    DataPipeline* ppDBPipeline3;
    Report* ppReport3;

public slots:
    void ComboBox1Change();
    void ComboBox2Enter();
    void opt1Click();
    void BitBtn1Click();   // Preview

protected:
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildReport();
    void ppDetailBand4BeforePrint();
};

extern FormVar<Tfrmcusttrans> frmcusttrans;

// The first day a factory's transit data is kept: 2007-10-29 for KB,
// 2007-08-27 for SL, an empty factory and every other factory.
QDate TransitDataStart(const QString& factory);
