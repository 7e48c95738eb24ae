/*
 * Lets the user choose where the pool's current machine stands and writes that choice to its row.
 * presetFrom reads the plant, mstt and msta from the pool's Query1, fills both lists and checks
 * the matching radio button. BitBtn1Click maps the other way, from the checked button to an mstt
 * and msta pair, so the two chains of conditions have to stay in step. Both borrow the pool's
 * Query2 for their own statements.
 */
#include "ie/mcpool/Tfrmmcloc.h"
#include "ui_Tfrmmcloc.h"

#include "ie/mcpool/Tfrmallmc.h"
#include "ie/mcpool/mcpool_sql.h"
#include "ie/mcpool/mcpoolwrite.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/connect.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QButtonGroup>

FormVar<Tfrmmcloc> frmmcloc;

Tfrmmcloc::Tfrmmcloc(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmmcloc)
{
    ui->setupUi(this);
    // One choice at a time over the frames.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {ui->xh1, ui->xh8, ui->xh2, ui->xh9, ui->xh3, ui->xh4, ui->xh5, ui->xh6, ui->xh7})
        group->addButton(b);
    connectClicks(this, {{ui->BitBtn1, &Tfrmmcloc::BitBtn1Click}});
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmmcloc::~Tfrmmcloc() { delete ui; }

void Tfrmmcloc::presetFrom(Tfrmallmc& pool)
{
    ui->ComboBox1->clear();
    ui->ComboBox2->clear();
    ClientDataSet* q = pool.Query1;
    const QString plant = q->FieldByName(QStringLiteral("tplant"))->AsString();
    // The text compared comes from the pool form's own ComboBox1, found by object name, so that
    // name has to stay as it is.
    const bool sl = pool.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentText() == QLatin1String("SL");
    if (!plant.isEmpty()) {
        ClientDataSet* look = pool.Query2;
        // Appends the first column of each row in upper case, so a value picked from the list is
        // also stored in upper case. The shared Query2 is closed again after each fill.
        auto fill = [&](QComboBox* box, const QString& sql) {
            look->OpenWith(sql, {plant});
            for (look->First(); !look->Eof(); look->Next()) {
                box->addItem(look->Fields(0)->AsString().toUpper());
                QApplication::processEvents();
            }
            look->Close();
        };
        fill(ui->ComboBox1, mcpool_sql::sql("workshops"));
        if (sl)
            ui->ComboBox1->addItems({QStringLiteral("3E"), QStringLiteral("3K"), QStringLiteral("4K")});
        fill(ui->ComboBox2, mcpool_sql::sql("lines"));
        if (sl)
            ui->ComboBox2->addItems({QStringLiteral("ESSE"), QStringLiteral("M&S PILOT")});
    }
    // A QComboBox makes the first item added to it current. Going back to -1 leaves nothing
    // chosen, and has to come before setEditText below, whose text it would wipe.
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox2->setCurrentIndex(-1);
    const QString msta = q->FieldByName(QStringLiteral("msta"))->AsString();
    const QString mstt = q->FieldByName(QStringLiteral("mstt"))->AsString();
    QRadioButton* pick = nullptr;
    // An msta of 1 covers four buttons that only mstt tells apart. A pair that matches none leaves
    // pick null and the buttons as they were.
    if (msta == QLatin1String("1")) {
        if (mstt == QLatin1String("Reserve")) pick = ui->xh1;
        else if (mstt == QLatin1String("On Repairing")) pick = ui->xh2;
        else if (mstt == QLatin1String("Open")) pick = ui->xh8;
        else if (mstt == QLatin1String("BN Support")) pick = ui->xh9;
    } else if (msta == QLatin1String("2")) {
        pick = ui->xh3;
        ui->ComboBox1->setEditText(mstt);
    } else if (msta == QLatin1String("3")) {
        pick = ui->xh4;
        ui->ComboBox2->setEditText(mstt);
    } else if (msta == QLatin1String("4")) pick = ui->xh5;
    else if (msta == QLatin1String("5")) pick = ui->xh6;
    else if (msta == QLatin1String("6")) pick = ui->xh7;
    if (pick)
        pick->setChecked(true);
}

void Tfrmmcloc::BitBtn1Click()
{
    Tfrmallmc* pool = frmallmc.get();
    if (!pool || !pool->Query1->Active() || pool->Query1->IsEmpty())
        return;
    if (mcpool::refuseWithoutPoolRight())
        return;
    // A pending edit is posted first, so the machine's row is stored before its seq serves as the
    // key of the update.
    FormKit::postRow(*pool->Query1);
    const int seq = pool->Query1->FieldByName(QStringLiteral("seq"))->AsInteger();
    QString mstt, msta;
    if (ui->xh1->isChecked()) { mstt = QStringLiteral("Reserve"); msta = QStringLiteral("1"); }
    else if (ui->xh8->isChecked()) { mstt = QStringLiteral("Open"); msta = QStringLiteral("1"); }
    else if (ui->xh2->isChecked()) { mstt = QStringLiteral("On Repairing"); msta = QStringLiteral("1"); }
    else if (ui->xh9->isChecked()) { mstt = QStringLiteral("BN Support"); msta = QStringLiteral("1"); }
    else if (ui->xh3->isChecked()) { mstt = ui->ComboBox1->currentText(); msta = QStringLiteral("2"); }
    else if (ui->xh4->isChecked()) { mstt = ui->ComboBox2->currentText(); msta = QStringLiteral("3"); }
    else if (ui->xh5->isChecked()) { mstt = QStringLiteral("Dead"); msta = QStringLiteral("4"); }
    else if (ui->xh6->isChecked()) { mstt = QStringLiteral("Training Class"); msta = QStringLiteral("5"); }
    else if (ui->xh7->isChecked()) { mstt = QStringLiteral("Sample Room"); msta = QStringLiteral("6"); }
    // mstt is empty when no button is checked or the chosen list has no text; nothing is written
    // then, but the form still closes. With xh3 checked and 3E in the list, the row gets mstt 3E
    // and msta 2.
    if (!mstt.isEmpty())
        pool->Query2->ExecuteWith(mcpool_sql::sql("setLocation"), {seq, mstt, msta});
    // The update bypassed Query1. Once the pool's ComboBox1Change has run, Locate goes back to the
    // same machine by the seq read beforehand.
    pool->ComboBox1Change();
    pool->Query1->Locate(QStringLiteral("seq"), seq);
    Close();
}
