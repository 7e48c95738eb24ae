#pragma once
// The front-phase team schedules: one team's QNs of a factory with their
// default and actual team dates; records the actual dates and locks, prints
// the QN summary list and the output report, opens a QN's daily output and
// starts the platform host's QN report.
#include "platform/ui/forms.h"

#include <QString>

class BandedView;
class ClientDataSet;
class DataPipeline;
class DataSource;
class QAction;
class QMenu;
class Report;
class SqlCriteria;
namespace Ui {
class Tfrmotherqn;
}

class Tfrmotherqn : public TForm {
    Q_OBJECT
public:
    explicit Tfrmotherqn(QWidget* parent = nullptr);
    ~Tfrmotherqn() override;
    Ui::Tfrmotherqn* ui;
    ClientDataSet* tblshedule;       // the team's rows
    ClientDataSet* ClientDataSet2;   // the output report's rows
    DataSource* DataSource1;
    DataSource* DataSource2;
    BandedView* cxView1;
    QMenu* PopupMenu1;
    QAction* Deletedata1;
    QAction* Exportdata1;
    Report* ppReport1;   // QN summary list
    Report* ppReport2;   // output report

    // The opener's part: the team caption into the disabled team box and the
    // form caption, the list closed.
    Q_INVOKABLE void setTeam(const QString& caption);
    // The team name the caption gives (empty when none).
    QString teamName() const;

public slots:
    void SpeedButton1Click();   // OK
    void BitBtn2Click();        // Save
    void BitBtn3Click();        // Lock
    void BitBtn12Click();       // Preview: QN summary list
    void BitBtn1Click();        // Output Report
    void Deletedata1Click();
    void Exportdata1Click();
    void cxView1SCQTYPropertiesButtonClick();   // daily output of the QN
    void cxView1FCCSPropertiesButtonClick();    // the platform host's QN report

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void buildSummaryList();
    void buildOutputReport();
    // The optional conditions of OK and Output Report on the columns of `alias`.
    SqlCriteria criteria(const QString& alias) const;
    QString factory() const;
};

extern FormVar<Tfrmotherqn> frmotherqn;
