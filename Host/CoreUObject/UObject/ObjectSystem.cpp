#include "UObject/ObjectSystem.h"

#include "Misc/ConfigCacheIni.h"
#include "Misc/Log.h"
#include "UObject/Enum.h"
#include "UObject/Package.h"

#include <utility>

namespace
{
struct FObjectSlot
{
	UObject* Object = nullptr;

	/** Counts up with each object created, across runs of the engine. */
	uint64 Serial = 0;
};

std::vector<FObjectSlot> GSlots;
std::vector<int32> GFreeIndices;
uint64 GLastSerial = 0;
bool GHasGarbage = false;

/** An outer always comes before the objects inside it. */
std::vector<UObject*> GetObjectsOldestFirst()
{
	std::vector<FObjectSlot> Slots = GSlots;
	std::ranges::sort(Slots, {}, &FObjectSlot::Serial);

	std::vector<UObject*> Objects;
	for (const FObjectSlot& Slot : Slots)
	{
		if (Slot.Object)
		{
			Objects.push_back(Slot.Object);
		}
	}
	return Objects;
}

void CreateScriptPackage(FName Name)
{
	if (!FindObject<UPackage>(nullptr, Name))
	{
		NewObject<UPackage>(nullptr, UPackage::StaticClass(), Name)->PackageFlags |= PKG_CompiledIn;
	}
}

/** Applies the sections of Class's bases to the object, then that of Class itself. */
void LoadConfig(UObject& Object, const UClass& Class)
{
	if (!Class.HasAnyClassFlags(CLASS_Config))
	{
		return;
	}
	LoadConfig(Object, *Class.GetSuperClass());

	const FString Filename = FConfigCacheIni::GetFilename(Class.GetConfigName().ToString());
	const FString Section = Class.GetPathName();
	for (const UProperty* Property : Class.GetProperties())
	{
		FString Text;
		const bool bIsMalformed = Property->HasAnyPropertyFlags(CPF_Config) &&
			GConfig->GetString(*Section, *Property->GetFName().ToString(), Text, Filename) &&
			!Property->ImportText(&Object, Text);

		// A base's own default object reports what is wrong in the base's section.
		if (bIsMalformed && &Class == Object.GetClass())
		{
			FLog::Warning(Filename, ": [", Section, "] ", Property->GetFName(), ": expected ",
				Property->DescribeTextForm(), "; keeping the default");
		}
	}
}
}

void FObjectSystem::Initialize()
{
	for (const UClass* Class : UClass::GetAll())
	{
		CreateScriptPackage(Class->Declaration.PackageName);
	}
	for (const UEnum* Enum : UEnum::GetAll())
	{
		CreateScriptPackage(Enum->GetPackageName());
	}
	for (UClass* Class : UClass::GetAll())
	{
		Class->Build();
	}
	for (UClass* Class : UClass::GetAll())
	{
		Class->GetDefaultObject();
	}
}

void FObjectSystem::CollectGarbage()
{
	// A destructor may destroy further objects.
	while (std::exchange(GHasGarbage, false))
	{
		const std::vector<UObject*> Objects = GetObjectsOldestFirst();
		for (UObject* Object : Objects)
		{
			Object->bPendingKill |= Object->GetOuter() && Object->GetOuter()->bPendingKill;
		}

		std::vector<UObject*> Garbage;
		for (UObject* Object : Objects)
		{
			for (const UProperty* Property : Object->GetClass()->GetProperties())
			{
				Property->ClearDeadReferences(Object);
			}
			if (Object->bPendingKill)
			{
				Garbage.push_back(Object);
			}
		}
		std::for_each(Garbage.rbegin(), Garbage.rend(), [](UObject* Object) { Free(*Object); });
	}
}

void FObjectSystem::PurgeAll()
{
	while (GFreeIndices.size() < GSlots.size())
	{
		for (UObject* Object : GetObjectsOldestFirst())
		{
			Object->MarkPendingKill();
		}
		CollectGarbage();
	}
	GSlots.clear();
	GFreeIndices.clear();
}

UObject* FObjectSystem::Create(UClass& Class, UObject* Outer, FName Name)
{
	UObject* Object = Construct(Class, Outer, Name.IsNone() ? Class.GetFName() : Name);
	for (const UProperty* Property : Class.GetProperties())
	{
		if (Property->HasAnyPropertyFlags(CPF_Config))
		{
			Property->CopyValue(Object, Class.GetDefaultObject());
		}
	}
	return Object;
}

UObject* FObjectSystem::Find(const UClass& Class, const UObject* Outer, FName Name)
{
	const auto Found = std::ranges::find_if(GSlots, [&](const FObjectSlot& Slot) {
		const UObject* Object = Slot.Object;
		return IsValid(Object) && Object->GetOuter() == Outer && Object->GetFName() == Name && Object->IsA(&Class);
	});
	return Found != GSlots.end() ? Found->Object : nullptr;
}

FObjectHandle FObjectSystem::GetHandle(const UObject& Object)
{
	return IsRegistered(Object) ? FObjectHandle{Object.InternalIndex, GSlots[Object.InternalIndex].Serial}
								: FObjectHandle();
}

UObject* FObjectSystem::Resolve(FObjectHandle Handle)
{
	if (Handle.Index < 0 || Handle.Index >= std::ssize(GSlots))
	{
		return nullptr;
	}
	const FObjectSlot& Slot = GSlots[Handle.Index];
	return Slot.Serial == Handle.Serial && IsValid(Slot.Object) ? Slot.Object : nullptr;
}

UObject* FObjectSystem::Construct(UClass& Class, UObject* Outer, FName Name)
{
	const FObjectInitializer Initializer(&Class, Outer, Name);
	return Class.Declaration.Construct(Initializer);
}

UObject* FObjectSystem::CreateDefaultObject(UClass& Class)
{
	Class.DefaultObject = Construct(Class, Class.GetOutermost(), FName(TEXT("Default__") + Class.Name.ToString()));
	LoadConfig(*Class.DefaultObject, Class);
	return Class.DefaultObject;
}

int32 FObjectSystem::Register(UObject& Object)
{
	if (GFreeIndices.empty())
	{
		GFreeIndices.push_back(static_cast<int32>(GSlots.size()));
		GSlots.emplace_back();
	}
	const int32 Index = GFreeIndices.back();
	GFreeIndices.pop_back();
	GSlots[Index] = {&Object, ++GLastSerial};
	return Index;
}

bool FObjectSystem::IsRegistered(const UObject& Object)
{
	return GSlots[Object.InternalIndex].Object == &Object;
}

void FObjectSystem::MarkPendingKill(UObject& Object)
{
	Object.bPendingKill = true;
	GHasGarbage = true;
}

void FObjectSystem::Free(UObject& Object)
{
	GSlots[Object.InternalIndex] = {};
	GFreeIndices.push_back(Object.InternalIndex);
	if (UClass* Class = Object.GetClass(); Class->DefaultObject == &Object)
	{
		Class->DefaultObject = nullptr;
	}
	delete &Object;
}
