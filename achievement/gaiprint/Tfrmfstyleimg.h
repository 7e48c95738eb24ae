#pragma once
// "WIP Styles Image & Color Plate Illustration - Factory": the report-only
// form of a run's styles, never shown. The opener opens Query7 on the run's
// tbl_op_styleimg_2 rows, sets runStamp, tplant003 and either date003 (one
// day) or dt001 (a date range), then calls printReport3.
#include "platform/ui/forms.h"

class ClientDataSet;
class Report;
class ReportImage;

class Tfrmfstyleimg : public TForm {
    Q_OBJECT
public:
    explicit Tfrmfstyleimg(QWidget* parent = nullptr);
    ~Tfrmfstyleimg() override;

    ClientDataSet* Query7;
    Report* ppReport3;

    Q_INVOKABLE void printReport3();

protected:
    void FormClose(CloseAction& action) override;

private:
    void build();
    void loadPictures();
    std::vector<ReportImage*> pictures_;   // style, then the four colour plates
};

extern FormVar<Tfrmfstyleimg> frmfstyleimg;
