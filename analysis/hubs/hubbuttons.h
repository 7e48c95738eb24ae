#pragma once
// A launcher's report buttons: each opens its form through the form's opener,
// which presets the criteria; run under the standard error box.
#include "platform/ui/formkit.h"

#include <span>

class TForm;

struct HubButton {
    const char* name;
    TForm* (*open)();
};

inline void wireHubButtons(QWidget* form, std::span<const HubButton> buttons)
{
    for (const HubButton& b : buttons)
        FormKit::connectClicked(FormKit::clickable(form, b.name), form, [open = b.open] { open(); });
}
