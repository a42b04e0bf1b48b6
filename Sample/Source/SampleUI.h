#pragma once

#include "Templates/MulticastDelegate.h"
#include "Widgets/STextBlock.h"

class UWorld;

/** The look that the sample's screens share. */
struct FSampleUI
{
	static constexpr FColor PanelColor{28, 34, 48};
	static inline const FTextBlockStyle BodyStyle{"Body", 30.f, {240, 236, 226}};

	/** Tells the label of each button that is clicked. */
	static inline TMulticastDelegate<FString> OnButtonClicked;

	static TSharedRef<STextBlock> MakeText(const FString& Text, const FTextBlockStyle& Style = BodyStyle);

	/** A slot for a box or list, holding a button. */
	static FWidgetSlot MakeButton(const FString& Label, std::function<void()> OnClicked);
	static FWidgetSlot MakeTravelButton(const FString& Label, UWorld& World, const FString& MapName);

	/** Fills the viewport with a title, the body and a line about the controls, and enables the gamepad cursor. */
	static void ShowPage(UWorld& World, const FString& Title, const TSharedRef<SWidget>& Body);
};
