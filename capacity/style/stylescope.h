#pragma once
// What the style family's forms read of the style-level view (Tfrmnewcap_style).
#include "capacity/style/scopetree.h"

// The scope of the style view's selected node; none when that form is closed.
ScopeTree::Scope StyleViewScope();
