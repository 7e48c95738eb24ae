/*
 * Turns a list of column widths into left edges once, in the constructor, and then creates labels
 * and field texts at those edges in whatever band the caller passes. The edges are stored already
 * scaled while a width is scaled each time it is read, so both agree only as long as the scale is
 * fixed before the edges are summed. Column indexes are used unchecked and must be below size().
 */
#include "platform/report/bandcolumns.h"

BandColumns::BandColumns(std::vector<BandColumn> columns, double fill) : cols_(std::move(columns))
{
    // Widths 10 and 30 with a fill of 80 give a scale of 2 and edges 0 and 20; a zero total keeps
    // the scale at 1.
    if (fill > 0) {
        double total = 0;
        for (const BandColumn& c : cols_)
            total += c.width;
        if (total > 0)
            scale_ = fill / total;
    }
    double x = 0;
    for (const BandColumn& c : cols_) {
        left_.push_back(x);
        x += c.width * scale_;
    }
}

static void applyLook(ReportComponent* c, const ColumnLook& look, TextAlign align)
{
    if (look.arial)
        c->Font = QFont(QStringLiteral("Arial"));
    c->Font.setPointSizeF(look.pointSize);
    if (look.bold)
        c->Font.setBold(true);
    c->Alignment = align;
}

static double heightOf(const ColumnLook& look)
{
    return look.height > 0 ? look.height : look.pointSize * 0.5 + 1;
}

ReportLabel* BandColumns::addLabel(ReportBand* b, size_t i, const QString& name, const QString& caption, double top,
                                   const ColumnLook& look, TextAlign align) const
{
    ReportLabel* l = b->addLabel(name, caption, left(i), top, width(i) - look.inset, heightOf(look));
    l->AutoSize = false;
    applyLook(l, look, align);
    return l;
}

ReportComponent* BandColumns::addText(ReportBand* b, size_t i, const QString& name, const ColumnLook& look,
                                      ReportPipeline* pipeline) const
{
    const BandColumn& c = cols_[i];
    const TextAlign align = c.number ? TextAlign::Right : TextAlign::Left;
    if (c.field.isEmpty())
        return addLabel(b, i, name, QString(), look.top, look, align);
    ReportDBText* t = b->addDBText(name, c.field, left(i), look.top, width(i) - look.inset, heightOf(look), c.format);
    applyLook(t, look, align);
    t->DataPipeline = pipeline;
    return t;
}
