#pragma once
// Sales order selection: the SO lines offered to an enquiry; Select writes
// the chosen one into the enquiry line on which the pick was pressed.
#include "platform/ui/forms.h"

#include <QDateTime>

namespace Ui { class Tfrmselsales; }
class ClientDataSet;
class DataSource;

class Tfrmselsales : public TForm {
    Q_OBJECT
public:
    explicit Tfrmselsales(QWidget* parent = nullptr);
    ~Tfrmselsales() override;
    Ui::Tfrmselsales* ui;
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;

    // The lines of run `stamp`, for enquiry line `eqseq`.
    void load(const QDateTime& stamp, int eqseq);
    void BitBtn1Click();

protected:
    void FormClose(CloseAction& action) override;

private:
    int eqseq_ = 0;
};

extern FormVar<Tfrmselsales> frmselsales;
