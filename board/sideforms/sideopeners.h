#pragma once
// Side forms and prints the planning board opens: its two buttons of the
// criteria panel and the popup items (some hidden, reached by their shortcut).
class Tworksheet1;

// Wires the board's "Capacity GAP" and "Locked QN's start dd" buttons and adds
// the popup items; an item of a form not built in this program stays disabled.
void WireSideForms(Tworksheet1& board);

namespace SideOpeners {
void BitBtn6Click(Tworksheet1& board);                          // Capacity GAP
void BitBtn9Click(Tworksheet1& board);                          // Locked QN's start dd
void N915GAI1Click(Tworksheet1& board);                         // 915 GAI
void BitBtn7Click(Tworksheet1& board);                          // Transit Summary
void WIPTransit1Click(Tworksheet1& board);                      // WIP交收
void WaitingforpackingwithoutKesto1Click(Tworksheet1& board);
void PrintTicketforFJ1Click(Tworksheet1& board);                // Print Postbox Mark && Pay Slips
void Printticketforbulksample1Click(Tworksheet1& board);        // Print Postbox Mark for bulk sample (hidden)
void PforSC1Click(Tworksheet1& board);                          // TP for SC
void transitFlow1Click(Tworksheet1& board);                     // 交收流程 (hidden): daily transit totals
void ExportGAIData1Click(Tworksheet1& board);
void EnquiryWF1Click(Tworksheet1& board);
} // namespace SideOpeners
