#pragma once
// Forms that declared openers name before they are built: such an opener says
// "<caption> - not built yet" until the form registers. Each area lists its
// awaited forms in its registration function.
#include "platform/ui/forms.h"

#include <QString>
#include <QStringList>

#include <functional>

// One line of an area's awaited forms.
struct AwaitedForm {
    const char* id;
    const char* caption;
};

namespace AwaitedForms {
void add(const AwaitedForm& form);
// The awaited forms not registered yet, "id: caption", sorted by id.
QStringList list();
// True when the id is awaited (registered since or not).
bool awaits(const QString& id);
// Strict (the test programs): opening an id that is neither registered nor
// awaited is a fault of the program and throws.
void setStrict(bool strict);
// The awaited form's opener: true when it is registered; otherwise tells the
// user it is not built yet.
bool built(const QString& id);
// Opens the awaited form with the given options and set-up once it is
// registered; otherwise says it is not built yet and gives nullptr.
TForm* open(const QString& id, const OpenOptions& o, const std::function<void(TForm&)>& setUp = {});
// Takes a registered form off the registry and awaits it again, as in a
// program built without it.
void takeBack(const AwaitedForm& form);
} // namespace AwaitedForms
