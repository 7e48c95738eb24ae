#pragma once
// The weekly breakdown of one month of a balancing option: one row per element
// with up to six week values. A posted row is written, rolled up into the
// month of the element's sheet row and the option recomputed; on close the
// form that opened it reloads.
#include "platform/ui/forms.h"

#include <QString>
#include <optional>

namespace Ui { class Tfrmnewcap_simfty_wk; }
class ClientDataSet;
class DataSource;

// How an opener shows the breakdown, after it has run sp_cap_gen_simftywk.
struct WeekBreakdown {
    QString caption;
    QString plant;   // the working plant
    int year = 0;
    int option = 0;
    int month = 0;
    QString marker;   // Label5: "Setup" reloads the setup on close, else the simulation
    std::optional<bool> readOnly;   // unset: the grid as it is
};

class Tfrmnewcap_simfty_wk : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_simfty_wk(QWidget* parent = nullptr);
    ~Tfrmnewcap_simfty_wk() override;
    Ui::Tfrmnewcap_simfty_wk* ui;
    // The week grid read-only (a review) or editable.
    void setGridReadOnly(bool readOnly);
    ClientDataSet* Query1;   // the weekly rows
    ClientDataSet* Query2;   // weeks, writes, the recompute
    DataSource* DataSource1;

    // The rows of the opener's option and month, their week titles and slots.
    void load(const WeekBreakdown& w);
    // The month's week slots (4 to 6) as titled.
    int slotCount() const { return slots_; }

    void BitBtn2Click();   // Save
    void Query1AfterPost();

protected:
    void FormClose(CloseAction& action) override;

private:
    void weekTitles(int year, int month);
    int slots_ = 0;
};

extern FormVar<Tfrmnewcap_simfty_wk> frmnewcap_simfty_wk;

// Generates nothing: opens (or reuses) the breakdown set up as given, shown.
Tfrmnewcap_simfty_wk* ShowWeekBreakdown(const WeekBreakdown& w);
// The month's weekly rows made first (sp_cap_gen_simftywk on q), then shown.
Tfrmnewcap_simfty_wk* GenerateWeekBreakdown(ClientDataSet& q, const WeekBreakdown& w);
