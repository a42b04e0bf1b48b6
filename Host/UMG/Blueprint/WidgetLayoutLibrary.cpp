/*
 * Goes from object to world to viewport client to viewport; a null at any step gives the (1, 1)
 * fallback.
 */
#include "Blueprint/WidgetLayoutLibrary.h"

#include "Engine/GameViewportClient.h"
#include "Engine/World.h"

FVector2D UWidgetLayoutLibrary::GetViewportSize(UObject* WorldContextObject)
{
	const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	const UGameViewportClient* Client = World ? World->GetGameViewport() : nullptr;
	return Client && Client->Viewport ? Client->Viewport->GetSize() : FVector2D(1.f, 1.f);
}
