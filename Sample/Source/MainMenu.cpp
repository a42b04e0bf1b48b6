/*
 * Builds the first screen from travel buttons, a scrolling list of lore buttons and a panel for
 * the chosen text. A lore button has the reader component load its item and puts the result into
 * the one text block in the panel. Both the reader and the text block must exist before the first
 * ShowLore call, which fills the panel before the page goes up.
 */
#include "MainMenu.h"

#include "ByName.h"
#include "Misc/App.h"
#include "SampleUI.h"
#include "Widgets/SBorder.h"
#include "Widgets/SScrollBox.h"

// Each string is both the label of a button and the name by which the item is loaded.
static constexpr const TCHAR* LoreNames[] = {TEXT("The Broken Bridge"), TEXT("Zadur"), TEXT("The Rediduv"),
	TEXT("The Hub"), TEXT("Steerable Arrows"), TEXT("The Silver Bow"), TEXT("The Sun Dial"), TEXT("The Storm Throne"),
	TEXT("The Ferryman"), TEXT("Salt and Cedar"), TEXT("The Last Lantern"), TEXT("A Mason's Note")};

void AMainMenu::ReceiveBeginPlay()
{
	LoreReader = AddComponent(*this, TEXT("IOComponent"));
	LoreText = SNew(STextBlock).TextStyle(&FSampleUI::BodyStyle).WrapTextAt(490.f);
	ShowLore(LoreNames[0]);

	const TSharedRef<SScrollBox> LoreList = SNew(SScrollBox);
	for (const TCHAR* Name : LoreNames)
	{
		// The captured pointer outlasts the loop, as the names are string literals.
		LoreList->AddSlot() = FSampleUI::MakeButton(Name, [this, Name] { ShowLore(Name); });
	}

	// clang-format off
	FSampleUI::ShowPage(*GetWorld(), TEXT("Halvoreth"),
		SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		[
			SNew(SVerticalBox)
			+ FSampleUI::MakeTravelButton(TEXT("Enter Zadur"), *GetWorld(), TEXT("Zadur"))
			+ FSampleUI::MakeTravelButton(TEXT("Visit the Hub"), *GetWorld(), TEXT("Hub"))
			+ FSampleUI::MakeButton(TEXT("Quit"), [] { FApp::RequestExit(); })
		]
		+ SHorizontalBox::Slot().Padding({40.f, 0.f})[LoreList]
		+ SHorizontalBox::Slot().Padding(8.f)
		[
			SNew(SBorder).BackgroundColor(FSampleUI::PanelColor).Padding(32.f)[LoreText]
		]);
	// clang-format on
}

void AMainMenu::ShowLore(const FString& LoreName)
{
	const FString Text = LoadLore(LoreReader, LoreName).value_or(TEXT("This page is missing."));
	LoreText->SetText(FText::FromString(LoreName + TEXT("\n\n") + Text));
}
