#include "UObject/Class.h"

#include "Text/StringConv.h"
#include "UObject/ObjectSystem.h"
#include "UObject/Package.h"

static std::vector<UClass*>& QueuedClasses()
{
	static std::vector<UClass*> Classes;
	return Classes;
}

UClass::UClass(const FClassDeclaration& InDeclaration) : Declaration(InDeclaration), Name(InDeclaration.CPPName + 1)
{
	QueuedClasses().push_back(this);
}

const std::vector<UClass*>& UClass::GetAll()
{
	return QueuedClasses();
}

UClass* UClass::Find(const FString& NameOrPath)
{
	const auto Found = std::ranges::find_if(GetAll(), [&](const UClass* Class) {
		return Class->Name.ToString() == NameOrPath || Class->GetPathName() == NameOrPath;
	});
	return Found != GetAll().end() ? *Found : nullptr;
}

FString UClass::GetPathName() const
{
	return FromUtf8(Declaration.PackageName) + TEXT(".") + Name.ToString();
}

UPackage* UClass::GetOutermost() const
{
	return FindObject<UPackage>(nullptr, Declaration.PackageName);
}

UObject* UClass::GetDefaultObject()
{
	return DefaultObject ? DefaultObject : FObjectSystem::CreateDefaultObject(*this);
}

const UProperty* UClass::FindPropertyByName(FName PropertyName) const
{
	const auto Found = std::ranges::find(Properties, PropertyName, &UProperty::GetFName);
	return Found != Properties.end() ? *Found : nullptr;
}

void UClass::AddFunction(std::unique_ptr<UFunction> Function)
{
	Functions.emplace(Functions.begin(), Function->GetFName(), Function.get());
	OwnFunctions.push_back(std::move(Function));
}

void UClass::AddProperty(std::unique_ptr<UProperty> Property)
{
	if (const UClass* Pointee = Property->GetObjectClass(); Pointee && Pointee->IsInstanced())
	{
		Property->AddPropertyFlags(
			CPF_ExportObject | CPF_InstancedReference | CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor);
		Flags |= CLASS_HasInstancedReference;
	}
	if (Property->HasAnyPropertyFlags(CPF_Config))
	{
		Flags |= CLASS_Config;
	}
	Properties.push_back(Property.get());
	OwnProperties.push_back(std::move(Property));
}

void UClass::Build()
{
	if (HasAnyClassFlags(CLASS_Native))
	{
		return;
	}
	Flags = CLASS_Native | Declaration.Flags | (IsInstanced() ? CLASS_HasInstancedReference : CLASS_None);
	if (UClass* Base = GetSuperClass())
	{
		Base->Build();
		Flags |= Base->Flags & CLASS_Inherit;
		ConfigName = Base->ConfigName;
		Functions = Base->Functions;
		Properties = Base->Properties;
	}
	if (Declaration.ConfigName)
	{
		ConfigName = Declaration.ConfigName;
	}
	Declaration.RegisterMembers(*this);
}

bool UClass::IsInstanced() const
{
	// Asks the declarations, because a property may point to a class that has not been built yet.
	return (Declaration.Flags & CLASS_DefaultToInstanced) || (GetSuperClass() && GetSuperClass()->IsInstanced());
}
