#pragma once

#include "Core.h"
#include "UObject/Function.h"
#include "UObject/ObjectMacros.h"

class FObjectInitializer;
class UPackage;

/** What a class's declaration says about it; the header tool writes one for each UCLASS. */
struct FClassDeclaration
{
	const char* PackageName;

	/** The C++ name, prefix letter included. */
	const char* CPPName;
	uint32 Flags;

	/** Null to inherit the base's. */
	const char* ConfigName;
	UClass* SuperClass;
	UObject* (*Construct)(const FObjectInitializer&);
	void (*RegisterMembers)(UClass&);
};

/** A reflected class. It is queued at static initialisation, and has its flags and members from pre-initialisation. */
class UClass
{
public:
	explicit UClass(const FClassDeclaration& InDeclaration);

	/** Every class of the executable. */
	static const std::vector<UClass*>& GetAll();

	/** Finds a class by its reflected name or its path, "/Script/<Module>.<Name>". Null when there is none. */
	static UClass* Find(const FString& NameOrPath);

	/** The reflected name: the C++ name less its prefix letter. */
	FName GetFName() const { return Name; }
	const char* GetCPPName() const { return Declaration.CPPName; }
	FString GetPathName() const;
	UPackage* GetOutermost() const;
	UClass* GetSuperClass() const { return Declaration.SuperClass; }
	uint32 GetClassFlags() const { return Flags; }
	bool HasAnyClassFlags(uint32 Mask) const { return (Flags & Mask) != 0; }
	FName GetConfigName() const { return ConfigName; }

	/** True for the class itself too. */
	bool IsChildOf(const UClass* Base) const
	{
		const UClass* Class = this;
		while (Class && Class != Base)
		{
			Class = Class->GetSuperClass();
		}
		return Class != nullptr;
	}

	/** The object that holds the class's defaults and configuration; created at first use. */
	UObject* GetDefaultObject();

	/** The members that the class itself declares, in their order. */
	const std::vector<std::unique_ptr<UFunction>>& GetOwnFunctions() const { return OwnFunctions; }
	const std::vector<std::unique_ptr<UProperty>>& GetOwnProperties() const { return OwnProperties; }

	/** The properties of the bases, followed by the class's own. */
	const std::vector<const UProperty*>& GetProperties() const { return Properties; }

	/** These search the bases too, and give null when there is no such member. */
	const UProperty* FindPropertyByName(FName PropertyName) const;
	const UFunction* FindFunctionByName(FName FunctionName) const
	{
		for (const auto& [Key, Function] : Functions)
		{
			if (Key == FunctionName)
			{
				return Function;
			}
		}
		return nullptr;
	}

	/** For generated code. */
	void AddFunction(std::unique_ptr<UFunction> Function);
	void AddProperty(std::unique_ptr<UProperty> Property);

private:
	friend class FObjectSystem;

	/** Gives the class its flags and members, after its base. Does nothing the second time. */
	void Build();
	bool IsInstanced() const;

	FClassDeclaration Declaration;
	FName Name;
	FName ConfigName;
	uint32 Flags = CLASS_None;
	UObject* DefaultObject = nullptr;
	std::vector<std::unique_ptr<UFunction>> OwnFunctions;
	std::vector<std::unique_ptr<UProperty>> OwnProperties;
	std::vector<const UProperty*> Properties;

	/** Own functions before inherited ones. */
	std::vector<std::pair<FName, const UFunction*>> Functions;
};
