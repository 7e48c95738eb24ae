#pragma once
// How other families reach the stage dialogs: the QN summary's stage columns
// get buttons that open them (each checks its right first).
class Tfrmlwo;

void AttachStageDialogs(Tfrmlwo& summary);
