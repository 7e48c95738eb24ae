/*
 * Edits one air-freight request per manifest and leads it through its stages, from application to
 * acted. The stage code of the current row determines the caption of BitBtn1 and which cost rows
 * are visible, and a click on that button reads the caption back to choose the next stage.
 * Approvals follow a second path: they are written straight to the database in a fixed order, and
 * each one prepares a mail to the next recipients. Project lines, reports, reasons and the plant
 * split open in windows that work on this form's row. A manifest has to be bound before the form
 * is shown, because FormShow takes its keys from it.
 */
#include "delivery/airfreight/Tfrmairrequestform.h"

#include "app/mail/TfrmDaduz_Mail.h"
#include "app/rights/rights.h"
#include "app/saverecord/saverecord.h"
#include "app/session/session.h"
#include "delivery/airfreight/Tfrmairprjdtl.h"
#include "delivery/airfreight/Tfrmdebitnote.h"
#include "delivery/airfreight/Tfrmairreport.h"
#include "delivery/airfreight/airfreight_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

FormVar<Tfrmairrequestform> frmairrequestform;
FormVar<Tfrmairrequest1> frmairrequest1;

namespace airrequest {

// Both share lists end in a null pointer, which is where the loops stop. They use the same order,
// so index 1 is the factory in either, and prepareMail relies on that. Other is left out because
// otherShare derives it from these four.
const char* const kShares[] = {"PER_HEADOFFICE", "PER_FACTORY", "PER_BUYER", "PER_SUPPLIER", nullptr};
const char* const kSharesConf[] = {"PER_HEADOFFICE_CONF", "PER_FACTORY_CONF", "PER_BUYER_CONF", "PER_SUPPLIER_CONF",
                                   nullptr};
// Columns shown with two decimals. They are looked up with FindField, so a name that the query
// does not return is skipped.
const char* const kTwoDecimals[] = {
    "PER_HEADOFFICE", "PER_FACTORY", "PER_BUYER", "PER_SUPPLIER", "PER_OTHER", "PER_HEADOFFICE_CONF",
    "PER_FACTORY_CONF", "PER_BUYER_CONF", "PER_SUPPLIER_CONF", "PER_OTHER_CONF", "HEADOFFICE_ACTCOST",
    "FACTORY_ACTCOST", "BUYER_ACTCOST", "SUPPLIER_ACTCOST", "OTHER_ACTCOST", "ESTTTLFRTCOST", "ACTVOLWEIGHT", "CBM",
    "SL01", "KB01", "FJ01", "CL01", "SL02", "KB02", "FJ02", "CL02"};

const QString kHint = QStringLiteral(
    "Stage code description: - \n\n1.0  Application\n2.0  Active\n3.0  Notice to factory GM & QuorinHK GM\n"
    "4.0  Debit Note\n5.0  Acted");

// Places a caption and a bound edit into a row; the edits are numbered in
// the order they are placed.
struct Builder {
    QWidget* form;
    DataSource* source;
    // The counter runs through all rows built with one Builder, so placing a new edit between
    // others shifts the object names of those after it.
    int next = 1;
    DBEdit* edit(QBoxLayout* row, const QString& caption, const char* field, const QString& suffix = QString(),
                 QWidget* parent = nullptr)
    {
        // Edits and labels of a cost row are given its panel as parent, so that hiding the panel
        // hides them too.
        QWidget* p = parent ? parent : form;
        if (!caption.isEmpty())
            row->addWidget(new QLabel(caption, p));
        auto* e = new DBEdit(p);
        e->setObjectName(QStringLiteral("DBEdit%1").arg(next++));
        e->setDataSource(source);
        e->setDataField(QString::fromLatin1(field));
        row->addWidget(e);
        if (!suffix.isEmpty())
            row->addWidget(new QLabel(suffix, p));
        return e;
    }
};

// Gives the text for a stage code by exact match, so "3.0" is found but "3" is not. An unknown
// code gives an empty text.
QString stageDescription(const QString& code)
{
    static const QHash<QString, QString> d = {
        {"1.0", "Application"},
        {"2.0", "Active"},
        {"3.0", "Notice to factory GM & QuorinHK GM"},
        {"3.0.1", "Requested to pay ttl/partial frt cost"},
        {"3.1.1", "Requested to pay ttl/partial frt cost"},
        {"3.2.1", "Requested to pay ttl/partial frt cost"},
        {"3.0.2", "Accepted to pay ttl frt cost"},
        {"3.1.2", "Accepted to pay ttl frt cost"},
        {"3.2.2", "Accepted to pay ttl frt cost"},
        {"3.0.3", "Accepted to pay partial frt cost"},
        {"3.1.3", "Accepted to pay partial frt cost"},
        {"3.2.3", "Accepted to pay partial frt cost"},
        {"3.0.4", "Payment settled"},
        {"3.1.4", "Payment settled"},
        {"3.2.4", "Payment settled"},
        {"3.1", "Notice to supplier, if any"},
        {"3.2", "Notice to factory, if any"},
        {"4.0", "Debit Note"},
        {"5.0", "Acted"},
    };
    return d.value(code);
}

// A null text bound as a parameter is SQL null; the routes compare with ''.
QString emptyForNull(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

} // namespace airrequest

using namespace airrequest;

// Makes the stage texts available outside this unit under a name of its own.
QString airStageDescription(const QString& code) { return stageDescription(code); }

Tfrmairrequestform::Tfrmairrequestform(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Reasons for Ship Mode Change"));
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    // Query4 is filled by the report window, not by this form's opening; its data source is
    // separate so that loading a report leaves the request row alone.
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query4);

    Builder b{this, DataSource1};
    auto* v = new QVBoxLayout(this);

