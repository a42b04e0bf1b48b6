#include "Components/InputComponent.h"

bool UInputComponent::InputKey(FKey Key)
{
	const auto Found = std::ranges::find(Bindings, Key, [](const auto& Binding) { return Binding.first; });
	if (Found == Bindings.end())
	{
		return false;
	}

	// The handler may bind further keys, so run a copy.
	const std::function<void()> OnPressed = Found->second;
	OnPressed();
	return true;
}
