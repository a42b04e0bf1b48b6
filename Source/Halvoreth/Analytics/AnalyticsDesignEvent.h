#pragma once

#include "Analytics/AnalyticsEvent.h"

/** A record of something that happened in play. An empty area and unset numbers are left out of its JSON. */
class AnalyticsDesignEvent final : public AnalyticsEvent
{
public:
	explicit AnalyticsDesignEvent(std::string InEventID);

	void Serialize(rapidjson::Value& Object, FAllocator& Allocator) const override;

	std::string eventID;
	std::string area;

	/** In engine units. */
	float x = Unset;
	float y = Unset;
	float z = Unset;

	float value = Unset;
};
