#pragma once

#include "CoreTypes.h"

enum EClassFlags : uint32
{
	CLASS_None = 0,
	CLASS_Abstract = 1 << 0,
	CLASS_DefaultConfig = 1 << 1,

	/** The class, or a base of it, has a config property. */
	CLASS_Config = 1 << 2,
	CLASS_Transient = 1 << 3,
	CLASS_Native = 1 << 4,
	CLASS_NotPlaceable = 1 << 5,

	/** Declared with its module's export macro. */
	CLASS_RequiredAPI = 1 << 6,

	/** Each owner has an object of its own, as with components. */
	CLASS_DefaultToInstanced = 1 << 7,

	/** The class is instanced itself, or has a property that points to an instanced object. */
	CLASS_HasInstancedReference = 1 << 8,

	/** The flags that pass from a base to its subclasses. */
	CLASS_Inherit = CLASS_DefaultConfig | CLASS_Config | CLASS_Transient | CLASS_NotPlaceable |
		CLASS_DefaultToInstanced | CLASS_HasInstancedReference
};

enum EFunctionFlags : uint32
{
	/** Not virtual. */
	FUNC_Final = 1 << 0,
	FUNC_Native = 1 << 1,
	FUNC_Static = 1 << 2,
	FUNC_Public = 1 << 3,
	FUNC_Protected = 1 << 4,
	FUNC_Private = 1 << 5,
	FUNC_HasOutParms = 1 << 6,
	FUNC_BlueprintCallable = 1 << 7,
	FUNC_BlueprintPure = 1 << 8,
	FUNC_BlueprintEvent = 1 << 9,
	FUNC_Const = 1 << 10
};

enum EPropertyFlags : uint32
{
	CPF_None = 0,
	CPF_Edit = 1 << 0,
	CPF_Config = 1 << 1,
	CPF_Transient = 1 << 2,
	CPF_Protected = 1 << 3,
	CPF_BlueprintVisible = 1 << 4,
	CPF_BlueprintReadOnly = 1 << 5,
	CPF_Parm = 1 << 6,
	CPF_OutParm = 1 << 7,
	CPF_ReturnParm = 1 << 8,
	CPF_ExportObject = 1 << 9,
	CPF_InstancedReference = 1 << 10,
	CPF_ZeroConstructor = 1 << 11,
	CPF_IsPlainOldData = 1 << 12,
	CPF_NoDestructor = 1 << 13
};

// These mark declarations for the header tool; the compiler sees nothing of them.
#define UCLASS(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)

#define JOIN_GENERATED_NAME_INNER(File, Line) File##_##Line##_GENERATED_BODY
#define JOIN_GENERATED_NAME(File, Line) JOIN_GENERATED_NAME_INNER(File, Line)

/** Opens the body of a reflected class. It expands to the DECLARE_CLASS that the header tool wrote for this line. */
#define GENERATED_BODY() JOIN_GENERATED_NAME(CURRENT_FILE_ID, __LINE__)

#define DECLARE_CLASS(TClass, TSuper) \
public: \
	using Super = TSuper; \
	static UClass* StaticClass() \
	{ \
		return &PrivateStaticClass; \
	} \
\
private: \
	static UClass PrivateStaticClass; \
	static void StaticRegisterMembers(UClass& Class);
