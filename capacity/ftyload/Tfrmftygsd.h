#pragma once
// The GSD view of factory loading: the same rows, read-only, with the output
// capacity at GSD SAH and 100 % efficiency.
#include "capacity/ftyload/ftyloadview.h"

namespace Ui { class Tfrmftygsd; }

class Tfrmftygsd : public FtyLoadingView {
    Q_OBJECT
public:
    explicit Tfrmftygsd(QWidget* parent = nullptr);
    ~Tfrmftygsd() override;
    Ui::Tfrmftygsd* ui;
public slots:
    void show_data() override;
};

extern FormVar<Tfrmftygsd> frmftygsd;
