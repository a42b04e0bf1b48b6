/*
 * Gives the tests probes, whose members differ in how far reflection and config reach them, and
 * journal classes, which append to GJournal what is called on them. The journal is an inline
 * variable, so all files that include it add to the same list. Nothing here clears it.
 */
#pragma once

// Content for the tests of the object system and the engine's start-up.

#include "Analytics/AnalyticsManager.h"
#include "HalvorethGameInstance.h"
#include "IOComponent.h"
#include "Misc/Log.h"
#include "StopwatchComponent.h"

#include "ObjectContent.generated.h"

/** What the classes below have been through, in order. */
inline std::vector<std::string> GJournal;

UCLASS(config = Game)
class UProbe : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	int32 Add(int32 Amount, UProbe* Witness)
	{
		// The witness is stored even when it is null. The total is returned after the addition: 2
		// plus 3 stores and returns 5.
		Friend = Witness;
		return Total += Amount;
	}

	// Reflected but not BlueprintCallable, so Blueprints can't call it.
	UFUNCTION()
	void Hidden() { Total = -1; }

	UPROPERTY(BlueprintReadWrite)
	int32 Total = 0;

	// Being a property, the reference keeps the witness from being garbage collected.
	UPROPERTY(BlueprintReadOnly)
	UProbe* Friend = nullptr;

	// Stays 1 unless the Game config has a value for it.
	UPROPERTY(config)
	float Rate = 1.f;

	UPROPERTY(config)
	bool bSwitch = false;
};

UCLASS()
class UDerivedProbe : public UProbe
{
	GENERATED_BODY()
};

UCLASS()
class UJournalGameInstance : public UHalvorethGameInstance
{
	GENERATED_BODY()

public:
	using UHalvorethGameInstance::UHalvorethGameInstance;

	void ReceiveInit() override;
	void Shutdown() override;
	void BeginLoadingScreen() override;
	void EndLoadingScreen() override;
};

UCLASS()
class UJournalSingleton : public UAnalyticsManager
{
	GENERATED_BODY()

public:
	explicit UJournalSingleton(const FObjectInitializer& ObjectInitializer);
	~UJournalSingleton() override;

	/** Called while the object is being freed. */
	std::function<void()> OnDestroy;
};

UCLASS()
class UJournalIOComponent : public UIOComponent
{
	GENERATED_BODY()

public:
	void ReceiveBeginPlay() override { GJournal.emplace_back("begin play"); }
	void ReceiveTick(float DeltaSeconds) override { GJournal.push_back(Concat("tick ", DeltaSeconds)); }
};

UCLASS()
class UJournalStopwatchComponent : public UStopwatchComponent
{
	GENERATED_BODY()

public:
	void ReceiveBeginPlay() override { GJournal.emplace_back("begin play"); }
	void ReceiveTick(float DeltaSeconds) override { GJournal.push_back(Concat("tick ", DeltaSeconds)); }
};
