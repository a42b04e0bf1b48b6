#include "UObject/Object.h"

#include "UObject/ObjectSystem.h"
#include "UObject/Registration.h"

UClass UObject::PrivateStaticClass({"/Script/CoreUObject", "UObject", CLASS_Abstract | CLASS_RequiredAPI, "Engine",
	nullptr, &ConstructReflected<UObject>, &StaticRegisterMembers});

void UObject::StaticRegisterMembers(UClass& /*Class*/) {}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
	: ObjectClass(ObjectInitializer.Class), ObjectOuter(ObjectInitializer.Outer), ObjectName(ObjectInitializer.Name),
	  InternalIndex(FObjectSystem::Register(*this))
{
}

bool UObject::IsValidLowLevel() const
{
	return FObjectSystem::IsRegistered(*this);
}

void UObject::MarkPendingKill()
{
	FObjectSystem::MarkPendingKill(*this);
}
