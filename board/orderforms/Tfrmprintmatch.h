#pragma once
// The production matching print (A4 landscape) over Tfrmmatch's rows.
#include "platform/ui/forms.h"

class DataPipeline;
class Report;
class ReportDBText;
class ReportLabel;
class Tfrmmatch;

class Tfrmprintmatch : public TForm {
    Q_OBJECT
public:
    explicit Tfrmprintmatch(QWidget* parent = nullptr);
    Report* ppReport1 = nullptr;
    DataPipeline* ppDBPipeline1 = nullptr;
    ReportLabel* ppLabelStyle = nullptr;     // the style column's title
    ReportDBText* ppDBTextStyle = nullptr;   // artno or cstyle
    ReportLabel* ppLabelRange1 = nullptr;    // sewing start from / to
    ReportLabel* ppLabelRange2 = nullptr;    // required ex-factory from / to
    ReportLabel* ppLabelProject = nullptr;
    ReportLabel* ppLabelLine = nullptr;

    // Created once (owner the matching form), set up and printed to the preview.
    static void print(Tfrmmatch& owner, bool customerStyle, const QString& project, const QString& line);

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmprintmatch> frmprintmatch;
