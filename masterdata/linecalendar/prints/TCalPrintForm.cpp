/*
 * Gives the calendar's workshop prints their common ground: a row dataset wired to the report
 * pipeline, a second dataset on which the bands run their queries, and the two print calls. A
 * print call opens the rows for the filter's period, stops if that fails, fills the header labels
 * from the first row and the dates, then prints. The caller must set the filter beforehand, and
 * the subclass must have built the report, as both report pointers start out null.
 */
#include "masterdata/linecalendar/prints/TCalPrintForm.h"

#include "masterdata/linecalendar/prints/lcprint_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"

using namespace calprint;

TCalPrintForm::TCalPrintForm(QWidget* parent, const QString& title, const QString& bandQuery)
    : TForm(parent, FormStyle::Normal), bands_(nullptr)
{
    setWindowTitle(title);
    ppBDEPipeline1 = rowPipeline(this, ClientDataSet3, DataSource2);
    bandQuery_ = new ClientDataSet(this, bandQuery);
    bands_ = BandQueries(bandQuery_);
}

TCalPrintForm::~TCalPrintForm() = default;

void TCalPrintForm::printShopDays(const QString& fromText, const QString& toText)
{
    // This changes the shared filter, so band handlers that read it during the print select the
    // whole plant as well.
    filter.shop.clear();
    filter.line.clear();
    if (!openRows(ClientDataSet3, lcprint_sql::sql("shopDayRows"), filter.from, filter.to, filter.criteria(3, false, true, false)))
        return;
    set(ppReport2, QStringLiteral("date01"), fromText);
    set(ppReport2, QStringLiteral("date02"), toText);
    set(ppReport2, QStringLiteral("fty001"), ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString());
    ppReport2->Print();
}

void TCalPrintForm::printShopPeriod(const SqlCriteria& c, const QString& plantLabel, const QString& fromLabel,
                                    const QString& toLabel)
{
    if (!openRows(ClientDataSet3, lcprint_sql::sql("shopRows"), filter.from, filter.to, c))
        return;
    set(ppReport3, plantLabel, ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString());
    set(ppReport3, fromLabel, FormatDateTime(QStringLiteral("yyyy/MM/dd"), filter.from));
    set(ppReport3, toLabel, FormatDateTime(QStringLiteral("yyyy/MM/dd"), filter.to));
    ppReport3->Print();
}

SqlCriteria TCalPrintForm::shopOfRow(SqlCriteria c) const
{
    // c is a copy, so the caller's own criteria stay unchanged.
    c.add(QStringLiteral("tshop="), ClientDataSet3->FieldByName(QStringLiteral("tshop"))->AsString())
        .add(QStringLiteral("tplant="), ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString())
        .addFixed(QStringLiteral("tshop>''"))
        .addFixed(QStringLiteral("lactive=1"));
    return c;
}
