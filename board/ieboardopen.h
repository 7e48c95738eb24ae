#pragma once
// How the planning board opens the IE forms of its QN: typed openers by the
// form registry, so the board needs none of this area's code; until a form
// registers its opener says "<caption> - not built yet".
#include "board/boardcontext.h"

// "IE Group and Class by Color/Size" of the QN's style.
inline TForm* OpenSizeClasses(const BoardHandOver& h)
{
    return OpenForBoard(QStringLiteral("Tfrmieclass"), QStringLiteral("IE Group and Class by Color/Size"), h);
}

// "OPT Specification Engineering" of the QN.
inline TForm* OpenOptSpecification(const BoardHandOver& h)
{
    return OpenForBoard(QStringLiteral("Tfrmscgxdy"), QStringLiteral("OPT Specification Engineering"), h);
}
