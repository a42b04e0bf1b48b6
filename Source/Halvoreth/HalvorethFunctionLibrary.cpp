/*
 * Compares two clock readings for content.
 */
#include "HalvorethFunctionLibrary.h"

#include "Time/DateTime.h"

bool UHalvorethFunctionLibrary::RenderedRecently(AActor* Actor, float MinRecentTime)
{
	if (!Actor)
	{
		return false;
	}
	const float Millisecond = static_cast<float>(FDateTime::Now().GetMillisecond());
	// With millisecond 500 and a render time of 12, the difference is 488.
	return Millisecond - Actor->GetLastRenderTime() > MinRecentTime;
}
