#pragma once
// The one mode routine of the goal achievement index form: marker, caption
// and the grid columns whose field differs between the 850 scheme (the _sp
// twins) and the 915 scheme. It works by member names (lbl850, DBGridEh1), so
// every opener calls it, whether or not it knows the form's class.
#include <QString>

class TForm;

namespace GaiMode {

struct Binding {
    int col;
    const char* f915;
    const char* f850;
};

// The columns bound by mode, in column order.
const Binding* bindings(int* count);
// The field a column shows in a mode (empty when the column is not bound by mode).
QString fieldOf(int col, bool is850);
// Marker "SPE" / empty, caption "850 GAI - AL Ws" / "915 GAI - EWs", the bindings.
void apply(TForm& form, bool is850);

} // namespace GaiMode
