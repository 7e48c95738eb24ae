#pragma once
// How other families open the style SAH forms: typed openers.
class TForm;

// Customer style SAH.
TForm* OpenStyleSah();
