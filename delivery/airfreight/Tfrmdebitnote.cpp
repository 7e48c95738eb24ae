/*
 * Edits and prints the two debit notes kept on one request row, and lets a supplier be picked for
 * either. Both notes share one set of controls: rebinding these to the other group of columns
 * switches the note, and the column bound to the first edit tells which one is showing. The
 * controls and reports read the request form's data source, so that form must be open before these
 * are built. The supplier pick writes into the same row, and saving is passed to the request form.
 * One function lays out both reports and fills their computed labels just before printing.
 */
#include "delivery/airfreight/Tfrmdebitnote.h"

#include "delivery/airfreight/Tfrmairrequestform.h"
#include "delivery/airfreight/airfreight_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The forms reach one another through these variables, and any of them can be empty, so test one
// before using the form behind it.
FormVar<Tfrmdebitnote> frmdebitnote;
FormVar<Tfrmsupsel> frmsupsel;
FormVar<Tfrmairrpt1> frmairrpt1;

namespace debitnote {

// The columns of each note: first note, second note.
const char* const kFirst[] = {"DEBIT_NO", "DEBIT_ATTN", "DEBIT_AIRFRTCOST", "DEBIT_CHARGE", "DEBIT_VNDR",
                              "DEBIT_MESSRS", "DEBIT_REMARK"};
// Both arrays must keep the same order, because bindNote and buildNote pick columns by index: 0
// number, 1 attention, 2 cost, 3 charge percent, 4 supplier, 5 address, 6 remark. A column
// inserted in the middle shifts every index used after it.
const char* const kSecond[] = {"DEBIT_NO1", "DEBIT_ATTN1", "DEBIT_AIRFRTCOST1", "DEBIT_CHARGE1", "DEBIT_VNDR1",
                               "DEBIT_MESSRS1", "DEBIT_REMARK1"};

// Gives null when no request form is open. Callers ask once, while they build, and keep the
// pointer they got; a request form opened later is not picked up.
DataSource* requestSource() { return frmairrequestform ? frmairrequestform->DataSource1 : nullptr; }

double number(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    return t.trimmed().toDouble();
}

// Joins the first column of a query's rows with " / ".
QString joined(const SqlText& text, int seq, int seq1)
{
    // A local data set keeps this query apart from the request row that is being printed. No rows
    // give an empty string; rows A and B give "A / B".
    ClientDataSet q;
    q.OpenWith(text, {seq, seq1});
    QStringList out;
    for (q.First(); !q.Eof(); q.Next()) {
        out << q.Fields(0)->AsString();
        // Pending events are handled between rows, so the window keeps responding on a long list.
        // Other handlers may therefore run while a note is being filled.
        QApplication::processEvents();
    }
    return out.join(QStringLiteral(" / "));
}

// All text on the note goes through this font, which keeps both notes alike; a label that needs
// emphasis or small print passes its own size and style.
QFont noteFont(int pt, bool bold = false, bool underline = false)
{
    QFont f(QStringLiteral("Arial"), pt);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

// One printed note over the request row; `second` picks the note's columns
// and the packing-line queries without the carton condition.
void buildNote(QObject* owner, Report*& report, bool second)
{
    // The pointer is handed back through the reference parameter, so each form keeps its own
    // report in its member. Both carry the same object name but have different owners.
    report = new Report(owner, QStringLiteral("ppReport1"));
    auto* pipe = new DataPipeline(owner, QStringLiteral("ppDBPipeline1"));
    // The pipe follows the request form's current row, which is why the plain fields need no query
    // and the note needs no key passed in.
    pipe->setDataSource(requestSource());
    report->setPipeline(pipe);
    report->setMargins(6.35);
    report->DocumentTitle = QStringLiteral("DEBIT NOTE ");
    const char* const* cols = second ? kSecond : kFirst;
    ReportBand* h = report->Header();
    h->Height = 250;
    // Every label is 5 high unless the caller changes the returned object, as the title does. The
    // name given here is also the key by which BeforePrint finds the label again.
    auto label = [h](const char* name, const QString& caption, double l, double t, double w, QFont f = noteFont(10)) {
        ReportLabel* x = h->addLabel(QString::fromLatin1(name), caption, l, t, w, 5);
        x->Font = f;
        return x;
    };
    auto field = [h](const char* name, const char* f, double l, double t, double w) {
        ReportDBText* x = h->addDBText(QString::fromLatin1(name), QString::fromLatin1(f), l, t, w, 5);
        x->Font = noteFont(10);
        return x;
    };
    auto memo = [h](const char* name, const char* f, double l, double t, double w, double ht) {
        auto* m = h->add<ReportDBMemo>(QString::fromLatin1(name), l, t, w, ht);
        m->DataField = QString::fromLatin1(f);
        m->Font = noteFont(10);
        return m;
    };
    label("title", QStringLiteral("DEBIT NOTE "), 80, 0, 50, noteFont(16, true, true))->Height = 8;
    label("lmessrs", QStringLiteral("Messrs: "), 0, 14, 20);
    field("vndr", cols[4], 20, 14, 120);
    memo("messrs", cols[5], 20, 19, 120, 15);
    label("lattn", QStringLiteral("Attn: "), 0, 36, 20);
    field("attn", cols[1], 20, 36, 100);
    label("ldate", QStringLiteral("Date:  "), 130, 36, 14);
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("pdate"), 144, 36, 40, 5);
    date->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    date->Font = noteFont(10);
    label("lno", QStringLiteral("Debit Note No.: "), 130, 42, 30);
    field("dno", cols[0], 160, 42, 37);
    label("re", QStringLiteral("Re:  We would like to debit your account for the followings : - "), 0, 50, 190);
    h->add<ReportShape>(QStringLiteral("tablebox"), 0, 57, 197, 22);
    label("h1", QStringLiteral("Particulars "), 2, 58, 60);
    label("h2", QStringLiteral("Air Freight "), 70, 58, 40);
    label("h2b", QStringLiteral("Cost "), 70, 63, 40);
    // Labels with an empty caption, here and below, are placeholders that BeforePrint fills on
    // each print.
    label("curr001", QString(), 70, 68, 40);
    label("h3", QStringLiteral("Charge "), 115, 58, 30);
    label("h4", QStringLiteral("Total Amount "), 150, 58, 45);
    label("p1", QStringLiteral("We would like to debit your account for the following "), 2, 68, 66, noteFont(8));
    label("p2", QStringLiteral("charge: - "), 2, 72, 60, noteFont(8));
    label("x001", QString(), 70, 73, 44);
    label("x002", QString(), 115, 73, 30);
    label("x003", QString(), 150, 73, 45);
    struct Ref { const char* name; const char* caption; const char* f; };
    // A row with a column name prints straight from the request row. A null column means the value
    // comes from a query and goes into a named label instead.
    const Ref refs[] = {{"r1", "AR#:  ", "AFRNO"},
                        {"r2", "Kesto#:  ", "KESTO"},
                        {"r3", "Manifest#:  ", "MANIFEST"},
                        {"r4", "Cust PO#:  ", nullptr},
                        {"r5", "Project#:  ", nullptr},
                        {"r6", "Style#:  ", nullptr},
                        {"r7", "MAWB#:  ", "MAWB"},
                        {"r8", "Forwarder's flight invoice #:  ", "FORWARDERINV"},
                        {"r9", "Flight No.:  ", nullptr},
                        {"r10", "Actual Shipped Qty:  ", nullptr},
                        {"r11", "No. of pkgs:  ", nullptr}};
    // Runs parallel to refs by position: the empty entries belong to rows that have a column, and
    // the names to rows that have none. Adding or moving a reference row means changing both
    // arrays.
    const char* const labels[] = {"", "", "", "custpo001", "project001", "style001", "", "", "vess002", "eqty001",
                                  "box001"};
    // The eleven rows start at 84 and step by 6, which leaves y at 150. The rest is placed from
    // there: remark at 152, total at 170, amount line at 177 and the office lines at 220 and 225,
    // inside the band height of 250.
    double y = 84;
    int i = 0;
    for (const Ref& r : refs) {
        label(r.name, QString::fromLatin1(r.caption), 0, y, 55);
        if (r.f)
            field((QByteArray(r.name) + "v").constData(), r.f, 55, y, 140);
        else
            label(labels[i], QString(), 55, y, 140)->WordWrap = true;
        y += 6;
        ++i;
    }
    label("lremark", QStringLiteral("Remark: - "), 0, y + 2, 25);
    memo("remark", cols[6], 25, y + 2, 170, 15);
    label("ltotal", QStringLiteral("Total Amount: - "), 0, y + 20, 40, noteFont(10, true));
    label("x004", QString(), 40, y + 20, 80, noteFont(10, true));
    label("x005", QString(), 0, y + 27, 197, noteFont(10, true))->WordWrap = true;
    label("yours", QStringLiteral("Yours Faithfully, "), 0, y + 40, 60);
    label("eoe", QStringLiteral("E & OE "), 0, y + 60, 30);
    label("office1", QString(), 0, y + 70, 197, noteFont(8));
    label("office2", QString(), 0, y + 75, 197, noteFont(8));

    // The callback outlives this call, so it captures a copy of the pointer and not the reference
    // parameter.
    Report* r = report;
    h->BeforePrint = [r, pipe, cols, second] {
        // The result is used without a check, so each name passed here must match a label created
        // above exactly.
        auto L = [r](const char* n) { return r->Component<ReportLabel>(QString::fromLatin1(n)); };
        const double cost = pipe->Value(QString::fromLatin1(cols[2])).toDouble();
        const double charge = pipe->Value(QString::fromLatin1(cols[3])).toDouble();
        // An empty currency prints as HK$. The request row itself is not changed.
        QString currency = pipe->Value(QStringLiteral("CURRENCY")).toString();
        if (currency.isEmpty())
            currency = QStringLiteral("HK$");
        L("curr001")->Caption = QLatin1Char('(') + currency + QLatin1Char(')');
        // These two values together identify the request, and every query below takes them in this
        // order.
        const int seq = pipe->Value(QStringLiteral("SEQ")).toInt(), seq1 = pipe->Value(QStringLiteral("SEQ1")).toInt();
        L("custpo001")->Caption = joined(second ? airfreight_sql::sql("debitPos1") : airfreight_sql::sql("debitPos"), seq, seq1);
        L("project001")->Caption =
            joined(second ? airfreight_sql::sql("debitProjects1") : airfreight_sql::sql("debitProjects"), seq, seq1);
        L("style001")->Caption =
            joined(second ? airfreight_sql::sql("debitStyles1") : airfreight_sql::sql("debitStyles"), seq, seq1);
        ClientDataSet q;
        q.OpenWith(second ? airfreight_sql::sql("debitFlight1") : airfreight_sql::sql("debitFlight"), {seq, seq1});
        L("vess002")->Caption = q.IsEmpty() ? QString() : q.Fields(0)->AsString();
        q.OpenWith(second ? airfreight_sql::sql("debitSums1") : airfreight_sql::sql("debitSums"), {seq, seq1});
        // This query gives the shipped quantity in its first column and the number of packages in
        // the second. No row and a null value both print as 0.
        L("eqty001")->Caption = q.IsEmpty() || q.Fields(0)->IsNull() ? QStringLiteral("0") : q.Fields(0)->AsString();
        L("box001")->Caption = q.IsEmpty() || q.Fields(1)->IsNull() ? QStringLiteral("0") : FloatToStr(q.Fields(1)->AsFloat());
        // The charge is a percentage: a cost of 1200 at 25 gives 1200 * 25 / 100 = 300, printed as
        // "HK$  300.00" when the currency is HK$. DBEdit3Change uses the same formula on screen,
        // so change both together.
        const double amount = cost * charge / 100;
        L("x001")->Caption = currency + QStringLiteral("  ") + FormatFloat(QStringLiteral("#,0.00"), cost);
        L("x002")->Caption = FormatFloat(QStringLiteral("0.00"), charge) + QLatin1Char('%');
        L("x003")->Caption = currency + QStringLiteral("  ") + FormatFloat(QStringLiteral("#,0.00"), amount);
        L("x004")->Caption = L("x003")->Caption;
        L("x005")->Caption = placewordAmount(amount, currency);
        SiteSettings& s = SiteSettings::instance();
        // The office lines come from the site settings, read at each print; the texts given here
        // apply when a setting is absent.
        L("office1")->Caption = s.text(QStringLiteral("airfreight/office_address"),
                                       QStringLiteral("Quorin Garments Ltd., 8/F Quorin Centre, 18 Kwai Fung Crescent, "
                                                      "Kwai Chung, N.T., Hong Kong"));
        L("office2")->Caption = QStringLiteral("Tel: ") +
                                s.text(QStringLiteral("airfreight/office_phone"), QStringLiteral("(852) 2420 0000")) +
                                QStringLiteral("    Fax: ") +
                                s.text(QStringLiteral("airfreight/office_fax"), QStringLiteral("(852) 2420 0001"));
    };
}

} // namespace debitnote

