#pragma once

#include "Components/ActorComponent.h"

#include "IOComponent.generated.h"

/** Reads lore texts for content: one text file for each item, in the folder LoreItems of the content directory. */
UCLASS(Blueprintable, ClassGroup = (Halvoreth), meta = (BlueprintSpawnableComponent))
class HALVORETH_API UIOComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UIOComponent();

	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	/**
	 * Reads LoreItems/<LoreName>.txt into str, afresh at every call; each blank in the name stands for an underscore.
	 * Returns false, leaving str alone, when the file cannot be opened or the name leads out of the folder.
	 */
	UFUNCTION(BlueprintCallable, Category = "Lore")
	bool LoadLoreItem(FString LoreName, FString& str);
};
