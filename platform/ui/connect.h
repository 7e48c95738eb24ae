#pragma once
// Button wiring of the forms: a click runs the form's handler inside guarded(),
// so an error ends the handler with the standard error box.
#include "platform/ui/messages.h"

#include <QAbstractButton>
#include <QAction>
#include <functional>
#include <initializer_list>
#include <utility>

// connectClick(this, ui->BitBtn1, &Tfrmx::BitBtn1Click);
template <class Form>
void connectClick(Form* form, QAbstractButton* button, void (Form::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, form, [form, handler] { guarded(form, [&] { (form->*handler)(); }); });
}

// The same for a menu item or other action.
template <class Form>
void connectClick(Form* form, QAction* action, void (Form::*handler)())
{
    QObject::connect(action, &QAction::triggered, form, [form, handler] { guarded(form, [&] { (form->*handler)(); }); });
}

// Several buttons at once: connectClicks(this, {{ui->BitBtn1, &Tfrmx::BitBtn1Click}, ...});
template <class Form>
void connectClicks(Form* form, std::initializer_list<std::pair<QAbstractButton*, void (Form::*)()>> wiring)
{
    for (const auto& [button, handler] : wiring)
        connectClick(form, button, handler);
}
