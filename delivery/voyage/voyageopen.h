#pragma once
// The one way into the manifest form: the notice form's "Manifest
// Instruction" and "Manifest Confirmation" buttons both call openFor, which
// checks the user's rights and the notice's status, asks its question, makes
// manifest 1 for an instruction and opens manifest 1 of the notice on show in the
// notice form in the matching mode. Until the manifest form is built the
// opener says so.
#include "app/delivery/noticecontext.h"

enum class ManifestOpening { Instruction, Confirmation };

namespace manifest {

// True when the manifest form opened. The form keeps `notice` as its notice.
bool openFor(ManifestOpening mode, NoticeContext& notice);

} // namespace manifest
