/*
 * Creates a new numbered option for a factory, year and month and passes it on to the first-choice
 * setup. A change of month recounts that month's options to propose a name; OK picks the number,
 * has the engine build the option, opens it and closes the dialog. Both paths share the dataset
 * Query2, so each result is read and closed before the next statement runs on it.
 */
#include "capacity/firstchoice/Tfrmnewcap_simfty1.h"
#include "ui_Tfrmnewcap_simfty1.h"

#include "capacity/firstchoice/Tfrmnewcap_1stchoice.h"
#include "capacity/firstchoice/firstchoice_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDate>
#include <algorithm>

FormVar<Tfrmnewcap_simfty1> frmnewcap_simfty1;

namespace {
constexpr int kFirstOption = 3;
// The count and the highest-number queries also filter on seq<998, so rows numbered from 998 up
// affect neither the proposed name nor the next number.
constexpr int kLastOption = 997;
} // namespace

Tfrmnewcap_simfty1::Tfrmnewcap_simfty1(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_simfty1)
{
    ui->setupUi(this);
    // The year spin runs through next year.
    ui->SpinEdit2->setMaximum(std::max(2030, QDate::currentDate().year() + 1));
    Query2 = FormKit::dataSet(this, "Query2");
    connect(ui->SpinEdit1, &QSpinBox::valueChanged, this, [this] { guarded(this, [this] { SpinEdit1Change(); }); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_simfty1::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnewcap_simfty1::~Tfrmnewcap_simfty1() { delete ui; }

void Tfrmnewcap_simfty1::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The default name counts the options already made for the month.
void Tfrmnewcap_simfty1::SpinEdit1Change()
{
    // The values follow :x1 to :x3, plant, year, month. An option has one row per element, so the
    // query counts distinct numbers, not rows.
    Query2->OpenWith(firstchoice_sql::sql("monthOptions"),
                     {ui->ComboBox1->Text(), ui->SpinEdit2->value(), ui->SpinEdit1->value()});
    const int n = Query2->FieldByName(QStringLiteral("q"))->AsInteger();
    Query2->Close();
    // With two options stored for the month the proposal is "Balancing 3". It is only a proposal:
    // BitBtn1Click takes whatever the edit holds.
    ui->Edit1->setText(QStringLiteral("Balancing %1").arg(n + 1));
}

int Tfrmnewcap_simfty1::CreateSimulationVersion(const QString& name, int month)
{
    WaitCursor wait(CursorKind::SQLWait);
    const QString plant = ui->ComboBox1->Text();
    const int year = ui->SpinEdit2->value();
    // The exact name "Curr" keeps number 1 and skips both the search for a free number and the
    // check after the call.
    int n = 1;
    if (name != QLatin1String("Curr")) {
        Query2->OpenWith(firstchoice_sql::sql("maxOption"), {plant, year});
        // A highest number of 1 gives 2, which is raised to 3; a highest number of 12 gives 13.
        n = std::max(kFirstOption, Query2->FieldByName(QStringLiteral("q"))->AsInteger() + 1);
        Query2->Close();
        if (n > kLastOption)
            return 0;
    }
    Query2->ExecuteWith(firstchoice_sql::sql("newOption"), {plant, year, n, name, month});
    if (n == 1)
        return n;
    // The engine refuses a number taken meanwhile: the option must be there.
    Query2->OpenWith(firstchoice_sql::sql("optionExists"), {plant, year, n});
    const bool made = Query2->FieldByName(QStringLiteral("q"))->AsInteger() > 0;
    Query2->Close();
    return made ? n : 0;
}

// One option per OK: the button stays off from the press until the dialog is
// gone, so a second press before it closes makes nothing more.
void Tfrmnewcap_simfty1::BitBtn1Click()
{
    const QString name = ui->Edit1->text();
    if (name.isEmpty() || !ui->BitBtn1->isEnabled())
        return;
    ui->BitBtn1->setEnabled(false);
    const int month = ui->SpinEdit1->value();
    int n = 0;
    try {
        n = CreateSimulationVersion(name, month);
    } catch (...) {
        // The dialog stays open after an error, so without this OK could not be pressed again.
        ui->BitBtn1->setEnabled(true);
        throw;
    }
    if (n == 0) {
        ui->BitBtn1->setEnabled(true);
        ShowMessage(QStringLiteral("No option number left (3-997)."));
        return;
    }
    // The header is read from the widgets before Close, since FormClose asks for the form to be
    // freed.
    Tfrmnewcap_1stchoice::OpenNewOption(ui->ComboBox1->Text(), ui->SpinEdit2->value(), month, name);
    Close();
}

void Tfrmnewcap_simfty1::applySetUp(const ResourcesSetUp& s)
{
    // A changed month fires SpinEdit1Change, which queries by plant and year, so those two are set
    // first.
    if (s.plant) {
        SetComboText(*ui->ComboBox1, *s.plant);
        ui->SpinEdit2->setValue(s.year);
        ui->SpinEdit1->setValue(s.month);
    }
    // Set last, so that a given name replaces the one proposed by the month change above.
    if (s.optionName)
        ui->Edit1->setText(*s.optionName);
}
