/*
 * Compares what the two modules expose to reflection with a written table, so that a change to
 * this surface fails here. The first test turns each enum, and each class that has a superclass,
 * into text under its path and holds the result against Surface in both directions. The texts come
 * from the Describe overloads, which name flags through the three tables below. Order is part of
 * the text, for flags as well as for members. The second test checks the loaded modules, their
 * packages and the configured game mode.
 */
#include "GameFixture.h"
#include "HalvorethGameMode.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"
#include "UObject/Enum.h"
#include "UObject/Package.h"

namespace
{
using FFlagNames = std::vector<std::pair<uint32, const char*>>;

// The order of the rows is the order of the words in Surface, so moving a row changes the texts.
const FFlagNames ClassFlags = {{CLASS_Native, "Native"}, {CLASS_RequiredAPI, "API"}, {CLASS_Abstract, "Abstract"},
	{CLASS_Config, "Config"}, {CLASS_DefaultConfig, "DefaultConfig"}, {CLASS_Transient, "Transient"},
	{CLASS_NotPlaceable, "NotPlaceable"}, {CLASS_DefaultToInstanced, "Instanced"},
	{CLASS_HasInstancedReference, "HasInstanced"}};

const FFlagNames FunctionFlags = {{FUNC_Native, "Native"}, {FUNC_Public, "Public"}, {FUNC_Final, "Final"},
	{FUNC_Static, "Static"}, {FUNC_BlueprintCallable, "Callable"}, {FUNC_BlueprintPure, "Pure"},
	{FUNC_HasOutParms, "HasOut"}};

// Wider masks have to come before the masks they contain, because a match takes its bits away. A
// return value has all three parameter bits and becomes Result; with In first it would lose the
// parameter bit and end as "In and more". Component needs all five of its bits together.
const FFlagNames PropertyFlags = {{CPF_Edit, "Edit"}, {CPF_Config, "Config"}, {CPF_Transient, "Transient"},
	{CPF_Protected, "Protected"}, {CPF_BlueprintVisible, "Visible"}, {CPF_BlueprintReadOnly, "ReadOnly"},
	{CPF_Parm | CPF_OutParm | CPF_ReturnParm, "Result"}, {CPF_Parm | CPF_OutParm, "Out"}, {CPF_Parm, "In"},
	{CPF_ExportObject | CPF_InstancedReference | CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor,
		"Component"}};

// Names the flags that are set and closes with "and more" if a bit is left that no row names, so
// an unexpected flag shows up as a difference. No flags at all give empty brackets.
std::string Describe(uint32 Flags, const FFlagNames& Names)
{
	std::string Text;
	for (const auto& [Mask, Name] : Names)
	{
		// All bits of the mask must be set; a test for a single common bit would call an input
		// parameter Result.
		if ((Flags & Mask) == Mask)
		{
			Text += Concat(Text.empty() ? "" : " ", Name);
			Flags &= ~Mask;
		}
	}
	return Concat(" [", Text, Flags ? " and more]" : "]");
}

std::string Describe(const UProperty& Property)
{
	return Concat(
		Property.GetCPPType(), ' ', Property.GetFName(), Describe(Property.GetPropertyFlags(), PropertyFlags));
}

// Takes only a class with a superclass, which it reads without a check. It lists just the class's
// own properties and functions, so inherited ones appear only with the class that declares them.
// One tab marks a property or function and two a parameter, as in the raw strings of Surface.
std::string Describe(const UClass& Class)
{
	std::string Text = Concat(Class.GetSuperClass()->GetFName(), ", config ", Class.GetConfigName(),
		Describe(Class.GetClassFlags(), ClassFlags));
	for (const auto& Property : Class.GetOwnProperties())
	{
		Text += Concat("\n\t", Describe(*Property));
	}
	for (const auto& Function : Class.GetOwnFunctions())
	{
		Text += Concat("\n\t", Function->GetFName(), Describe(Function->GetFunctionFlags(), FunctionFlags));
		for (const auto& Param : Function->GetParams())
		{
			Text += Concat("\n\t\t", Describe(*Param));
		}
	}
	return Text;
}

// Every form but an enum class is called namespaced. The values include the closing _MAX entry, so
// Surface has to name it as well.
std::string Describe(const UEnum& Enum)
{
	std::string Text = Enum.GetCppForm() == UEnum::ECppForm::EnumClass ? "enum class" : "namespaced";
	for (const UEnum::FValue& Value : Enum.GetValues())
	{
		Text += Concat("\n\t", Value.Name, ' ', Value.Number);
	}
	return Text;
}

/** The contract with content: all that the two modules reflect, and nothing else. */
const std::map<std::string, std::string> Surface = {
	{"/Script/Halvoreth.HalvorethGameMode",
		"GameMode, config Game [Native API Config Transient NotPlaceable HasInstanced]"},
	{"/Script/Halvoreth.HalvorethGameInstance", R"(GameInstance, config Game [Native API Transient]
	BeginLoadingScreen [Native Public]
	EndLoadingScreen [Native Public])"},
	{"/Script/Halvoreth.IOComponent", R"(ActorComponent, config Engine [Native API Instanced HasInstanced]
	LoadLoreItem [Native Public Final Callable HasOut]
		FString LoreName [In]
		FString str [Out]
		bool ReturnValue [Result])"},
	{"/Script/Halvoreth.StopwatchComponent", R"(ActorComponent, config Engine [Native API Instanced HasInstanced]
	StartStopwatch [Native Public Final Callable]
	StopStopwatch [Native Public Final Callable]
	GetTime [Native Public Final Callable HasOut]
		int32 time_out [Out])"},
	{"/Script/Halvoreth.HalvorethFunctionLibrary", R"(BlueprintFunctionLibrary, config Engine [Native API]
	RenderedRecently [Native Public Final Static Callable Pure]
		AActor* Actor [In]
		float MinRecentTime [In]
		bool ReturnValue [Result])"},
	{"/Script/Halvoreth.AnalyticsManager", R"(Object, config Engine [Native API]
	AddAnalyticEvent [Native Public Final Callable]
		EAnalyticsEvents eventID [In]
		FString area [In]
		FVector position [In]
		float value [In]
	AddErrorEvent [Native Public Final Callable]
		FString eventID [In]
		FString message [In]
		FString severity [In]
		FString area [In]
		FVector position [In]
	IncrementArrowsHit [Native Public Final Callable]
		bool isSteerable [In]
	IncrementArrowsShot [Native Public Final Callable]
		bool isSteerable [In]
	SendEvents [Native Public Final Callable])"},
	{"/Script/Halvoreth.AnalyticsSingletonLibrary", R"(BlueprintFunctionLibrary, config Engine [Native API]
	GetAnalyticsManager [Native Public Final Static Callable Pure HasOut]
		bool IsValid [Out]
		UAnalyticsManager* ReturnValue [Result])"},
	{"/Script/Halvoreth.UNavArea_Jump", "NavArea, config Engine [Native API Config Instanced HasInstanced]"},
	{"/Script/Halvoreth.JumpPathComponent", R"(PathFollowingComponent, config Engine [Native API Instanced HasInstanced]
	UCharacterMovementComponent* CharacterMoveComp [Transient Protected Component]
	USplineComponent* SplineComp [Visible ReadOnly Component])"},
	{"/Script/Halvoreth.JumpAIController", "AIController, config Engine [Native API NotPlaceable HasInstanced]"},
	{"/Script/Halvoreth.RediduvProxy", R"(Character, config Game [Native API HasInstanced]
	UJumpPathComponent* JumpComp [Visible ReadOnly Component])"},
	{"/Script/Halvoreth.ELevelNames", R"(enum class
	ELevelNames::Tutorial 0
	ELevelNames::Hub 1
	ELevelNames::Artemis 2
	ELevelNames::Apollo 3
	ELevelNames::Zeus 4
	ELevelNames::ELevelNames_MAX 5)"},
	{"/Script/Halvoreth.EAnalyticsEvents", R"(enum class
	EAnalyticsEvents::PlayerFall 0
	EAnalyticsEvents::PlayerStuck 1
	EAnalyticsEvents::EndGame 2
	EAnalyticsEvents::LeaveArea 3
	EAnalyticsEvents::RegularArrowsShot 4
	EAnalyticsEvents::SteerableArrowsShot 5
	EAnalyticsEvents::RegularArrowsHit 6
	EAnalyticsEvents::SteerableArrowsHit 7
	EAnalyticsEvents::EAnalyticsEvents_MAX 8)"},
	{"/Script/Halvoreth.ENavAreaFlag", R"(namespaced
	ENavAreaFlag::Default 0
	ENavAreaFlag::Jump 1
	ENavAreaFlag::ENavAreaFlag_MAX 2)"},
	{"/Script/GamepadCursorPlugin.GamepadCursorSettings",
		R"(DeveloperSettings, config Game [Native API Config DefaultConfig]
	FRuntimeFloatCurve AnalogCursorAccelerationCurve [Edit Config]
	float MaxAnalogCursorSpeed [Edit Config]
	float MaxAnalogCursorSpeedWhenHovered [Edit Config]
	float AnalogCursorDragCoefficient [Edit Config]
	float AnalogCursorDragCoefficientWhenHovered [Edit Config]
	float MinAnalogCursorSpeed [Edit Config]
	float AnalogCursorDeadZone [Edit Config]
	float AnalogCursorAccelerationMultiplier [Edit Config]
	float AnalogCursorSize [Edit Config]
	bool bUseEngineAnalogCursor [Edit Config]
	bool bAnalogCursorNoAcceleration [Edit Config])"},
	{"/Script/GamepadCursorPlugin.VirtualCursorFunctionLibrary", R"(BlueprintFunctionLibrary, config Engine [Native API]
	EnableVirtualCursor [Native Public Final Static Callable]
		APlayerController* PC [In]
	DisableVirtualCursor [Native Public Final Static Callable]
		APlayerController* PC [In]
	IsCursorOverInteractableWidget [Native Public Final Static Callable Pure]
		bool ReturnValue [Result]
	IsWindowInFocus [Native Public Final Static Callable]
		APlayerController* PlayerController [In]
		bool ReturnValue [Result])"},
};
}

