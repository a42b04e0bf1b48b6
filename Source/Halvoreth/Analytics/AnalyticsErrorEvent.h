#pragma once

#include "Analytics/AnalyticsEvent.h"

/** A record of something that went wrong. Without an id, a message and a severity it adds nothing to its JSON. */
class AnalyticsErrorEvent final : public AnalyticsEvent
{
public:
	explicit AnalyticsErrorEvent(std::string InEventID);

	void Serialize(rapidjson::Value& Object, FAllocator& Allocator) const override;

	std::string eventID;
	std::string message;
	std::string severity;
	std::string area;

	/** In engine units. */
	float x = Unset;
	float y = Unset;
	float z = Unset;
};
