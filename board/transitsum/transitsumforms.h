#pragma once
// Registers the transit summary forms of the board.
void registerTransitSumForms();
