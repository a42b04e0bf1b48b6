#pragma once

// Content for the navigation tests.

#include "Navigation/JumpAIController.h"
#include "Navigation/RediduvProxy.h"
#include "Navigation/UNavArea_Jump.h"

#include "NavigationContent.generated.h"

/** Notes every mode that it is given, changed or not. */
UCLASS()
class UNotingMovement : public UCharacterMovementComponent
{
	GENERATED_BODY()

public:
	void SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode) override
	{
		Requests += NewMovementMode == MOVE_Flying ? 'F' : 'W';
		Super::SetMovementMode(NewMovementMode, NewCustomMode);
	}

	std::string Requests;
};

UCLASS()
class ADerivedProxy : public ARediduvProxy
{
	GENERATED_BODY()

public:
	void ReceiveBeginPlay() override { Events += "begin "; }
	void ReceiveTick(float /*DeltaSeconds*/) override { Events += "tick "; }

	std::string Events;
};

UCLASS()
class ADerivedJumpController : public AJumpAIController
{
	GENERATED_BODY()

public:
	using AJumpAIController::AJumpAIController;
};

UCLASS()
class UDerivedJumpArea : public UUNavArea_Jump
{
	GENERATED_BODY()

public:
	using UUNavArea_Jump::UUNavArea_Jump;
};

/** Has every flag but the jump flag, and is dear to cross. */
UCLASS()
class USwampArea : public UNavArea
{
	GENERATED_BODY()

public:
	USwampArea()
	{
		AreaFlags = 0xFFFD;
		DefaultCost = 100.f;
	}
};