    auto* head = new QHBoxLayout;
    auto voyageText = [&](const char* name, const char* field) {
        auto* t = ShowsNotice(new DBText(this), NoticePart::Manifest);
        t->setObjectName(QString::fromLatin1(name));
        t->setDataField(QString::fromLatin1(field));
        t->setStyleSheet(QStringLiteral("color: blue"));
        head->addWidget(t);
    };
    head->addWidget(new QLabel(QStringLiteral("Kesto"), this));
    voyageText("DBText1", "KESTO");
    head->addWidget(new QLabel(QStringLiteral("Manifest "), this));
    voyageText("DBText2", "VOYN");
    DBEdit* stage = b.edit(head, QStringLiteral("Stage Code "), "STAGECODE");
    // The stage changes through BitBtn1Click, which writes the field directly and adds to the
    // approval trail at the same time; typing it here would bypass the trail.
    stage->ReadOnly = true;
    stage->setReadOnly(true);
    stage->setToolTip(kHint);
    DBEdit* afrno = b.edit(head, QStringLiteral("AR # "), "AFRNO");
    // The number is assigned in Query1NewRecord and not meant to be typed.
    afrno->ReadOnly = true;
    afrno->setReadOnly(true);
    head->addStretch();
    v->addLayout(head);

    auto* fwd = new QHBoxLayout;
    b.edit(fwd, QStringLiteral("Forwarder Name "), "FORWARDERNAME");
    b.edit(fwd, QStringLiteral("Forwarder flight invoice #"), "FORWARDERINV");
    fwd->addWidget(new QLabel(QStringLiteral("Delivery Term "), this));
    auto* term = new DBComboBox(this);
    term->setObjectName(QStringLiteral("DBComboBox1"));
    term->setEditable(true);
    term->addItems({QStringLiteral("FOB"), QStringLiteral("C&F"), QStringLiteral("CIF")});
    term->setDataSource(DataSource1);
    term->setDataField(QStringLiteral("DELIVERYTERM"));
    fwd->addWidget(term);
    b.edit(fwd, QStringLiteral("MAWB#"), "MAWB");
    v->addLayout(fwd);

