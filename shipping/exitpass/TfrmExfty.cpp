/*
 * Issues, edits and prints the exit pass for goods leaving under a set of shipping advices.
 * ExitPassKey turns the advices into a text key, and IssueExitPass opens the form with the pass
 * stored under that key or inserts a new one with the next number. The row therefore exists before
 * anything is typed, and the print button only updates it, then fills the labels that buildReport
 * laid out and prints. A separate enquiry form lists stored passes and exports the list; it does
 * not hand a pass back to the pass form.
 */
#include "shipping/exitpass/TfrmExfty.h"

#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/sitesettings.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"
#include "shipping/advice/advicewrites.h"
#include "shipping/advice/shpadvice_sql.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

FormVar<TfrmExfty> frmExfty;
FormVar<Tfrmexfty_enquery> frmexfty_enquery;

namespace {

QLineEdit* passEdit(QWidget* form, QFormLayout* f, const char* name, const QString& caption)
{
    auto* e = new QLineEdit(form);
    e->setObjectName(QLatin1String(name));
    f->addRow(caption, e);
    return e;
}

DateEdit* passDate(QWidget* form, QFormLayout* f, const char* name, const QString& caption)
{
    auto* d = new DateEdit(form);
    d->setObjectName(QLatin1String(name));
    f->addRow(caption, d);
    return d;
}

// An empty date box is bound as a null of date type, so the column is cleared instead of receiving
// an invalid date.
QVariant dateOrNull(const DateEdit* d)
{
    return d->isEmpty() ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(d->Date());
}

// Caption and value lines of the pass form, top to bottom.
struct PassLine {
    const char* caption;
    // Name of the value label. buildReport names the caption label beside it cap_ plus this, as in
    // cap_lbl_mz, and printing looks both up by name.
    const char* value;
};
const PassLine kPassLines[] = {
    {"出貨日期：", "lbl_dt"},      {"貨車號：", "lbl_truck"}, {"貨品箱數：", "lbl_box"},
    {"尾箱數：", "lbl_box1"},      {"包裝部點數人：", "lbl_count"}, {"總務部點數人：", "lbl_sign"},
    {"保安簽名：", "lbl_secu"},    {"毛重：", "lbl_mz"},       {"淨淨重：", "lbl_nw"},
    {"司機簽收：", "lbl_driver"},  {"日期：", "lbl_driverdt"},
};

} // namespace

// Reads the seven characters after the two-letter prefix as a number, adds one and pads back to
// seven digits: EX0010001 gives 10001, then EX0010002. An empty or non-numeric highest value
// starts the series at EX0010001.
QString NextExitPassNumber(const QString& highest)
{
    bool ok = false;
    const int n = highest.mid(2, 7).toInt(&ok);
    if (highest.isEmpty() || !ok)
        return QStringLiteral("EX0010001");
    return QStringLiteral("EX") + QStringLiteral("%1").arg(n + 1, 7, 10, QLatin1Char('0'));
}

// Plant A with 100 and plant B with 7 give A-100,B-7. The order of the list is part of the key:
// the same advices listed the other way round give B-7,A-100, which is a different text.
QString ExitPassKey(const QList<std::pair<QString, QString>>& advices)
{
    QStringList parts;
    for (const auto& [plant, number] : advices)
        parts << plant + QStringLiteral("-") + number;
    return parts.join(QLatin1Char(','));
}

