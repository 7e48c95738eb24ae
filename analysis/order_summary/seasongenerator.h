#pragma once
// The season order-summary generators (never shown; the order-summary hub
// drives them through RunOrderSummary): Preview runs the summary procedures
// of a customer's season under a fresh stamp, rewrites the style-item and
// range labels and prints the form's season layout, or with "Out Summary"
// hands an order-out run to its order-out report. One routine serves the
// three forms; a variant table holds what tells them apart.
#include "analysis/order_summary/summaryreport.h"
#include "app/analysis/analysisopen.h"
#include "app/analysis/analysissetups.h"

namespace ordsum {

// The stage code (`jcpo`) of the customer's season from the last summary run,
// "PO" when the season has none: one shared by Tfrmordersummary_02 and
// Tfrmordersummary_0, one of Tfrmordersummary_03.
QString& stagecode();
QString& stagecode03();

// The projection bounds that decide whether customer "SALL" gets its labels
// rewritten: below the smallest projection sequence and not its smallest
// season; below the smallest projection season; or none (always rewritten).
enum class Bounds { SeasonAndSequence, Season, None };

struct Generator {
    Bounds bounds;
    bool plantProcedure;       // customers other than REVA run sp_gen_tmpordsummary_new with the plant
    bool byDueDate;            // range lines split by SO delivery date
    const char* dcCustomers;   // customers whose date column holds the DC date (" SALL AFGH ")
    bool timeTable;            // the time table prints (never for REVA)
    QString& (*stage)();
    OrderOutLayout out;        // the Out Summary's report
    bool handsSall1;           // the customer text "SALL1" goes to Tfrmordersummary_0
};

// The labels a row's marks give: the style item (the name before the first
// ":" with the product word of the first letter of `flag6`) and the range
// (between that ":" and the first "-"; empty when either is missing or "-"
// comes first).
struct StyleLabels {
    QString item;
    QString range;
};
StyleLabels styleLabels(const QString& fmarks1, const QString& flag6);

class SeasonGenerator : public SummaryForm, public SetUpBy<OrderSummaryRunSetUp> {
    Q_OBJECT
public:
    void applySetUp(const OrderSummaryRunSetUp& s) override;
    SeasonGenerator(QWidget* parent, const char* objectName, const Layout& layout, const Generator& generator);
    void BitBtn1Click();

protected:
    // After setupUi: the lists of the controls and the buttons' handlers.
    void setUpControls();

private:
    void summary(const QString& cust, const QString& season, const QString& plant, const QString& source);
    bool rewrites(const QString& cust, const QString& season);
    void rewriteLabels(const QDateTime& tm);
    QString description(const QString& cust, const QString& season);
    const Generator& generator_;
};

} // namespace ordsum
