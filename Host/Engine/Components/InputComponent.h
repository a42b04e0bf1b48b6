#pragma once

#include "Components/ActorComponent.h"
#include "InputCoreTypes.h"

#include <functional>

#include "InputComponent.generated.h"

/** What a player's pawn does about the keys and buttons that no widget has taken. */
UCLASS(transient)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	void BindKey(FKey Key, std::function<void()> OnPressed) { Bindings.emplace_back(Key, std::move(OnPressed)); }

	/** Returns whether the key is bound. */
	bool InputKey(FKey Key);

private:
	std::vector<std::pair<FKey, std::function<void()>>> Bindings;
};
