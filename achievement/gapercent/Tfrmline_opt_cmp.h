#pragma once
// Line Opt Performance comparison of same style(s) against factory group: per
// line of SL, KB and FJ on the same styles the on-standard and the line opt
// perf efficiency of a period, totals per plant and, per style, the plants
// compared in pairs.
#include "platform/ui/forms.h"

#include <QColor>
#include <QDateTime>

class ClientDataSet;
class Report;
namespace Ui { class Tfrmline_opt_cmp; }

// The weighted on-standard (a) and line opt perf (b) efficiency of a plant on
// a style; -100 when the plant has no rows.
struct PlantEff {
    double a = -100, b = -100;
};

// The three figures of a pair: On-std, Line Opt Perf, Diff; "- -" when the
// pair does not compare.
struct PairFigures {
    QString text[3];
    QColor colour[3];
};
// P against Q: compared when P.b >= 0 and Q.b > 0.
PairFigures ComparePlants(const PlantEff& p, const PlantEff& q);

class Tfrmline_opt_cmp : public TForm {
    Q_OBJECT
public:
    explicit Tfrmline_opt_cmp(QWidget* parent = nullptr);
    ~Tfrmline_opt_cmp() override;
    Ui::Tfrmline_opt_cmp* ui;

    ClientDataSet* Query1;     // the rows of the run
    ClientDataSet* Query2;     // procedures, lists, footers
    Report* ppReport1;

    void BitBtn1Click();       // Preview
    void ComboBox2Enter();     // the style list

protected:
    void FormShow() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildReport();
    void plantFooter();
    void styleFooter();
    QDateTime tm_;
};

extern FormVar<Tfrmline_opt_cmp> frmline_opt_cmp;
