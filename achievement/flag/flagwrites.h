#pragma once
// The write descriptions of the flag legends: flag_marks (the codes of a flag)
// and flag_memo (the remark under a list).
class WriteDescription;

const WriteDescription& FlagMarksWrite();
const WriteDescription& FlagMemoWrite();
// The same shaped to the form's look-up and insert texts.
const WriteDescription& FlagMarksSave();
const WriteDescription& FlagMemoSave();

void registerFlagWrites();
