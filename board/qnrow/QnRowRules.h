#pragma once
// The rules of a QN row: attached to a client dataset that reads whole
// tblshedule rows (the planning board's tblshedule, or any form's), they
// derive the dependent columns of the row being edited the moment a column
// changes, whoever changes it, and write the row back when it is posted.
//
//   QnRowRules rules(tblshedule);     // after the form has set its own events
//   tblshedule->Edit();
//   tblshedule->FieldByName("scqty")->setAsInteger(480);   // section hours, finish, sT3, due days
//   rules.Save();                     // posts: the write-back runs
//
// The handlers keep the board's names. Field handlers are set again each time
// the dataset opens; the dataset's own AfterOpen and AfterPost still run
// (after the rules' work). The write-back is refused, and the row reloaded,
// when the row changed on the server after it was loaded (row version upd_no).
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "platform/data/rowsave.h"

class ClientDataSet;
class Field;
class AdoConnection;
class AdoQuery;
class IQuorinService;

// The phase-change marker of the board, "0" or "1": set by the phase rule,
// read and reset by the write-back. One value for the program.
QString& PhaseChangeMarker();

class BoardContext;

class QnRowRules : public QObject {
    Q_OBJECT
public:
    explicit QnRowRules(ClientDataSet* tblshedule, QObject* parent = nullptr);

    ClientDataSet* tblshedule;
    ClientDataSet* ROQuery1;          // the server functions and the line procedure
    ClientDataSet* ClientDataSet1;    // the IE-class look-up
    AdoQuery* ADOQuery1;              // the work-process pass (the maker database)
    BoardContext* board = nullptr;       // the board the rules' dialogs are bound to
    IQuorinService* service = nullptr;   // set: failures of the write-back show "Can not save!" (default: the session's)

    // Field-change rules.
    void tblsheduleTmuChange(Field& Sender);       // section hours, output, finish, ex-factory buffer
    void tblsheduleCfksrqChange(Field& Sender);    // week and finish of a new start
    void tblsheduleLFLAGChange(Field& Sender);     // planned efficiency of the learning-curve phase
    void tblsheduleLOCKCFKSChange(Field& Sender);  // opens the lock dialog
    void tblsheduleYQLCRQ1Change(Field& Sender);   // ex-factory buffer days
    void tblsheduleYzhChange(Field& Sender);       // finished date
    void tblsheduleITEM_LDTChange(Field& Sender);  // agreed finish date
    void tblsheduleIECLSChange(Field& Sender);     // IE data of the style and class
    // The write-back of the posted row.
    void tblsheduleAfterPost(ClientDataSet& DataSet);

    // "Save": posts the row when it is being edited; otherwise nothing.
    void Save();
    // The query on the maker's databases: the main window's ADO link when there
    // is one, else a link of its own.
    AdoQuery& MakerQuery();
    // One QN's schedule passed to the work-process database; the start section
    // goes along when `withSection`.
    void SendSchedule(const QVariantMap& row, bool withSection);
    // How the last write-back ended (Failed also for a refused empty column).
    SaveOutcome lastOutcome() const { return lastOutcome_; }

private:
    void attachFields();
    double num(const char* name, double empty) const;
    bool isEmpty(const char* name) const;
    void set(const char* name, const QVariant& v);
    // prd_wcrq_1 from the row's start with `total` sections: finish day and section.
    bool finishOf(double total, QDate* day, double* section);
    void workProcessPass(const QVariantMap& row);

    SaveOutcome lastOutcome_ = SaveOutcome::Updated;
    AdoConnection* ownAdo_ = nullptr;
    ClientDataSet* sections_ = nullptr;    // the section figures of Rule 1 (sp_qn_sections)
    ClientDataSet* writeBack_ = nullptr;   // the write-back's update, kept prepared from row to row
};