TfrmExfty::TfrmExfty(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("貨物出門條"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    auto* numberRow = new QHBoxLayout;
    edt1 = new QLineEdit(this);
    edt1->setObjectName(QStringLiteral("edt1"));
    // The number cannot be typed, because saving uses it to find the row to update.
    edt1->setReadOnly(true);
    numberRow->addWidget(edt1);
    auto* enquiry = new QToolButton(this);
    enquiry->setObjectName(QStringLiteral("SpeedButton1"));
    enquiry->setToolTip(QStringLiteral("Enquery"));
    enquiry->setText(QStringLiteral("..."));
    numberRow->addWidget(enquiry);
    f->addRow(QStringLiteral("編號: "), numberRow);
    _edt2 = passDate(this, f, "_edt2", QStringLiteral("出貨日期: "));
    edt2 = passEdit(this, f, "edt2", QStringLiteral("貨車號: "));
    edt3 = passEdit(this, f, "edt3", QStringLiteral("貨品箱數: "));
    edt4 = passEdit(this, f, "edt4", QStringLiteral("尾箱數: "));
    edt5 = passEdit(this, f, "edt5", QStringLiteral("包裝部點數人: "));
    edt6 = passEdit(this, f, "edt6", QStringLiteral("總務部點數人: "));
    edt7 = passEdit(this, f, "edt7", QStringLiteral("保安簽名: "));
    Edt8 = passEdit(this, f, "Edt8", QStringLiteral("毛重: "));
    Edt9 = passEdit(this, f, "Edt9", QStringLiteral("淨淨重: "));
    Edt10 = passEdit(this, f, "Edt10", QStringLiteral("司機簽收: "));
    DtEdit1 = passDate(this, f, "DtEdit1", QStringLiteral("日期: "));
    // QLineEdit applies these limits to text set by code too, so a longer stored value is cut when
    // loadPass shows it.
    edt3->setMaxLength(5);
    edt4->setMaxLength(5);
    for (QLineEdit* e : {edt2, edt5, edt6, edt7, Edt8, Edt9, Edt10})
        e->setMaxLength(20);
    v->addLayout(f);
    CheckBox1 = new QCheckBox(QStringLiteral("顯示毛重、淨淨重"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    v->addWidget(CheckBox1);
    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(QStringLiteral("打印"), this);
    print->setObjectName(QStringLiteral("BitBtn1"));
    auto* exit = new QPushButton(QStringLiteral("退出"), this);
    exit->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(print);
    buttons->addWidget(exit);
    v->addLayout(buttons);
    FormKit::wire(this, {{"BitBtn1", &TfrmExfty::BitBtn1Click}, {"SpeedButton1", &TfrmExfty::SpeedButton1Click}});
    FormKit::wireClose(this, "BitBtn2");
    buildReport();
}

// Closing frees the form, so a pass opened later starts with empty boxes, which loadPass relies on
// for null fields.
void TfrmExfty::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Puts the whole pass in the header band, as the report is given no dataset to step through. The
// component names given here are the ones BitBtn1Click looks up, so renaming one means changing
// both.
void TfrmExfty::buildReport()
{
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->Orientation = QPageLayout::Portrait;
    r->setMargins(6.35);
    ReportBand* h = r->Header();
    h->Height = 120;
    const double w = r->contentWidth();
    auto* title = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("貨物出門條"), 0, 0, w, 10);
    title->Font.setPointSize(18);
    title->Font.setBold(true);
    title->Alignment = TextAlign::Center;
    auto* company = h->addLabel(QStringLiteral("lbl_company"), QString(), 0, 11, w, 7);
    company->Font.setPointSize(12);
    company->Alignment = TextAlign::Center;
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("編號："), 10, 22, 20, 7);
    h->addLabel(QStringLiteral("lbl_no"), QString(), 30, 22, 40, 7);
    auto* bc = h->add<ReportBarCode>(QStringLiteral("ppBarCode1"), 80, 20, 110, 14);
    // Narrow bars of 0.254 mm at a ratio of 3 make wide bars of 0.762 mm.
    bc->BarWidthMm = 0.254;
    bc->WideBarRatio = 3.0;
    double top = 38;
    for (const PassLine& l : kPassLines) {
        h->addLabel(QStringLiteral("cap_") + QLatin1String(l.value), QString::fromUtf8(l.caption), 10, top, 40, 7);
        h->addLabel(QLatin1String(l.value), QString(), 50, top, 100, 7);
        top += 8;
    }
}

// Fills the boxes from the current row of p, so the caller checks first that there is one. A null
// text or signing date leaves its box untouched.
void TfrmExfty::loadPass(ClientDataSet& p)
{
    edt1->setText(p.FieldByName(QStringLiteral("ex_no"))->AsString());
    _edt2->setDate2(p.FieldByName(QStringLiteral("ex_dt"))->AsDate());
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {edt2, "ex_truck"}, {edt3, "ex_box"}, {edt4, "ex_box1"}, {edt5, "ex_count"}, {edt6, "ex_sign"},
        {edt7, "ex_secu"},  {Edt8, "ex_mz"},  {Edt9, "ex_nw"},   {Edt10, "ex_sign_d"}};
    for (const auto& [e, f] : boxes)
        if (!p.FieldByName(QLatin1String(f))->IsNull())
            e->setText(p.FieldByName(QLatin1String(f))->AsString());
    if (!p.FieldByName(QStringLiteral("ex_sign_d_dt"))->IsNull())
        DtEdit1->setDate2(p.FieldByName(QStringLiteral("ex_sign_d_dt"))->AsDate());
}

