#pragma once
// The flag explanation form and the write descriptions of its legends.
void registerFlagForms();
