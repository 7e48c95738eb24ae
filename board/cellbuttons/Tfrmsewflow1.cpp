/*
 * Records the start or finish of a sewing phase for one QN and presents the dialog that collects
 * it. The opener binds the QN, presets the controls and puts the phase code into the hidden
 * Label3; Submit reads them all back. RecordSewingEvent then writes the status row and the board
 * row in one transaction, choosing the board statement from kEvents. The board's pending edits are
 * saved before the event is recorded, and its QN is refreshed afterwards.
 */
#include "board/cellbuttons/Tfrmsewflow1.h"
#include "ui_Tfrmsewflow1.h"

#include "board/cellbuttons/cellbuttons.h"
#include "board/cellbuttons/cellbuttons_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "board/qnrow/qnwrite.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmsewflow1> frmsewflow1;

namespace sewflow_cpp {

// One phase event: its mark in tbl_schstatus (1 start, 2 finish), the board
// row's statement, and whether that takes the section too.
struct PhaseEvent {
    const char* phase;
    bool start;
    const SqlText& row;
    // Decides whether the section is appended as a fourth value, so it must agree with the
    // parameters of the statement in row.
    bool rowSection;
};
const PhaseEvent kEvents[] = {
    {"pf", true, cellbuttons_sql::sql("rowPfStart"), true},
    {"pf", false, cellbuttons_sql::sql("rowPfFinish"), false},
    {"b", true, cellbuttons_sql::sql("rowBStart"), true},
    {"b", false, cellbuttons_sql::sql("rowBFinish"), false},
    {"e", true, cellbuttons_sql::sql("rowEStart"), false},
    {"e", false, cellbuttons_sql::sql("rowEFinish"), true},
};

} // namespace sewflow_cpp

bool RecordSewingEvent(const QString& line, int seq, const QString& phase, bool start, const QDate& date, double section)
{
    const sewflow_cpp::PhaseEvent* ev = nullptr;
    for (const sewflow_cpp::PhaseEvent& e : sewflow_cpp::kEvents)
        if (phase == QLatin1String(e.phase) && e.start == start) ev = &e;
    // A phase missing from kEvents writes nothing and still counts as success; false is kept for a
    // QN without a board row.
    if (!ev) return true;
    ClientDataSet q;
    DbTransaction tr(q.database());
    // Names three status columns: the mark letter, the date and the section, in that order.
    // Finishing "pf" asks for stage 2 and stores "x"; starting it asks for stage 1 and stores "s".
    const QStringList mark = SchStatusMark(phase, start ? 1 : 2);
    // Narrowing the description to these columns keeps the marks of other phases and stages out of
    // the write.
    const WriteDescription d = SchStatusWrite().only(mark);
    RowSave save(d);
    save.scratch = &q;
    save.save({{QStringLiteral("pline"), line}, {QStringLiteral("seq"), seq},
               {mark[0], start ? QStringLiteral("s") : QStringLiteral("x")}, {mark[1], date}, {mark[2], section}},
              SaveMode::LookupThenWrite);
    // The order is that of the statement's parameters: line, seq, date, then the section where the
    // event takes one. Starting "pf" passes four values, finishing it three.
    QVariantList rowValues{line, seq, date};
    if (ev->rowSection) rowValues << section;
    q.ExecuteWith(ev->row, rowValues);
    if (q.RowsAffected() == 0) return false;   // rolled back with the status write
    tr.commit();
    return true;
}

Tfrmsewflow1::Tfrmsewflow1(QWidget* parent) : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmsewflow1)
{
    ui->setupUi(this);
    ui->Label3->hide();
    FormKit::wire(this, {{"BitBtn1", &Tfrmsewflow1::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

// Frees just the struct of pointers; the widgets themselves are children of the form and go with
// it.
Tfrmsewflow1::~Tfrmsewflow1() { delete ui; }

void Tfrmsewflow1::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmsewflow1::qnBound()
{
    const QString line = qn().line;
    const int seq = qn().seq;
    line_ = line;
    seq_ = seq;
    setCaption(QStringLiteral("QN/SQN Dynamic Process - %1 / %2").arg(line).arg(seq));
}

void Tfrmsewflow1::preset(const QDate& date, double section, int radio)
{
    if (date.isValid()) ui->DateEdit1->setDate2(date);
    else ui->DateEdit1->clear();
    ui->Edit1->setValue(section);
    // Qt ignores unchecking the checked button of an exclusive group, so radio 0 could not clear
    // the pair. Exclusivity is lifted for the change and restored after it.
    for (QRadioButton* r : {ui->xh1, ui->xh2}) r->setAutoExclusive(false);
    ui->xh1->setChecked(radio == 1);
    ui->xh2->setChecked(radio == 2);
    for (QRadioButton* r : {ui->xh1, ui->xh2}) r->setAutoExclusive(true);
}

// "Submit": nothing without an event or a date; the event goes to the QN the
// dialog was opened for, then the board shows that QN as the server holds it.
void Tfrmsewflow1::BitBtn1Click()
{
    bool start;
    if (ui->xh1->isChecked()) start = true;
    else if (ui->xh2->isChecked()) start = false;
    else return;
    if (ui->DateEdit1->isEmpty()) return;
    const QString phase = ui->Label3->text();
    if (phase == QLatin1String("pf") || phase == QLatin1String("b") || phase == QLatin1String("e")) {
        // Must come before the event is recorded, because the refresh below reloads the QN from
        // the server.
        if (board()) board()->saveEdits();
        if (!RecordSewingEvent(line_, seq_, phase, start, ui->DateEdit1->Date(), ui->Edit1->Value()))
            ShowMessage(QStringLiteral("Can not save!"));
        if (board()) board()->refreshQn(qn());
    }
    // Reached after a failed save and for an unknown phase too; only the early returns above leave
    // the dialog open.
    Close();
}
