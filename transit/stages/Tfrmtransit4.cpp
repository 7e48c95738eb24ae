/*
 * Extends the shared stage dialog so that an ex-factory round holds a date, a time, a notice and a
 * manifest beside its quantities. The constructor adds the boxes to the panel and marks the dialog
 * as edited when one changes; readRound and writeRound move the four values between the boxes and
 * the ledger row. The two pick lists are fetched when their box gains the focus, the manifests
 * depending on the notice then in Edit1. While loading_ is set, changes made by code are not taken
 * for the user's edits.
 */
#include "transit/stages/Tfrmtransit4.h"
#include "ui_StageDialog.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "transit/lwo/Tfrmlwo.h"
#include "transit/stages/stages_sql.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>

FormVar<Tfrmtransit4> frmtransit4;

namespace {
constexpr int kBoxLength = 20;   // ekesto<n>, bcn<n>
}

StageSpec Tfrmtransit4::stage()
{
    return {"QN - Ex-fty", "Ex-fty Date", 15, "eq", "ted", "r23",
            {{"PSIZ", "Size"},
             {"PQTY", "QN Qty", false, true, false, 1, 0},
             {"TQTY", "Picked Qty", false, true, false, 1, 1},
             {"TSQTY", "Sewn Qty", false, true, false, 2, 1},
             {"TFQTY", "Packed Qty", false, true, false, 3, 1},
             {"T3DIFF", "Flow Diff (T3 - Total Ex-fty)"},
             {"TEQTY", "Total Ex-fty Qty", false, true},
             {nullptr, "Ex-fty Qty", true, true},
             {"CMP4", "Complete", true}}};
}

Tfrmtransit4::Tfrmtransit4(QWidget* parent) : StageDialog(stage(), parent)
{
    Query1 = FormKit::dataSet(this, "Query1");
    TimeEdit1 = new TimeEdit(this);   // a time typed wrong is refused by name, never cleared
    TimeEdit1->setObjectName(QStringLiteral("TimeEdit1"));
    TimeEdit1->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto box = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->lineEdit()->setMaxLength(kBoxLength);
        c->setMinimumWidth(120);
        // In an editable combo box the focus may land on the box or on its inner line edit, so
        // both are watched.
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
        return c;
    };
    Edit1 = box("Edit1");
    Edit2 = box("Edit2");
    int at = ui->Panel2->indexOf(ui->DateEdit1) + 1;
    ui->Panel2->insertWidget(at++, TimeEdit1);
    ui->Panel2->insertWidget(at++, new QLabel(QStringLiteral("Kesto "), this));
    ui->Panel2->insertWidget(at++, Edit1);
    ui->Panel2->insertWidget(at++, new QLabel(QStringLiteral("Manifest "), this));
    ui->Panel2->insertWidget(at, Edit2);
    // Tabbing goes date, notice, manifest, time, although the time box stands right after the date
    // on the panel.
    setTabOrder(ui->DateEdit1, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, TimeEdit1);

    // Qt sends these change signals for values set by code too, so the marker is set only outside
    // a load.
    auto arm = [this] {
        if (!loading_)
            setMarker(QStringLiteral("Edit"));
    };
    connect(ui->DateEdit1, &QDateEdit::dateChanged, this, arm);
    connect(TimeEdit1, &QTimeEdit::timeChanged, this, arm);
    connect(Edit1, &QComboBox::editTextChanged, this, arm);
    connect(Edit2, &QComboBox::editTextChanged, this, arm);
}

bool Tfrmtransit4::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (o == Edit1 || o == Edit1->lineEdit())
            guarded(this, [&] { Edit1Enter(); });
        else if (o == Edit2 || o == Edit2->lineEdit())
            guarded(this, [&] { Edit2Enter(); });
    }
    return StageDialog::eventFilter(o, e);
}

