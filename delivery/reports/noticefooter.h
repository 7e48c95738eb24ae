#pragma once
// What the notice footers of the plan and WIP reports share: the counts line
// of the notice's RWO lines and QNs, and the two notepads of the open notice.
class ClientDataSet;
class NoticeContext;
class ReportLabel;
class ReportMemo;

namespace noticefooter {
// "Ttl:    Project=" ... "    QN=" of the notice, read through the scratch dataset.
void fillCounts(ReportLabel* label, ClientDataSet* scratch, int seq);
// The factory and head-office notepads of the notice on show in the notice
// form (none without one); both memos are emptied first, so a reused form
// shows no earlier notice's notes.
void fillNotepads(ReportMemo* factory, ReportMemo* office, NoticeContext* notice);
}
