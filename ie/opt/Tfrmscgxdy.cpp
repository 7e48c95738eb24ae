/*
 * Lets the user choose an operation class and prints the operations of one style through the
 * report form Tfrmscgxly1. Each showing runs preselect, which sets the check boxes and the class
 * list from the style's data. BitBtn1Click then loads the operations, takes the version from their
 * first row, and fills header, totals and class lines for that version before printing. The class
 * index ties the parts together: it is the position in chk1, the argument of opt::ieClass and the
 * row in the sum arrays, with -1 for unclassified.
 */
#include "ie/opt/Tfrmscgxdy.h"
#include "ui_Tfrmscgxdy.h"

#include "ie/common/iesource.h"
#include "ie/opt/Tfrmscgxly1.h"
#include "ie/opt/classes.h"
#include "ie/opt/opt_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/connect.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"

#include <QCheckBox>

FormVar<Tfrmscgxdy> frmscgxdy;

Tfrmscgxdy::Tfrmscgxdy(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmscgxdy)
{
    ui->setupUi(this);
    // Replaces the window flags as a whole, leaving a system menu and a close button but asking
    // for no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Query1 = FormKit::dataSet(this, "Query1");
    ie::UseIeSource(*Query1);
    QStringList items;
    // The items are added in class order, so the selected position can be used directly as a class
    // index.
    for (int i = 0; i < opt::kClassCount; ++i)
        items << QString::fromUtf8(opt::ieClass(i).item);
    ui->chk1->setItems(items, 1);
    ui->chk1->setItemIndex(0);
    connect(ui->xh1, &QCheckBox::toggled, this, [this] { guarded(this, [&] { xh1Click(); }); });
    connect(ui->xh2, &QCheckBox::toggled, this, [this] { guarded(this, [&] { xh2Click(); }); });
    connectClicks(this, {{ui->BitBtn1, &Tfrmscgxdy::BitBtn1Click}, {ui->BitBtn2, &Tfrmscgxdy::BitBtn2Click}});
}

Tfrmscgxdy::~Tfrmscgxdy()
{
    // The report form is created without a parent, so it has to be deleted here.
    delete report;
    delete ui;
}

bool Tfrmscgxdy::unclassified() const { return ui->xh1->isChecked(); }
int Tfrmscgxdy::classIndex() const { return ui->chk1->ItemIndex(); }

// The current QN of the board takes precedence; without a board the style comes from qnValue.
QString Tfrmscgxdy::boardStyle() const
{
    if (BoardContext* b = board())
        return b->qnRow(b->currentQn()).value(QStringLiteral("cstyle")).toString();
    return qnValue(QStringLiteral("cstyle")).toString();
}

// The text starts with " and ", so the statement it is put into needs a condition before it. If no
// item is selected, the index is -1 as well, and the unclassified flag is used.
QString Tfrmscgxdy::classFilter() const
{
    const int i = unclassified() ? -1 : classIndex();
    return QStringLiteral(" and ") + QLatin1String(opt::ieClass(i).flag) + QStringLiteral("=1");
}

void Tfrmscgxdy::FormClose(CloseAction& action)
{
    action = CloseAction::Hide;   // one instance lives on
}

void Tfrmscgxdy::FormShow()
{
    preselect();
}

// The toggle pair: each box puts the other into the opposite state.
void Tfrmscgxdy::xh1Click()
{
    // Setting the other box below emits its toggled signal, which calls the other handler while
    // this one is still running. The flag makes that nested call return at once, and Done resets
    // it on every way out, exceptions included.
    if (toggling_)
        return;
    toggling_ = true;
    struct Done { bool& t; ~Done() { t = false; } } done{toggling_};
    ui->xh2->setChecked(!ui->xh1->isChecked());
    // Checking xh1 clears the class choice; unchecking it selects the first class.
    ui->chk1->setItemIndex(ui->xh1->isChecked() ? -1 : 0);
}

