#pragma once

#include "CoreTypes.h"

#include <algorithm>
#include <vector>

/** A growable array with checked 32-bit indices. */
template <typename T>
class TArray
{
public:
	TArray() = default;
	TArray(std::initializer_list<T> InItems) : Items(InItems) {}

	int32 Num() const { return static_cast<int32>(Items.size()); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }

	T& operator[](int32 Index)
	{
		check(IsValidIndex(Index));
		return Items[Index];
	}

	const T& operator[](int32 Index) const
	{
		check(IsValidIndex(Index));
		return Items[Index];
	}

	const T& Last() const { return (*this)[Num() - 1]; }

	void Add(T Item) { Items.push_back(std::move(Item)); }
	void Reserve(int32 Count) { Items.reserve(Count); }

	/** Keeps the order of the items that stay. */
	template <typename TPredicate>
	void RemoveAll(TPredicate Predicate)
	{
		std::erase_if(Items, Predicate);
	}

	auto begin() const { return Items.begin(); }
	auto end() const { return Items.end(); }

private:
	std::vector<T> Items;
};
