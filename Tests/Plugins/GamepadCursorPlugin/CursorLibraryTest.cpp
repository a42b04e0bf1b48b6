/*
 * Drives the cursor's settings and the library calls that switch it on and off, and checks which
 * cursor is alive, what the pointer does and what the log says. The configuration is read when the
 * game boots, so a test writes it first and boots or starts afterwards; changes made later through
 * Settings() act on the running game. Weak pointers tell whether a cursor has been freed without
 * keeping it alive.
 */
#include "CursorFixture.h"
#include "Engine/LocalPlayer.h"
#include "GamepadCursor.h"
#include "Widgets/SBoxPanel.h"

class CursorLibraryTest : public FCursorFixture
{
protected:
	static constexpr const char* Section = "/Script/GamepadCursorPlugin.GamepadCursorSettings";

	/** The curve at -1, 0.25, 0.75 and 2, then the other settings in their order. */
	static std::string DescribeSettings()
	{
		std::string Text;
		for (const float Time : {-1.f, 0.25f, 0.75f, 2.f})
		{
			Text += Concat(Settings().AnalogCursorAccelerationCurve.GetRichCurveConst()->Eval(Time), ' ');
		}
		const UGamepadCursorSettings& S = Settings();
		return Concat(Text, "| ", S.MaxAnalogCursorSpeed, ' ', S.MaxAnalogCursorSpeedWhenHovered, ' ',
			S.AnalogCursorDragCoefficient, ' ', S.AnalogCursorDragCoefficientWhenHovered, ' ', S.MinAnalogCursorSpeed,
			' ', S.AnalogCursorDeadZone, ' ', S.AnalogCursorAccelerationMultiplier, ' ', S.AnalogCursorSize, ' ',
			S.bUseEngineAnalogCursor, ' ', S.bAnalogCursorNoAcceleration);
	}

	const std::string Defaults = "0 0.25 0.75 1 | 1300 650 8 14 5 0.15 9000 40 0 0";
};

TEST_F(CursorLibraryTest, SettingsComeFromTheGameConfigurationAndShapeTheMotion)
{
	Boot();
	EXPECT_EQ(DescribeSettings(), Defaults);

	// The keys are given out of order, and one lacks its time, which counts as 0. Sorted they are
	// (0, 0.5), (0.5, 1) and (1, 4), so the curve gives 0.75 at 0.25 and 2.5 at 0.75.
	Configure("Game", Section, R"(
		AnalogCursorAccelerationCurve=(EditorCurveData=(Keys=((Time=1,Value=4), (Value=0.5), (Time=0.5, Value=1))),ExternalCurve=None)
		MaxAnalogCursorSpeed=1000
		MaxAnalogCursorSpeedWhenHovered=2
		AnalogCursorDragCoefficient=3
		AnalogCursorDragCoefficientWhenHovered=4
		MinAnalogCursorSpeed=6
		AnalogCursorDeadZone=0.5
		AnalogCursorAccelerationMultiplier=1e2
		AnalogCursorSize=7
		bUseEngineAnalogCursor=True
		bAnalogCursorNoAcceleration=True)");
	Start();
	EXPECT_EQ(DescribeSettings(), "0.5 0.75 2.5 4 | 1000 2 3 4 6 0.5 100 7 1 1");

	Settings().bUseEngineAnalogCursor = false;
	PushStick(0.75f);
	// The curve gives 2.5 at 0.75; times the multiplier of 100 that makes 250 pixels a second, and
	// four frames of 0.25 make one second.
	EXPECT_NEAR(Move(4, 0.25).X, 250.f, 1.f);

	// A curve object takes the place of the keys, and one without keys gives no acceleration.
	Settings().AnalogCursorAccelerationCurve.ExternalCurve = NewObject<UCurveFloat>(&World());
	EXPECT_EQ(Move(4).X, 0.f);
	// The curve object belongs to the world, so travelling takes it away and the keys count again,
	// with the stick still pushed.
	Travel(TEXT("Empty"));
	EXPECT_GT(Move(4).X, 0.f);
}

