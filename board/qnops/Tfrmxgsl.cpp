#include "board/qnops/Tfrmxgsl.h"
#include "ui_Tfrmxgsl.h"

#include "board/qnops/Tfrmcmfp.h"
#include "board/qnops/qnops.h"
#include "board/qnops/qnops_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QEvent>
#include <QFocusEvent>

FormVar<Tfrmxgsl> frmxgsl;

Tfrmxgsl::Tfrmxgsl(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmxgsl)
{
    ui->setupUi(this);
    ClientDataSet1 = FormKit::dataSet(this, "ClientDataSet1");
    FormKit::wire(this, {{"BitBtn1", &Tfrmxgsl::BitBtn1Click},
                         {"BitBtn3", &Tfrmxgsl::BitBtn3Click},
                         {"SpeedButton1", &Tfrmxgsl::SpeedButton1Click}});
    FormKit::wireClose(this, "BitBtn2");
    connect(ui->SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { guarded(this, [&] { SpinEdit1Change(v); }); });
    ui->ComboBox1->installEventFilter(this);
    siLang1 = qnops::translate(this, {
        {QString(), QStringLiteral("windowTitle"), {QStringLiteral("Split QN, divided logs"), QString::fromUtf8("拆分數頁，分拆日誌")}},
        {QStringLiteral("Label1"), QStringLiteral("text"), {QStringLiteral("Original Qty"), QString::fromUtf8("原數量")}},
        {QStringLiteral("GroupBox1"), QStringLiteral("title"), {QStringLiteral("Option"), QString::fromUtf8("選項")}},
        {QStringLiteral("opt1"), QStringLiteral("text"), {QStringLiteral("Choose Line"), QString::fromUtf8("選擇生產線")}},
        {QStringLiteral("opt2"), QStringLiteral("text"), {QStringLiteral("Back to Waiting for Scheduling"), QString::fromUtf8("退回等待排期")}},
        {QStringLiteral("Label2"), QStringLiteral("text"), {QStringLiteral("Split Qty"), QString::fromUtf8("拆分數量")}},
        {QStringLiteral("SpeedButton1"), QStringLiteral("text"), {QStringLiteral("SKU B/D"), QString::fromUtf8("尺碼分配")}},
        {QStringLiteral("BitBtn1"), QStringLiteral("text"), {QStringLiteral("OK"), QString::fromUtf8("確定")}},
        {QStringLiteral("BitBtn3"), QStringLiteral("text"), {QStringLiteral("Transfer to another line"), QString::fromUtf8("轉至另一生產線")}},
        {QStringLiteral("BitBtn2"), QStringLiteral("text"), {QStringLiteral("Exit"), QString::fromUtf8("退出")}},
    });
}

Tfrmxgsl::~Tfrmxgsl() { delete ui; }

void Tfrmxgsl::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmxgsl::FormShow()
{
    const QString fccs = qnValue(QStringLiteral("fccs")).toString();
    ui->LabelQn->setText(QStringLiteral("QN %1%2").arg(qn().text(), fccs.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(fccs)));
    const int qty = ui->Edit1->text().toInt();
    ui->SpinEdit1->setMinValue(1);
    ui->SpinEdit1->setMaxValue(qMax(1, qty));
    ui->SpinEdit1->setValue2(qty);
}

