#include "Misc/App.h"

#include <optional>

static std::optional<int32> GExitCode;

void FApp::RequestExit(int32 ExitCode)
{
	if (GetExitCode() == 0)
	{
		GExitCode = ExitCode;
	}
}

bool FApp::IsRequestingExit()
{
	return GExitCode.has_value();
}

int32 FApp::GetExitCode()
{
	return GExitCode.value_or(0);
}

void FApp::ClearExitRequest()
{
	GExitCode.reset();
}
