#pragma once

#include "GameFramework/Actor.h"

#include "MainMenu.generated.h"

class STextBlock;

/** The first screen: the ways into the game, and the lore items to read. */
UCLASS()
class AMainMenu : public AActor
{
	GENERATED_BODY()

public:
	void ReceiveBeginPlay() override;

private:
	void ShowLore(const FString& LoreName);

	UPROPERTY()
	UActorComponent* LoreReader = nullptr;

	TSharedPtr<STextBlock> LoreText;
};
