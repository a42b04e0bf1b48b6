#pragma once

#include <rapidjson/document.h>

#include <cfloat>
#include <string>

/** The base of the recorder's records: plain values whose texts are UTF-8. Never deleted through this class. */
class AnalyticsEvent
{
public:
	typedef rapidjson::Document::AllocatorType FAllocator;

	/** What a number holds while it is not set. NaN counts as not set too. */
	static constexpr float Unset = -FLT_MAX;

	/** Appends the record's own members to a JSON object. */
	virtual void Serialize(rapidjson::Value& Object, FAllocator& Allocator) const = 0;

	/** Appends a member that owns a copy of the text. The name is not copied, so it must be a literal. */
	static void AddText(rapidjson::Value& Object, const rapidjson::Value::StringRefType& Name, const std::string& Text,
		FAllocator& Allocator);

	std::string category;

protected:
	explicit AnalyticsEvent(std::string InCategory);

	static bool IsSet(float Number);

	/** Appends all three coordinates when X is set, whatever the other two hold; otherwise none. */
	static void AddPosition(rapidjson::Value& Object, float X, float Y, float Z, FAllocator& Allocator);
};
