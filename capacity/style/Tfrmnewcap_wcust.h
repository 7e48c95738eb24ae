#pragma once
// Customer Profile - Cycle Time: the customer profile's cycle-time rows of a
// customer project code (active ones), read only.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmnewcap_wcust; }

class Tfrmnewcap_wcust : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_wcust(QWidget* parent = nullptr);
    ~Tfrmnewcap_wcust() override;
    Ui::Tfrmnewcap_wcust* ui;
    ClientDataSet* Query2;
    DataSource* DataSource2;

    // The filter of the boxes and the activity choice (also ComboBox5's change).
    void ComboBox2Change();
    // The project group box set (without its change) and the filter run.
    void filterProjectGroup(const QString& pgrp);

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_wcust> frmnewcap_wcust;
