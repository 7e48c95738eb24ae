#pragma once
// The MM module's "Preview": every ticked report box in order, xh1 .. xh16.
// Boxes 1 to 5 preview the sewing schedule of one flow on a print form of
// their own, boxes 6 to 16 one flag sheet each on a flag form of their own;
// between two ticked reports "Continue?" (OK / Cancel, Cancel ends the run).
// The criteria are read from the module for every report.
class Tfrmoamodule;

void RunMmPrints(Tfrmoamodule& module);
