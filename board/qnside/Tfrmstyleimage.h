#pragma once
// Style Image and Sample Approval Status: the front and back pictures of a
// customer style (its key in Label1) and the state of its sample approval,
// written on every close.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmstyleimage; }
class ClientDataSet;
struct SqlText;

class Tfrmstyleimage : public TForm {
    Q_OBJECT
public:
    explicit Tfrmstyleimage(QWidget* parent = nullptr);
    ~Tfrmstyleimage() override;
    Ui::Tfrmstyleimage* ui;
    ClientDataSet* ClientDataSet1 = nullptr;

    void BitBtn1Click();   // Load Front Image
    void BitBtn2Click();   // Load Back Image

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void loadImage(class QLabel& image, const SqlText& update);
};

extern FormVar<Tfrmstyleimage> frmstyleimage;
