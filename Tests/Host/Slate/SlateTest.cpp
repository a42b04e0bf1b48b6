/*
 * Feeds mouse, wheel and key events to a platform without a real window, and checks what is
 * painted where and who gets the clicks. Buttons add their letter to Clicks and the pawn adds G,
 * so the string tells who was called and in what order. Widgets are laid out by a frame, so one
 * has to run before they are clicked.
 */
#include "Application/SlateApplication.h"
#include "Components/InputComponent.h"
#include "GameFixture.h"
#include "Widgets/SBorder.h"
#include "Widgets/SButton.h"
#include "Widgets/SScrollBox.h"
#include "Widgets/STextBlock.h"

using EType = FPlatformEvent::EType;

/** Runs in a window at the desktop's origin. A text is 12 wide for each character and 30 high; a button adds 48 by 28.
 */
class SlateTest : public FGameFixture
{
protected:
	SlateTest()
	{
		Boot({}, {{0, 0}, {1920, 1080}});
		Platform->OnPresent = [this](const FSlateDrawList& Elements) { Frame = Elements; };
	}

	static TSharedRef<STextBlock> MakeText(const FString& Text)
	{
		return SNew(STextBlock).Text(FText::FromString(Text));
	}

	TSharedRef<SButton> MakeButton(char Name)
	{
		return SNew(SButton).OnClicked([this, Name] { Clicks += Name; })[MakeText(TEXT("X"))];
	}

	void Show(const TSharedRef<SWidget>& Widget)
	{
		GEngine->GameViewport->AddViewportWidgetContent(Widget);
		RunFrames();
	}

	void Drag(FIntPoint From, FIntPoint To)
	{
		Platform->MoveMouse(From);
		Platform->Send(EType::MouseDown, EKeys::LeftMouseButton);
		Platform->MoveMouse(To);
		Platform->Send(EType::MouseUp, EKeys::LeftMouseButton);
		RunFrames();
	}

	void Click(FIntPoint At) { Drag(At, At); }

	FSlateDrawList Frame;
	std::string Clicks;
};

TEST_F(SlateTest, BoxesShareWhatAutomaticSlotsLeaveAndTextWraps)
{
	Show(SNew(SVerticalBox) +
		SVerticalBox::Slot().AutoHeight().Padding(
			10.f)[SNew(STextBlock).Text(FText::FromString(TEXT("aa bb cc\r\ndd"))).WrapTextAt(60.f)] +
		SVerticalBox::Slot()[SNew(SBorder).Visibility(EVisibility::Collapsed)] + SVerticalBox::Slot()[SNew(SBorder)] +
		SVerticalBox::Slot().HAlign(HAlign_Center).VAlign(VAlign_Center)[MakeText(TEXT("ee"))]);

	std::vector<std::string> Painted;
	for (const FSlateDrawElement& Element : Frame)
	{
		Painted.push_back(Concat(Element.Text, Element.Rect.Min, Element.Rect.Max));
	}
	// The text takes 3 * 30 + 2 * 10 = 110. The other 970 go in halves of 485 to the two visible
	// slots, as the collapsed one gets no share. ee is 24 by 30, so it starts at (1920 - 24) / 2 =
	// 948 and 595 + (485 - 30) / 2 = 822.5.
	EXPECT_THAT(Painted,
		ElementsAre("aa bb(10, 10)(70, 40)", "cc(10, 40)(70, 70)", "dd(10, 70)(70, 100)", "(0, 110)(1920, 595)",
			"ee(948, 822.5)(972, 852.5)"));
}

TEST_F(SlateTest, AFrameIsTheSameAsTheLastOnlyWhileItLooksTheSame)
{
	// The desktop draws a frame only when it differs.
	const TSharedRef<STextBlock> Text = MakeText(TEXT("on"));
	Show(Text);
	const FSlateDrawList First = Frame;
	RunFrames();
	EXPECT_TRUE(Frame == First);

	// Only the case differs, so a comparison that ignores case would miss the change.
	Text->SetText(FText::FromString(TEXT("ON")));
	RunFrames();
	EXPECT_FALSE(Frame == First);
}

