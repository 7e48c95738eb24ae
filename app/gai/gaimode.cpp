/*
 * Switches the goal achievement form between two schemes by rewriting the label, the caption and
 * the field names of the listed columns. fieldOf and apply read one table, so what is reported and
 * what is set agree.
 */
#include "app/gai/gaimode.h"

#include "platform/ui/datagrid.h"
#include "platform/ui/forms.h"

#include <QLabel>
#include <iterator>

namespace GaiMode {

namespace {
// Order is column, 915 field, 850 field. Both names are spelt out because a suffix would not do:
// column 33 shows PQTY or D_SECT.
const Binding kBindings[] = {
    {15, "MPSECT", "MPSECT_SP"},     {18, "PSECT", "D_SECT_SP"},       {19, "EOT", "EOT_SP"},
    {20, "CSECT", "CSECT_SP"},       {22, "GSL1", "GSL1_SP"},          {33, "PQTY", "D_SECT"},
    {34, "PRJ1", "PRJ1_SP"},         {35, "AQTY", "AQTY_SP"},          {36, "DBL", "DBL_SP"},
    {49, "XLBX", "XLBX_SP"},         {50, "XLBX_LJ1", "XLBX_LJ1_SP"},  {51, "XLBX_LJ", "XLBX_LJ_SP"},
    {52, "YCBX", "YCBX_SP"},         {53, "YCBX_LJ1", "YCBX_LJ1_SP"},  {54, "YCBX_LJ", "YCBX_LJ_SP"},
    {55, "ZYCBX", "ZYCBX_SP"},       {56, "ZYCBX_LJ1", "ZYCBX_LJ1_SP"}, {57, "ZYCBX_LJ", "ZYCBX_LJ_SP"},
    {71, "EFF2", "EFF2_SP"},         {73, "EFF3", "EFF3_SP"},
};
} // namespace

const Binding* bindings(int* count)
{
    *count = int(std::size(kBindings));
    return kBindings;
}

QString fieldOf(int col, bool is850)
{
    for (const Binding& b : kBindings)
        if (b.col == col)
            return QString::fromLatin1(is850 ? b.f850 : b.f915);
    return {};
}

// Sets every value in both modes, so a later call can switch back.
void apply(TForm& form, bool is850)
{
    Member<QLabel>(form, QStringLiteral("lbl850")).setText(is850 ? QStringLiteral("SPE") : QString());
    form.setCaption(is850 ? QStringLiteral("850 GAI - AL Ws") : QStringLiteral("915 GAI - EWs"));
    DataGrid& g = Member<DataGrid>(form, QStringLiteral("DBGridEh1"));
    g.beginUpdate();
    // Columns count from 0 and those the grid lacks are skipped: with 50 columns, 49 is bound and
    // 50 is not.
    for (const Binding& b : kBindings)
        if (b.col < g.columnCount())
            g.column(b.col).setFieldName(QString::fromLatin1(is850 ? b.f850 : b.f915));
    g.endUpdate();
}

} // namespace GaiMode
