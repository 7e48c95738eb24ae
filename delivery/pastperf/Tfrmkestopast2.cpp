/*
 * Collects the choices for a past-performance run and hands them to the hub form, whose report
 * routines do the work. Preview copies the grading text and the customer switch into labels of the
 * hub before it calls a routine, so the hub must already exist. The ticked reports run one after
 * another, with a confirmation in between.
 */
#include "delivery/pastperf/Tfrmkestopast2.h"

#include "delivery/pastperf/Tfrmkestopast.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/ui/radiogroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<Tfrmkestopast2> frmkestopast2;

Tfrmkestopast2::Tfrmkestopast2(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Kesto Past Performance Report"));
    auto* v = new QVBoxLayout(this);
    xh1 = new QCheckBox(QStringLiteral("Format 1"), this);
    xh1->setObjectName(QStringLiteral("xh1"));
    xh1->setChecked(true);
    xh3 = new RadioGroup(this);
    xh3->setObjectName(QStringLiteral("xh3"));
    xh3->setTitle(QStringLiteral("Grading"));
    xh3->setItems({QStringLiteral("Kesto Qty"), QStringLiteral("Ex-fty Qty"), QStringLiteral("Both")}, 3);
    xh3->setItemIndex(2);
    CheckBox1 = new QCheckBox(QStringLiteral("不計因客未走貨數量"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    xh2 = new QCheckBox(QStringLiteral("Format 2 "), this);
    xh2->setObjectName(QStringLiteral("xh2"));
    xh2->setChecked(true);
    xh4 = new QCheckBox(QStringLiteral("Overall Grade"), this);
    xh4->setObjectName(QStringLiteral("xh4"));
    xh4->setChecked(true);
    auto* preview = new QPushButton(QStringLiteral("Preview"), this);
    preview->setObjectName(QStringLiteral("BitBtn1"));
    for (QWidget* w : std::initializer_list<QWidget*>{xh1, xh3, CheckBox1, xh2, xh4, preview})
        v->addWidget(w);
    // The grading choice goes only to Format 1, so it is greyed while that box is clear. clicked
    // follows user clicks and not setChecked; the start state fits because xh1 begins ticked.
    connect(xh1, &QCheckBox::clicked, this, [this] { xh3->setEnabled(xh1->isChecked()); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmkestopast2::BitBtn1Click}});
}

void Tfrmkestopast2::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmkestopast2::BitBtn1Click()
{
    Tfrmkestopast* hub = frmkestopast.get();
    if (!hub)
        return;
    const QString custSwitch = CheckBox1->isChecked() ? QStringLiteral("CUST") : QStringLiteral("NON");
    const auto ask = [] {
        return MessageBox(QStringLiteral("Continue?"), QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
    };
    if (xh1->isChecked()) {
        const int i = xh3->ItemIndex();
        // An ItemIndex below 0 means no choice and empties Label10; index 1 gives Ex-fty Qty.
        hub->Label10->setText(i >= 0 ? xh3->Items().value(i) : QString());
        hub->lblcust->setText(custSwitch);
        hub->pastreport1();
    }
    if (xh2->isChecked()) {
        if (!xh1->isChecked() || ask())
            hub->pastreport2();
    }
    if (xh4->isChecked()) {
        // The question comes when an earlier box is ticked, even if Format 2 was declined; Overall
        // Grade alone runs at once.
        if (!(xh1->isChecked() || xh2->isChecked()) || ask()) {
            hub->lblcust->setText(custSwitch);
            hub->pastreport3();
        }
    }
}
