#pragma once

#include "UObject/Object.h"

#include "Package.generated.h"

enum EPackageFlags : uint32
{
	/** Holds the classes of a native module. */
	PKG_CompiledIn = 1 << 0
};

/** An outermost object: the home of a module's classes, or of a map's world. */
UCLASS()
class COREUOBJECT_API UPackage : public UObject
{
	GENERATED_BODY()

public:
	uint32 PackageFlags = 0;
};
