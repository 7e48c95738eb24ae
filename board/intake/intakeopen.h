#pragma once
// How other families open the order-intake forms: typed openers.
class BoardContext;
class TForm;

// Create QN on the board's line (or "SIM." + its plant); the board is
// reloaded on the new QN after each creation.
TForm* OpenCreateQn(BoardContext& board);

// The RWO waiting list (the MM module): owned by the application when new,
// front, maximised, its caption left as it is.
TForm* OpenRwoWaitingList();
