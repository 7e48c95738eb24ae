#pragma once
// Head-count detail of one record: the record's counts by worker kind, its
// lines by workshop with sub-totals, the QNs of the chosen line with their
// weighted averages, and the lines' on-duty WF totalled back into the record.
#include "platform/ui/forms.h"

#include <QDate>
#include <QString>
#include <memory>

class AdoQuery;
class ClientDataSet;
class DataSource;
class Tfrmnewcap_wf;
namespace Ui { class Tfrmnewcap_wf_detail; }

class Tfrmnewcap_wf_detail : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_wf_detail(QWidget* parent = nullptr);
    ~Tfrmnewcap_wf_detail() override;
    Ui::Tfrmnewcap_wf_detail* ui;
    ClientDataSet* Query1;   // the lines (upper grid)
    ClientDataSet* Query2;   // the lines' totals
    ClientDataSet* Query3;   // notes, sums, averages
    ClientDataSet* Query4;   // the QNs of the line (lower grid)
    DataSource* DataSource1;
    DataSource* DataSource2;

    // "Detail" of the head-count form: binds the record's edits, loads the
    // record's lines, sets caption, workshops and sub-total captions, then
    // chooses the first workshop.
    void setUpFor(Tfrmnewcap_wf* owner, const QString& tplant, const QDate& dt, const QString& typ);
    // Label14: " = " and the record's d11 + d12 + d13 + d14 + d16 + dc01.
    void showTotal();
    // The head-count record's data source and dataset.
    DataSource* recordSource() const;
    ClientDataSet* record() const;

public slots:
    void BitBtn1Click();       // Save
    void BitBtn2Click();       // Notepad
    void BitBtn3Click();       // Notepad by Ws
    void BitBtn6Click();       // Eff% for End Opt Ws
    void SpeedButton1Click();  // Specific WF
    void ComboBox1Change();

public:
    void Query1AfterScroll();
    void Query1AfterPost();
    void summary();
    void DataSource2StateChange();

protected:
    void FormClose(CloseAction& action) override;

private:
    void buildGrids();
    void zeroAverages();
    AdoQuery& adoQuery1();   // the main window's shared ADO query
    std::unique_ptr<AdoQuery> ownAdo_;
    int yellowRow_ = -1;   // footer row of the chosen workshop
    Tfrmnewcap_wf* owner_ = nullptr;
};

extern FormVar<Tfrmnewcap_wf_detail> frmnewcap_wf_detail;

// The workshops of a factory and the captions of its seven sub-total rows
// (empty workshops for another factory).
QStringList headcountWorkshops(const QString& tplant);
QStringList headcountSlotCaptions(const QString& tplant);
// The footer row (0-6) of a workshop's sub-total, -1 for none.
int headcountFooterRow(const QString& ws);
