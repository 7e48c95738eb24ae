#pragma once
// How other families open the dWF deploy board: a typed opener.
class TForm;

// The deploy board on today's date.
TForm* OpenDeployBoard();
