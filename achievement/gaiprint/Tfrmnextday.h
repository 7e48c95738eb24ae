#pragma once
// "Ws Daily GAI - Adjusted Def": the report-only form of the next-day plan,
// never shown. The GAI form sets fty001, shop001, date001, title001 and
// runStamp, then calls printReport1; the rows are the GAI form's Query6.
#include "platform/ui/forms.h"

#include <QPointer>

class ClientDataSet;
class NextDaySheet;

class Tfrmnextday : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnextday(QWidget* parent = nullptr);
    ~Tfrmnextday() override;

    Q_INVOKABLE void printReport1();
    NextDaySheet* sheet() const;

protected:
    void FormClose(CloseAction& action) override;

private:
    QPointer<NextDaySheet> sheet_;
    QPointer<ClientDataSet> rows_;
};

extern FormVar<Tfrmnextday> frmnextday;
