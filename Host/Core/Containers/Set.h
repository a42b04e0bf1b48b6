#pragma once

#include "CoreTypes.h"

#include <algorithm>
#include <vector>

/** A handful of distinct values. */
template <typename T>
class TSet
{
public:
	int32 Num() const { return static_cast<int32>(Items.size()); }
	bool Contains(const T& Item) const { return std::find(Items.begin(), Items.end(), Item) != Items.end(); }

	void Add(const T& Item)
	{
		if (!Contains(Item))
		{
			Items.push_back(Item);
		}
	}

	void Remove(const T& Item) { std::erase(Items, Item); }

private:
	std::vector<T> Items;
};
