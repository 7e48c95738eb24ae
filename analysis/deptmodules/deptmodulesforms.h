#pragma once
// The department modules: line leader, maintenance and PMC.
void registerDeptModuleForms();
