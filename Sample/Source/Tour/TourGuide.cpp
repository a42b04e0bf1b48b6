/*
 * Finds the tour under the game instance, or creates and starts it there, and then advances it
 * once per tick.
 */
#include "Tour/TourGuide.h"

#include "Application/SlateApplication.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "HeadlessApplication.h"
#include "Tour/Tour.h"

FHeadlessApplication* ATourGuide::GetHeadlessPlatform()
{
	return dynamic_cast<FHeadlessApplication*>(&FSlateApplication::Get().GetPlatformApplication().Get());
}

void ATourGuide::ReceiveBeginPlay()
{
	UGameInstance* GameInstance = GetWorld()->GetGameInstance();
	// The game instance is the tour's outer, so the guide of a later map finds the tour already
	// running and does not start it again.
	Tour = FindObject<UTour>(GameInstance, "Tour");
	if (!Tour)
	{
		Tour = NewObject<UTour>(GameInstance);
		Tour->Start(*GetHeadlessPlatform());
	}
}

void ATourGuide::ReceiveTick(float /*DeltaSeconds*/)
{
	Tour->Advance();
}