bool Tfrmxgsl::eventFilter(QObject* o, QEvent* e)
{
    // Focus coming back from the combo's own list is no new entry: rebuilding
    // the list then would lose the line just picked from it.
    if (o == ui->ComboBox1 && e->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
        guarded(this, [&] { ComboBox1Enter(); });
    return TForm::eventFilter(o, e);
}

void Tfrmxgsl::ComboBox1Enter()
{
    const QString text = ui->ComboBox1->currentText();
    ui->ComboBox1->clear();
    ClientDataSet1->OpenWith(qnops_sql::sql("lineList"));
    for (ClientDataSet1->First(); !ClientDataSet1->Eof(); ClientDataSet1->Next())
        if (!ClientDataSet1->Fields(0)->IsNull()) ui->ComboBox1->addItem(ClientDataSet1->Fields(0)->AsString());
    ClientDataSet1->Close();
    const int picked = ui->ComboBox1->findText(text);
    if (picked >= 0)
        ui->ComboBox1->setCurrentIndex(picked);
    else
        ui->ComboBox1->setEditText(text);
}

// OK and Transfer need a line to go to.
bool Tfrmxgsl::lineChosen(const QString& chosen)
{
    if (!chosen.isEmpty())
        return true;
    ShowMessage(QStringLiteral("Choose a line."));
    ui->ComboBox1->setFocus();
    return false;
}

// OK: the whole QN moves, a part splits off into a new QN on the chosen line,
// or the quantity goes back to the waiting list; each as one unit of work on
// the server, then the board shows what the server holds.
void Tfrmxgsl::BitBtn1Click()
{
    WaitCursor wait;
    const QnRef q = qn();
    if (q.isNull()) return;
    const QString line = q.line;
    const int seq = q.seq;
    const QString chosen = ui->ComboBox1->currentText().trimmed().toUpper();
    if (ui->opt1->isChecked() && chosen == line) return;
    const int qty = ui->SpinEdit1->value();
    if (qty <= 0) {
        Close();
        return;
    }
    if (!qnAsOpened()) return;
    const bool whole = qty == ui->Edit1->text().toInt();
    auto text = [this](const char* f) { return qnValue(QString::fromLatin1(f)).toString(); };
    const QVariantList colour{text("j_no"), text("j2_job"), text("rwo"), text("acol")};
    if (ui->opt2->isChecked()) {
        backToWaiting(line, seq, qty);
        return;
    }
    if (!lineChosen(chosen)) return;
    bool done = false;
    if (whole) {
        done = qnops::runUnit(qnops_sql::sql("transferQn"), {line, seq, chosen, 0});
    } else {
        qnops::Stamp& stamp = qnops::splitStamp();
        const QVariant dt = stamp.serves(line, seq) ? QVariant(stamp.dt) : QVariant(QMetaType(QMetaType::QDateTime));
        done = qnops::runUnit(qnops_sql::sql("partQn"), {line, seq, chosen, 0, qty, dt});
        if (done && stamp.serves(line, seq)) stamp.clear();
    }
    if (!done) return;
    ClientDataSet1->ExecuteWith(qnops_sql::sql("updFccs"), colour);
    if (BoardContext* b = board()) b->reloadQn(q);
    Close();
}

// Back to Waiting for Scheduling: refused, with nothing changed, when the
// QN has no open waiting line to return to.
void Tfrmxgsl::backToWaiting(const QString& line, int seq, int qty)
{
    const QVariant rid = qnValue(QStringLiteral("rid"));
    bool open = false;
    if (!rid.isNull()) {
        auto text = [this](const char* f) { return qnValue(QString::fromLatin1(f)).toString(); };
        ClientDataSet1->OpenWith(qnops_sql::sql("waitingLine"), {text("j_no"), text("j2_job"), text("acol"), rid.toInt()});
        open = ClientDataSet1->Fields(0)->AsInteger() > 0;
        ClientDataSet1->Close();
    }
    ClientDataSet1->OpenWith(qnops_sql::sql("qnQty"), {line, seq});
    const int before = ClientDataSet1->Fields(0)->AsInteger();
    ClientDataSet1->Close();
    if (!open || !qnops::runUnit(qnops_sql::sql("returnQn"), {line, seq, qty})) {
        if (!open) ShowMessage(QStringLiteral("Can not save!"));
        return;
    }
    // A QN that has started cannot go back whole: the server keeps it.
    ClientDataSet1->OpenWith(qnops_sql::sql("qnQty"), {line, seq});
    const bool kept = !ClientDataSet1->IsEmpty() && ClientDataSet1->Fields(0)->AsInteger() == before;
    ClientDataSet1->Close();
    if (BoardContext* b = board()) b->reloadQn(qn());
    if (kept) {
        ShowMessage(QStringLiteral("Can not save!"));
        return;
    }
    Close();
}

// Transfer to another line: the server moves the whole QN; the window stays.
void Tfrmxgsl::BitBtn3Click()
{
    const QnRef q = qn();
    if (!ui->opt1->isChecked() || q.isNull()) return;
    const QString chosen = ui->ComboBox1->currentText().trimmed().toUpper();
    if (!lineChosen(chosen) || chosen == q.line || !qnAsOpened()) return;
    if (!qnops::runUnit(qnops_sql::sql("transferQn"), {q.line, q.seq, chosen, 0})) return;
    if (BoardContext* b = board()) b->reloadQn(q);
}

// Split Qty typed after "SKU B/D": a breakdown that no longer adds up to it
// is dropped, and the user is told.
void Tfrmxgsl::SpinEdit1Change(int qty)
{
    qnops::Stamp& stamp = qnops::splitStamp();
    if (!stamp.dt.isValid()) return;
    ClientDataSet1->OpenWith(qnops_sql::sql("tmpTotal"), {stamp.dt, stamp.line, stamp.seq});
    const int total = ClientDataSet1->FieldByName(QStringLiteral("q1"))->AsInteger();
    ClientDataSet1->Close();
    if (total == qty || total == 0) return;
    stamp.clear();
    ShowMessage(QStringLiteral("Split Qty no longer matches the size breakdown (%1): the breakdown is cleared.")
                    .arg(total));
}

// SKU B/D: a new breakdown run of the QN, opened in the size window.
void Tfrmxgsl::SpeedButton1Click()
{
    const QnRef q = qn();
    if (q.isNull()) return;
    qnops::Stamp& stamp = qnops::splitStamp();
    stamp.start(q.line, q.seq);
    ClientDataSet1->ExecuteWith(qnops_sql::sql("genTmp"), {q.line, q.seq, stamp.dt});
    openBreakdown<Tfrmcmfp>(frmcmfp, q.line, q.seq, stamp.dt, QStringLiteral("XGSL"));
}
