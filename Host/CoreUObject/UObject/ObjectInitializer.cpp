#include "UObject/ObjectInitializer.h"

#include "Misc/Log.h"
#include "UObject/ObjectSystem.h"

#include <utility>

static const FObjectInitializer* GCurrentInitializer = nullptr;

FObjectInitializer::FObjectInitializer(UClass* InClass, UObject* InOuter, FName InName)
	: Class(InClass), Outer(InOuter), Name(InName), Enclosing(std::exchange(GCurrentInitializer, this))
{
}

FObjectInitializer::~FObjectInitializer()
{
	GCurrentInitializer = Enclosing;
}

const FObjectInitializer& FObjectInitializer::Get()
{
	check(GCurrentInitializer != nullptr);
	return *GCurrentInitializer;
}

UObject* FObjectInitializer::CreateDefaultSubobject(
	UClass* BaseClass, UObject* SubobjectOuter, FName SubobjectName) const
{
	for (const auto& [OverriddenName, Override] : Overrides)
	{
		if (OverriddenName != SubobjectName)
		{
			continue;
		}
		if (Override->IsChildOf(BaseClass))
		{
			return NewObject<UObject>(SubobjectOuter, Override, SubobjectName);
		}
		FLog::Error(Class->GetFName(), ": the subobject \"", SubobjectName, "\" cannot be a ", Override->GetFName(),
			"; expected a kind of ", BaseClass->GetFName());
	}
	return NewObject<UObject>(SubobjectOuter, BaseClass, SubobjectName);
}
