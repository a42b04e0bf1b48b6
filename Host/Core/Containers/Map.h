#pragma once

#include "CoreTypes.h"

#include <map>

/** Maps each key to one value. */
template <typename TKey, typename TValue>
class TMap
{
public:
	int32 Num() const { return static_cast<int32>(Pairs.size()); }

	/** Replaces any value that the key had. */
	void Add(const TKey& Key, TValue Value) { Pairs.insert_or_assign(Key, std::move(Value)); }

	/** Null when the key has no value. */
	const TValue* Find(const TKey& Key) const
	{
		const auto Found = Pairs.find(Key);
		return Found != Pairs.end() ? &Found->second : nullptr;
	}

private:
	std::map<TKey, TValue> Pairs;
};
