#pragma once
// The figures the factory and workshop profiles write back, and the write
// descriptions of their tables (updated only; null stays null).
class WriteDescription;

namespace mdp {

// Stationed and current staff; the balance is current less stationed.
inline constexpr const char* plantStationed[] = {"wf7", "wf10", "wf22", "wf41", "wf42", "wf43", "wf44", "wf45", "wf46"};
inline constexpr const char* plantCurrent[] = {"wf23", "wf24", "wf25", "wf401", "wf402", "wf403", "wf404", "wf405", "wf406"};
// The further roles sit where the form places them: WF32..WF34 with the
// stationed and WF36..WF38 with the current staff; WF31 and WF35 likewise.
inline constexpr const char* workshopStationed[] = {"wf12", "wf13", "wf14", "wf15", "wf16",
                                                    "wf26", "wf31", "wf32", "wf33", "wf34"};
inline constexpr const char* workshopCurrent[] = {"wf17", "wf18", "wf19", "wf20", "wf21",
                                                  "wf27", "wf35", "wf36", "wf37", "wf38"};

const WriteDescription& plantFiguresWrite();      // tblplant: staff, wf29, lr1..lr8, le1..le8, le
const WriteDescription& workshopFiguresWrite();   // tblwks: staff, wf28

} // namespace mdp
