#pragma once

#include "UObject/Object.h"

/** Visits the objects that are in the list now and have not been destroyed. The visitor may add to the list. */
template <typename T, typename TVisitor>
void ForEachValid(const TArray<T*>& Objects, TVisitor Visit)
{
	for (int32 Index = 0, Count = Objects.Num(); Index < Count; ++Index)
	{
		if (T* Object = Objects[Index]; IsValid(Object))
		{
			Visit(*Object);
		}
	}
}

/** The first object of the class that has not been destroyed, or null. */
template <typename T, typename TBase>
T* FindFirstOfClass(const TArray<TBase*>& Objects)
{
	const auto Found = std::ranges::find_if(Objects, [](TBase* Object) { return IsValid(Cast<T>(Object)); });
	return Found != Objects.end() ? static_cast<T*>(*Found) : nullptr;
}
