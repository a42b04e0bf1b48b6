#pragma once

#include "GameFramework/Character.h"

#include "RediduvProxy.generated.h"

class UJumpPathComponent;

/** A character, for content to extend, that knows which path follower made it jump. */
UCLASS()
class HALVORETH_API ARediduvProxy : public ACharacter
{
	GENERATED_BODY()

public:
	ARediduvProxy();

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;
	void SetupPlayerInputComponent(UInputComponent* InInputComponent) override;

	/** The follower that started the latest jump. It is set just after the mode changes, and stays after landing. */
	UPROPERTY(BlueprintReadOnly, Category = "Jump")
	UJumpPathComponent* JumpComp = nullptr;
};
