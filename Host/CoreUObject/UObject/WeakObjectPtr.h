#pragma once

#include "UObject/ObjectSystem.h"

/** Points to an object until that is destroyed, without being a reflected property. */
template <typename T>
class TWeakObjectPtr
{
public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(const T* Object) : Handle(Object ? FObjectSystem::GetHandle(*Object) : FObjectHandle()) {}

	T* Get() const { return static_cast<T*>(FObjectSystem::Resolve(Handle)); }
	bool IsValid() const { return Get() != nullptr; }

private:
	FObjectHandle Handle;
};
