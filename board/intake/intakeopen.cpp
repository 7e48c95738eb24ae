#include "board/intake/intakeopen.h"

#include "board/intake/Tfrmworder.h"

TForm* OpenCreateQn(BoardContext& board)
{
    OpenOptions o;
    o.owner = FormOwner::MainWindow;
    o.show = ShowAs::Show;
    o.testMark = true;
    return OpenRegistered<Tfrmworder>(QStringLiteral("Tfrmworder"), o,
                                      [&](Tfrmworder& f) { f.bindQn(board, board.currentQn()); });
}