TEST_F(CursorLibraryTest, AMalformedSettingIsReportedAndKeepsItsDefault)
{
	const char* const Curve = "AnalogCursorAccelerationCurve";
	// The values are a number with a tail, one that is not finite, one too large for a float and
	// none at all, then curves with missing brackets, a bad number, an unknown field and trailing
	// text.
	const struct
	{
		const char *Key, *Value;
	} Cases[] = {{"AnalogCursorSize", "12px"}, {"AnalogCursorSize", "nan"}, {"AnalogCursorSize", "1e99"},
		{"AnalogCursorSize", ""}, {Curve, "(EditorCurveData=(Keys=((Time=0,Value=9))"},
		{Curve, "(EditorCurveData=(Keys=((Time=0,Value=x))))"}, {Curve, "(EditorCurveData=(Keys=((Tme=0))))"},
		{Curve, "(EditorCurveData=(Keys=()))x"}};
	for (const auto& Case : Cases)
	{
		WriteFile("Config/DefaultGame.ini", Concat('[', Section, "]\n", Case.Key, '=', Case.Value));
		Boot();
		// ElementsAre allows no second message. The settings are compared as a whole afterwards,
		// so a curve key that was read before the error must not remain.
		EXPECT_THAT(
			TakeLog(), ElementsAre(HasSubstr(Concat("DefaultGame.ini: [", Section, "] ", Case.Key, ": expected"))));
		EXPECT_EQ(DescribeSettings(), Defaults) << Case.Value;
	}
}

TEST_F(CursorLibraryTest, EnablingInstallsAFreshCursorAndDisablingRemovesIt)
{
	Boot();
	const FHeadlessCursor& Pointer = Platform->GetHeadlessCursor();
	SetEnabled(true, nullptr);
	EXPECT_FALSE(Settings().ActiveCursor.IsValid() || IsOverWidget() || Pointer.IsLocked());

	// The radius is half the size, and a size that is below 1 or not a number counts as 1.
	for (const auto& [Size, Expected] :
		{std::pair(0.3f, 0.5f), std::pair(-8.f, 0.5f), std::pair(NAN, 0.5f), std::pair(40.f, 20.f)})
	{
		const TWeakPtr<GamepadCursor> Before = Settings().ActiveCursor;
		Settings().AnalogCursorSize = Size;
		SetEnabled(true);
		EXPECT_EQ(Radius(), Expected);
		EXPECT_TRUE(Settings().ActiveCursor.IsValid() && !Before.IsValid());
	}

	// The pointer is confined, and hidden only while a press on the game itself lasts.
	for (const EType Type : {EType::KeyDown, EType::KeyUp})
	{
		Platform->Send(Type, EKeys::Gamepad_FaceButton_Bottom);
		RunFrames();
		EXPECT_EQ(Pointer.IsShown(), Type == EType::KeyUp);
	}
	Show(SNew(SButton));
	SetEnabled(false, nullptr);
	PushStick(1.f);
	EXPECT_GT(Move(10).X, 0.f);
	EXPECT_TRUE(IsOverWidget() && Pointer.IsLocked() && Pointer.IsShown());

	SetEnabled(false);
	EXPECT_EQ(Move(10).X, 0.f);
	EXPECT_FALSE(Settings().ActiveCursor.IsValid() || IsOverWidget() || Pointer.IsShown());
	EXPECT_EQ(Radius(), 0.f);
}

TEST_F(CursorLibraryTest, DisablingAlsoRemovesAProcessorThatOtherCodeInstalled)
{
	Boot();
	TSharedPtr<IInputProcessor> Foreign = MakeShareable(new GamepadCursor(Player(), 1.f));
	const TWeakPtr<IInputProcessor> Weak = Foreign;
	// The exchange gives away the test's only strong reference, so Weak expires as soon as the
	// application lets go.
	FSlateApplication::Get().SetInputPreProcessor(true, std::exchange(Foreign, nullptr));
	SetEnabled(false);
	EXPECT_FALSE(Weak.IsValid());
}

