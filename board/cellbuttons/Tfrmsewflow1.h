#pragma once
// QN/SQN Dynamic Process: the sewing start or finish of a QN's P/F, B or E
// phase, recorded in its status row and mirrored into its board row. The
// dialog keeps the QN it was opened for and shows it in its caption.
#include "board/boardcontext.h"
#include "platform/ui/forms.h"

#include <QDate>

namespace Ui { class Tfrmsewflow1; }

class Tfrmsewflow1 : public TForm, public BoardBound {
    Q_OBJECT
public:
    explicit Tfrmsewflow1(QWidget* parent = nullptr);
    ~Tfrmsewflow1() override;
    Ui::Tfrmsewflow1* ui;

    // The QN the dialog acts on.
    QString line() const { return line_; }
    int seq() const { return seq_; }

    // The controls as the board presets them: no date clears the date edit;
    // radio 0 unchecks both buttons, 1 checks "Sewing Start ", 2 "Sewing Finished".
    void preset(const QDate& date, double section, int radio);

    void BitBtn1Click();   // Submit

protected:
    void qnBound() override;
    void FormClose(CloseAction& action) override;

private:
    QString line_;
    int seq_ = 0;
};

extern FormVar<Tfrmsewflow1> frmsewflow1;

// Records a sewing start (or finish) of phase "pf", "b" or "e" for QN
// (line, seq): the stage of its status row (made when missing) and the flags
// and dates of its board row, in one transaction. False when the QN has no
// board row (nothing is written).
bool RecordSewingEvent(const QString& line, int seq, const QString& phase, bool start, const QDate& date, double section);
