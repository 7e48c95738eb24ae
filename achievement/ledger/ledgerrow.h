#pragma once
// LedgerRow: the rules and the save of a daily ledger row (line_shjs),
// attached to any client dataset that reads whole line_shjs rows (the QN
// ledger sheet's, the goal achievement index form's, or a dialog's).
//
//   LedgerRow rules(Query1, LedgerRow::Form::Sheet);   // after the form set its own events
//   Query1->Edit();
//   Query1->FieldByName("aqty_sp")->setAsFloat(270);   // the 850 output rule runs
//   Query1->Post();                                    // the save runs, then the form's own AfterPost
//
// Rules run when a trigger column of the open row changes, whoever sets it:
// workforce (alrs, sjrs3), moved workforce (mwflb, mwfs, mwfa, mwfac), 915
// output (aqty, aqty1, csect, ceot), 850 output (aqty_sp, aqty1_sp, csect_sp,
// ceot_sp), performance loss (sclhjs, qyjs; sheet only) and the confirmation
// record (cfm; GAI form only). A divisor xjs, alxjs or eff1 of 0 or less
// leaves the columns that depend on it as they are.
//
// Posting the row saves it in one unit of work: the section change log, the
// row (refused when it changed on the server since it was loaded: the message
// is shown and the row reloaded), the QN's totals and its behind sections in
// tblshedule. A failure writes nothing and shows "Can not save!". On the
// ledger sheet while the open planning board's current row is the row's QN,
// the totals go through the board's row (its own save; pfrs, ers and ttlrs
// stay), then the behind sections; any other board row is never touched.
#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>

#include "platform/data/rowsave.h"

class BoardContext;
class ClientDataSet;
class Field;

class LedgerRow : public QObject {
    Q_OBJECT
public:
    enum class Form { Sheet, Gai };
    LedgerRow(ClientDataSet* ledger, Form form, QObject* parent = nullptr);

    // The GAI form's as-at date and workshop filter text (confirmation record).
    QDate asAtDate;
    QString workshops;
    // The signed-on user written into the logs (default: the session's).
    QString user;

    // How the last save ended: Updated, Changed (refused, row reloaded) or Failed.
    SaveOutcome lastOutcome() const { return lastOutcome_; }

    // The rules, callable directly on the open row.
    void workforceRule();
    void movedWorkforceRule();
    void output915Rule();
    void output850Rule();
    void performanceLossRule();
    void confirmationRecord();
    // The save of the posted current row (the dataset's AfterPost).
    void save();

private:
    void attachFields();
    double val(const char* name) const;        // empty as 0
    bool isNull(const char* name) const;
    QVariant raw(const char* name) const;
    void set(const char* name, const QVariant& v);
    double arrKy();                             // week52.arr_ky of the row's line and dt1
    QString userId() const;
    void totalsThroughBoard(BoardContext& board, const QString& pline, int seq, const QVariantMap& totals);

    ClientDataSet* ds_;
    Form form_;
    ClientDataSet* read_;    // the rules' server reads
    ClientDataSet* work_;    // the save's statements
    SaveOutcome lastOutcome_ = SaveOutcome::Updated;
};
