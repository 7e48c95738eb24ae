#pragma once
// The printed flow sheets of flows 2 to 4: report holders that are never
// shown. Their opener (PrintFlowSheet) loads Query7 with one flow run of one
// QN, sets the state word in title001 and prints ppReport2. Everything else a
// sheet prints - the QN header, date headings and round numbers, column
// totals, state marks, stage periods and notes - is read once per print,
// under one stamp, before the layout runs; the band handlers only place it.
#include "platform/ui/forms.h"
#include "transit/lwo/flowstate.h"

#include <QDateTime>
#include <QString>
#include <span>
#include <vector>

class ClientDataSet;
class Report;
class ReportLabel;
struct SqlText;

namespace flowsheet {

// Where the round number over a sub-column comes from.
enum class Round { Zero, First, Middle, Last, Caption };
// A stage period of the summary band.
enum class Stage { Sewing, Transit2, Packed, ExFactory, None };

struct Sub {                 // one sub-column of a date position
    const char* heading;     // its sub-heading ("" = kept hidden)
    const char* field;       // stem of the per-date field (tq, q, ttq); nullptr: always "0"
    const char* cell;        // label names: %2 two digits, %3 three digits
    const char* total;
    const char* head;
    int last = 0;            // positions past it leave this sub-column empty (0: none)
    bool zeroTotal = true;   // without a field: "0" in every block and total (else in dated blocks, no total)
};
struct RoundCell {           // a text of the SEQ row
    const char* name;
    Round source;
    int sub;                 // over which sub-column it starts
    int span;                // how many sub-columns it spans
    int last = 0;            // positions past it take "0" without a read (0: none)
};
struct Column {              // a total, a difference or a tick column
    const char* top;
    const char* bottom;
    const char* field;       // "" (totals): a column of "0 " with an empty total
};
struct Period {
    const char* caption;
    const char* start;
    const char* finish;
    Stage stage;
};
struct Note {
    const char* prefix;
    const char* field;
    bool skipEmpty;          // an empty (not only a null) memo adds no line
};

struct Layout {
    const char* title;
    const char* colour;      // the colour caption of the header
    const char* typ;         // the flow type of the run
    int flow;                // its flag4 letter
    const char* before;      // the stage that enters the flow ("T1", "T2", "T3")
    int positions;           // date positions printed
    int emptyBoxes;          // position boxes ruled after them, always empty
    std::span<const Sub> subs;
    std::span<const RoundCell> rounds;
    const SqlText* roundsText;  // the round-number procedure, nullptr: none read
    std::span<const Column> totals;
    std::span<const Column> diffs;
    std::span<const Column> ticks;
    int marksUnder;          // the tick column under which the first state mark prints
    const char* marks[2];    // the two state-mark labels
    std::span<const Period> periods;
    std::span<const Note> notes;
    bool packRoute = false;  // flow 3: the packing kind names the route and the inner-pack columns
    bool seqCaption = true;  // "SEQ  " before the round numbers
};

class Sheet : public TForm {
public:
    Sheet(const Layout& layout, QWidget* parent);
    ClientDataSet* Query7 = nullptr;   // the run's rows
    ClientDataSet* Query3 = nullptr;   // the sheet's own reads
    ClientDataSet* Query4 = nullptr;   // the round-number procedure
    Report* ppReport2 = nullptr;
    // The first run date of the sheet's first date position (the second flow 2
    // page starts past the first page's dates).
    int firstDate = 1;
    // The reads of the last print, counted for the tests: procedure calls that write.
    int periodRuns = 0;

private:
    void build();
    void prepare();   // ppReport2BeforePrint: once per print
    void detail();    // ppDetailBand2BeforePrint: one size line
    void clear();
    QString name(const char* pattern, int k) const;
    const Layout& l_;
    std::vector<bool> dated_;
    std::vector<ReportLabel*> packLabels_;   // texts that name the inner pack
};

} // namespace flowsheet

class TfrmdailyT2 : public flowsheet::Sheet {
public:
    explicit TfrmdailyT2(QWidget* parent = nullptr);
};
class TfrmdailyT2_1 : public flowsheet::Sheet {
public:
    explicit TfrmdailyT2_1(QWidget* parent = nullptr);
};
class TfrmdailyT3 : public flowsheet::Sheet {
public:
    explicit TfrmdailyT3(QWidget* parent = nullptr);
};
class TfrmdailyT4 : public flowsheet::Sheet {
public:
    explicit TfrmdailyT4(QWidget* parent = nullptr);
};
class Tfrmdailyt4_1 : public flowsheet::Sheet {
public:
    explicit Tfrmdailyt4_1(QWidget* parent = nullptr);
};
class Tfrmflow2report1 : public flowsheet::Sheet {
public:
    explicit Tfrmflow2report1(QWidget* parent = nullptr);
};

extern FormVar<TfrmdailyT2> frmdailyT2;
extern FormVar<TfrmdailyT2_1> frmdailyT2_1;
extern FormVar<TfrmdailyT3> frmdailyT3;
extern FormVar<TfrmdailyT4> frmdailyT4;
extern FormVar<Tfrmdailyt4_1> frmdailyt4_1;
extern FormVar<Tfrmflow2report1> frmflow2report1;

// The opener of every flow sheet holder (the QN summary's prints and the
// daily-report hub): reads the QN's flag4, creates the holder `id` when its
// variable is empty, loads its Query7 with the run (line, seq, tm) of flow
// `flow`, sets the state word and prints. firstDate: see Sheet::firstDate.
void PrintFlowSheet(const QString& id, const QString& caption, const QString& line, int seq, const QDateTime& tm,
                    int flow, int firstDate = 1, Flow4Reading flow4 = Flow4Reading::Letters);

// The flow sheet holders and the ledger summary freed (with the ledger that
// printed through them); the next print makes new ones.
void ReleaseFlowSheetHolders();

// The QN's inner-pack stage name by its packing route (`iga_p` of its first
// size line that has one): "iPack", "gPack" or "aPack".
QString FlowPackName(const QString& line, int seq);
