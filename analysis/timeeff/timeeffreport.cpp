/*
 * Makes the labels, running figures and preview setting shared by the time-efficiency report
 * layouts, which then supply just positions, texts and fonts.
 */
#include "analysis/timeeff/timeeffreport.h"

QFont TimeEffFont(const QString& family, double pt, bool bold)
{
    QFont f(family);
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

ReportLabel* TimeEffLabel(ReportBand* b, const QString& name, const QString& text, double left, double top, double width,
                          const QFont& font, TextAlign align)
{
    // The height follows the font: 10 pt gives 10 / 2 + 1 = 6. The font must carry a point size,
    // since Qt returns -1 for one set in pixels.
    ReportLabel* x = b->addLabel(name, text, left, top, width, font.pointSizeF() / 2 + 1);
    x->Font = font;
    x->Alignment = align;
    x->AutoSize = false;
    return x;
}

ReportDBCalc* TimeEffCalc(ReportBand* b, const QString& name, const QString& field, ReportDBCalc::CalcKind kind,
                          const QString& format, double left, double top, double width, const QFont& font, ReportGroup* group)
{
    auto* c = b->add<ReportDBCalc>(name, left, top, width, font.pointSizeF() / 2 + 0.5);
    c->DataField = field;
    c->DBCalcType = kind;
    c->DisplayFormat = format;
    c->ResetGroup = group;
    c->Font = font;
    c->Alignment = TextAlign::Right;
    return c;
}

void TimeEffPreviewFullSize(Report* r)
{
    // The hook captures nothing, so it stays valid long after this function has returned.
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.setZoomPercent(100);
        p.showMaximized();
    };
}
