/*
 * Lets the user tick material codes and writes them, with their count, into the board row of the
 * bound QN. The binding arrives through qnBound, the tick boxes are turned into text by codes, and
 * BitBtn1Click passes the change to the board's editQn.
 */
#include "board/sideforms/Tfrmspecmat.h"
#include "ui_Tfrmspecmat.h"

#include "board/cellbuttons/picklists.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QCheckBox>

FormVar<Tfrmspecmat> frmspecmat;

Tfrmspecmat::Tfrmspecmat(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmspecmat)
{
    ui->setupUi(this);
    FormKit::wire(this, {{"BitBtn1", &Tfrmspecmat::BitBtn1Click}});
}

Tfrmspecmat::~Tfrmspecmat() { delete ui; }

void Tfrmspecmat::qnBound()
{
    const QString line = qn().line;
    const int seq = qn().seq;
    // Line and seq are kept as the form's own copy, which the accessors and the error message use;
    // the write itself goes by qn().
    line_ = line;
    seq_ = seq;
}

QString Tfrmspecmat::codes(int* count) const
{
    const std::pair<QCheckBox*, const char*> boxes[] = {
        {ui->chk1, "L"}, {ui->chk2, "P"}, {ui->chk3, "SS"}, {ui->chk4, "T"}, {ui->chk5, "R"}};
    QStringList list;
    // The table order fixes the text, whatever the order of ticking: chk3 and then chk1 gives
    // "L,SS" and a count of 2.
    for (const auto& [box, code] : boxes)
        if (box->isChecked()) list << QString::fromLatin1(code);
    if (count) *count = int(list.size());
    return list.join(QLatin1Char(','));
}

// "Confirm": the codes into item_no (empty when none is checked), their number
// into i_no when there is one; the board writes the row back.
void Tfrmspecmat::BitBtn1Click()
{
    int n = 0;
    const QString list = codes(&n);
    // Without a board the edit is not tried and counts as not written.
    const bool written = board() && board()->editQn(qn(), [&](ClientDataSet& ds) {
        if (n > 0) ds.FieldByName(QStringLiteral("i_no"))->setAsInteger(n);
        ds.FieldByName(QStringLiteral("item_no"))->setAsString(list);
    });
    // The form stays open with its ticks when the row could not be written.
    if (!written) {
        ShowMessage(QStringLiteral("The QN %1/%2 is no longer on the board.").arg(line_).arg(seq_));
        return;
    }
    Close();
}

void Tfrmspecmat::FormClose(CloseAction& action) { action = CloseAction::Free; }

void OpenSpecmat(BoardContext& board) { OpenForBoardQn(frmspecmat, board); }
