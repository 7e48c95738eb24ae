#pragma once
#include "platform/data/sqltext.h"

#include <vector>

// The default projection and the bookings: forms, write descriptions, texts.
void registerOaForms();
std::vector<SqlFamily> oaSqlTexts();
