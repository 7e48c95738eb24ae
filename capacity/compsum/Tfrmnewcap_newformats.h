#pragma once
// Capacity Planning - Comparison between Planning SAH and Actual SAH: the year
// report of a factory and balancing option, month by month with the normal
// and abnormal aT3 columns, a summary of capacity against projection and a
// summary by month. Shown from the hubs, or driven hidden by the setup and
// simulation forms through Preview.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

#include <QString>
#include <array>
#include <optional>

namespace Ui { class Tfrmnewcap_newformats; }
class ClientDataSet;
class DataPipeline;
class Report;
class ReportDBText;
class ReportLabel;

class Tfrmnewcap_newformats : public TForm, public SetUpBy<NewFormatsSetUp>, public SetUpBy<NewFormatsPreview> {
    Q_OBJECT
public:
    void applySetUp(const NewFormatsSetUp& s) override;
    void applySetUp(const NewFormatsPreview& s) override;
    explicit Tfrmnewcap_newformats(QWidget* parent = nullptr);
    ~Tfrmnewcap_newformats() override;
    Ui::Tfrmnewcap_newformats* ui;

    ClientDataSet* Query1 = nullptr;   // report rows
    ClientDataSet* Query2 = nullptr;   // scratch
    ClientDataSet* Query4 = nullptr;   // month summary
    Report* ppReport1 = nullptr;

    void BitBtn1Click();               // Preview
    void xh1Click();
    void xh2Click();

    // The format rule of a row: the pattern and whether it covers all 36
    // month cells (else the twelve value cells and the total); none when no
    // rule matches.
    struct CellFormat {
        QString pattern;
        bool allCells = false;
    };
    static std::optional<CellFormat> rowFormat(int seq, int seq2);

protected:
    void FormClose(CloseAction& action) override;

private:
    void buildReport();
    void detailBeforePrint();
    void summaryBeforePrint();
    DataPipeline* rows = nullptr;
    DataPipeline* months = nullptr;
    std::array<ReportDBText*, 36> cells{};
    ReportDBText* total = nullptr;   // the row's total, in the format of its value cells
    std::array<ReportDBText*, 12> sums{};
    std::array<ReportLabel*, 12> titles{};
};

extern FormVar<Tfrmnewcap_newformats> frmnewcap_newformats;
