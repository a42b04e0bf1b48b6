/*
 * Sends controller and mouse events to the cursor through the headless platform and checks which
 * of them it keeps, which it turns into pointer input and which it leaves to the widgets. A test
 * starts a cursor, puts a spy, a list or a button into the window, sends events and runs frames
 * before it looks at the outcome. The spy takes the place of a widget or surrounds one, and lists
 * what reaches it.
 */
#include "CursorFixture.h"
#include "Widgets/SScrollBox.h"

using CursorInputTest = FCursorFixture;

TEST_F(CursorInputTest, WidgetsGetJustTheEventsThatTheCursorLeaves)
{
	Start();
	const TSharedRef<SSpy> Spy = SNew(SSpy);
	FSlateApplication::Get().GetWindow()->SetContent(Spy);

	for (const FKey& Key : {EKeys::Gamepad_LeftStick_Left, EKeys::Gamepad_LeftStick_Right, EKeys::Gamepad_LeftStick_Up,
			 EKeys::Gamepad_LeftStick_Down, EKeys::Gamepad_DPad_Left, EKeys::Gamepad_DPad_Right, EKeys::Gamepad_DPad_Up,
			 EKeys::Gamepad_DPad_Down, EKeys::Gamepad_RightStick_Left, EKeys::Gamepad_FaceButton_Top,
			 EKeys::Gamepad_FaceButton_Bottom, EKeys::Gamepad_RightStick_Up})
	{
		Platform->Tap(Key);
	}
	// A key repeat scrolls just as a first press does, so it shows up in the list below as a wheel
	// step of -1.25 and a key down, with no key up.
	Platform->Send(EType::KeyRepeat, EKeys::Gamepad_RightStick_Down);
	PushStick(0.f, 0.f);
	Platform->Send(EType::Analog, EKeys::Gamepad_RightY, 1.f);
	Platform->Send(EType::Analog, EKeys::Gamepad_LeftTriggerAxis, 1.f);

	// Each pad direction was tapped, so its release has to leave no motion behind.
	EXPECT_EQ(Move(10), FVector2D::ZeroVector);
	EXPECT_THAT(Spy->Seen,
		testing::ElementsAreArray(
			{"down Gamepad_RightStick_Left", "up Gamepad_RightStick_Left", "down Gamepad_FaceButton_Top",
				"up Gamepad_FaceButton_Top", "press LeftMouseButton", "down Gamepad_FaceButton_Bottom",
				"up Gamepad_FaceButton_Bottom", "gesture None", "wheel 1.25 MouseScrollUp",
				"down Gamepad_RightStick_Up", "up Gamepad_RightStick_Up", "gesture None", "wheel -1.25 MouseScrollDown",
				"down Gamepad_RightStick_Down", "analog Gamepad_RightY", "analog Gamepad_LeftTriggerAxis"}));
}

TEST_F(CursorInputTest, TheFaceButtonClicksAButtonAndIsThenConsumed)
{
	Start();
	int32 Clicks = 0;
	const TSharedRef<SSpy> Spy = SNew(SSpy)[SNew(SButton).OnClicked([&] { ++Clicks; })];
	Show(Spy);

	Platform->Send(EType::KeyDown, EKeys::Gamepad_FaceButton_Bottom);
	RunFrames();
	// The click comes with the release. Because the button handles it, the surrounding spy gets
	// neither the key nor a mouse press.
	EXPECT_EQ(Clicks, 0);
	Platform->Send(EType::KeyUp, EKeys::Gamepad_FaceButton_Bottom);
	RunFrames();
	EXPECT_EQ(Clicks, 1);
	EXPECT_THAT(Spy->Seen, IsEmpty());
}

