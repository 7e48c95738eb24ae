#include "analysis/mmmodule/mmprintrun.h"

#include "analysis/mmmodule/Tfrmoamodule.h"
#include "app/flag/flagopen.h"
#include "board/prints/printsopen.h"
#include "platform/ui/messages.h"

#include <QCheckBox>

#include <iterator>

namespace {
// One report box: a schedule flow (the print form's opt7 item), or a flag
// sheet (its group number and title) when flow is below 0.
struct MmReport {
    int flow;
    int fseq;
    const char* title;
};

const MmReport kMmReports[] = {
    {0, 0, nullptr},   // xh1 All excluding actual ex-fty
    {6, 0, nullptr},   // xh2 QN outstanding
    {1, 0, nullptr},   // xh3 QN WIP
    {5, 0, nullptr},   // xh4 QN WIP Halt
    {2, 0, nullptr},   // xh5 Waiting for ex-fty
    {-1, 1, "Flag Explanation - Project Process/工程流程"},
    {-1, 6, "Flag explanation - Style prefix:- Product Categories / 款字首:- 產品種類"},
    {-1, 16, "Flag explanation - Style suffix:- Season# & Range Name / 款字尾:- 季節#及系列名稱"},
    {-1, 9, "Flag Explanation - Impact Code/衝擊顯示"},
    {-1, 10, "Flag Explanation - QN Transit Process/數頁交收流程"},
    {-1, 2, "Flag Explanation - SAH & BOO Process/SAH & BOO流程"},
    {-1, 14, "Flag Explanation - Ref for default phase of line eff(opt perf) / 預設段拉效率參考(制作中表現)"},
    {-1, 4, "Flag Explanation - Default phase of line eff.(opt perf)/預設段拉效率(制作中表現)"},
    {-1, 12, "Flag Explanation - RWO Fty Start Date(Locked Diff Process)/輪製單廠開始日期(鎖定差距流程)"},
    {-1, 3, "Flag Explanation - QN/SQN Dynamic Process at workshop / 數頁/游數頁動力流程-車間"},
    {-1, 5, "Flag Explanation - Locked Diff Process/鎖定差距流程"},
};
constexpr int kMmReportCount = int(std::size(kMmReports));

// Flag 16 lists the rows of one customer project code.
constexpr int kMmCustomerFlag = 16;

void printMmReport(Tfrmoamodule& m, const MmReport& r)
{
    if (r.flow >= 0) {
        PreviewScheduleForLauncher(m.custStyle(), m.factory(), m.customer(), m.team(), r.flow);
        return;
    }
    PrintFlagSheets({{r.fseq, QString::fromUtf8(r.title)}}, r.fseq == kMmCustomerFlag ? m.customer() : QString(),
                    FlagSheetForms::OwnForm);
}

bool anyTickedAfter(const Tfrmoamodule& m, int k)
{
    for (int n = k + 1; n < kMmReportCount; ++n)
        if (m.reportBox(n + 1)->isChecked()) return true;
    return false;
}
} // namespace

void RunMmPrints(Tfrmoamodule& module)
{
    bool goOn = true;
    for (int k = 0; k < kMmReportCount; ++k) {
        if (!goOn) return;
        if (!module.reportBox(k + 1)->isChecked()) continue;
        printMmReport(module, kMmReports[k]);
        if (anyTickedAfter(module, k))
            goOn = MessageBox(QStringLiteral("Continue?"), QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
    }
}
