#pragma once

#include <cstdint>

using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using int32 = std::int32_t;
using int64 = std::int64_t;

using ANSICHAR = char;

/** One UTF-16 code unit. */
using TCHAR = char16_t;
#define TEXT(Literal) u##Literal

inline constexpr int32 INDEX_NONE = -1;

[[noreturn]] void AbortOnFailedCheck(const char* Condition, const char* File, int32 Line);

/** Ends the program, in every build, when a programmer's promise is broken. Not for bad input. */
#define check(Condition) ((Condition) ? void() : AbortOnFailedCheck(#Condition, __FILE__, __LINE__))
