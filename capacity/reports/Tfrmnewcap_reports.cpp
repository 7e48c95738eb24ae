/*
 * Opens the capacity-planning reports from buttons and a context menu, and prints the open items
 * of the action log itself. Some commands first ask whether the CWO synchronisation is running and
 * stop with a message if it is. For the action log, BitBtn7Click writes the urgent flags, opens
 * the follow-ups in qry1 and prints the report built in the constructor. qry1 drives that report
 * through the pipeline, while qry2 does the update beforehand and fetches reason texts during
 * printing. The BeforePrint handlers find their components by the names given in
 * buildActionLogReport.
 */
#include "capacity/reports/Tfrmnewcap_reports.h"
#include "ui_Tfrmnewcap_reports.h"

#include "app/capacity/capacityopen.h"
#include "capacity/hub/hublaunch.h"
#include "capacity/reports/reports_sql.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/colors.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QMenu>

FormVar<Tfrmnewcap_reports> frmnewcap_reports;

// Compares whole days. If today is the 10th, a target on the 9th or earlier is red and bold, the
// 10th to the 12th are plain red, and the 13th onwards is black. A missing target counts as not
// due. The overdue test has to come first, because such dates pass the second test too.
ReasonCodeLook ActionReasonCodeLook(const QDate& target, const QDate& today)
{
    const QColor black = TColorToQColor(TColors::clBlack);
    const QColor red = TColorToQColor(TColors::clRed);
    if (!target.isValid())
        return {black, false};
    if (target <= today.addDays(-1))
        return {red, true};
    if (target <= today.addDays(2))
        return {red, false};
    return {black, false};
}

Tfrmnewcap_reports::Tfrmnewcap_reports(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_reports)
{
    ui->setupUi(this);
    Query2 = FormKit::dataSet(this, "Query2");
    qry1 = new AdoQuery(this, QStringLiteral("qry1"));
    qry2 = new AdoQuery(this, QStringLiteral("qry2"));
    // The main window's link to the maker database, else one of the form's own.
    if (!qry1->Connection()) {
        // Both queries share one link, owned by the form. The test above looks at qry1 alone, and
        // qry2 is created in the same way.
        auto* link = new AdoConnection(this, QStringLiteral("ADOConnection1"));
        qry1->setConnection(link);
        qry2->setConnection(link);
    }
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    // The report follows qry1, so qry2 can be reopened in a footer handler without disturbing the
    // rows being printed.
    ppDBPipeline1->setDataSet(qry1);
    FormKit::wire(this, {{"BitBtn11", &Tfrmnewcap_reports::BitBtn11Click},
                         {"BitBtn5", &Tfrmnewcap_reports::BitBtn5Click},
                         {"BitBtn1", &Tfrmnewcap_reports::BitBtn1Click},
                         {"BitBtn12", &Tfrmnewcap_reports::BitBtn12Click},
                         {"BitBtn2", &Tfrmnewcap_reports::BitBtn2Click},
                         {"BitBtn3", &Tfrmnewcap_reports::BitBtn3Click},
                         {"BitBtn16", &Tfrmnewcap_reports::BitBtn16Click},
                         {"BitBtn4", &Tfrmnewcap_reports::BitBtn4Click},
                         {"BitBtn6", &Tfrmnewcap_reports::BitBtn6Click},
                         {"BitBtn7", &Tfrmnewcap_reports::BitBtn7Click},
                         {"CPanalysisreportforSCmeeting1", &Tfrmnewcap_reports::CPanalysisreportforSCmeeting1Click}});
    FormKit::wireClose(this, "BitBtn8");
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(ui->CPanalysisreportforSCmeeting1);
    // Qt emits this signal only when the form's context menu policy is CustomContextMenu. The
    // point comes in the form's own coordinates, while popup expects screen coordinates.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });
    buildActionLogReport();
}

// The ui object is a plain structure without a Qt parent, so it is deleted by hand.
Tfrmnewcap_reports::~Tfrmnewcap_reports() { delete ui; }

void Tfrmnewcap_reports::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Returns true when the caller must not go on, and has then already told the user why. Callers
// therefore just skip their report and show nothing more.
bool Tfrmnewcap_reports::synchronising()
{
    if (!caphub::synchronising(*Query2))
        return false;
    ShowMessage(QStringLiteral("CWO data synchronization is not finished, pls wait!"));
    return true;
}

void Tfrmnewcap_reports::BitBtn11Click() { OpenCapacityElements(); }
void Tfrmnewcap_reports::BitBtn5Click() { OpenCapacityComparison(); }
void Tfrmnewcap_reports::BitBtn1Click() { OpenCapacitySimpleVersion(); }