TEST_F(SlateTest, AButtonNeedsPressAndReleaseOverItAndThenHasTheKeyboard)
{
	Show(SNew(SVerticalBox) + SVerticalBox::Slot()[MakeButton('a')] + SVerticalBox::Slot()[MakeButton('b')]);
	// Each slot is 540 high, so this presses a and releases over b, and neither may count it.
	Drag({10, 10}, {10, 600});
	EXPECT_EQ(Clicks, "");

	Click({10, 600});
	// Goes to the button clicked last and gives the second b.
	Platform->Tap(EKeys::Enter);
	RunFrames();
	EXPECT_EQ(Clicks, "bb");
}

TEST_F(SlateTest, TheRadiusFindsTheNearestButtonThatIsNeitherCoveredNorScrolledAway)
{
	// Rows of 100 with a button from 21 to 79 in each; the list ends at 540, and a panel covers the right half.
	const TSharedRef<SScrollBox> List = SNew(SScrollBox);
	for (const char Name : std::string("abcdefgh"))
	{
		List->AddSlot().Padding(21.f)[MakeButton(Name)];
	}
	Show(SNew(SVerticalBox) + SVerticalBox::Slot()[List] + SVerticalBox::Slot()[SNew(SOverlay)]);
	Show(SNew(SHorizontalBox) + SHorizontalBox::Slot()[SNew(SOverlay)] + SHorizontalBox::Slot()[SNew(SBorder)]);

	// From 95, a ends 16 away at 79 and b starts 26 away at 121, so 15 finds nothing and 30 takes
	// a. At 560 the list is over, but the visible part of f, from 521 to 540, is 20 away. At 650
	// there would be g, had the list not ended.
	const struct
	{
		FIntPoint At;
		float Radius;
		const char* Clicked;
	} Cases[] = {{{100, 95}, 0.f, ""}, {{100, 95}, 15.f, ""}, {{100, 95}, 30.f, "a"}, {{100, 105}, 30.f, "b"},
		{{1500, 95}, 30.f, ""}, {{100, 560}, 30.f, "f"}, {{100, 650}, 30.f, ""}};
	for (const auto& Case : Cases)
	{
		FSlateApplication::Get().SetCursorRadius(Case.Radius);
		Click(Case.At);
		EXPECT_EQ(std::exchange(Clicks, ""), Case.Clicked) << FVector2D(Case.At) << Case.Radius;
	}

	// However far the wheel turns, the list stops with its last row at the bottom.
	Platform->MoveMouse({100, 490});
	Platform->Send(EType::MouseWheel, {}, -50.f);
	// Eight rows make 800, so the list scrolls by 800 - 540 = 260 at most, which puts h between
	// 461 and 519.
	Click({100, 490});
	EXPECT_EQ(Clicks, "h");
}

TEST_F(SlateTest, InputModesDecideWhoGetsAClickAndHowThePointerIsHeld)
{
	Show(SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[MakeButton('a')]);
	APawn* Pawn = World().SpawnActor<APawn>();
	Player()->Possess(*Pawn);
	Pawn->FindComponentByClass<UInputComponent>()->BindKey(EKeys::LeftMouseButton, [this] { Clicks += 'G'; });
	const FHeadlessCursor& Cursor = Platform->GetHeadlessCursor();

	Player()->SetInputMode(FInputModeGameOnly());
	Click({10, 10});
	EXPECT_TRUE(Cursor.IsLocked() && !Cursor.IsShown());

	Player()->SetInputMode(FInputModeGameAndUI());
	Click({10, 10});
	Click({10, 500});
	EXPECT_TRUE(!Cursor.IsLocked() && Cursor.IsShown());
	// In game mode even a click on the button goes to the pawn. With both, the button takes its
	// own click, and the pawn gets the one beside it.
	EXPECT_EQ(Clicks, "GaG");

	Player()->SetInputMode(FInputModeGameOnly());
	// Leaving the map in game mode has to free the pointer and take the widgets away.
	Travel(TEXT("Empty"));
	EXPECT_TRUE(!Cursor.IsLocked() && Cursor.IsShown());
	EXPECT_THAT(Frame, IsEmpty());
}
