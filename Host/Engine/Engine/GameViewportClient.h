#pragma once

#include "Engine/Viewport.h"
#include "GameFramework/InputMode.h"
#include "UObject/Object.h"
#include "Widgets/SOverlay.h"

#include "GameViewportClient.generated.h"

/** The game's side of the window: holds its widgets, and passes on the input that they leave. */
UCLASS(transient)
class ENGINE_API UGameViewportClient : public UObject
{
	GENERATED_BODY()

public:
	/** Takes over the Slate application's window. */
	void Init();

	/** Drops the widgets and the input mode of the map being left. */
	void Reset();

	/** Shows a widget, scaled by the DPI scale, over those added before and until the map is left. */
	void AddViewportWidgetContent(const TSharedRef<SWidget>& Widget) { Widgets->AddSlot()[Widget]; }

	void SetInputMode(const FInputModeDataBase& InInputMode);
	const FInputModeDataBase& GetInputMode() const { return InputMode; }

	/** Null until Init. */
	FViewport* Viewport = nullptr;

private:
	friend class SGameViewport;

	bool InputKey(FKey Key) const;
	void SetMouseCaptured(bool bCaptured);
	void UpdateCursor() const;

	std::optional<FViewport> OwnedViewport;
	TSharedPtr<SOverlay> Widgets;
	FInputModeDataBase InputMode;
	bool bIsMouseCaptured = false;
};
