#pragma once

#include "UObject/Class.h"
#include "UObject/ObjectInitializer.h"

class UWorld;

/** The base of everything that the object system creates and destroys. An object goes when its outer does. */
class UObject
{
	DECLARE_CLASS(UObject, void)

public:
	explicit UObject(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	UObject(const UObject&) = delete;
	UObject& operator=(const UObject&) = delete;
	virtual ~UObject() = default;

	UClass* GetClass() const { return ObjectClass; }
	UObject* GetOuter() const { return ObjectOuter; }

	/** Not unique: an object that was given no name bears that of its class. */
	FName GetFName() const { return ObjectName; }

	bool IsA(const UClass* Base) const { return ObjectClass->IsChildOf(Base); }

	/** The nearest object of the given class in the chain of outers, or null. */
	template <typename T>
	T* GetTypedOuter() const
	{
		UObject* Candidate = ObjectOuter;
		while (Candidate && !Candidate->IsA(T::StaticClass()))
		{
			Candidate = Candidate->ObjectOuter;
		}
		return static_cast<T*>(Candidate);
	}

	/** The world that the object belongs to, or null. */
	virtual UWorld* GetWorld() const { return ObjectOuter ? ObjectOuter->GetWorld() : nullptr; }

	/** Whether the object is registered in the global object array; false from the moment it is being freed. */
	bool IsValidLowLevel() const;

	/** Destroys the object. Weak pointers let go at once; the memory is freed by the next CollectGarbage. */
	void MarkPendingKill();
	bool IsPendingKill() const { return bPendingKill; }

protected:
	/** For constructors only. */
	template <typename T>
	T* CreateDefaultSubobject(FName SubobjectName)
	{
		return FObjectInitializer::Get().CreateDefaultSubobject<T>(this, SubobjectName);
	}

private:
	friend class FObjectSystem;

	UClass* ObjectClass;
	UObject* ObjectOuter;
	FName ObjectName;
	int32 InternalIndex;
	bool bPendingKill = false;
};

/** Whether the pointer is to an object that has not been destroyed. */
inline bool IsValid(const UObject* Object)
{
	return Object && !Object->IsPendingKill();
}

/** Null when the object is null or of another class. */
template <typename T>
T* Cast(UObject* Object)
{
	return Object && Object->IsA(T::StaticClass()) ? static_cast<T*>(Object) : nullptr;
}

template <typename T>
T* GetMutableDefault()
{
	return static_cast<T*>(T::StaticClass()->GetDefaultObject());
}

template <typename T>
const T* GetDefault()
{
	return GetMutableDefault<T>();
}
