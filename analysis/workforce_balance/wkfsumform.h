#pragma once
// The factory LB summaries (Tfrmwkfsum1 on standard, Tfrmwkfsum2 opt perf):
// never shown, they print the dashboard's loaded rows through its DataSource1,
// one footer per workshop of a plant and one per plant, their figures asked
// on the dashboard's scratch datasets for the range in their own date edits.
#include "analysis/workforce_balance/fwfreport.h"

#include <QPointer>

class DateEdit;
class Tfrmwkf;

namespace fwf {

class FactorySummaryForm : public FooterForm {
    Q_OBJECT
public:
    DateEdit* DateEdit1 = nullptr;
    DateEdit* DateEdit2 = nullptr;
    // The dashboard it prints from: the open one when the form is made.
    void bindTo(Tfrmwkf* dashboard);
    Tfrmwkf* dashboard() const { return dash_.data(); }

protected:
    using FooterForm::FooterForm;
    // The layout, after setupUi: the title's subtitle, the outer group's and
    // the inner group's names (the plant's group first).
    void build(const char* subtitle, double headerHeight, double boxTop, const char* plantGroup, const char* shopGroup);
    Source source() const override;

private:
    QPointer<Tfrmwkf> dash_;
};

} // namespace fwf
