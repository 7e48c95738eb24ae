#include "transit/lwo/lwoopen.h"

#include "platform/data/clientdataset.h"
#include "transit/lwo/Tfrmlwo.h"
#include "transit/lwo/lwo_sql.h"
#include "ui_Tfrmlwo.h"

#include <QLabel>

namespace {

TForm* openQnSummary(const QString& line, int seq, DataSource* header, bool gai)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Maximized;
    o.waitCursor = !gai;
    return OpenForm(frmlwo, o, [&](Tfrmlwo& f) {
        ClientDataSet p;
        p.ExecuteWith(lwo_sql::sql("makeLedger"), {line, seq});
        if (gai)
            f.ui->Label8->setText(QStringLiteral("GAI"));
        f.loadLedger(line, seq);
        f.bindHeader(header, !gai);
    });
}

} // namespace

TForm* OpenQnSummaryFromBoard(const QString& line, int seq, DataSource* header)
{
    if (line.contains(QLatin1String("S.")))
        return nullptr;
    return openQnSummary(line, seq, header, false);
}

TForm* OpenQnSummaryFromGai(const QString& line, int seq, DataSource* header)
{
    return openQnSummary(line, seq, header, true);
}

Tfrmlwo* QnSummaryForPrints()
{
    frmlwo = nullptr;
    return CreateForm(frmlwo, FormOwner::None, ShowAs::None);
}
