/*
 * Declares the call that registers the MM module's form.
 */
#pragma once
void registerMmModuleForms();
