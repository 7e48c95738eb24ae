#pragma once
// Registers the board's commands behind the main window's board buttons.
void registerBoardCommands();
