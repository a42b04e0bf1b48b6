#pragma once

#include "Core.h"

#include <variant>

class UClass;
class UObject;

/**
 * A value as content handles it; the first alternative stands for none. An enum is read as its byte, and is written
 * either as that or as the qualified name of a value.
 */
using FScriptValue = std::variant<std::monostate, bool, uint8, int32, float, FString, FName, FVector, UObject*>;

/** A reflected field. Its container is a UObject, or the parameter block of a function. */
class UProperty
{
public:
	UProperty(FName InName, uint32 InFlags) : Name(InName), Flags(InFlags) {}
	virtual ~UProperty() = default;

	FName GetFName() const { return Name; }
	uint32 GetPropertyFlags() const { return Flags; }
	bool HasAnyPropertyFlags(uint32 Mask) const { return (Flags & Mask) != 0; }
	void AddPropertyFlags(uint32 Mask) { Flags |= Mask; }

	/** The type as C++ spells it. */
	virtual std::string GetCPPType() const = 0;

	/** The class that an object pointer points to; null for any other type. */
	virtual UClass* GetObjectClass() const = 0;

	/** None for a type that content cannot handle. */
	virtual FScriptValue GetValue(void* Container) const = 0;

	/** Returns false, changing nothing, when the value does not fit the type. */
	virtual bool SetValue(void* Container, const FScriptValue& Value) const = 0;

	/** Reads a config value. Returns false, changing nothing, when the text is not as DescribeTextForm says. */
	virtual bool ImportText(void* Container, const FString& Text) const = 0;
	virtual const char* DescribeTextForm() const = 0;

	virtual void CopyValue(void* ToContainer, void* FromContainer) const = 0;

	/** Lets go of every destroyed object: a pointer becomes null, and an array loses the entry. */
	virtual void ClearDeadReferences(void* Container) const = 0;

private:
	FName Name;
	uint32 Flags;
};
