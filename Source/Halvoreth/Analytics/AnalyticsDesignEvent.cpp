/*
 * Writes the record's id, and then those optional members that are set, into the JSON object that
 * the caller supplies.
 */
#include "Analytics/AnalyticsDesignEvent.h"

#include "Analytics/AnalyticsConstants.h"

AnalyticsDesignEvent::AnalyticsDesignEvent(std::string InEventID)
	: AnalyticsEvent(AnalyticsConstants::DesignCategory), eventID(std::move(InEventID))
{
}

void AnalyticsDesignEvent::Serialize(rapidjson::Value& Object, FAllocator& Allocator) const
{
	AddText(Object, "event_id", eventID, Allocator);
	if (!area.empty())
	{
		AddText(Object, "area", area, Allocator);
	}
	// Zero counts as set, so a count of 0 is still written, as 0.0.
	if (IsSet(value))
	{
		Object.AddMember("value", static_cast<double>(value), Allocator);
	}
	AddPosition(Object, x, y, z, Allocator);
}
