#pragma once
// The DADUZ report over eight weeks (A4 landscape): the plants' lines of weeks
// 1 to 4 per block with a total, then weeks 5 to 8 and the open RWOs by week
// in two sub-reports of the summary.
class ClientDataSet;
class Report;

// Lays out `r` on the rows of tbl_kesto_ctrpt (`weeks1`), tbl_kesto_ctrpt1
// (`weeks2`) and tbl_kesto_ctrpt3 (`outstanding`); the week headings are read
// from the block's first row when it prints.
void BuildDaduzLayout(Report* r, ClientDataSet* weeks1, ClientDataSet* weeks2, ClientDataSet* outstanding);
