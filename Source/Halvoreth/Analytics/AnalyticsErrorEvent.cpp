/*
 * Writes a complete error record into the caller's JSON object, texts first and position last.
 */
#include "Analytics/AnalyticsErrorEvent.h"

#include "Analytics/AnalyticsConstants.h"

AnalyticsErrorEvent::AnalyticsErrorEvent(std::string InEventID)
	: AnalyticsEvent(AnalyticsConstants::ErrorCategory), eventID(std::move(InEventID))
{
}

void AnalyticsErrorEvent::Serialize(rapidjson::Value& Object, FAllocator& Allocator) const
{
	// Tested before the first AddText, so that an incomplete record leaves the object as it was
	// and not half filled.
	if (message.empty() || severity.empty() || eventID.empty())
	{
		return;
	}
	AddText(Object, "event_id", eventID, Allocator);
	AddText(Object, "message", message, Allocator);
	AddText(Object, "severity", severity, Allocator);
	if (!area.empty())
	{
		AddText(Object, "area", area, Allocator);
	}
	AddPosition(Object, x, y, z, Allocator);
}