void Tfrmscgxdy::xh2Click()
{
    if (toggling_)
        return;
    toggling_ = true;
    struct Done { bool& t; ~Done() { t = false; } } done{toggling_};
    ui->xh1->setChecked(!ui->xh2->isChecked());
    ui->chk1->setItemIndex(ui->xh2->isChecked() ? 0 : -1);
}

void Tfrmscgxdy::preselect()
{
    Query1->OpenWith(opt_sql::sql("version"), {boardStyle()});
    // A style with no row or a null version is looked up as version 0.
    const int version = Query1->IsEmpty() || Query1->Fields(0)->IsNull() ? 0 : Query1->Fields(0)->AsInteger();
    Query1->OpenWith(opt_sql::sql("anyClass"), {version});
    // No row, or a null xz04 in the first one, counts as unclassified.
    const bool none = Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("xz04"))->IsNull();
    // The classes present: a non-null value in the first row of each family's statement.
    bool present[opt::kClassCount] = {};
    // Each entry gives a statement and the range of class indexes whose flags it returns: 0, then
    // 1 to 4, 5 to 6 and 7 to 8. Together they cover nine classes, so a new class has to be placed
    // in a range as well as in the class table.
    const struct { const SqlText& st; int first, count; } families[] = {
        {opt_sql::sql("class1"), 0, 1}, {opt_sql::sql("class2"), 1, 4},
        {opt_sql::sql("class3"), 5, 2}, {opt_sql::sql("class4"), 7, 2}};
    for (const auto& f : families) {
        Query1->OpenWith(f.st, {version});
        for (int i = f.first; i < f.first + f.count; ++i)
            present[i] = !Query1->IsEmpty() && !Query1->FieldByName(QLatin1String(opt::ieClass(i).flag))->IsNull();
    }
    Query1->Close();
    // With the flag set the click handlers do nothing, so both boxes are set by hand and chk1 is
    // left for the code below.
    toggling_ = true;
    ui->xh1->setChecked(none);
    ui->xh2->setChecked(!none);
    toggling_ = false;
    if (none) {
        ui->chk1->setItemIndex(-1);
        return;
    }
    // The lowest class index present wins: with 3 and 5 present, 3 is selected. If none is
    // present, the earlier selection stays.
    for (int i = 0; i < opt::kClassCount; ++i)
        if (present[i]) {
            ui->chk1->setItemIndex(i);
            return;
        }
}

