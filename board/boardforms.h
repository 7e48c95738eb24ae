#pragma once
// Registers the planning-board area's forms with the form registry.
void registerBoardForms();
