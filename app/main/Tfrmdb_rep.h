#pragma once
// "Data Replication (SL<->KB) Enquiry": a grid over the replication log.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmdb_rep; }

class Tfrmdb_rep : public TForm {
    Q_OBJECT
public:
    explicit Tfrmdb_rep(QWidget* parent = nullptr);
    ~Tfrmdb_rep() override;

    Ui::Tfrmdb_rep* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;
};

extern FormVar<Tfrmdb_rep> frmdb_rep;