void Tfrmscgxdy::BitBtn1Click()
{
    WaitCursor wait;
    if (!report)
        report = new Tfrmscgxly1(nullptr);   // kept until this form goes
    Tfrmscgxly1& r = *report;
    r.zygx->Close();
    r.zygx->params().Clear();
    r.zygx->CommandText = opt_sql::sql("operations");
    r.zygx->params().CreateParam(FieldType::String, QStringLiteral("kh")).setAsString(boardStyle());
    r.zygx->Open();
    // A style without IE data has no version to total: nothing prints.
    if (r.zygx->IsEmpty())
        return;
    r.zygx->First();
    auto text = [&r](const char* f) { return r.zygx->FieldByName(QLatin1String(f))->AsString(); };
    const int version = r.zygx->FieldByName(QStringLiteral("seq"))->AsInteger();
    r.version = version;
    Report* rep = r.ppReport1;
    auto check = [rep](const char* name, bool on) { rep->Component<ReportCheckBox>(QLatin1String(name))->Checked = on; };
    auto label = [rep](const QString& name) { return rep->Component<ReportLabel>(name); };
    const QString plant = text("tplant").toUpper();
    // The plant is compared in upper case. "SL/KB" checks ckfty03 alone in the first set of boxes,
    // but both boxes of the mychkfty pair; an unknown plant leaves all five unchecked.
    const bool sl = plant == QLatin1String("SL"), kb = plant == QLatin1String("KB"), both = plant == QLatin1String("SL/KB");
    check("ckfty01", sl);
    check("ckfty02", kb);
    check("ckfty03", both);
    check("mychkfty01", sl || both);
    check("mychkfty02", kb || both);
    // Any unit other than exactly "INCH", an empty one included, prints as metric.
    const bool inch = text("lenz") == QLatin1String("INCH");
    label(QStringLiteral("C43"))->Caption = inch ? QStringLiteral("1IN") : QStringLiteral("3CM");
    for (const char* c : {"C45", "C47", "C49"})
        label(QLatin1String(c))->Caption = inch ? QStringLiteral("INCH") : QStringLiteral("MM");
    const QString basis = text("xzr");
    check("mychk01", basis == QLatin1String("GSD"));
    check("mychk03", basis == QStringLiteral("優化後"));
    // The middle box takes every other basis, an empty one included, so exactly one of the three
    // is checked.
    check("mychk02", basis != QLatin1String("GSD") && basis != QStringLiteral("優化後"));
    // The report form is reused from print to print, so its marks are reset before markClass sets
    // new ones.
    r.resetMarks();

    // Header totals of the chosen class.
    const QString filter = classFilter();
    // The four columns go to the four labels by position, so the order of the select list has to
    // match the order of the names passed in.
    auto fill = [&](const SqlText& st, const char* a, const char* b, const char* c, const char* d) {
        r.ClientDataSet1->OpenWith(st.arg(filter), {version});
        const char* names[] = {a, b, c, d};
        for (int k = 0; k < 4; ++k)
            label(QLatin1String(names[k]))->Caption =
                FormatFloat(QStringLiteral("0.0000"), r.ClientDataSet1->Fields(k)->AsFloat());
        r.ClientDataSet1->Close();
    };
    fill(opt_sql::sql("totals"), "zsj01", "zsj02", "zdj01", "zdj02");
    fill(opt_sql::sql("lineTotals"), "zsj03", "zsj04", "zdj03", "zdj04");

    // Class sums for the other-class lines: over every operation, then without out-work.
    const int order[] = {1, 3, 4, 2, 0, 5, 6, 7, 8};   // xz01, xz03, xz05, xz06, xz04, xz30, xz31, xz40, xz41
    // The first index is the class and the second the column of the sum statement. Because results
    // are stored by class index, the order of the queries does not affect them.
    double all[opt::kClassCount][2] = {}, line[opt::kClassCount][2] = {};
    for (int pass = 0; pass < 2; ++pass)
        for (int i : order) {
            const SqlText& st = pass == 0 ? opt_sql::sql("classSum") : opt_sql::sql("classLineSum");
            r.ClientDataSet1->OpenWith(st.arg(QLatin1String(opt::ieClass(i).flag)), {version});
            double (&to)[opt::kClassCount][2] = pass == 0 ? all : line;
            to[i][0] = r.ClientDataSet1->Fields(0)->AsFloat();
            to[i][1] = r.ClientDataSet1->Fields(1)->AsFloat();
            r.ClientDataSet1->Close();
        }

    r.showFooterSah(true);
    // These captions are filled again only when a class is selected, so an unclassified print
    // would otherwise show the lines of the previous one.
    for (const char* l : {"jb01", "jb02", "jb03", "jb001", "jb002", "jb003"})
        label(QLatin1String(l))->Caption.clear();
    if (unclassified()) {
        r.markClass(-1);
        label(QStringLiteral("title01"))->Caption = QString::fromUtf8(opt::ieClass(-1).title);
    } else {
        const int i = classIndex();
        if (i >= 0) {
            r.markClass(i);
            label(QStringLiteral("title01"))->Caption = QString::fromUtf8(opt::ieClass(i).title);
            const QStringList lines = Tfrmscgxly1::otherClassLines(i, all, line);
            const char* names[] = {"jb01", "jb02", "jb03", "jb001", "jb002", "jb003"};
            // value(k) gives an empty string past the end of the list, so fewer than six lines
            // leave the remaining labels blank.
            for (int k = 0; k < 6; ++k)
                label(QLatin1String(names[k]))->Caption = lines.value(k);
        }
    }
    rep->Print();
}

void Tfrmscgxdy::BitBtn2Click()
{
    Close();
}
