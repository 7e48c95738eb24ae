#pragma once
// The notice form's hidden commands: each prepares its rows and opens its form.
#include "app/delivery/noticecontext.h"

void OpenOutstandingRwos();
void OpenMissingRwos(int seq);
void OpenKestoManifestCompare(int seq);
// The manifest form's "Notepad": the remarks of the manifest's notice.
void OpenKestoMarks(ManifestContext& manifest);
