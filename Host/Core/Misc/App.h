#pragma once

#include "CoreTypes.h"

/** Set by the primary game module, at static initialisation. */
extern TCHAR GInternalGameName[64];

/** The running program as a whole. Game thread only. */
class FApp
{
public:
	/** Ends the frame loop once the current frame is done. A failure outlasts any later request. */
	static void RequestExit(int32 ExitCode = 0);

	static bool IsRequestingExit();
	static int32 GetExitCode();

	/** Readies the process for another run of the engine. */
	static void ClearExitRequest();
};
