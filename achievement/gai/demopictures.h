#pragma once
// The demo's style and colour pictures: the demo data names them by relative
// paths ("gai_demo_..."); the first start draws the missing ones into the
// image folder (setting "paths/images").
#include <QString>

// Draws every missing picture the style and colour tables name with the demo
// prefix; returns the number written.
int MakeDemoStylePictures();
