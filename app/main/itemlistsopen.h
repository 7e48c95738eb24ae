#pragma once
// How the main window opens the board's three small item lists (the WL1, PS
// and PB items): typed openers through the form registry, in front, 417 x 348
// at the top left. Each returns nullptr when its form is not built.
class TForm;

TForm* OpenWl1ItemList();
TForm* OpenPsItemList();
TForm* OpenPbItemList();
