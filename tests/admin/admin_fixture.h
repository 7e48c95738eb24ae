#pragma once
// The main window on fresh demo databases, signed on as a test needs.
#include "tests/common/mainwindowtest.h"
#include "tests/common/uitest.h"

// A control of a form by its old component name.
template <class T>
T* ctl(QWidget* form, const char* name)
{
    return formCtl<T>(form, name);
}

class AdminTest : public MainWindowDbTest {};
