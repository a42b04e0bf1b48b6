#pragma once

#include "UObject/Property.h"

/** A reflected function, bound to its native entry point. */
class UFunction
{
public:
	/** Reads the parameter block, calls the implementation, and writes the results back. */
	using FNativeEntry = void (*)(UObject* Object, void* Parms);
	using FParmsFactory = std::shared_ptr<void> (*)();

	UFunction(FName InName, uint32 InFlags, std::vector<std::unique_ptr<UProperty>> InParams, FNativeEntry InEntry,
		FParmsFactory InParmsFactory)
		: Name(InName), Flags(InFlags), Params(std::move(InParams)), Entry(InEntry), ParmsFactory(InParmsFactory)
	{
	}

	FName GetFName() const { return Name; }
	uint32 GetFunctionFlags() const { return Flags; }
	bool HasAnyFunctionFlags(uint32 Mask) const { return (Flags & Mask) != 0; }

	/** In the order of their declaration, followed by "ReturnValue" when there is a result. */
	const std::vector<std::unique_ptr<UProperty>>& GetParams() const { return Params; }

	/** A parameter block in which every value is zero or empty. */
	std::shared_ptr<void> NewParms() const { return ParmsFactory(); }

	/** Checks nothing: the object must be of the function's class, and the block one of this function's. */
	void Invoke(UObject* Object, void* Parms) const { Entry(Object, Parms); }

private:
	FName Name;
	uint32 Flags;
	std::vector<std::unique_ptr<UProperty>> Params;
	FNativeEntry Entry;
	FParmsFactory ParmsFactory;
};
