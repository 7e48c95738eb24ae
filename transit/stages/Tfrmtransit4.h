#pragma once
// The ex-factory dialog: 15 rounds, each also naming the delivery notice and
// manifest that shipped it and the ex-factory time. The notice list offers the
// open notices carrying the QN's RWO colour; the manifest list the notice's
// manifests of the line's plant. Changing any of the four boxes counts as
// unsaved work, like typing in the grid.
#include "transit/stages/StageDialog.h"

#include <QVariantList>

class QComboBox;
struct SqlText;
class QTimeEdit;

class Tfrmtransit4 : public StageDialog {
    Q_OBJECT
public:
    explicit Tfrmtransit4(QWidget* parent = nullptr);
    static StageSpec stage();
    ClientDataSet* Query1;   // the line's plant
    QTimeEdit* TimeEdit1;
    QComboBox* Edit1;        // notice
    QComboBox* Edit2;        // manifest

    // Round 1's stored values as a launcher loads them (an empty date leaves the box).
    void loadFirstRound();
    void Edit1Enter();
    void Edit2Enter();

protected:
    void readRound(int n) override;
    void writeRound(int n) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void loadRound(int n, bool emptyDate);
    void refill(QComboBox* box, const SqlText* text, const QString& filler, const QVariantList& values);
    bool loading_ = false;
};

extern FormVar<Tfrmtransit4> frmtransit4;
