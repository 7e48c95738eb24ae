/*
 * Holds the choices of a capacity run: factory, workshop, customer, style and a period in days,
 * ISO weeks or months. The radio buttons are the only record of the period kind: choose sets them,
 * enables the matching edits and presets week or month values, and kind reads them back.
 * setDefaults and copyFrom both go through choose, so the enabled edits agree with the kind.
 */
#include "masterdata/cuanalysis/CuOptions.h"
#include "ui_CuOptions.h"

#include "platform/format/formatting.h"

CuOptions::CuOptions(QWidget* parent) : QWidget(parent), ui(new Ui::CuOptions)
{
    ui->setupUi(this);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("KB"), QStringLiteral("FJ"), QStringLiteral("GG"),
                             QStringLiteral("RX"), QStringLiteral("CG")});
    // Filling an empty combo box selects its first entry, so the selection and the text are
    // cleared to start without a factory.
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->setEditText(QString());
    for (SpinEdit* y : {ui->SpinEdit1, ui->SpinEdit3, ui->SpinEdit5, ui->SpinEdit7})
        y->setRange(2006, 2030);
    for (SpinEdit* w : {ui->SpinEdit2, ui->SpinEdit4})
        w->setRange(1, 53);
    for (SpinEdit* m : {ui->SpinEdit6, ui->SpinEdit8})
        m->setRange(1, 12);
    // The clicked signal is not sent by setChecked, so choose can set the buttons without calling
    // itself again.
    connect(ui->RadioButton1, &QRadioButton::clicked, this, [this] { choose(Daily); });
    connect(ui->RadioButton2, &QRadioButton::clicked, this, [this] { choose(Weekly); });
    connect(ui->RadioButton3, &QRadioButton::clicked, this, [this] { choose(Monthly); });
}

CuOptions::~CuOptions() { delete ui; }

void CuOptions::setDefaults(const QDate& today)
{
    ui->DateEdit1->setDate2(today);
    ui->DateEdit2->setDate2(today);
    for (SpinEdit* y : {ui->SpinEdit1, ui->SpinEdit3, ui->SpinEdit5, ui->SpinEdit7})
        y->setValue2(today.year());
    // Comes after the year loop because it replaces the two week years with the ISO year. In the
    // other order 1 Jan 2027 would show week 53 of 2027 instead of 2026.
    choose(Weekly, today);
}

void CuOptions::choose(Kind k, const QDate& today)
{
    ui->RadioButton1->setChecked(k == Daily);
    ui->RadioButton2->setChecked(k == Weekly);
    ui->RadioButton3->setChecked(k == Monthly);
    ui->DateEdit1->setEnabled(k == Daily);
    ui->DateEdit2->setEnabled(k == Daily);
    for (SpinEdit* s : {ui->SpinEdit1, ui->SpinEdit2, ui->SpinEdit3, ui->SpinEdit4})
        s->setEnabled(k == Weekly);
    for (SpinEdit* s : {ui->SpinEdit5, ui->SpinEdit6, ui->SpinEdit7, ui->SpinEdit8})
        s->setEnabled(k == Monthly);
    if (k == Weekly) {
        // the ISO week of the date, with the year it belongs to (1 Jan 2027 is 2026/53)
        int isoYear = today.year();
        const int week = IsoWeekNo(today, &isoYear);
        // Both ends of the range get the same week, so the preset period is one week long.
        for (SpinEdit* y : {ui->SpinEdit1, ui->SpinEdit3})
            y->setValue2(isoYear);
        ui->SpinEdit2->setValue2(week);
        ui->SpinEdit4->setValue2(week);
    } else if (k == Monthly) {
        for (SpinEdit* y : {ui->SpinEdit5, ui->SpinEdit7})
            y->setValue2(today.year());
        ui->SpinEdit6->setValue2(today.month());
        ui->SpinEdit8->setValue2(today.month());
    }
}

CuOptions::Kind CuOptions::kind() const
{
    // Weekly is also the answer when no button is checked.
    return ui->RadioButton1->isChecked() ? Daily : ui->RadioButton3->isChecked() ? Monthly : Weekly;
}

void CuOptions::copyFrom(const CuOptions& o)
{
    ui->ComboBox1->setEditText(o.ui->ComboBox1->currentText());
    ui->ComboBox2->setEditText(o.ui->ComboBox2->currentText());
    ui->ComboBox3->setEditText(o.ui->ComboBox3->currentText());
    ui->Edit1->setText(o.ui->Edit1->text());
    // The kind first: choosing it sets defaults that the copied values replace.
    choose(o.kind());
    ui->DateEdit1->setDate2(o.ui->DateEdit1->Date());
    ui->DateEdit2->setDate2(o.ui->DateEdit2->Date());
    const SpinEdit* from[] = {o.ui->SpinEdit1, o.ui->SpinEdit2, o.ui->SpinEdit3, o.ui->SpinEdit4,
                              o.ui->SpinEdit5, o.ui->SpinEdit6, o.ui->SpinEdit7, o.ui->SpinEdit8};
    SpinEdit* to[] = {ui->SpinEdit1, ui->SpinEdit2, ui->SpinEdit3, ui->SpinEdit4,
                      ui->SpinEdit5, ui->SpinEdit6, ui->SpinEdit7, ui->SpinEdit8};
    // The edits of the kinds not chosen are copied too, so the panels also agree after a later
    // change of kind code reads them.
    for (int i = 0; i < 8; ++i)
        to[i]->setValue2(from[i]->Value());
}

QString CuOptions::factory() const { return ui->ComboBox1->currentText().trimmed(); }
QString CuOptions::workshop() const { return ui->ComboBox2->currentText().trimmed(); }
