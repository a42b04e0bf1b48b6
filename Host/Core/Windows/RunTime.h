#pragma once

#include "CoreTypes.h"

/** The wall clock in whole seconds since 1970-01-01 00:00:00 UTC; also written to Result unless that is null. */
int64 _time64(int64* Result); // NOLINT(bugprone-reserved-identifier): the run-time library's own name
