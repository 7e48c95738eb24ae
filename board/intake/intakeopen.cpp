/*
 * Opens the two order-intake forms through OpenRegistered, each under its class name as text, and
 * returns them as plain TForm pointers so that callers need not know the form classes.
 */
#include "board/intake/intakeopen.h"

#include "board/intake/TfrmRWO.h"
#include "board/intake/Tfrmworder.h"

TForm* OpenCreateQn(BoardContext& board)
{
    OpenOptions o;
    o.owner = FormOwner::MainWindow;
    o.show = ShowAs::Show;
    o.testMark = true;
    // The callback gives the form its board and the QN that is current when the callback runs.
    return OpenRegistered<Tfrmworder>(QStringLiteral("Tfrmworder"), o,
                                      [&](Tfrmworder& f) { f.bindQn(board, board.currentQn()); });
}

TForm* OpenRwoWaitingList()
{
    return OpenRegistered<TfrmRWO>(QStringLiteral("TfrmRWO"), OpenOptions{FormOwner::Application, ShowAs::Maximized});
}
