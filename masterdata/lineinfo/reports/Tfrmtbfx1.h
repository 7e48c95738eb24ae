#pragma once
// Capacity chart of a line: a chart over its dataset, filled by the Line
// Profile Print dialog's analysis option; it has no behaviour of its own.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class DBChart;

class Tfrmtbfx1 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmtbfx1(QWidget* parent = nullptr);
    ClientDataSet* Query1;
    DataSource* DataSource1;
    DBChart* DBChart1;
};

extern FormVar<Tfrmtbfx1> frmtbfx1;
