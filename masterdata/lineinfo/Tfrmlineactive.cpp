/*
 * Edits the log row of the Line Profile's current line: four dates, each paired with a number.
 * loadLog reads the row into the boxes, and BitBtn1Click writes the boxes back as parameters of
 * one update. Both ask lineShown for the line at that moment and do nothing when it is empty. The
 * row should exist before loadLog runs; Tfrmlineinfo::DBCheckBox1Click inserts it when it is
 * missing.
 */
#include "masterdata/lineinfo/Tfrmlineactive.h"
#include "ui_Tfrmlineactive.h"

#include "masterdata/lineinfo/Tfrmlineinfo.h"

#include "platform/data/sqlquote.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "masterdata/lineinfo/lineinfo_sql.h"

#include <QScreen>

FormVar<Tfrmlineactive> frmlineactive;

namespace {

// Number box text as a float: empty is 0, anything else must be a number.
double laHours(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Text such as 8h stops the save with a message instead of counting as 0.
    if (!ok)
        throw DataError(QStringLiteral("'%1' is not a valid floating point value").arg(t));
    return v;
}

} // namespace

Tfrmlineactive::Tfrmlineactive(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmlineactive)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    if (frmlineinfo)
        ui->DBText1->setDataSource(frmlineinfo->DataSource1);
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { guarded(this, [this] { BitBtn1Click(); }); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { Close(); });
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

Tfrmlineactive::~Tfrmlineactive()
{
    delete ui;
}

QString Tfrmlineactive::lineShown() const
{
    // IsEmpty is tested too, as an open list without rows has no current line to name.
    if (!frmlineinfo || !frmlineinfo->tblline->Active() || frmlineinfo->tblline->IsEmpty())
        return QString();
    return frmlineinfo->tblline->FieldByName(QStringLiteral("pline"))->AsString();
}

void Tfrmlineactive::loadLog()
{
    const QString line = lineShown();
    if (line.isEmpty())
        return;
    Query1->Close();
    Query1->params().Clear();
    Query1->OpenWith(lineinfo_sql::sql("lineLog"), {line});
    // A null status leaves the check box as it was.
    if (!Query1->FieldByName(QStringLiteral("lactive"))->IsNull())
        ui->CheckBox1->setChecked(Query1->FieldByName(QStringLiteral("lactive"))->AsBoolean());
    DateEdit* dates[4] = {ui->DateEdit1, ui->DateEdit2, ui->DateEdit3, ui->DateEdit4};
    QLineEdit* hours[4] = {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4};
    const char* dateCols[4] = {"pst", "pen", "ast", "aen"};
    // Each date column has a number column of the same name plus 1: for i = 2 the date ast goes to
    // DateEdit3 and ast1 to Edit3.
    for (int i = 0; i < 4; ++i) {
        Field* d = Query1->FieldByName(QLatin1String(dateCols[i]));
        Field* h = Query1->FieldByName(QLatin1String(dateCols[i]) + QLatin1Char('1'));
        dates[i]->setDate2(d->IsNull() ? QDate() : d->AsDate());
        hours[i]->setText(FormatFloat(QStringLiteral("0.0"), h->IsNull() ? 0.0 : h->AsFloat()));
    }
    Query1->Close();
}

void Tfrmlineactive::BitBtn1Click()
{
    const QString line = lineShown();
    // The first two dates are required; the last two may be empty.
    if (line.isEmpty() || ui->DateEdit1->isEmpty() || ui->DateEdit2->isEmpty())
        return;
    // All four numbers are read before Query1 is touched, so a bad one throws with nothing
    // changed.
    const double pst1 = laHours(ui->Edit1), pen1 = laHours(ui->Edit2), ast1 = laHours(ui->Edit3), aen1 = laHours(ui->Edit4);
    Query1->Close();
    Query1->params().Clear();
    Query1->CommandText = lineinfo_sql::sql("updateLineLog");
    Params& p = Query1->params();
    p.CreateParam(FieldType::Date, QStringLiteral("x1")).setAsDate(ui->DateEdit1->Date());
    p.CreateParam(FieldType::Float, QStringLiteral("x2")).setAsFloat(pst1);
    p.CreateParam(FieldType::Date, QStringLiteral("x3")).setAsDate(ui->DateEdit2->Date());
    p.CreateParam(FieldType::Float, QStringLiteral("x4")).setAsFloat(pen1);
    // x5 and x7 are created even when their date box is empty, so the statement still finds all
    // its names; they are then left without a value.
    Param& x5 = p.CreateParam(FieldType::Date, QStringLiteral("x5"));
    if (!ui->DateEdit3->isEmpty())
        x5.setAsDate(ui->DateEdit3->Date());
    p.CreateParam(FieldType::Float, QStringLiteral("x6")).setAsFloat(ast1);
    Param& x7 = p.CreateParam(FieldType::Date, QStringLiteral("x7"));
    if (!ui->DateEdit4->isEmpty())
        x7.setAsDate(ui->DateEdit4->Date());
    p.CreateParam(FieldType::Float, QStringLiteral("x8")).setAsFloat(aen1);
    p.CreateParam(FieldType::String, QStringLiteral("x9")).setAsString(line);
    Query1->Execute();
}
