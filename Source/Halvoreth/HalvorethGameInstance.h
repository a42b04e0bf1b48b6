#pragma once

#include "Engine/GameInstance.h"

#include "HalvorethGameInstance.generated.h"

/** Covers the loads out of MainMenu and Zadur with a loading screen, the former with the intro movie too. */
UCLASS()
class HALVORETH_API UHalvorethGameInstance : public UGameInstance
{
	GENERATED_BODY()

public:
	explicit UHalvorethGameInstance(const FObjectInitializer& ObjectInitializer);

	void Init() override;

	/** Called before each map load, while the map being left is still current. */
	UFUNCTION()
	virtual void BeginLoadingScreen();

	/** Called after each map load, for subclasses: the movie player takes the screen down by itself. */
	UFUNCTION()
	virtual void EndLoadingScreen();
};
