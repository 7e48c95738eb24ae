/*
 * Opens the two side views by class name and caption, handing each the board's context; the name
 * must match the form's class.
 */
#include "board/sideviews/sideviewsopen.h"

#include "board/boardcontext.h"

TForm* OpenQnQtyDetail(const BoardHandOver& h)
{
    return OpenForBoard(QStringLiteral("Tfrmqnqty_detail"), QStringLiteral("QN Qty with Flow 1 & 2"), h);
}

TForm* OpenSectionHoursView(const BoardHandOver& h)
{
    return OpenForBoard(QStringLiteral("TfrmSAH_p2"), QStringLiteral("How to calculate Ttl sect hr of diff Ws"), h);
}