using ReflectedSurfaceTest = FGameFixture;

TEST_F(ReflectedSurfaceTest, MatchesTheContractWithContent)
{
	Boot();
	std::map<std::string, std::string> Actual;
	for (const UClass* Class : UClass::GetAll())
	{
		// A class without a superclass has to be skipped, as Describe would read through a null
		// pointer.
		if (Class->GetSuperClass())
		{
			// The path lacks the prefix letter of the C++ name: AHalvorethGameMode is found under
			// /Script/Halvoreth.HalvorethGameMode.
			Actual[ToUtf8(Class->GetPathName())] = Describe(*Class);
		}
	}
	for (const UEnum* Enum : UEnum::GetAll())
	{
		// An enum's key is put together from package and name, in the same form as a class path.
		Actual[Concat(Enum->GetPackageName(), '.', Enum->GetFName())] = Describe(*Enum);
	}

	for (const auto& [Path, Expected] : Surface)
	{
		// A path that is not reflected is added to the map here with an empty text, so it fails as
		// a readable difference and does not end the test.
		EXPECT_EQ(Actual[Path], Expected) << Path;
	}
	for (const auto& [Path, Text] : Actual)
	{
		// This is the other direction: anything under the two script packages that Surface does
		// not list is an addition to the contract. What belongs to other packages is let through.
		const bool bIsOurs = Path.starts_with("/Script/Halvoreth.") || Path.starts_with("/Script/GamepadCursorPlugin.");
		EXPECT_EQ(bIsOurs, Surface.contains(Path)) << Path;
	}
}