TEST_F(CursorInputTest, TheRightStickScrollsTheListUnderTheCursor)
{
	Start();
	const TSharedRef<SScrollBox> List = SNew(SScrollBox);
	for (int32 Row = 0; Row < 100; ++Row)
	{
		List->AddSlot().Padding(20.f)[SNew(SButton)];
	}
	const TSharedRef<SSpy> Spy = SNew(SSpy)[List];
	Show(Spy);

	// At its top the list leaves the step to its parent. The pointer is moved without an event, and a button held.
	Platform->ModifierKeys.bShift = true;
	Platform->Send(EType::MouseDown, EKeys::RightMouseButton);
	Platform->GetCursor()->SetPosition(500, 600);
	Platform->Tap(EKeys::Gamepad_RightStick_Up);
	RunFrames();
	const FPointerEvent& Step = Spy->LastWheel;
	// The step carries the pointer's real place, while its last place is still the one before the
	// silent move. The held right button is left out, but Shift is kept.
	EXPECT_EQ(Step.ScreenSpacePosition, FVector2D(500.f, 600.f));
	EXPECT_EQ(Step.LastScreenSpacePosition, FVector2D(Origin));
	EXPECT_TRUE(Step.PointerIndex == 0 && Step.PressedButtons.Num() == 0 && Step.ModifierKeys.bShift);

	// The press and both repeats scroll down one step each, the release none, and the later tap
	// goes up one: 3 - 1 = 2 steps.
	for (const EType Type : {EType::KeyDown, EType::KeyRepeat, EType::KeyRepeat, EType::KeyUp})
	{
		Platform->Send(Type, EKeys::Gamepad_RightStick_Down);
	}
	Platform->Tap(EKeys::Gamepad_RightStick_Up);
	RunFrames();
	EXPECT_EQ(List->GetScrollOffset(), 2 * 1.25f * SScrollBox::ScrollPerNotch);
}

TEST_F(CursorInputTest, ThePadAndTheStickGiveTheDirection)
{
	const FKey Left = EKeys::Gamepad_DPad_Left;
	const FKey Right = EKeys::Gamepad_DPad_Right;
	const FKey Up = EKeys::Gamepad_DPad_Up;
	const FKey Down = EKeys::Gamepad_DPad_Down;
	// A pad diagonal is shortened to 100 / 1.414 = 70 pixels on each axis. Letting go of Left
	// stops the whole axis though Right is still held. The dead zone goes by the stick's length:
	// 0.15 alone does nothing, but 0.125 on both axes is 0.177 long and moves 12. Down wins over a
	// stick of the same length 1, while a stick 1.41 long wins over Left.
	const struct
	{
		std::vector<FKey> Pressed, Released;
		FVector2D Stick, Moved;
	} Cases[] = {
		{{Left}, {}, {}, {-100, 0}},
		{{Up}, {}, {}, {0, -100}},
		{{Left, Right}, {}, {}, {100, 0}},
		{{Right, Down}, {}, {}, {70, 70}},
		{{Left, Right}, {Left}, {}, {0, 0}},
		{{Up, Down, Right}, {Up}, {}, {100, 0}},
		{{}, {}, {0.f, 1.f}, {0, -100}},
		{{}, {}, {-0.5f, 0.f}, {-50, 0}},
		{{}, {}, {0.15f, 0.f}, {0, 0}},
		{{}, {}, {0.125f, -0.125f}, {12, 12}},
		{{Down}, {}, {1.f, 0.f}, {0, 100}},
		{{Left}, {}, {1.f, -1.f}, {70, 70}},
	};
	for (const auto& Case : Cases)
	{
		// One frame at full deflection makes 100 pixels.
		Start();
		Settings().bAnalogCursorNoAcceleration = true;
		Settings().AnalogCursorAccelerationMultiplier = 400.f;
		std::ranges::for_each(Case.Pressed, [&](FKey Key) { Platform->Send(EType::KeyDown, Key); });
		std::ranges::for_each(Case.Released, [&](FKey Key) { Platform->Send(EType::KeyUp, Key); });
		PushStick(Case.Stick.X, Case.Stick.Y);
		EXPECT_EQ(Move(1, 0.25), Case.Moved) << "case " << &Case - Cases;
	}
}

TEST_F(CursorInputTest, DisablingTheCursorInMidClickLeavesNoButtonHeld)
{
	Start();
	int32 Clicks = 0;
	Platform->Send(EType::KeyDown, EKeys::Gamepad_FaceButton_Bottom);
	RunFrames();
	Show(SNew(SButton).OnClicked([&] { ++Clicks; }));

	// The viewport holds the mouse, so the button gets nothing of this.
	Platform->Send(EType::MouseDown, EKeys::LeftMouseButton);
	RunFrames();
	SetEnabled(false);
	Platform->Send(EType::KeyUp, EKeys::Gamepad_FaceButton_Bottom);
	RunFrames();
	SetEnabled(true);
	// The pointer is hidden while a press on the game lasts, so a visible one shows that no press
	// outlived the disabling.
	EXPECT_TRUE(Platform->GetHeadlessCursor().IsShown());

	Platform->Tap(EKeys::Gamepad_FaceButton_Bottom);
	RunFrames();
	EXPECT_EQ(Clicks, 1);
}
