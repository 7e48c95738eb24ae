#pragma once
// The stage entry dialogs of the QN summary: one round of one stage at a
// time over the summary's own ledger rows (its DataSource1), so a quantity
// typed here is an edit of the summary's row, checked and saved by it. The
// dialog steps between rounds ("Prior", "Zoda"), writes the round's date on
// every size row of the QN ("Save"), lets only users with the stage's right
// type, and refuses to close while typed data is unsaved. The round shown is
// held as a number. The dialogs close with their QN summary.
#include "platform/ui/forms.h"
#include "transit/stages/stagerounds.h"

#include <QDate>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class ClientDataSet;
class QChar;
class Tfrmlwo;
namespace Ui { class StageDialog; }

// One grid column of a dialog.
struct StageColumn {
    const char* field;       // nullptr: the round column
    const char* title;
    bool editable = false;
    bool sum = false;        // footer sum
    bool hidden = false;
    int flagFlow = 0;        // second footer row: the state mark of this flow (0: none)
    int flagMark = 0;        // 0 the first mark, 1 the second
};

// What a member of the family is.
struct StageSpec {
    const char* caption;
    const char* dateLabel;
    int rounds;                  // 20 or 15
    const char* quantity;        // round quantity fields: quantity + n
    const char* date;            // round date fields: date + n
    const char* right;           // typing in the grid
    std::vector<StageColumn> columns;
    bool headerByOrigin = false; // header from the opener of the summary, else copied from the summary
    bool zodaAlwaysEnabled = false;
    RoundSpelling spelling = RoundSpelling::Standard;
};

class StageDialog : public TForm {
    Q_OBJECT
public:
    StageDialog(const StageSpec& spec, QWidget* parent);
    ~StageDialog() override;
    Ui::StageDialog* ui;
    ClientDataSet* Query2;   // round reads, rights

    const StageSpec& spec() const { return spec_; }
    // The QN summary whose ledger rows the dialog shows; the dialog closes with it.
    void attachSummary(Tfrmlwo* summary);
    Tfrmlwo* summary() const { return summary_; }
    // A launcher's last step: round 1, "Prior" off, "Zoda" on; the date box
    // takes the given date (left as it is without one).
    void startAtFirstRound(const std::optional<QDate>& date);
    int round() const { return round_; }
    // The grid column of the round and the state-mark footer row.
    int roundColumn() const;
    // The edit marker: "Edit" while typed data is unsaved, "Save" after a save.
    QString marker() const;

    void BitBtn1Click();   // Prior
    void BitBtn2Click();   // Zoda
    void BitBtn3Click();   // Save
    void DBGridEh1KeyPress(QChar& key);

protected:
    // Shows round n: its stored values, the round column on its field, the caption.
    void showRound(int n);
    // The stored values of round n (the date box; members add their own).
    virtual void readRound(int n);
    // Whether the date box's date may be saved (a member's own check).
    virtual bool dateAccepted() { return true; }
    // Writes round n's values on every size row of the QN; raises DataError when refused.
    virtual void writeRound(int n);
    void setMarker(const QString& text);
    QString line() const;
    int seq() const;

    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;

private:
    void buildGrid();
    void bindHeader();
    void showStateMarks();

    StageSpec spec_;
    QPointer<Tfrmlwo> summary_;
    std::array<QMetaObject::Connection, 2> summaryLinks_;
    int round_ = 1;
    bool summaryGone_ = false;
};

// The seven header texts DBText1..DBText7 of a dialog bound as the summary's
// own DBText1..DBText7 are (none without a summary).
void CopySummaryHeader(QWidget& dialog, Tfrmlwo* summary);
// Closes `dialog` when `summary` is closed or destroyed, after running `gone`;
// the connections of an earlier summary in `links` are dropped.
void FollowSummary(TForm& dialog, Tfrmlwo* summary, std::array<QMetaObject::Connection, 2>& links,
                   const std::function<void()>& gone);
