#pragma once
// End Phase Sewing Workshop's Weekly GAI: one factory's end-phase workshops
// over a week, per workshop, source line and customer, computed on the server
// (sp_merovan_915proj_fty_new) under a run stamp. DTEdit1 and DTEdit2 hold
// the chosen week; the detail form reads them.
#include "platform/ui/forms.h"

#include <QDate>
#include <QDateTime>

class ClientDataSet;
class DataSource;
class QAction;
class QMenu;
namespace Ui { class TfrmEWsGAI; }

namespace ewsgai {
// The week holding a date: Saturday to Friday for CL, Monday to Sunday else.
QDate weekStart(const QString& factory, const QDate& d);
// The run state of the module: the last OK's stamp and yesterday.
QDateTime runStamp();
QDate runYesterday();
}

class TfrmEWsGAI : public TForm {
    Q_OBJECT
public:
    explicit TfrmEWsGAI(QWidget* parent = nullptr);
    ~TfrmEWsGAI() override;
    Ui::TfrmEWsGAI* ui;
    ClientDataSet* Query1;   // the run and its days
    ClientDataSet* Query2;   // the grid's rows
    DataSource* DataSource1;
    QMenu* pm1;
    QAction* MaintainEff1;   // "Maintain Eff%", Ctrl+Alt+F, not shown in the menu

    // Applies the week rule to a date for a factory (GetCorrectDate).
    void GetCorrectDate(const QString& factory, const QDate& d);
    // The date of day k (1 to 7) of the loaded run.
    QDate dayDate(int k) const { return days_[k - 1]; }

public slots:
    void ComboBox1Change();
    void ComboBox2Enter();
    void DTEdit1Change();
    void DTEdit2Change();
    void BitBtn1Click();   // OK
    void BitBtn2Click();   // Export
    void BitBtn3Click();   // Detail (by Ws with QN)
    void MaintainEff1Click();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildGrid();
    void setDayCaptions(int k, const QString& date, const QString& sections);
    QDate days_[7];
    bool settingWeek_ = false;
};

extern FormVar<TfrmEWsGAI> frmEWsGAI;