    // The three rows of the cost split, each in a panel that the stage view shows or hides.
    auto shareRow = [&](const char* panelName, const char* check, const char* checkCaption, const char* const* fields,
                        const char* other, bool percent, const char* speed) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QString::fromLatin1(panelName));
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        auto* cb = new DBCheckBox(panel);
        cb->setObjectName(QString::fromLatin1(check));
        cb->setText(QString::fromLatin1(checkCaption));
        cb->setDataSource(DataSource1);
        row->addWidget(cb);
        const QString suffix = percent ? QStringLiteral(" %  ") : QString();
        const QString captions[] = {QStringLiteral("Head Office"), QStringLiteral("Factory "),
                                    QStringLiteral("Customer "), QStringLiteral("Supplier "), QStringLiteral("Other ")};
        for (int i = 0; i < 5; ++i) {
            // The first four boxes come from the list and the fifth from the separate name, as the
            // share lists do not contain Other.
            const char* f = i < 4 ? fields[i] : other;
            DBEdit* e = b.edit(row, captions[i], f, suffix, panel);
            // In the two percentage rows Other is computed from the four shares, so it cannot be
            // typed or focused. In the row of actual costs nothing computes it, and it stays
            // editable.
            if (i == 4 && percent) {
                e->ReadOnly = true;
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
                e->setStyleSheet(QStringLiteral("background: #d4d0c8"));
            }
            // The button stands beside the factory's box because it opens the split of the
            // factory's part over the plants. The request row passes a null name and gets none.
            if (i == 1 && speed) {
                auto* s = new QToolButton(panel);
                s->setObjectName(QString::fromLatin1(speed));
                s->setText(QStringLiteral("..."));
                row->addWidget(s);
            }
        }
        row->addStretch();
        v->addWidget(panel);
        return std::pair{panel, cb};
    };
    static const char* const actual[] = {"HEADOFFICE_ACTCOST", "FACTORY_ACTCOST", "BUYER_ACTCOST", "SUPPLIER_ACTCOST"};
    auto [p1, c1] = shareRow("Panel1", "DBCheckBox1", "Freight cost different on (Request)", kShares, "PER_OTHER", true,
                             nullptr);
    auto [p2, c2] = shareRow("Panel2", "DBCheckBox2", "Freight cost different on (Confirmed)", kSharesConf,
                             "PER_OTHER_CONF", true, "SpeedButton2");
    auto [p3, c3] = shareRow("Panel3", "DBCheckBox3", "Freight cost different on (Actual HK$)", actual, "OTHER_ACTCOST",
                             false, "SpeedButton3");
    Panel1 = p1;
    Panel2 = p2;
    Panel3 = p3;
    // The check boxes get their fields here, since shareRow knows them just by object name.
    c1->setDataField(QStringLiteral("ISREQUESTED"));
    c2->setDataField(QStringLiteral("ISCONFIRMED"));
    c3->setDataField(QStringLiteral("ISACTUALED"));

    auto* reason = new QHBoxLayout;
    b.edit(reason, QStringLiteral("Reason: "), "RCODE");
    auto* pick = new QToolButton(this);
    pick->setObjectName(QStringLiteral("SpeedButton1"));
    pick->setText(QStringLiteral("..."));
    reason->addWidget(pick);
    auto* rdesc = new DBText(this);
    rdesc->setObjectName(QStringLiteral("DBText3"));
    rdesc->setWordWrap(true);
    rdesc->setDataSource(DataSource1);
    rdesc->setDataField(QStringLiteral("RDESC"));
    reason->addWidget(rdesc, 1);
    v->addLayout(reason);
    auto* memo = new DBMemo(this);
    memo->setObjectName(QStringLiteral("DBMemo1"));
    memo->setDataSource(DataSource1);
    memo->setDataField(QStringLiteral("REASONMEMO"));
    memo->setMaximumHeight(80);
    v->addWidget(memo);

    auto* figures = new QHBoxLayout;
    b.edit(figures, QStringLiteral("Estimated freight rate(HK$)"), "ESTFRTRATE");
    b.edit(figures, QStringLiteral("Estimated freight cost(HK$)"), "ESTTTLFRTCOST");
    b.edit(figures, QStringLiteral("Actual freight rate(HK$)"), "ACTFRTRATE");
    v->addLayout(figures);
    auto* figures2 = new QHBoxLayout;
    b.edit(figures2, QStringLiteral("Actual Volumn Weight(kg) "), "ACTVOLWEIGHT");
    b.edit(figures2, QStringLiteral("Invoice # "), "INVNO");
    b.edit(figures2, QStringLiteral("Actual Volumn of Goods "), "CBM");
    v->addLayout(figures2);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* text) {
        auto* btn = new QPushButton(QString::fromLatin1(text), this);
        btn->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(btn);
        return btn;
    };
    BitBtn1 = button("BitBtn1", "Application");
    button("BitBtn2", "Save");
    button("BitBtn3", "Debit ");
    button("BitBtn4", "Project Detail");
    button("BitBtn5", "Report");
    BitBtn6 = button("BitBtn6", "Approval by HK OA");
    BitBtn7 = button("BitBtn7", "Approval by Fty GM");
    BitBtn8 = button("BitBtn8", "Approval by HK GM");
    button("BitBtn9", "Email");
    button("BitBtn10", "Close");
    v->addLayout(buttons);

    // SpeedButton2 and SpeedButton3 share a handler: the window it opens shows the confirmed and
    // the actual split together.
    FormKit::wire(this, {{"BitBtn1", &Tfrmairrequestform::BitBtn1Click},
                         {"BitBtn2", &Tfrmairrequestform::BitBtn2Click},
                         {"BitBtn3", &Tfrmairrequestform::BitBtn3Click},
                         {"BitBtn4", &Tfrmairrequestform::BitBtn4Click},
                         {"BitBtn5", &Tfrmairrequestform::BitBtn5Click},
                         {"BitBtn6", &Tfrmairrequestform::BitBtn6Click},
                         {"BitBtn7", &Tfrmairrequestform::BitBtn7Click},
                         {"BitBtn8", &Tfrmairrequestform::BitBtn8Click},
                         {"BitBtn9", &Tfrmairrequestform::BitBtn9Click},
                         {"SpeedButton1", &Tfrmairrequestform::SpeedButton1Click},
                         {"SpeedButton2", &Tfrmairrequestform::SpeedButton2Click},
                         {"SpeedButton3", &Tfrmairrequestform::SpeedButton2Click}});
    FormKit::wireClose(this, "BitBtn10");

    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->BeforePost = [this](ClientDataSet&) { Query1BeforePost(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    // Moving to another row or changing a field brings the stage button and the panels up to date.
    DataSource1->OnDataChange = [this](DataSource&, Field*) { DataSource1DataChange(); };
    DataSource2->OnDataChange = [this](DataSource&, Field*) { DataSource1DataChange(); };
    buildLayout();
    // Nothing is open yet, so this first call shows "Application" and hides the three cost panels.
    DataSource1DataChange();
}

QString Tfrmairrequestform::userId() const { return CurrentSession().userId; }

// Loads the request of the bound manifest by its two keys. Without a manifest a default
// ManifestRef supplies them.
void Tfrmairrequestform::FormShow()
{
    const ManifestRef m = manifest() ? manifest()->currentManifest() : ManifestRef{};
    const int seq = m.seq;
    const int seq1 = m.seq1;
    Query1->Close();
    Query1->OpenWith(airfreight_sql::sql("request"), {seq, seq1});
    // Called directly so that the button also gets its caption when the manifest has no request
    // yet and the result is empty.
    DataSource1DataChange();
}

void Tfrmairrequestform::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The stored request again; a row being edited keeps its edits and takes the
// stored signatures.
void Tfrmairrequestform::reloadRequest()
{
    // The keys are read before Close, because requestSeq and requestSeq1 return 0 once the dataset
    // is inactive.
    const int seq = requestSeq(), seq1 = requestSeq1();
    if (Query1->State() == DataSetState::Browse) {
        Query1->Close();
        Query1->OpenWith(airfreight_sql::sql("request"), {seq, seq1});
        DataSource1DataChange();
    } else {
        Query3->OpenWith(airfreight_sql::sql("signatures"), {seq, seq1});
        // A request that was not saved yet has no stored signatures, and its row is left as it is.
        if (!Query3->IsEmpty())
            for (const char* f : {"OA_SIGNED", "FTY_SIGNED", "HK_SIGNED"})
                Query1->FieldByName(QString::fromLatin1(f))->setValue(Query3->FieldByName(QString::fromLatin1(f))->Value());
    }
    refreshApprovals();
}

// Returns 0 when no request is open or the result has no row, so callers can pass the key on
// without checking first.
int Tfrmairrequestform::requestSeq() const
{
    return Query1->Active() && Query1->currentRow() >= 0 ? Query1->FieldByName(QStringLiteral("SEQ"))->AsInteger() : 0;
}

int Tfrmairrequestform::requestSeq1() const
{
    return Query1->Active() && Query1->currentRow() >= 0 ? Query1->FieldByName(QStringLiteral("SEQ1"))->AsInteger() : 0;
}

// The caption serves as the test, so changing the text "Application" in one place breaks the
// check. An appended but unsaved row already shows "Active" and counts as existing here.
bool Tfrmairrequestform::requestExists() const { return BitBtn1->text() != QLatin1String("Application"); }

// Formats, the required reason and the share events of the opened request.
void Tfrmairrequestform::Query1AfterOpen()
{
    for (const char* f : kTwoDecimals)
        if (Field* x = Query1->FindField(QString::fromLatin1(f)))
            x->DisplayFormat = QStringLiteral("0.00");
    for (const char* f : {"ESTFRTRATE", "ACTFRTRATE"})
        if (Field* x = Query1->FindField(QString::fromLatin1(f)))
            x->DisplayFormat = QStringLiteral("0.0000");
    // A post without a reason is refused. Query1NewRecord sets none, so the user has to choose one
    // before the first save.
    Query1->FieldByName(QStringLiteral("REASONTYPE"))->Required = true;
    // The reason is chosen through the "Reason:" box: a missing one is asked for by its caption.
    for (const DBEdit* e : findChildren<DBEdit*>())
        if (e->DataField() == QLatin1String("RCODE"))
            Query1->FieldByName(QStringLiteral("REASONTYPE"))->ControlLabel = ControlCaption(e);
    for (const char* const* s = kShares; *s; ++s) {
        Field* f = Query1->FieldByName(QString::fromLatin1(*s));
        // OnChange keeps Other in step with a share, however the share was set. OnSetText handles
        // typed input and checks the limit before the value reaches the field.
        f->OnChange = [this](Field&) { otherShare(kShares, "PER_OTHER"); };
        f->OnSetText = [this](Field& f, const QString& text) { typedShare(kShares, f, text); };
    }
    for (const char* const* s = kSharesConf; *s; ++s) {
        Field* f = Query1->FieldByName(QString::fromLatin1(*s));
        f->OnChange = [this](Field&) { otherShare(kSharesConf, "PER_OTHER_CONF"); };
        f->OnSetText = [this](Field& f, const QString& text) { typedShare(kSharesConf, f, text); };
    }
    // The buttons depend on the signatures stored for the request just opened.
    refreshApprovals();
}

// Other = 100 less the four shares, an empty share counting 0; no bound.
// Each share counts at the two decimals its column stores (its editor refuses
// more), so the five stored shares add up to 100.
void Tfrmairrequestform::otherShare(const char* const* shares, const char* other)
{
    // Writing a rounded share below fires OnChange, which leads back here; the flag stops that
    // recursion.
    if (sharing_)
        return;
    sharing_ = true;
    // Example: shares of 12.5, 30, 40 and 10 leave 7.5 for Other. A null share is skipped, which
    // has the effect of 0.
    double rest = 100;
    for (const char* const* s = shares; *s; ++s) {
        Field* f = Query1->FieldByName(QString::fromLatin1(*s));
        if (f->IsNull())
            continue;
        const double v = RoundHalfAway(f->AsFloat(), 2);
        // A share set from code may have more decimals: 33.333 is written back as 33.33. A share
        // that already fits is not written again.
        if (v != f->AsFloat())
            f->setValue(v);
        rest -= v;
    }
    // Repeated subtraction of doubles can leave a tiny remainder, so the result is rounded once
    // more.
    Query1->FieldByName(QString::fromLatin1(other))->setValue(RoundHalfAway(rest, 2));
    sharing_ = false;
}

// A typed share takes at most what the other shares of its row leave of 100
// (Other would go below 0): more is refused by the share's caption.
void Tfrmairrequestform::typedShare(const char* const* shares, Field& f, const QString& text)
{
    // Thousands separators are removed, and the C locale reads the point as the decimal sign
    // whatever the system settings. Text that is no number reads as 0 and passes the limit; the
    // original text is then handed to the field.
    QString plain = text.trimmed();
    plain.remove(QLatin1Char(','));
    const double v = RoundHalfAway(QLocale::c().toDouble(plain), 2);
    double others = 0;
    for (const char* const* s = shares; *s; ++s) {
        const Field* o = Query1->FieldByName(QString::fromLatin1(*s));
        // The typed field itself is left out by address, as its old value is about to be replaced.
        if (o != &f && !o->IsNull())
            others += RoundHalfAway(o->AsFloat(), 2);
    }
    // Example: other shares of 60 and 25 leave 15, so 15 is accepted and 15.01 refused. If the
    // others already exceed 100, the room is 0 rather than negative.
    const double room = std::max(0.0, RoundHalfAway(100 - others, 2));
    // The small tolerance keeps a value equal to the room from being refused over binary rounding.
    if (v > room + 1e-9) {
        // The message names the box as the user sees it; without a matching edit the field name
        // stands in.
        QString caption = f.FieldName();
        for (const DBEdit* e : findChildren<DBEdit*>())
            if (e->DataField().compare(f.FieldName(), Qt::CaseInsensitive) == 0)
                caption = ControlCaption(e, &f);
        // The exception leaves before setValue, so the field keeps its former value.
        throw ConversionError(QStringLiteral("%1 must be a number from 0 to %2.").arg(caption, FloatToStr(room)));
    }
    f.setValue(text);
}

// Derives the stage button and the cost rows from the current row. Stage 1.0 shows "Active" and no
// cost row, 2.0 "Notice to" with the requested shares, the 3 stages "Debit Note" with the
// confirmed ones added, 4.0 "To be acted" with the actual costs as well, and 5.0 a disabled
// "Acted".
void Tfrmairrequestform::DataSource1DataChange()
{
    // The panels are created before BitBtn1, so once the button exists they can be used too.
    if (!BitBtn1)
        return;
    const bool hasRow = Query1->Active() && Query1->currentRow() >= 0;
    const Field* f = hasRow ? Query1->FindField(QStringLiteral("STAGECODE")) : nullptr;
    QString caption;
    bool r1 = true, r2 = true, r3 = true, enabled = true;
    if (!hasRow || !f) {
        caption = QStringLiteral("Application");
        r1 = r2 = r3 = false;
    } else {
        const QString code = f->IsNull() ? QString() : f->AsString();
        // A stored row without a stage is treated as no request. During an insert the stage may be
        // empty for a moment, and that case falls through to "Active".
        if (f->IsNull() && Query1->State() != DataSetState::Insert) {
            caption = QStringLiteral("Application");
            r1 = r2 = r3 = false;
        } else if (code.isEmpty() || code == QLatin1String("1.0")) {
            caption = QStringLiteral("Active");
            r1 = r2 = r3 = false;
        } else if (code == QLatin1String("2.0")) {
            caption = QStringLiteral("Notice to");
            r2 = r3 = false;
        } else if (code == QLatin1String("4.0")) {
            caption = QStringLiteral("To be acted");
        } else if (code == QLatin1String("5.0")) {
            caption = QStringLiteral("Acted");
            enabled = false;
        } else {
            // Takes 3.0 and its substages such as 3.1.2, along with codes not listed above.
            caption = QStringLiteral("Debit Note");
            r3 = false;
        }
    }
    BitBtn1->setText(caption);
    BitBtn1->setEnabled(enabled);
    Panel1->setVisible(r1);
    Panel2->setVisible(r2);
    Panel3->setVisible(r3);
}

// Moves the request one stage on. The captions compared here are those set in
// DataSource1DataChange, and a text changed there has to be changed here too. The new stage stays
// in the edited row until the request is saved.
void Tfrmairrequestform::BitBtn1Click()
{
    const QString caption = BitBtn1->text();
    if (caption == QLatin1String("Application")) {
        // Without a manifest a new request would have no keys.
        if (!manifest() || manifest()->currentManifest().isNull() || !Query1->Active())
            return;
        Query1->Append();
        DataSource1DataChange();
        return;
    }
    QString code, entry;
    if (caption == QLatin1String("Active")) {
        const QString rcode = Query1->FieldByName(QStringLiteral("RCODE"))->AsString();
        // Reasons A and B go from 1.0 straight to 4.0, leaving out the activation and notice
        // stages. They are the same codes for which choosing a reason puts 100 on the customer.
        const bool direct = rcode == QLatin1String("A") || rcode == QLatin1String("B");
        code = direct ? QStringLiteral("4.0") : QStringLiteral("2.0");
        entry = direct ? QStringLiteral("4-") : QStringLiteral("2-");
    } else if (caption == QLatin1String("Notice to")) {
        code = QStringLiteral("3.0");
        entry = QStringLiteral("3-");
    } else if (caption == QLatin1String("Debit Note")) {
        code = QStringLiteral("4.0");
        entry = QStringLiteral("4-");
    } else if (caption == QLatin1String("To be acted")) {
        code = QStringLiteral("5.0");
        entry = QStringLiteral("5-");
    } else {
        return;
    }
    // A row already being edited or inserted takes the values as it is.
    if (Query1->State() == DataSetState::Browse)
        Query1->Edit();
    Query1->FieldByName(QStringLiteral("STAGECODE"))->setValue(code);
    Field* ulist = Query1->FieldByName(QStringLiteral("ULIST"));
    // Adds to the trail that ApprovalLines later takes apart: "1-ANN;" activated by BOB becomes
    // "1-ANN;2-BOB;". The closing ";" is needed, since the next mark is recognised by it.
    ulist->setValue(ulist->AsString().trimmed() + entry + userId() + QLatin1Char(';'));
    DataSource1DataChange();
}

// A new request: the manifest's keys, stage 1.0, shares all on Other, and
// the number from the count of requests (the next free one on a clash).
void Tfrmairrequestform::Query1NewRecord()
{
    Query2->OpenWith(airfreight_sql::sql("requestCount"));
    // Starts from the number of requests plus one; with 41 requests the first attempt is 42, with
    // none it is 1.
    int n = (Query2->IsEmpty() || Query2->Fields(0)->IsNull() ? 0 : Query2->Fields(0)->AsInteger()) + 1;
    QString kesto;
    kesto = noticeString(QStringLiteral("kesto"));
    // Two characters of the notice's kesto and four digits: 7 becomes "0007" and 123 becomes
    // "0123". From 10000 on the leading digits drop off, so 12345 gives "2345".
    auto number = [&kesto](int k) { return kesto.left(2) + (QStringLiteral("000") + QString::number(k)).right(4); };
    // Four digits allow 10000 different endings, so that many attempts cover them once; the search
    // stops at the first one not taken.
    for (int tries = 0; tries < 10000; ++tries, ++n) {
        Query2->OpenWith(airfreight_sql::sql("afrnoTaken"), {number(n)});
        if (Query2->Fields(0)->AsInteger() == 0)
            break;
    }
    auto set = [this](const char* f, const QVariant& v) { Query1->FieldByName(QString::fromLatin1(f))->setValue(v); };
    set("KESTO", kesto);
    // The manifest's number and keys are set together, and just when the manifest field is there.
    if (const Field* voyn = manifestField(QStringLiteral("voyn"))) {
        const ManifestRef m = manifest()->currentManifest();
        set("MANIFEST", voyn->AsString());
        set("SEQ", m.seq);
        set("SEQ1", m.seq1);
    }
    set("STAGECODE", QStringLiteral("1.0"));
    for (const char* f : {"ISREQUESTED", "ISCONFIRMED", "ISACTUALED"})
        set(f, 0);
    // Four shares of 0 belong with the 100 on Other set below, so the five add up from the start.
    for (const char* const* s = kShares; *s; ++s)
        set(*s, 0);
    for (const char* const* s = kSharesConf; *s; ++s)
        set(*s, 0);
    set("PER_OTHER", 100);
    set("PER_OTHER_CONF", 100);
    for (const char* f : {"HEADOFFICE_ACTCOST", "FACTORY_ACTCOST", "BUYER_ACTCOST", "SUPPLIER_ACTCOST", "OTHER_ACTCOST",
                          "ESTFRTRATE", "ACTFRTRATE", "DEBIT_AIRFRTCOST", "DEBIT_CHARGE"})
        set(f, 0);
    set("AFRNO", number(n));
    set("ULIST", QStringLiteral("1-") + userId() + QLatin1Char(';'));
}

// The approvals are written apart from the row: a save carries the stored
// signatures, so it never clears one given meanwhile.
void Tfrmairrequestform::Query1BeforePost()
{
    Query3->OpenWith(airfreight_sql::sql("signatures"),
                     {Query1->FieldByName(QStringLiteral("SEQ"))->AsInteger(),
                      Query1->FieldByName(QStringLiteral("SEQ1"))->AsInteger()});
    // The first save of a request finds no stored row and keeps its own values.
    if (Query3->IsEmpty())
        return;
    for (const char* f : {"OA_SIGNED", "FTY_SIGNED", "HK_SIGNED"}) {
        Field* stored = Query3->FieldByName(QString::fromLatin1(f));
        Field* row = Query1->FieldByName(QString::fromLatin1(f));
        // Equal values are not written again, which avoids needless change events.
        if (stored->Value() != row->Value())
            row->setValue(stored->Value());
    }
}

// Hands the row to saverecord after the post, so it already carries the signatures that
// Query1BeforePost put in.
void Tfrmairrequestform::Query1AfterPost() { saverecord(Query1, 0, 1, -1, -1, -1, -1); }

// Besides the Save button, the report button and the OK of the plant split call this to store
// pending edits.
void Tfrmairrequestform::BitBtn2Click() { FormKit::postRow(*Query1); }

// Rebuilds the project lines of the request with the actual freight rate from the row on screen,
// so a rate not yet saved is used as well. Query1 needs a current row; the callers check for one
// first.
void Tfrmairrequestform::generateDetail()
{
    Query2->ExecuteWith(airfreight_sql::sql("genDetail"),
                        {requestSeq(), requestSeq1(), Query1->FieldByName(QStringLiteral("ACTFRTRATE"))->AsFloat()});
}

// The chosen reason is written into this form's row, so there has to be one before the list is
// opened.
void Tfrmairrequestform::SpeedButton1Click()
{
    if (!requestExists())
        return;
    OpenRegistered<Tfrmairreason>(QStringLiteral("Tfrmairreason"));
}

void Tfrmairrequestform::SpeedButton2Click() { OpenRegistered<Tfrmairrequest1>(QStringLiteral("Tfrmairrequest1")); }

void Tfrmairrequestform::BitBtn3Click()
{
    if (!requestExists())
        return;
    OpenRegistered<Tfrmdebitnote>(QStringLiteral("Tfrmdebitnote"));
}

void Tfrmairrequestform::BitBtn4Click()
{
    if (!requestExists())
        return;
    WaitCursor wait;
    // The lines are generated before the window opens its query, so that it loads the new ones.
    generateDetail();
    const int seq = requestSeq(), seq1 = requestSeq1();
    OpenRegistered<Tfrmairprjdtl>(QStringLiteral("Tfrmairprjdtl"), std::nullopt, [this, seq, seq1](Tfrmairprjdtl& f) {
        // The window shows the notice in its header through this binding. Its query is opened here
        // because the window does not open it itself; the keys were copied so that they do not
        // depend on the row later.
        f.bindAs(*this);
        f.Query1->OpenWith(airfreight_sql::sql("detail"), {seq, seq1});
    });
}

void Tfrmairrequestform::BitBtn5Click()
{
    // Saves first, so that the generated lines and the report start from the current entries.
    BitBtn2Click();
    if (requestExists())
        generateDetail();
    OpenRegistered<Tfrmairreport>(QStringLiteral("Tfrmairreport"));
}

// Each approval button stays enabled while its stored signature is empty.
void Tfrmairrequestform::refreshApprovals()
{
    // Without a stored request the result is empty and the three buttons stay enabled; approve
    // then does its own checks.
    Query3->OpenWith(airfreight_sql::sql("signatures"), {requestSeq(), requestSeq1()});
    auto unsigned_ = [this](const char* f) {
        return Query3->IsEmpty() || Query3->FieldByName(QString::fromLatin1(f))->AsString().isEmpty();
    };
    BitBtn6->setEnabled(unsigned_("oa_signed"));
    BitBtn7->setEnabled(unsigned_("fty_signed"));
    BitBtn8->setEnabled(unsigned_("hk_signed"));
}

void Tfrmairrequestform::BitBtn6Click() { approve(Approver::HkOa); }
void Tfrmairrequestform::BitBtn7Click() { approve(Approver::FtyGm); }
void Tfrmairrequestform::BitBtn8Click() { approve(Approver::HkGm); }

// Signs the request for one approver: the right is checked, then the previous signature, then the
// column is written and the mail prepared. The approver's number indexes both arrays, so the
// enumerators have to keep the order of these columns.
void Tfrmairrequestform::approve(Approver who)
{
    static const char* const rights[] = {"air_oa", "air_fty", "air_hk"};
    static const char* const columns[] = {"oa_signed", "fty_signed", "hk_signed"};
    const int k = int(who);
    if (!HasRight(QString::fromLatin1(rights[k]))) {
        ShowMessage(QStringLiteral("No authority!"));
        return;
    }
    const int seq = requestSeq(), seq1 = requestSeq1();
    QString plant, division;
    if (who == Approver::HkOa) {
        Query2->OpenWith(airfreight_sql::sql("plant"), {seq});
        plant = Query2->IsEmpty() ? QString() : Query2->Fields(0)->AsString();
    } else {
        // The later two approvals choose their mail route by division as well; the first does not
        // use it.
        Query2->OpenWith(airfreight_sql::sql("plantDivision"), {seq});
        if (!Query2->IsEmpty()) {
            plant = Query2->Fields(0)->AsString();
            division = Query2->Fields(1)->AsString();
        }
    }
    // No division row, or a null plant or division, is an empty text: the
    // routes of an empty division match it.
    plant = emptyForNull(plant);
    division = emptyForNull(division);
    // The order reads the stored signatures, so an approval given in another window counts.
    if (who != Approver::HkOa) {
        Query3->OpenWith(airfreight_sql::sql("signatures"), {seq, seq1});
        // The column before the approver's own: the factory GM waits for oa_signed and the HK GM
        // for fty_signed. The first approver has no predecessor, which is why the block leaves
        // HkOa out; k - 1 would be -1.
        const char* before = columns[k - 1];
        if (Query3->IsEmpty() || Query3->FieldByName(QString::fromLatin1(before))->AsString().isEmpty()) {
            ShowMessage(who == Approver::FtyGm ? QStringLiteral("Please wait for ZIDE manager to approve it first!")
                                               : QStringLiteral("Please wait for Fty GM to approve it first!"));
            return;
        }
    }
    ClientDataSet w;
    const SqlText& write = who == Approver::HkOa    ? airfreight_sql::sql("signOa")
                           : who == Approver::FtyGm ? airfreight_sql::sql("signFty")
                                                    : airfreight_sql::sql("signHk");
    // The signature is written only while the column is empty: a second
    // approver at the same time learns who signed, and no mail goes twice.
    w.ExecuteWith(write, {userId(), seq, seq1});
    // No written row has two possible causes: someone else has signed, or no stored row matches
    // the keys. Reading the column again tells them apart, and an empty signer stands for the
    // second.
    if (w.RowsAffected() <= 0) {
        Query3->OpenWith(airfreight_sql::sql("signatures"), {seq, seq1});
        const QString signer = Query3->IsEmpty() ? QString() : Query3->FieldByName(QString::fromLatin1(columns[k]))->AsString();
        if (signer.isEmpty()) {
            ShowMessage(QStringLiteral("Can not save!"));
            return;
        }
        ShowMessage(QStringLiteral("Already approved by ") + signer + QLatin1Char('!'));
        // Brings the other approver's signature onto the screen and updates the buttons.
        reloadRequest();
        return;
    }
    // The row on screen shows the signature too.
    Field* sig = Query1->FieldByName(QString::fromLatin1(columns[k]));
    // The signature is already stored. In a browsed row it is just shown, without starting an
    // edit; in a row being edited it becomes part of the edit, which a later save repeats.
    if (Query1->State() == DataSetState::Browse)
        Query1->RefreshCurrentValues({{sig->FieldName(), userId()}});
    else
        sig->setValue(userId());
    refreshApprovals();
    // Mail stage 0 is the first request, so the approvals use 1 to 3: the first approver has k = 0
    // and sends the mail of stage 1.
    prepareMail(k + 1, plant, division);
}

void Tfrmairrequestform::BitBtn9Click()
{
    // "0" is none of the four divisions that prepareMail looks up, so a missing division leads to
    // no settings user.
    QString division = QStringLiteral("0");
    ClientDataSet q;
    q.OpenWith(airfreight_sql::sql("division"), {boundNoticeSeq()});
    if (!q.IsEmpty() && !q.Fields(0)->IsNull())
        division = q.Fields(0)->AsString();
    // The same dataset is opened again; the division was copied out before that.
    q.OpenWith(airfreight_sql::sql("plant"), {requestSeq()});
    prepareMail(0, emptyForNull(q.IsEmpty() ? QString() : q.Fields(0)->AsString()), division);
}

// Looks up the recipients and opens the mail window filled in, without sending anything here.
// Stage 0 asks for the first approval, 1 to 3 report a finished one, and the number also picks the
// subject.
void Tfrmairrequestform::prepareMail(int stage, const QString& plant, const QString& division)
{
    static const char* const subjects[] = {
        "Request for Approval of Air-freight Request Form -  Kesto#  ",
        "HKOAM approval completed, request for factory GM approval of Air-freight Request Form -  Kesto#  ",
        "Factory GM approval completed, request for HKGM approval of Air-freight Request Form -  Kesto#  ",
        "Completed notice on the Air-freight Request Form -  Kesto#  "};
    const QString noticePlant = emptyForNull(noticeString(QStringLiteral("tplant")));
    ClientDataSet route;
    switch (stage) {
    case 0: {
        QString user;
        // For division "B" the user is read from the setting airfreight/route_user_B, with AFR_B
        // as the default.
        if (QStringList{"A", "B", "C", "D"}.contains(division))
            user = SiteSettings::instance()
                       .value(QStringLiteral("airfreight/route_user_") + division, QStringLiteral("AFR_") + division)
                       .toString();
        route.OpenWith(airfreight_sql::sql("routeRequest"), {noticePlant, user});
        break;
    }
    case 1:
        route.OpenWith(airfreight_sql::sql("routeOa"), {noticePlant, userId()});
        break;
    case 2:
        route.OpenWith(airfreight_sql::sql("routeFty"), {noticePlant, userId(), division});
        break;
    default:
        route.OpenWith(airfreight_sql::sql("routeHk"), {noticePlant, userId(), division});
        break;
    }
    const bool hasRow = Query1->Active() && Query1->currentRow() >= 0;
    const bool confirmed = hasRow && Query1->FieldByName(QStringLiteral("ISCONFIRMED"))->AsBoolean();
    // Once the request is marked as confirmed, the mail quotes the confirmed percentages instead
    // of the requested ones.
    const char* const* shares = confirmed ? kSharesConf : kShares;
    // Factory, head office, supplier, customer: the order of the mail's lines.
    const int order[] = {1, 0, 3, 2};
    // The row test comes first, so the fields are not read without a current row. Both recipients,
    // the reason code and the four shares have to be there, since the mail quotes them.
    bool complete = hasRow && !route.IsEmpty() && !route.Fields(0)->IsNull() && !route.Fields(1)->IsNull() &&
                    !Query1->FieldByName(QStringLiteral("RCODE"))->AsString().isEmpty();
    for (int i : order)
        complete = complete && !Query1->FieldByName(QString::fromLatin1(shares[i]))->IsNull();
    // Just the mail is dropped here; a signature written by approve before this call stays stored.
    if (!complete) {
        ShowMessage(QStringLiteral("No mail route for this request!"));
        return;
    }
    // A share of 12.5 appears as "12.50%".
    auto share = [&](int i) {
        return FormatFloat(QStringLiteral("0.00"), Query1->FieldByName(QString::fromLatin1(shares[i]))->AsFloat()) +
               QLatin1Char('%');
    };
    const QString cost = FormatFloat(QStringLiteral("0.00"), Query1->FieldByName(QStringLiteral("ESTTTLFRTCOST"))->AsFloat());
    const QString voyn = manifestString(QStringLiteral("voyn"));
    const QString subject = QString::fromLatin1(subjects[stage]) + plant + QLatin1Char(':') +
                            Query1->FieldByName(QStringLiteral("KESTO"))->AsString() + QStringLiteral(" - ") + voyn;
    const QStringList lines = {QStringLiteral("Reason Code : ") + Query1->FieldByName(QStringLiteral("RCODE"))->AsString(),
                               QStringLiteral(" "),
                               share(1) + QStringLiteral(" - Factory"),
                               share(0) + QStringLiteral(" - Quorin HK"),
                               share(3) + QStringLiteral(" - Supplier"),
                               share(2) + QStringLiteral(" - Customer"),
                               QStringLiteral(" "),
                               QStringLiteral("Estimate Airfreight expense : HK$ ") + cost};
    const QString to = route.Fields(0)->AsString(), cc = route.Fields(1)->AsString();
    // The callback uses the local texts by reference, so it has to run before this method returns.
    OpenRegistered<TfrmDaduz_Mail>(QStringLiteral("TfrmDaduz_Mail"), std::nullopt, [&](TfrmDaduz_Mail& m) {
        m.Edit3->setText(to);
        m.Edit4->setText(cc);
        m.Edit5->setText(subject);
        // The memo is emptied first, so text left in the mail window does not mix with the new
        // lines.
        m.Memo1->clear();
        for (const QString& l : lines)
            m.Memo1->appendPlainText(l);
    });
}

// ---- per-plant split ----

Tfrmairrequest1::Tfrmairrequest1(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Freight Cost Difference on Factory"));
    // The boxes edit the request form's own row, not a copy. If that form is not open they have no
    // source and stay unbound.
    DataSource* src = frmairrequestform ? frmairrequestform->DataSource1 : nullptr;
    Builder b{this, src};
    auto* v = new QVBoxLayout(this);
    auto group = [&](const char* title, const char* const* fields, bool percent) {
        auto* g = new QGroupBox(QString::fromLatin1(title), this);
        auto* row = new QHBoxLayout(g);
        const char* const captions[] = {"SL:  ", "RX:  ", "GG:  ", "CL:  "};
        for (int i = 0; i < 4; ++i) {
            auto* cell = new QWidget(g);
            auto* l = new QHBoxLayout(cell);
            l->setContentsMargins(0, 0, 0, 0);
            // Numbering starts again at DBEdit1 in this window: the confirmed group takes 1 to 4
            // and the actual group 5 to 8. Hidden cells are built too and keep their numbers.
            b.edit(l, QString::fromLatin1(captions[i]), fields[i], percent ? QStringLiteral(" %  ") : QString(), cell);
            row->addWidget(cell);
            cell->setVisible(i != 2);   // the GG pair stays hidden
        }
        v->addWidget(g);
    };
    static const char* const conf[] = {"SL01", "KB01", "FJ01", "CL01"};
    static const char* const act[] = {"SL02", "KB02", "FJ02", "CL02"};
    group("Freight cost different on (Confirmed)", conf, true);
    group("Freight cost different on (Actual HK$)", act, false);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    v->addWidget(ok);
    FormKit::wire(this, {{"BitBtn1", &Tfrmairrequest1::BitBtn1Click}});
}

// OK saves the whole request row through the request form, pending edits made there included, and
// then closes this window.
void Tfrmairrequest1::BitBtn1Click()
{
    if (frmairrequestform)
        frmairrequestform->BitBtn2Click();
    Close();
}

void Tfrmairrequest1::FormClose(CloseAction& action) { action = CloseAction::Free; }

Tfrmairrequestform* OpenAirRequestForm(ManifestContext& manifest)
{
    // Gives up with a null pointer when the form is not built, so callers have to check the
    // result.
    if (!FormRegistry::built(QStringLiteral("Tfrmairrequestform"), QStringLiteral("Air Request Form")))
        return nullptr;
    // The manifest is bound in the callback because FormShow reads its keys; it has to be in place
    // before the window appears.
    return OpenRegistered<Tfrmairrequestform>(QStringLiteral("Tfrmairrequestform"),
                                              [&](Tfrmairrequestform& f) { f.bindManifest(manifest); });
}

// Has to run before one of these windows is opened, since OpenRegistered finds them by name. The
// names must equal the texts used in the calls above; the reason list is the one shown maximized.
void registerAirfreightForms()
{
    RegisterForm(QStringLiteral("Tfrmairrequestform"), frmairrequestform, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmairrequest1"), frmairrequest1, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmairreport"), frmairreport, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmairreason"), frmairreason, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmairprjdtl"), frmairprjdtl, {{FormOwner::None, ShowAs::Show}});
    registerDebitNoteForms();
}
