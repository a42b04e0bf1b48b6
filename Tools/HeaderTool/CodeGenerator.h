#pragma once

#include "Declarations.h"

/** The text of "<Stem>.generated.h", which gives each GENERATED_BODY of the header its meaning. */
std::string GenerateHeader(const std::string& Module, const FParsedHeader& Header);

/** The text of the source file that registers all of a module's enums and classes. */
std::string GenerateRegistration(const std::string& Module, const std::vector<FParsedHeader>& Headers);
