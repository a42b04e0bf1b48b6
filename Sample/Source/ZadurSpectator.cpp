/*
 * Possesses itself with the player controller, builds a page of course view, menu and hint, and
 * then switches between two states: menu and cursor, or hint alone. A button puts the menu away
 * and three keys bring it back. Both ways go through SetMenuShown, which keeps the hint's
 * visibility opposite to the menu's.
 */
#include "ZadurSpectator.h"

#include "ByName.h"
#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "SJumpCourseView.h"
#include "SampleUI.h"
#include "Widgets/SBoxPanel.h"

void AZadurSpectator::ReceiveBeginPlay()
{
	UWorld& World = *GetWorld();
	GetPlayerController(World)->Possess(*this);

	// clang-format off
	Menu = SNew(SHorizontalBox)
		+ FSampleUI::MakeButton(TEXT("Just watch"), [this] { SetMenuShown(false); })
		+ FSampleUI::MakeTravelButton(TEXT("On to the Hub"), World, TEXT("Hub"))
		+ FSampleUI::MakeTravelButton(TEXT("Main menu"), World, TEXT("MainMenu"));

	WayBack = FSampleUI::MakeText(TEXT("Click, or press A or Escape, to bring the menu and the cursor back."));
	// The page opens with the menu up, so the hint starts out hidden and takes no space.
	WayBack->SetVisibility(EVisibility::Collapsed);

	FSampleUI::ShowPage(World, TEXT("Zadur"),
		SNew(SVerticalBox)
		+ SVerticalBox::Slot().Padding({8.f, 20.f})[SNew(SJumpCourseView).Course(World.FindActor<AJumpCourse>())]
		+ SVerticalBox::Slot().AutoHeight()[Menu]
		+ SVerticalBox::Slot().AutoHeight().Padding({8.f, 22.f})[WayBack]);
	// clang-format on
}

void AZadurSpectator::SetupPlayerInputComponent(UInputComponent* InInputComponent)
{
	for (const FKey& Key : {EKeys::LeftMouseButton, EKeys::Gamepad_FaceButton_Bottom, EKeys::Escape})
	{
		// Menu is read when the key is pressed and not when it is bound, so binding does not need
		// the page to exist yet.
		InInputComponent->BindKey(Key, [this] { SetMenuShown(true); });
	}
}

void AZadurSpectator::SetMenuShown(bool bShow)
{
	// A key pressed while the menu is up asks for the state that already holds, and changes
	// nothing.
	if (bShow != (Menu->GetVisibility() != EVisibility::Collapsed))
	{
		// The box itself lets the pointer through, while its buttons can still be hit.
		Menu->SetVisibility(bShow ? EVisibility::SelfHitTestInvisible : EVisibility::Collapsed);
		WayBack->SetVisibility(bShow ? EVisibility::Collapsed : EVisibility::Visible);
		SetVirtualCursorEnabled(*GetWorld(), bShow);
	}
}