// The typed boxes are written bound (any text stands), then the pass prints.
void TfrmExfty::BitBtn1Click()
{
    // No number means no pass was issued or loaded, so there is neither a row to save nor anything
    // to print.
    const QString number = edt1->text();
    if (number.isEmpty())
        return;
    // UpdateOnly fits because IssueExitPass has already inserted the row. The flag given to
    // ExitPassWrite tells whether a signing date was entered.
    try {
        // Without a signing date the stored one stays.
        RowSave(ExitPassWrite(!DtEdit1->isEmpty()))
            .save({{QStringLiteral("ex_no"), number},
                   {QStringLiteral("ex_dt"), dateOrNull(_edt2)},
                   {QStringLiteral("ex_truck"), edt2->text()},
                   {QStringLiteral("ex_box"), edt3->text()},
                   {QStringLiteral("ex_box1"), edt4->text()},
                   {QStringLiteral("ex_count"), edt5->text()},
                   {QStringLiteral("ex_sign"), edt6->text()},
                   {QStringLiteral("ex_secu"), edt7->text()},
                   {QStringLiteral("ex_mz"), Edt8->text()},
                   {QStringLiteral("ex_nw"), Edt9->text()},
                   {QStringLiteral("ex_sign_d"), Edt10->text()},
                   {QStringLiteral("ex_sign_d_dt"), dateOrNull(DtEdit1)}},
                  SaveMode::UpdateOnly);
    } catch (const DataError&) {
        // There is no return here: after the message the pass still prints from what is in the
        // boxes.
        ShowMessage(QStringLiteral("Can not save!"));
    }
    auto label = [this](const char* n) { return ppReport1->Component<ReportLabel>(QLatin1String(n)); };
    label("lbl_company")->Caption =
        SiteSettings::instance().text(QStringLiteral("shipping/exit_pass_company"), QStringLiteral("Merovan Garments Ltd"));
    label("lbl_no")->Caption = number;
    ppReport1->Component<ReportBarCode>(QStringLiteral("ppBarCode1"))->Data = number;
    label("lbl_dt")->Caption = _edt2->isEmpty() ? QString() : _edt2->text();
    label("lbl_truck")->Caption = edt2->text();
    label("lbl_box")->Caption = edt3->text();
    label("lbl_box1")->Caption = edt4->text();
    label("lbl_count")->Caption = edt5->text();
    label("lbl_sign")->Caption = edt6->text();
    label("lbl_secu")->Caption = edt7->text();
    label("lbl_mz")->Caption = Edt8->text();
    label("lbl_nw")->Caption = Edt9->text();
    // Captions and values go together, so no caption stands without its figure. Visible is set
    // both ways because the same report object is used for every print of this form.
    const bool weights = CheckBox1->isChecked();
    for (const char* n : {"cap_lbl_mz", "lbl_mz", "cap_lbl_nw", "lbl_nw"})
        label(n)->Visible = weights;
    ppReport1->Print();
}

void TfrmExfty::SpeedButton1Click()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmexfty_enquery, o);
}

// Asking twice with the same key brings back the stored pass; only an unknown key takes a new
// number.
TfrmExfty* IssueExitPass(const QString& key)
{
    WaitCursor wait;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    // key is captured by reference, so OpenForm has to run this before IssueExitPass returns.
    return OpenForm(frmExfty, o, [&key](TfrmExfty& f) {
        ClientDataSet q;
        q.OpenWith(shpadvice_sql::sql("passOf"), {key});
        if (q.IsEmpty()) {
            ClientDataSet m;
            m.OpenWith(shpadvice_sql::sql("lastPass"));
            const QString number = NextExitPassNumber(m.FieldByName(QStringLiteral("s3"))->AsString());
            // Two users may read the same highest number; the insert of the second is then
            // refused. The early return leaves edt1 unset, so on a fresh form the print button
            // does nothing.
            try {
                ExecuteBound(m, ExitPassNewWrite().insert({{QStringLiteral("ex_no"), number},
                                                           {QStringLiteral("ex_dt"), QDate::currentDate()},
                                                           {QStringLiteral("ex_shpno"), key}}));
            } catch (const DataError&) {
                ShowMessage(QStringLiteral("Exit pass %1 was just taken by another user; please try again.").arg(number));
                return;
            }
            // Set only once the insert has succeeded, so a new number on the form has its row
            // behind it.
            f.edt1->setText(number);
            f._edt2->setDate2(QDate::currentDate());
        } else {
            f.loadPass(q);
        }
    });
}

Tfrmexfty_enquery::Tfrmexfty_enquery(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("貨物出門條記錄查詢"));
    resize(900, 500);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* v = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setReadOnly(true);
    const std::pair<const char*, const char*> cols[] = {
        {"ex_no", "編號"},           {"ex_dt", "出貨日期"},       {"ex_truck", "貨車號"},
        {"ex_box", "貨品箱數"},      {"ex_box1", "尾箱數"},       {"ex_count", "包裝部點數人"},
        {"ex_sign", "總務部點數人"}, {"ex_secu", "保安簽名"},     {"ex_shpno", "Shipping Advice#"}};
    for (const auto& [field, title] : cols)
        DBGridEh1->addColumn(QLatin1String(field), QString::fromUtf8(title));
    v->addWidget(DBGridEh1, 1);
    auto* buttons = new QHBoxLayout;
    auto* exportButton = new QPushButton(QStringLiteral("Export"), this);
    exportButton->setObjectName(QStringLiteral("BitBtn1"));
    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(exportButton);
    buttons->addWidget(exit);
    buttons->addStretch();
    v->addLayout(buttons);
    FormKit::wire(this, {{"BitBtn1", &Tfrmexfty_enquery::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

// Runs on each show, so passes issued since the last one are included.
void Tfrmexfty_enquery::FormShow() { Query1->OpenWith(shpadvice_sql::sql("passes")); }

void Tfrmexfty_enquery::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Exports the grid as the constructor laid it out, so a column added to cols also reaches the
// sheet. Weights are stored with a pass but not listed here.
void Tfrmexfty_enquery::BitBtn1Click()
{
    ExportDataGrid(this, DBGridEh1, QStringLiteral("Export"), QStringLiteral("*.xls"), QStringLiteral("xls"));
}