// Copies the values out and closes the query before filling the boxes. With n = 3 the text reads
// ted3, ekesto3, bcn3 and etm3. For a round without a date, emptyDate true (readRound) blanks the
// date box and false (loadFirstRound) leaves it as it is.
void Tfrmtransit4::loadRound(int n, bool emptyDate)
{
    Query2->Close();
    Query2->OpenWith(stages_sql::sql("exftyRound").arg(n), {line(), seq()});
    const bool none = Query2->IsEmpty();
    auto text = [&](const char* f) { return none ? QString() : Query2->FieldByName(QString::fromLatin1(f))->AsString(); };
    const QDate d = none ? QDate() : Query2->FieldByName(QStringLiteral("dt"))->AsDate();
    const QString notice = text("ekesto"), manifest = text("bcn");
    const QVariant t = none ? QVariant() : Query2->FieldByName(QStringLiteral("etm"))->Value();
    Query2->Close();
    loading_ = true;
    if (emptyDate || !ZeroDate::isEmpty(d))
        ui->DateEdit1->setDate2(d);
    Edit1->setEditText(notice);
    Edit2->setEditText(manifest);
    // A time box has no empty state, so a round without a time shows 00:00:00.
    TimeEdit1->setTime(t.isValid() ? t.toTime() : QTime(0, 0));
    loading_ = false;
}

void Tfrmtransit4::readRound(int n) { loadRound(n, true); }

void Tfrmtransit4::loadFirstRound() { loadRound(1, false); }

// One update writes all four values of the round, so the list must follow the order :x1 to :x6,
// with the two keys last.
void Tfrmtransit4::writeRound(int n)
{
    Query2->ExecuteWith(stages_sql::sql("saveExftyRound").arg(n),
                        {ui->DateEdit1->Date(), Edit1->currentText(), Edit2->currentText(), TimeEdit1->time(), line(),
                         seq()});
}

// A pick list refilled with the rows of a read (first column), the box's text kept.
void Tfrmtransit4::refill(QComboBox* box, const SqlText* text, const QString& filler, const QVariantList& values)
{
    const QString kept = box->currentText();
    loading_ = true;
    box->clear();
    box->setEditText(kept);
    loading_ = false;
    // Without a text the list just stays empty, the typed text still in the box.
    if (!text)
        return;
    QStringList numbers;
    Query2->Close();
    Query2->OpenWith(filler.isNull() ? text->str() : text->arg(filler), values);
    for (Query2->First(); !Query2->Eof(); Query2->Next())
        numbers << Query2->Fields(0)->AsString();
    Query2->Close();
    loading_ = true;
    box->addItems(numbers);
    // Adding items to an empty combo box selects the first one and puts it in the edit field, so
    // the kept text has to be put back last.
    box->setEditText(kept);
    loading_ = false;
}

void Tfrmtransit4::Edit1Enter()
{
    Tfrmlwo* s = summary();
    if (!s || !s->Query1->Active() || s->Query1->IsEmpty())
        return;
    ClientDataSet& q = *s->Query1;
    refill(Edit1, &stages_sql::sql("notices"), QString(),
           {q.FieldByName(QStringLiteral("j_no"))->AsString(), q.FieldByName(QStringLiteral("j2_job"))->AsString(),
            q.FieldByName(QStringLiteral("rwo"))->AsString(), q.FieldByName(QStringLiteral("acol"))->AsString()});
}

// Manifests of the notice typed or picked, of the plants the line's plant
// ships through: GG with RX, SC through SL, any other its own.
void Tfrmtransit4::Edit2Enter()
{
    Tfrmlwo* s = summary();
    if (!s || !s->Query1->Active() || s->Query1->IsEmpty())
        return;
    Query1->Close();
    Query1->OpenWith(stages_sql::sql("linePlant"), {line()});
    const QString plant = Query1->IsEmpty() ? QString() : Query1->FieldByName(QStringLiteral("tplant"))->AsString();
    Query1->Close();
    const QString notice = Edit1->currentText();
    // Manifests belong to a notice, so without one the old list is dropped and nothing is queried
    // beyond the plant.
    if (notice.isEmpty()) {
        refill(Edit2, nullptr, QString(), {});
        return;
    }
    QVariantList values{notice};
    QString condition;
    if (plant == QLatin1String("GG")) {
        condition = QStringLiteral("and b.tplant in ('GG','RX')");
    } else if (plant == QLatin1String("SC")) {
        condition = QStringLiteral("and b.tplant='SL'");
    } else {
        condition = QStringLiteral("and b.tplant=:x2");
        // The plant is bound only here because the two fixed conditions hold no :x2; the values
        // must match the placeholders in number.
        values << plant;
    }
    refill(Edit2, &stages_sql::sql("manifests"), condition, values);
}
