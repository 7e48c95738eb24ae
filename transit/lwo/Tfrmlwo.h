#pragma once
// The QN summary: the transit ledger of one QN, one grid row per size line
// with the order quantities and each stage's total and completion mark. Every
// change of a round quantity runs the cross-stage check of its row, every
// completion mark its completion check; a posted row is written back at once
// (refused and reloaded when another user saved it meanwhile). It confirms
// the QN's quantities and keeps the difference notepads. Openers load the
// ledger themselves (transit/lwo/lwoopen.h); showing never reloads it.
#include "platform/data/rowsave.h"
#include "platform/ui/forms.h"

#include <QDateTime>
#include <QString>
#include <functional>

class ClientDataSet;
struct SqlText;
class DataSource;
class Field;
class QAction;
class QMenu;
class Report;
struct SqlText;
namespace Ui { class Tfrmlwo; }

class Tfrmlwo : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlwo(QWidget* parent = nullptr);
    ~Tfrmlwo() override;
    Ui::Tfrmlwo* ui;

    ClientDataSet* Query1;   // the QN's ledger rows, in did order
    ClientDataSet* Query2;   // rights, "Remove all"
    ClientDataSet* Query3;   // lines, mark row, procedures, sample sums
    ClientDataSet* Query4;
    ClientDataSet* Query5;   // the picked sum of a confirmation
    ClientDataSet* Query6;   // the QN's tbl_lwo_dt row (the notepads)
    ClientDataSet* Query7;
    ClientDataSet* Query8;
    DataSource* DataSource1;
    DataSource* DataSource2;
    DataSource* DataSource3;
    DataSource* DataSource4;
    QMenu* PopupMenu1;
    QAction* Removeall1;
    QAction* CancelConfirm1;
    QAction* SampleQty1;

    // Loads the ledger of a QN into Query1 ("Save" and the openers).
    void loadLedger(const QString& line, int seq);
    // Binds the header texts to an opener's current-QN data source: all twelve
    // (the board) or DBText1..DBText7 and DBText9 (the goal achievement index).
    void bindHeader(DataSource* source, bool boardFields);

    // Field checks, bound when Query1 opens.
    void QueryTQ1Change(Field& Sender);    // cross-stage totals and caps of the row
    void QueryCMP1Change(Field& Sender);   // completion marks T1, T2, T3, Ex-fty, Invoiced
    void QueryCMP2Change(Field& Sender);
    void QueryCMP3Change(Field& Sender);
    void QueryCMP4Change(Field& Sender);
    void QueryCMPiChange(Field& Sender);
    void Query1AfterOpen();
    void Query1AfterPost();                // the row save
    void Query6AfterPost();                // the notepads' write

    void BitBtn1Click();        // Save
    void BitBtn2Click();        // Confirm SKU
    void BitBtn8Click();        // Remarks
    void BitBtn9Click();        // Confirm picked
    void Removeall1Click();
    void CancelConfirm1Click();
    void SampleQty1Click();     // Deduction Qty
    void aftersave();           // the QN's flow-state letters on the server

    // Transit flows and prints (transit/flows/lwoflows.cpp). The run stamp of
    // the last flow run is kept in DateTimePicker1; an entry point given a
    // stamp (by the flow view that calls it) prints that run instead.
    Report* ppReport1 = nullptr;   // the transit summary
    Report* ppReport2 = nullptr;   // the Flow 1 sheet
    ClientDataSet* Query9 = nullptr;   // flow-sheet and summary reads
    void BitBtn3Click();        // Summary
    void BitBtn4Click();        // Flow 1
    void BitBtn5Click();        // Flow 2
    void BitBtn6Click();        // Flow 3
    void BitBtn7Click();        // Flow 4
    void previewT1(const QDateTime& stamp = QDateTime());
    void previewT_1(const QDateTime& stamp = QDateTime());
    void previewT_2(const QDateTime& stamp = QDateTime());
    void previewT_3(const QDateTime& stamp = QDateTime());
    void previewT_4(const QDateTime& stamp = QDateTime());
    void previewT_4_AQL(const QDateTime& stamp = QDateTime());
    void previewT_2AQL(const QDateTime& stamp = QDateTime());
    QDateTime runStamp() const;
    void setRunStamp(const QDateTime& stamp);

    // How the last row save ended.
    SaveOutcome lastSave() const { return lastSave_; }

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void buildFlowReports();
    void buildFlow1Sheet();
    void buildSummarySheet();
    void flowRun(const QString& typ, const SqlText& procedure, const QString& view, const QString& caption);
    QDateTime printStamp(const QDateTime& given);
    void fillFlow1Identity();
    void openRun(ClientDataSet& q, const QDateTime& stamp, const QString& typ);
    void printHolder(const QString& id, const QString& caption, const QDateTime& stamp, const QString& typ, int flow);
    void flow1Header();
    void flow1Detail();
    void flow1Totals();
    void flow1Summary();
    void summaryDiff();
    void summaryPeriods();
    QDateTime stamp_;
    bool hasLedger() const;
    QString line() const;
    int seq() const;
    // The QN's tbl_lwo_dt row, made when missing.
    void ensureMarkRow();
    // Runs statements in one transaction; false after "Can not save!" (nothing written).
    bool writeTogether(const std::function<void()>& body);
    // One completion rule: the marks before it, the balance (empty: none), the messages.
    void completionCheck(Field& mark, bool lineExempt, const QStringList& before, const QString& total,
                         const SqlText* sampleText, const QString& other, const QString& missingText,
                         const QString& unbalancedText);
    bool lineExemptFromCompletion();   // plant SC, or a workshop containing SC

    SaveOutcome lastSave_ = SaveOutcome::Updated;
    bool refused_ = false;   // the row's last cross-stage check refused a value
};

extern FormVar<Tfrmlwo> frmlwo;
