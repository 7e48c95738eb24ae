#pragma once
// Sewn quantities by size line and day ("Production flow - Flow 2"): the
// size lines of one QN with the day slot of one ledger day (N1, N2, OT and
// chase-back counts), their running totals and complete marks. Each posted
// size line is saved with one bound update guarded by its row version, with
// a change-log row when counts changed. Closed after a save, the day's totals
// become the actual output of the ledger day the form was opened for (its
// key is kept), through the opener's rows when it still holds that day, else
// through a ledger row model of its own.
#include "platform/ui/forms.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class ClientDataSet;
class DataGrid;
class DataSource;
class Field;
class QAction;
class QLabel;
class QPushButton;

class Tfrmesewn : public TForm {
    Q_OBJECT
public:
    explicit Tfrmesewn(QWidget* parent = nullptr);

    ClientDataSet* Query1;   // the QN's sewn rows (tbl_lwo_sew or tbl_lwo_sew_sp)
    ClientDataSet* Query2;   // reads, log, saves
    DataSource* DataSource1;
    DataGrid* DBGridEh1;
    QLabel* Label8;          // opener: "ZKTD" (ledger sheet) or "ACHIEVING" (GAI form)
    QLabel* lbl850;          // "SPE": the 850 count
    QLabel* Label9;          // "EDIT" once a size line was saved
    QLabel* Label12;         // work order-CWO-RWO-fccs
    QLabel* DBText[7];       // header: workshop, line, project, colour, date (1..5)
    QPushButton* BitBtn1;    // Save
    QPushButton* BitBtn2;    // Exit
    QAction* viewlog1;       // Ctrl+Alt+V

    // The ledger day the form was opened for, and the opener's rows.
    struct LedgerDay {
        QString line;
        int seq = 0;
        QDate dt1;
    };
    // Sets the form up on a ledger day: mode "SPE" (850) or not, the day index
    // (1..30; beyond 30 the day has no slot and the form is read-only).
    void openFor(const LedgerDay& day, const QString& mode, const QString& mark, int dayIndex,
                 ClientDataSet* openerLedger, const QVariantMap& ledgerRow, bool sheetTitles);
    int dayIndex() const { return day_; }
    const LedgerDay& ledgerDay() const { return ledger_; }
    bool spe() const;

    void BitBtn1Click();     // Save
    void viewlog1Click();
    // The change rules of a count and of the complete mark.
    void countChanged(Field& f);
    void completeChanged(Field& f);
    void Query1AfterPost();

    // The day's totals put into the ledger day (closing after a save).
    void writeBack();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void hookFields();
    void snapshot();
    QString table() const;
    ClientDataSet* saveExec_;   // the size-line update, kept prepared
    ClientDataSet* logRead_;    // the log's running number, kept prepared
    ClientDataSet* logWrite_;   // the log row, kept prepared
    QString note_;            // the change note until the next save
    bool restoring_ = false;
    QVariantMap good_;        // the row's counts as last accepted
    int day_ = 1;
    LedgerDay ledger_;
    QPointer<ClientDataSet> opener_;
    bool sheetTitles_ = false;
};

extern FormVar<Tfrmesewn> frmesewn;

class WriteDescription;
// How a sewn row is written: tbl_lwo_sew_sp (spe) or tbl_lwo_sew.
const WriteDescription& SewnRowWrite(bool spe);

// The opening from a ledger form (the sheet's "ZKTD" or the GAI form's
// "ACHIEVING"): the QN's sewn rows made, the day index of the form's current
// row, the form set up and shown. opener holds Query1, DataSource1 and lbl850.
Tfrmesewn* OpenSewnQuantities(TForm& opener, const QString& mark);
