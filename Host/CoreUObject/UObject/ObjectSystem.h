#pragma once

#include "UObject/Object.h"

/** Identifies one object for good, even after its place in the object array has gone to another. */
struct FObjectHandle
{
	int32 Index = INDEX_NONE;
	uint64 Serial = 0;
};

/** Owns every object. Game thread only. */
class FObjectSystem
{
public:
	/** Creates the script packages, builds the queued classes, and creates their default objects. */
	static void Initialize();

	/** Frees the destroyed objects and all that is inside them, having cleared the reflected pointers to them. */
	static void CollectGarbage();

	/** Frees every object, default objects included, newest first. */
	static void PurgeAll();

	static UObject* Create(UClass& Class, UObject* Outer, FName Name);

	/** Looks through all objects. Null when there is none of that class, outer and name. */
	static UObject* Find(const UClass& Class, const UObject* Outer, FName Name);

	static FObjectHandle GetHandle(const UObject& Object);

	/** Null once the object has been destroyed. */
	static UObject* Resolve(FObjectHandle Handle);

private:
	friend class UClass;
	friend class UObject;

	static UObject* Construct(UClass& Class, UObject* Outer, FName Name);
	static UObject* CreateDefaultObject(UClass& Class);
	static int32 Register(UObject& Object);
	static bool IsRegistered(const UObject& Object);
	static void MarkPendingKill(UObject& Object);
	static void Free(UObject& Object);
};

/** Class must be T or derive from it. */
template <typename T>
T* NewObject(UObject* Outer, UClass* Class = T::StaticClass(), FName Name = NAME_None)
{
	check(Class && Class->IsChildOf(T::StaticClass()));
	return static_cast<T*>(FObjectSystem::Create(*Class, Outer, Name));
}

template <typename T>
T* FindObject(const UObject* Outer, FName Name)
{
	return static_cast<T*>(FObjectSystem::Find(*T::StaticClass(), Outer, Name));
}