TEST_F(ReflectedSurfaceTest, BothModulesLoadAsGameModulesAndTheConfigurationCanNameTheGameMode)
{
	// The setting has to be written before Boot, which creates the world and its game mode.
	Configure("Engine", "/Script/EngineSettings.GameMapsSettings",
		"GlobalDefaultGameMode=/Script/Halvoreth.HalvorethGameMode");
	Boot();
	EXPECT_EQ(ToUtf8(FString(GInternalGameName)), "Halvoreth");
	EXPECT_EQ(World().GetAuthGameMode()->GetClass(), AHalvorethGameMode::StaticClass());

	for (const char* Name : {"Halvoreth", "GamepadCursorPlugin"})
	{
		IModuleInterface* Module = FModuleManager::Get().GetModule(Name);
		// The null test comes first, so a module that is not loaded fails the check without being
		// called.
		EXPECT_TRUE(Module && Module->IsGameModule() && Module->SupportsDynamicReloading() &&
			Module->SupportsAutomaticShutdown());
		const UPackage* Package = FindObject<UPackage>(nullptr, Concat("/Script/", Name).c_str());
		// The flags are compared as a whole, so any further package flag fails too.
		EXPECT_TRUE(Package && Package->PackageFlags == PKG_CompiledIn);
	}
}
