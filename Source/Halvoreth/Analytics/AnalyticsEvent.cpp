/*
 * Holds what the concrete records share when they write themselves to JSON: copying texts into the
 * allocator, and telling set numbers from unset ones.
 */
#include "Analytics/AnalyticsEvent.h"

#include <cmath>

AnalyticsEvent::AnalyticsEvent(std::string InCategory) : category(std::move(InCategory)) {}

void AnalyticsEvent::AddText(rapidjson::Value& Object, const rapidjson::Value::StringRefType& Name,
	const std::string& Text, FAllocator& Allocator)
{
	// The size is passed along, so a NUL within the text does not cut it short.
	rapidjson::Value Copy(Text.data(), static_cast<rapidjson::SizeType>(Text.size()), Allocator);
	Object.AddMember(Name, Copy, Allocator);
}

bool AnalyticsEvent::IsSet(float Number)
{
	// NaN is unequal to everything, Unset included, so it needs a test of its own.
	return Number != Unset && !std::isnan(Number);
}

void AnalyticsEvent::AddPosition(rapidjson::Value& Object, float X, float Y, float Z, FAllocator& Allocator)
{
	if (IsSet(X))
	{
		Object.AddMember("x", static_cast<double>(X), Allocator);
		Object.AddMember("y", static_cast<double>(Y), Allocator);
		Object.AddMember("z", static_cast<double>(Z), Allocator);
	}
}
