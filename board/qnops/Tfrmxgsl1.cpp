/*
 * Takes a quantity of the bound QN to another line in two steps. SpeedButton1Click starts a stamp,
 * has the server generate the breakdown rows under it and opens the breakdown window on them.
 * BitBtn1Click then sends the quantity, the target line and that stamp to the server. The steps
 * are tied together by qnops::haltStamp() and by the text of Label3, which must read "1" before
 * Submit sends anything.
 */
#include "board/qnops/Tfrmxgsl1.h"
#include "ui_Tfrmxgsl1.h"

#include "board/qnops/Tfrmcmfp1.h"
#include "board/qnops/Tfrmsellws.h"
#include "board/qnops/qnops.h"
#include "board/qnops/qnops_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>

FormVar<Tfrmxgsl1> frmxgsl1;

Tfrmxgsl1::Tfrmxgsl1(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmxgsl1)
{
    ui->setupUi(this);
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    FormKit::wire(this, {{"BitBtn1", &Tfrmxgsl1::BitBtn1Click}, {"SpeedButton1", &Tfrmxgsl1::SpeedButton1Click}});
    FormKit::wireClose(this, "BitBtn2");
    siLang1 = qnops::translate(this, {
        {QString(), QStringLiteral("windowTitle"), {QStringLiteral("QN Split (SQN)"), QString::fromUtf8("數頁拆分 (游拉制單)")}},
        {QStringLiteral("Label1"), QStringLiteral("text"), {QStringLiteral("Original QN Qty"), QString::fromUtf8("原數頁數量")}},
        {QStringLiteral("opt1"), QStringLiteral("text"), {QStringLiteral("To Line"), QString::fromUtf8("至生產線")}},
        {QStringLiteral("Label4"), QStringLiteral("text"), {QStringLiteral("Line Location (Keep / Jump) "), QString::fromUtf8("生產線位置 (保留 / 跳轉) ")}},
        {QStringLiteral("Label5"), QStringLiteral("text"), {QStringLiteral("Quantity "), QString::fromUtf8("數量 ")}},
        {QStringLiteral("SpeedButton1"), QStringLiteral("text"), {QStringLiteral("Size B/down Reorganize"), QString::fromUtf8("尺碼分配重組")}},
        {QStringLiteral("Label6"), QStringLiteral("text"), {QStringLiteral("Location(Same Line/Other Line)"), QString::fromUtf8("位置(同一生產線/其他生產線)")}},
        {QStringLiteral("Label7"), QStringLiteral("text"), {QStringLiteral("2nd level Split Qty"), QString::fromUtf8("第二層拆分數量")}},
        {QStringLiteral("BitBtn1"), QStringLiteral("text"), {QStringLiteral("Submit"), QString::fromUtf8("提交")}},
        {QStringLiteral("BitBtn2"), QStringLiteral("text"), {QStringLiteral("Exit"), QString::fromUtf8("退出")}},
    });
}

Tfrmxgsl1::~Tfrmxgsl1() { delete ui; }

void Tfrmxgsl1::FormShow()
{
    // Each showing starts at "0", so a breakdown submitted in an earlier showing does not let
    // Submit through.
    ui->Label3->setText(QStringLiteral("0"));
    ui->opt1->setChecked(true);
    // Both texts are read before clear() drops them and put back after the refill, so a line
    // preset or typed earlier survives even when the list does not hold it.
    const QString t1 = ui->ComboBox1->currentText(), t2 = ui->ComboBox2->currentText();
    ui->ComboBox1->clear();
    ui->ComboBox2->clear();
    ClientDataSet1->OpenWith(qnops_sql::sql("activeLines"));
    for (ClientDataSet1->First(); !ClientDataSet1->Eof(); ClientDataSet1->Next()) {
        ui->ComboBox1->addItem(ClientDataSet1->Fields(0)->AsString());
        ui->ComboBox2->addItem(ClientDataSet1->Fields(0)->AsString());
    }
    ClientDataSet1->Close();
    ui->ComboBox1->setEditText(t1);
    ui->ComboBox2->setEditText(t2);
}

// Closing reloads the board, after Submit and Exit alike.
void Tfrmxgsl1::FormClose(CloseAction& action)
{
    if (BoardContext* b = board(); b && !qn().isNull()) guarded(this, [&] { b->reloadQn(qn()); });
    action = CloseAction::Free;
}

void Tfrmxgsl1::SpeedButton1Click()
{
    const QString line = qn().line;
    const int seq = qn().seq;
    if (qn().isNull()) return;
    qnops::Stamp& stamp = qnops::haltStamp();
    // The stamp must start before genHalt runs: its dt is the key under which the rows are
    // generated here and loaded by the breakdown window. Pressing the button again starts a new
    // stamp, and the rows of the earlier run are no longer used.
    stamp.start(line, seq);
    ClientDataSet1->ExecuteWith(qnops_sql::sql("genHalt"), {line, seq, stamp.dt});
    Tfrmcmfp1* f = openBreakdown<Tfrmcmfp1>(frmcmfp1, line, seq, stamp.dt, QStringLiteral("XGSL1"));
    f->showStages(frmsellws ? frmsellws->splitLocation() : QString());
    f->setMaximized();
}

// Submit: with a submitted breakdown, a quantity and a line, the server makes
// the SQN in one unit of work; in every case both windows close.
void Tfrmxgsl1::BitBtn1Click()
{
    WaitCursor wait;
    const QString line = qn().line;
    const int seq = qn().seq;
    const int qty = ui->SpinEdit1->value();
    const QString target = ui->ComboBox1->currentText().trimmed().toUpper();
    if (qty > 0 && ui->Label3->text() == QLatin1String("1") && !target.isEmpty() && !qn().isNull()) {
        if (!qnAsOpened()) return;
        qnops::Stamp& stamp = qnops::haltStamp();
        // A stamp started for another QN does not count. The value is then a null that still has
        // the date-time type.
        const QVariant dt = stamp.serves(line, seq) ? QVariant(stamp.dt) : QVariant(QMetaType(QMetaType::QDateTime));
        const Tfrmsellws::Halt h = frmsellws ? frmsellws->halt() : Tfrmsellws::Halt{};
        // The values fill :x1 to :x9 by position. A refusal returns before the stamp is cleared
        // and before the windows close, so the same input can be submitted again.
        if (!qnops::runUnit(qnops_sql::sql("sqnQn"), {line, seq, target, 0, qty, dt, h.item, h.date, h.section})) return;
        stamp.clear();
    }
    Close();
    if (frmsellws) frmsellws->Close();
}
