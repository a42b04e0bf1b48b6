#pragma once

#include "Core.h"

class UClass;
class UObject;

/** Accompanies an object through its constructors, and exists only while they run. */
class FObjectInitializer
{
public:
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	/** The initializer of the object under construction. */
	static const FObjectInitializer& Get();

	/** Has a base's constructor create its subobject as a T. The most derived class, which asks first, prevails. */
	template <typename T>
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName) const
	{
		Overrides.emplace_back(SubobjectName, T::StaticClass());
		return *this;
	}

	/** Creates a part that every object of the class has. */
	template <typename T>
	T* CreateDefaultSubobject(UObject* SubobjectOuter, FName SubobjectName) const
	{
		return static_cast<T*>(CreateDefaultSubobject(T::StaticClass(), SubobjectOuter, SubobjectName));
	}

private:
	friend class FObjectSystem;
	friend class UObject;

	FObjectInitializer(UClass* InClass, UObject* InOuter, FName InName);
	~FObjectInitializer();

	UObject* CreateDefaultSubobject(UClass* BaseClass, UObject* SubobjectOuter, FName SubobjectName) const;

	UClass* Class;
	UObject* Outer;
	FName Name;

	/** The initializer of the object whose constructor is creating this one, or null. */
	const FObjectInitializer* Enclosing;
	mutable std::vector<std::pair<FName, UClass*>> Overrides;
};
