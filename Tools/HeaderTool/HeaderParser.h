#pragma once

#include "Declarations.h"

#include <string_view>

/** Finds the reflected declarations in the text of a header. Throws FParseError. */
FParsedHeader ParseHeader(const std::string& Path, std::string_view Source);