// The comparison takes the lowest option named "Execution" ("1" when none).
void Tfrmnewcap_reports::BitBtn12Click()
{
    // min() without a group returns one row even when nothing matches, with a null in it. That is
    // why the null test stands beside the empty test; both lead to option "1".
    Query2->OpenWith(cpreports_sql::sql("executionOption"));
    const Field* q = Query2->IsEmpty() ? nullptr : Query2->FieldByName(QStringLiteral("q"));
    OpenCapacityNewFormats(q && !q->IsNull() ? q->AsString() : QStringLiteral("1"));
}

void Tfrmnewcap_reports::BitBtn2Click()
{
    if (!synchronising())
        OpenCwoDetailByCustomer();
}

void Tfrmnewcap_reports::BitBtn3Click()
{
    if (!synchronising())
        OpenCustomerSalesOrderSummary();
}

// Opens without the synchronisation check that its neighbours make.
void Tfrmnewcap_reports::BitBtn16Click() { caphub::openPastPerformance(); }

void Tfrmnewcap_reports::BitBtn4Click()
{
    if (!synchronising())
        OpenProductionBalancingPrint();
}

void Tfrmnewcap_reports::BitBtn6Click() { OpenSalesValueReport(); }
void Tfrmnewcap_reports::CPanalysisreportforSCmeeting1Click() { OpenScMeetingReports(); }

// The open items of the action log: their urgent flags written, then every
// follow-up printed; nothing when no item is open.
void Tfrmnewcap_reports::BitBtn7Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    // Has to run before the query below, which selects the ug column written here. Open items with
    // act_external = 1 get "Yes", the other open ones "No".
    qry2->ExecuteWith(cpreports_sql::sql("markUrgent"));
    qry1->OpenWith(cpreports_sql::sql("openFollowUps"));
    // The print stops here when there are no follow-up rows. The query joins items with their
    // follow-ups, so an open item without any follow-up is not listed.
    if (qry1->IsEmpty() || qry1->FieldByName(QStringLiteral("seq"))->IsNull())
        return;
    ppReport1->Print();
}

namespace {
// The labels made with this font mix English and Chinese text, so it has to contain the Chinese
// characters.
const QString kCjk = QStringLiteral("Noto Sans CJK TC");

ReportLabel* cjkLabel(ReportBand* b, const QString& name, const QString& caption, double left, double top, double width,
                      double pointSize, bool bold = false)
{
    ReportLabel* l = b->addLabel(name, caption, left, top, width, pointSize / 2 + 1.5);
    // Replaces the whole font, so size and weight must be set after it. The label height follows
    // the size: 8 points give 5.5.
    l->Font = QFont(kCjk);
    l->Font.setPointSizeF(pointSize);
    l->Font.setBold(bold);
    return l;
}
} // namespace