using namespace debitnote;

// Controls are created with a data source but, apart from the currency, without a column; bindNote
// supplies those at the end. It also fills Edit1, so it has to run after all the controls exist.
Tfrmdebitnote::Tfrmdebitnote(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Debit Note"));
    DataSource* src = requestSource();
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    auto edit = [&](const char* name, int row, int col) {
        auto* e = new DBEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setDataSource(src);
        g->addWidget(e, row, col);
        return e;
    };
    g->addWidget(new QLabel(QStringLiteral("Debit Note No. "), this), 0, 0);
    DBEdit1 = edit("DBEdit1", 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Attn"), this), 0, 2);
    DBEdit2 = edit("DBEdit2", 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Currency"), this), 1, 0);
    auto* cur = new DBComboBox(this);
    cur->setObjectName(QStringLiteral("DBComboBox1"));
    // The list only offers common currencies; another one can be typed. Both notes share this
    // column, so bindNote leaves the box alone.
    cur->setEditable(true);
    cur->addItems({QStringLiteral("US$"), QStringLiteral("HK$"), QStringLiteral("RMB"), QStringLiteral("Euro")});
    cur->setDataSource(src);
    cur->setDataField(QStringLiteral("CURRENCY"));
    g->addWidget(cur, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Airf Freight Cost"), this), 2, 0);
    DBEdit3 = edit("DBEdit3", 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Charge"), this), 2, 2);
    DBEdit4 = edit("DBEdit4", 2, 3);
    g->addWidget(new QLabel(QStringLiteral("%"), this), 2, 4);
    g->addWidget(new QLabel(QStringLiteral("Amount"), this), 3, 0);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    g->addWidget(Edit1, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Supplier Name "), this), 4, 0);
    DBEdit5 = edit("DBEdit5", 4, 1);
    auto* pick = new QToolButton(this);
    pick->setObjectName(QStringLiteral("SpeedButton1"));
    pick->setText(QStringLiteral("..."));
    g->addWidget(pick, 4, 2);
    g->addWidget(new QLabel(QStringLiteral("Address"), this), 5, 0);
    DBMemo1 = new DBMemo(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataSource(src);
    g->addWidget(DBMemo1, 5, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Remark"), this), 6, 0);
    DBMemo2 = new DBMemo(this);
    DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
    DBMemo2->setDataSource(src);
    g->addWidget(DBMemo2, 6, 1, 1, 4);
    v->addLayout(g);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    for (auto [n, t] : {std::pair{"BitBtn1", "Prior"}, std::pair{"BitBtn2", "Zoda"}, std::pair{"BitBtn3", "Save"},
                        std::pair{"BitBtn4", "Preview"}, std::pair{"BitBtn5", "Close"}}) {
        auto* b = new QPushButton(QString::fromLatin1(t), this);
        b->setObjectName(QString::fromLatin1(n));
        bottom->addWidget(b);
    }
    v->addLayout(bottom);
    // Handlers are attached by object name, so the names set above must match these strings.
    FormKit::wire(this, {{"BitBtn1", &Tfrmdebitnote::BitBtn1Click},
                         {"BitBtn2", &Tfrmdebitnote::BitBtn2Click},
                         {"BitBtn3", &Tfrmdebitnote::BitBtn3Click},
                         {"BitBtn4", &Tfrmdebitnote::BitBtn4Click},
                         {"SpeedButton1", &Tfrmdebitnote::SpeedButton1Click}});
    FormKit::wireClose(this, "BitBtn5");
    // Edit1 is not bound to a column, so it must be recalculated whenever the text it is computed
    // from changes, including while the user is still typing.
    for (DBEdit* e : {DBEdit3, DBEdit4, DBEdit5})
        connect(e, &QLineEdit::textChanged, this, [this] { DBEdit3Change(); });
    bindNote(false);
    buildNote(this, ppReport1, false);
}

// There is no separate flag for the current note. The column of DBEdit1 is the state, so code that
// rebinds that edit also decides which note the supplier pick writes to.
bool Tfrmdebitnote::showsFirstNote() const { return DBEdit1->DataField() == QLatin1String("DEBIT_NO"); }

// Moves the five edits and two memos to the columns of one note on the same row. The data source
// stays as it is, so no record is changed or reloaded. The amount is recalculated last, when cost
// and charge both belong to the new note.
void Tfrmdebitnote::bindNote(bool second)
{
    const char* const* cols = second ? kSecond : kFirst;
    DBEdit* edits[] = {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5};
    const int order[] = {0, 1, 2, 3, 4};
    for (int i : order)
        edits[i]->setDataField(QString::fromLatin1(cols[i]));
    DBMemo1->setDataField(QString::fromLatin1(cols[5]));
    DBMemo2->setDataField(QString::fromLatin1(cols[6]));
    DBEdit3Change();
}

void Tfrmdebitnote::BitBtn1Click()
{
    if (!showsFirstNote())
        bindNote(false);
}

// Counterpart of BitBtn1Click: it shows the second note and does nothing when that one is already
// on screen.
void Tfrmdebitnote::BitBtn2Click()
{
    if (showsFirstNote())
        bindNote(true);
}

void Tfrmdebitnote::DBEdit3Change()
{
    if (!Edit1)
        return;
    // Works from the text in the edits, not from the stored fields, so the amount follows typing
    // before anything is saved: "1,200.00" and "25" show 300.00.
    Edit1->setText(FormatFloat(QStringLiteral("0.00"), number(DBEdit3->text()) * number(DBEdit4->text()) / 100));
}

// The row belongs to the request form, so its own save routine is used. Without that form nothing
// happens.
void Tfrmdebitnote::BitBtn3Click()
{
    if (frmairrequestform)
        frmairrequestform->BitBtn2Click();
}

// Goes back to the first note, prints it, then prints the second only if the request row has a
// second note number. With an empty DEBIT_NO1 just one report comes out.
void Tfrmdebitnote::BitBtn4Click()
{
    BitBtn1Click();
    ppReport1->Print();
    Tfrmairrequestform* r = frmairrequestform.get();
    if (!r || !r->Query1->Active() || r->Query1->currentRow() < 0 ||
        r->Query1->FieldByName(QStringLiteral("DEBIT_NO1"))->AsString().isEmpty())
        return;
    // The second report lives on a form of its own, which is opened at the first need and reused
    // for later previews until this form closes.
    if (!frmairrpt1)
        OpenRegistered<Tfrmairrpt1>(QStringLiteral("Tfrmairrpt1"));
    if (frmairrpt1)
        frmairrpt1->ppReport1->Print();
}

void Tfrmdebitnote::SpeedButton1Click() { OpenRegistered<Tfrmsupsel>(QStringLiteral("Tfrmsupsel")); }

// Takes the supplier pick and the second report down together with this form. deleteLater
// postpones the deletion to the event loop, so the variables are cleared here at once and nobody
// picks up a form that is about to go.
void Tfrmdebitnote::FormClose(CloseAction& action)
{
    for (QWidget* w : {static_cast<QWidget*>(frmsupsel.get()), static_cast<QWidget*>(frmairrpt1.get())})
        if (w)
            w->deleteLater();
    frmsupsel = nullptr;
    frmairrpt1 = nullptr;
    action = CloseAction::Free;
}

// ---- supplier pick ----

Tfrmsupsel::Tfrmsupsel(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Supplier Selection"));
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* v = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->addColumn(QStringLiteral("VNDR"), QStringLiteral("Supplier"), 200);
    DBGridEh1->addColumn(QStringLiteral("ADDR"), QStringLiteral("Address"), 400);
    // The list is only for choosing; BitBtn1Click copies the current row into the request.
    DBGridEh1->setReadOnly(true);
    v->addWidget(DBGridEh1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    for (auto [n, t] : {std::pair{"BitBtn1", "Choose"}, std::pair{"BitBtn2", "Close"}}) {
        auto* b = new QPushButton(QString::fromLatin1(t), this);
        b->setObjectName(QString::fromLatin1(n));
        bottom->addWidget(b);
    }
    v->addLayout(bottom);
    FormKit::wire(this, {{"BitBtn1", &Tfrmsupsel::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

// Suppliers are queried on show, not in the constructor, so each showing gets a fresh list.
void Tfrmsupsel::FormShow() { Query1->OpenWith(airfreight_sql::sql("suppliers")); }

void Tfrmsupsel::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Copies supplier name and address into whichever note is showing at the time of the click. It
// needs a current supplier with a name, the debit note form and a current request row; if one is
// missing, it returns and the list stays open.
void Tfrmsupsel::BitBtn1Click()
{
    if (!Query1->Active() || Query1->currentRow() < 0 || Query1->FieldByName(QStringLiteral("VNDR"))->AsString().isEmpty())
        return;
    Tfrmdebitnote* d = frmdebitnote.get();
    Tfrmairrequestform* r = frmairrequestform.get();
    if (!d || !r || !r->Query1->Active() || r->Query1->currentRow() < 0)
        return;
    ClientDataSet* q = r->Query1;
    // Only a row in browse state has to be switched to editing. A row already being edited or
    // inserted keeps its pending changes.
    if (q->State() == DataSetState::Browse)
        q->Edit();
    const bool first = d->showsFirstNote();
    // The values are only set on the row here, not posted; the Save button of the debit note goes
    // on to the request form for that.
    q->FieldByName(first ? QStringLiteral("DEBIT_VNDR") : QStringLiteral("DEBIT_VNDR1"))
        ->setValue(Query1->FieldByName(QStringLiteral("VNDR"))->AsString());
    q->FieldByName(first ? QStringLiteral("DEBIT_MESSRS") : QStringLiteral("DEBIT_MESSRS1"))
        ->setValue(Query1->FieldByName(QStringLiteral("ADDR"))->Value());
    Close();
}

// ---- second note ----

Tfrmairrpt1::Tfrmairrpt1(QWidget* parent) : TForm(parent, FormStyle::Normal) { buildNote(this, ppReport1, true); }

void Tfrmairrpt1::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Must run before the first OpenRegistered call for these names. The second note's form is
// registered with ShowAs::None because it has no controls and only carries a report.
void registerDebitNoteForms()
{
    RegisterForm(QStringLiteral("Tfrmdebitnote"), frmdebitnote, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmsupsel"), frmsupsel, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmairrpt1"), frmairrpt1, {{FormOwner::None, ShowAs::None, {}, false}});
}