TEST_F(CursorLibraryTest, TheCursorsOwnClickOrHoverMaySwitchItOffOrReplaceIt)
{
	// The three bits of Case choose the style, the trigger and the action: 5 is an engine-style
	// click that replaces the cursor.
	for (int32 Case = 0; Case < 8; ++Case)
	{
		const bool bEngineStyle = Case & 1;
		const bool bOnHover = Case & 2;
		const bool bReplace = Case & 4;
		SCOPED_TRACE(Concat("engine style ", bEngineStyle, ", on hover ", bOnHover, ", replace ", bReplace));

		// At this scale the tick's radius, 40, differs from that of a fresh cursor.
		Start({{0, 0}, {2160, 2160}});
		Settings().bUseEngineAnalogCursor = bEngineStyle;
		const TWeakPtr<GamepadCursor> Old = Settings().ActiveCursor;
		const std::function<void()> Switch = [&] {
			// This runs inside a call of the old cursor, which therefore has to live until the
			// callback returns, though it is already out of use.
			SetEnabled(bReplace);
			EXPECT_TRUE(Old.IsValid()) << "freed under its own feet";
			EXPECT_FALSE(IsOverWidget());
		};
		Show(SNew(SHorizontalBox) + SHorizontalBox::Slot()[SNew(SSpy)] +
			SHorizontalBox::Slot()[SNew(SButton).OnHovered(bOnHover ? Switch : nullptr).OnClicked(Switch)]);

		PushStick(1.f);
		// A hover ends the loop by freeing the old cursor. Otherwise it stops at 1200, well inside
		// the button, which takes the right half of the window from 1080 on.
		for (int32 Frame = 0; Frame < 200 && Old.IsValid() && Position().X < 1200.f; ++Frame)
		{
			RunFrames();
		}
		if (!bOnHover)
		{
			Platform->Tap(EKeys::Gamepad_FaceButton_Bottom);
			RunFrames();
		}

		// After a click the new cursor has had its first tick, in which it takes the pointer over.
		const bool bRadiusIsFresh = bReplace && (bOnHover || bEngineStyle);
		EXPECT_FALSE(Old.IsValid());
		// A hover replaces the cursor during the tick, so the new one has not ticked yet, and an
		// engine-style tick leaves the radius alone; both show 40 / 2 = 20. With no cursor the
		// answer is 0.
		EXPECT_EQ(Radius(), bRadiusIsFresh ? 20.f : 0.f);
	}
}

TEST_F(CursorLibraryTest, TheWindowIsInFocusUnlessAViewportSaysOtherwise)
{
	const auto IsInFocus = [](APlayerController* Controller) {
		return Ask(Library("IsWindowInFocus").With("PlayerController", Controller));
	};
	Boot();
	EXPECT_TRUE(IsInFocus(Player()));
	Platform->bIsForeground = false;
	EXPECT_FALSE(IsInFocus(Player()));

	// The application stays in the background from here on, so each true comes from a missing
	// link: no controller, no local player, no viewport, no viewport client.
	EXPECT_TRUE(IsInFocus(nullptr));
	EXPECT_TRUE(IsInFocus(World().SpawnActor<APlayerController>()));
	GEngine->GameViewport->Viewport = nullptr;
	EXPECT_TRUE(IsInFocus(Player()));
	Cast<ULocalPlayer>(Player()->Player)->ViewportClient = nullptr;
	EXPECT_TRUE(IsInFocus(Player()));
}

TEST_F(CursorLibraryTest, WithoutASlateApplicationOnlyTheInputModeChanges)
{
	Boot();
	FSlateApplication::Shutdown();
	const FInputModeDataBase& Mode = GEngine->GameViewport->GetInputMode();

	SetEnabled(false);
	EXPECT_FALSE(Mode.bWidgetsTakeInput);
	SetEnabled(true);
	EXPECT_TRUE(Mode.bWidgetsTakeInput && Mode.bLockMouseToViewport && Mode.bHideCursorDuringCapture);
	EXPECT_FALSE(Settings().ActiveCursor.IsValid());
	EXPECT_FALSE(Ask(Library("IsWindowInFocus").With("PlayerController", Player()))) << "the window is gone";
}