void Tfrmnewcap_reports::buildActionLogReport()
{
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report* r = ppReport1;
    r->Orientation = QPageLayout::Landscape;
    r->setPipeline(ppDBPipeline1);
    // Column 8, act_marks, is the last one; the rules and the shading use its left plus width as
    // their right edge. The heads list below has to keep the same order and number of entries.
    const BandColumns cols({{"act_log", 22, {}, false}, {"act_region", 15, {}, false}, {"ug", 12, {}, false}, {"act_item", 16, {}, false},
                            {"act_date", 22, "mm/dd hh:nn", false}, {"act_cnt", 10, QString(), false}, {"act_cmpdt", 20, "yyyy/mm/dd", false},
                            {"act_issue_1", 22, {}, false}, {"act_marks", 140, {}, false}},
                           r->contentWidth());
    const ColumnLook cell{0.5, 4, 8, false, false, 0};

    ReportBand* h = r->Header();
    h->Height = 28;
    cjkLabel(h, QStringLiteral("title001"), QStringLiteral("Capacity Planning - Action Log  產能計劃行動誌"), 0, 0, 180, 13, true);
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("printdt001"), 200, 1, 84, 4);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = QStringLiteral("yyyy/mm/dd hh:nn");
    when->Alignment = TextAlign::Right;
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("page001"), 200, 6, 84, 4);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->Alignment = TextAlign::Right;
    const double y = 13;
    const char* const heads[][2] = {{"Action log#", "行動誌號 "}, {"Region", "地區"}, {"Urgent", "緊急"}, {"Reason", "Cde"},
                                    {"Date & time", ""}, {"Seq.", "次數"}, {"Target", "Cmpl dd"}, {"Sender", "發信者"},
                                    {"Follow up content (in seq.)", "跟進內容"}};
    // A shared heading one step above the column titles, starting at column 3. The titles follow
    // at 17 and 21.5, and the rule closes the header at 27.5.
    cjkLabel(h, QStringLiteral("followup001"), QStringLiteral("Action Log Follow Up 行動誌跟進"), cols.left(3), y - 1, 120, 8, true);
    for (size_t i = 0; i < cols.size(); ++i)
        for (int line = 0; line < 2; ++line)
            if (heads[i][line][0] != '\0')
                cjkLabel(h, QStringLiteral("h%1_%2").arg(i).arg(line), QString::fromUtf8(heads[i][line]), cols.left(i),
                         y + 4 + 4.5 * line, cols.width(i), 8, true);
    h->add<ReportLine>(QStringLiteral("headRule"), 0, 27.5, cols.left(8) + cols.width(8), 0.3);

    ReportBand* d = r->Detail();
    d->Height = 5;
    auto* band = d->add<ReportShape>(QStringLiteral("shade001"), 0, 0, cols.left(8) + cols.width(8), 5);
    band->BrushColor = QColor(235, 235, 235);
    band->Pen = false;
    // Stops one short of the end: the last column holds the follow-up text, which can be long and
    // is added below as a memo that stretches. The names are "d_" plus the field, and the row
    // handler looks for d_act_item.
    for (size_t i = 0; i + 1 < cols.size(); ++i)
        cols.addText(d, i, QStringLiteral("d_") + cols.column(i).field, cell);
    auto* marks = d->add<ReportDBMemo>(QStringLiteral("d_act_marks"), cols.left(8), cell.top, cols.width(8), 4);
    marks->DataField = QStringLiteral("act_marks");
    marks->Stretch = true;
    marks->Font.setPointSizeF(8);
    d->BeforePrint = [this] { ppDetailBand1BeforePrint(); };

    // The query sorts by seq, then seq1, which these two groups need in order to break correctly.
    // The item footer thus prints once, after all follow-ups of an item.
    ReportGroup* item = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("seq"));
    ReportGroup* followUp = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("seq1"));
    item->Header()->Height = 0;
    followUp->Header()->Height = 0;
    followUp->Footer()->Height = 0;
    ReportBand* f = item->Footer();
    f->Height = 7;
    cjkLabel(f, QStringLiteral("reason001"), QStringLiteral("Reason Cde Desc. 原因簡述"), cols.left(3), 1, 45, 8, true);
    ReportLabel* reason = cjkLabel(f, QStringLiteral("category002"), QString(), cols.left(5), 1, 200, 8);
    // The caption is set for each item during printing, so the label keeps its fixed width of 200
    // instead of fitting the text.
    reason->AutoSize = false;
    f->add<ReportLine>(QStringLiteral("itemRule"), 0, 6.5, cols.left(8) + cols.width(8), 0.3);
    f->BeforePrint = [this] { ppGroupFooterBand1BeforePrint(); };

    ReportBand* foot = r->Footer();
    foot->Height = 6;
    foot->addLabel(QStringLiteral("ver001"), QStringLiteral("Ver.: 2.0 "), 0, 1, 30, 4);
}

// The reason code's colour by the target date; odd follow-ups shaded.
void Tfrmnewcap_reports::ppDetailBand1BeforePrint()
{
    // A null target becomes an invalid QDate, which gives the plain black look. Otherwise the time
    // is dropped, so an item due today is not overdue later in the day.
    const Field* target = qry1->FieldByName(QStringLiteral("act_cmpdt"));
    const ReasonCodeLook look =
        ActionReasonCodeLook(target->IsNull() ? QDate() : target->AsDateTime().date(), QDate::currentDate());
    auto* code = ppReport1->Component<ReportDBText>(QStringLiteral("d_act_item"));
    code->FontColor = look.colour;
    // Colour and weight are set for each row, plain looks included, because the component would
    // otherwise keep those of the row before.
    code->Font.setBold(look.bold);
    // act_cnt is the follow-up's sequence number: 1 and 3 are shaded, 2 is not.
    ppReport1->Component<ReportShape>(QStringLiteral("shade001"))->Visible =
        qry1->FieldByName(QStringLiteral("act_cnt"))->AsInteger() % 2 != 0;
}

// The item's reason texts, "  en  cn" each, joined by three blanks.
void Tfrmnewcap_reports::ppGroupFooterBand1BeforePrint()
{
    auto* caption = ppReport1->Component<ReportLabel>(QStringLiteral("category002"));
    // The label still holds the previous item's texts, and an item without matching reasons must
    // print an empty line.
    caption->Caption.clear();
    // qry2 is free again here, as its update was finished before printing began.
    qry2->OpenWith(cpreports_sql::sql("reasonTexts"), {qry1->FieldByName(QStringLiteral("seq"))->AsInteger()});
    for (; !qry2->Eof(); qry2->Next()) {
        const QString text = QStringLiteral("  ") + qry2->FieldByName(QStringLiteral("desc_en"))->AsString()
                             + QStringLiteral("  ") + qry2->FieldByName(QStringLiteral("desc_c"))->AsString();
        // A text starts with two blanks and is never empty, so the caption is empty just for the
        // first one. Joined texts are thus five blanks apart: three as separator and two from the
        // next text.
        caption->Caption = caption->Caption.isEmpty() ? text : caption->Caption + QStringLiteral("   ") + text;
    }
}
