#pragma once
// The manifest form's "Air Request Form": opens the air request form with its
// registered attributes, kept on the manifest and its notice it was handed;
// nullptr when it is not registered (told "not built yet") or its right is
// refused.
#include "app/delivery/noticecontext.h"

class Tfrmairrequestform;

Tfrmairrequestform* OpenAirRequestForm(ManifestContext& manifest);
