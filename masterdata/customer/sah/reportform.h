#pragma once
// Report-only forms of the SAH prints: made without an owner when their
// variable is empty and never shown; forgotten when the Customer Profile
// closes, so that the next print makes a new one.
#include "platform/ui/forms.h"

namespace sah {

template <class F>
F* reportForm(FormVar<F>& var)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    return OpenForm(var, o);
}

template <class F>
void releaseReportForm(FormVar<F>& var)
{
    if (F* f = var)
        f->deleteLater();
    var = nullptr;
}

} // namespace sah
