#include "CoreTypes.h"

#include <cstdio>
#include <cstdlib>

void AbortOnFailedCheck(const char* Condition, const char* File, int32 Line)
{
	std::fprintf(stderr, "%s:%d: check failed: %s\n", File, Line, Condition);
	std::abort();
}
