#pragma once
// Forms set up by type. An opener fills the set-up struct of the form it
// opens (the values a caller may set); the form applies it to its own
// controls. A renamed control then fails the form's build, not a menu item
// at run time.
//
//   struct LevelOffSetUp { QString plant; int year = 0; int month = 0; };
//   class Tfrmnewcap_leveloff : public TForm, public SetUpBy<LevelOffSetUp> {
//       void applySetUp(const LevelOffSetUp& s) override;
//   };
//   AwaitedForms::open(id, o, [&](TForm& f) { ApplySetUp(f, LevelOffSetUp{plant, year, month}); });
#include "platform/ui/forms.h"

#include <QComboBox>

#include <stdexcept>
#include <string>
#include <typeinfo>

template <class S>
class SetUpBy {
public:
    virtual ~SetUpBy() = default;
    virtual void applySetUp(const S& s) = 0;
};

// Applies s to the form. A form that takes no S is a fault of the program: it
// throws, and the opener's error box shows which.
template <class S>
void ApplySetUp(TForm& f, const S& s)
{
    if (auto* t = dynamic_cast<SetUpBy<S>*>(&f)) {
        t->applySetUp(s);
        return;
    }
    throw std::logic_error(std::string(f.metaObject()->className()) + " takes no set-up " + typeid(S).name());
}

// A combo box's text as a caller sets it: the edit text when editable, else
// the matching item.
inline void SetComboText(QComboBox& cb, const QString& text)
{
    if (cb.isEditable())
        cb.setEditText(text);
    else
        cb.setCurrentText(text);
}

// A box's text as a caller sets it: the box's own setText (an upper-case
// combo box, a line edit), else as a combo box.
template <class Box>
void SetBoxText(Box& box, const QString& text)
{
    if constexpr (requires { box.setText(text); })
        box.setText(text);
    else
        SetComboText(box, text);
}
