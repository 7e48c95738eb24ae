/*
 * Shows two section-weighted efficiencies of one QN in a small window. There is no load call:
 * setting the dynamic property seq raises an event, which runs the query with line and seq and
 * fills both labels.
 */
#include "achievement/gaiprint/Tfrmqneff.h"
#include "ui_Tfrmqneff.h"

#include "achievement/gaiprint/gaiprint_sql.h"
#include "platform/ui/centred.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/formkit.h"

#include <QDynamicPropertyChangeEvent>

FormVar<Tfrmqneff> frmqneff;

Tfrmqneff::Tfrmqneff(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmqneff)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmqneff"));
    Label2 = ui->Label2;
    Label4 = ui->Label4;
    FormKit::wireClose(this, "BitBtn1");
    centreOnDesktop(this);
}

Tfrmqneff::~Tfrmqneff() { delete ui; }

void Tfrmqneff::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The opener sets seq after line: the figures follow, also on an open form.
bool Tfrmqneff::event(QEvent* e)
{
    // A change of line alone loads nothing, so seq has to be set last.
    if (e->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "seq")
        guarded(this, [this] { fill(); });
    return TForm::event(e);
}

void Tfrmqneff::fill()
{
    ClientDataSet q;
    q.OpenWith(gaiprint_sql::sql("qnEff"), {property("line").toString(), property("seq").toInt()});
    auto text = [&q](const char* f) {
        Field* v = q.FieldByName(QString::fromLatin1(f));
        // Without matching rows the sums are null and show as 0.00. With 50 over 1 section and 80
        // over 3, the result is 290 / 4, shown as 72.50.
        return FormatFloat(QStringLiteral("0.00"), v->IsNull() ? 0.0 : v->AsFloat());
    };
    Label2->setText(text("s5"));
    Label4->setText(text("s6"));
}
