#pragma once
// QN/SQN Dynamic Process at workshop Select: a QN of the board is activated,
// re-activated, completed or halted on its assembly line.
#include "board/boardcontext.h"
#include "platform/ui/forms.h"

#include <QDate>

namespace Ui { class Tfrmsellws; }
class TsiLang;
class ClientDataSet;
struct AlPreset;

class Tfrmsellws : public TForm, public BoardBound {
    Q_OBJECT
public:
    explicit Tfrmsellws(QWidget* parent = nullptr);
    ~Tfrmsellws() override;
    Ui::Tfrmsellws* ui;
    TsiLang* siLang1 = nullptr;   // English, Traditional Chinese
    ClientDataSet* ClientDataSet1 = nullptr;

    // Opens the dialog for the board's current QN: from the board's AL cells,
    // or from "Split QN" (only a halt can be submitted then). The dialog and
    // the windows it opens act on that QN.
    static void open(BoardContext& board, bool haltOnly);

    void BitBtn1Click();   // Submit
    void BitBtn2Click();   // Instruction/Reason (Halt)

    // What the SQN split reads: the halt item (-1: none), date and section.
    struct Halt {
        int item = -1;
        QDate date;
        double section = 0;
    };
    Halt halt() const;
    QString splitLocation() const;

    // Sets date, section and choice as the board's AL cells preset them.
    void applyPreset(const AlPreset& p);

protected:
    void FormClose(CloseAction& action) override;

private:
    void preset(const QString& line, int seq, const QString& flag3);
    void choose(QObject* which);
    void activate(const QString& line, int seq, bool again, const QString& haltCode);
    bool complete(const QString& line, int seq);
    void halting(const QString& line, int seq, const QString& plant);
    void renumber(const QString& line);
    void handOver(const QString& line, int seq);
};

extern FormVar<Tfrmsellws> frmsellws;
