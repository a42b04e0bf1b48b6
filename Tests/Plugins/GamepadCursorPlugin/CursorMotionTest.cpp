/*
 * Checks how far the pointer travels for a given stick, frame time and screen scale, against
 * numbers worked out from the formulas of the motion. There are two motions: the cursor's own,
 * which follows the settings, a drag and the scale, and an engine-style one that ignores them. A
 * test sets the window up, pushes the stick, which stays pushed until the next call, and compares
 * the distance over the following frames. Positions are whole pixels, hence many of the
 * tolerances.
 */
#include "CursorFixture.h"
#include "Engine/UserInterfaceSettings.h"
#include "GamepadCursor.h"
#include "HeapWatch.h"
#include "Widgets/SBoxPanel.h"

class CursorMotionTest : public FCursorFixture
{
protected:
	/** Wide enough for seconds at top speed, and 1080 high. */
	static constexpr FIntRect WideWindow{{100, 50}, {8000, 1130}};

	// At a height of 1080 the window's own scale is 1, so just the application scale counts. The
	// button fills the window, which keeps the pointer over it for the whole run.
	void StartWide(bool bOverButton = false, float Scale = 1.f)
	{
		Start(WideWindow);
		GetMutableDefault<UUserInterfaceSettings>()->ApplicationScale = Scale;
		if (bOverButton)
		{
			Show(SNew(SButton));
		}
	}
};

TEST_F(CursorMotionTest, TheSpeedFollowsTheClosedFormAtEveryFrameRate)
{
	// The scale multiplies the drag once and the acceleration twice: at 2 the top speed is 9000 *
	// 4 / (8 * 2) = 2250.
	const struct
	{
		bool bOverButton;
		float Scale;
		double TopSpeed, Drag;
	} Cases[] = {
		{false, 1.f, 1125.0, 8.0}, {true, 1.f, 642.857, 14.0}, {false, 2.f, 2250.0, 16.0}, {true, 0.5f, 321.429, 7.0}};
	for (const auto& Case : Cases)
	{
		for (const int32 Rate : {30, 60, 240})
		{
			SCOPED_TRACE(Concat("case ", &Case - Cases, " at ", Rate, " frames a second"));
			StartWide(Case.bOverButton, Case.Scale);
			PushStick(1.f);

			// Each frame moves by its closing speed, v(t) = a / d * (1 - exp(-d * t)); the pointer drops the fraction.
			double Expected = Origin.X;
			for (int32 Frame = 1; Frame <= 2 * Rate; ++Frame)
			{
				RunFrames(1, 1.0 / Rate);
				Expected += Case.TopSpeed * (1.0 - std::exp(-Case.Drag * Frame / Rate)) / Rate;
				ASSERT_NEAR(Position().X, Expected - 0.5, 0.7) << "frame " << Frame;
			}
			// After two seconds less than a millionth of the gap to the top speed is left, so the
			// third second covers the top speed itself.
			EXPECT_THAT(Move(Rate, 1.0 / Rate), IsNear(FVector2D(static_cast<float>(Case.TopSpeed), 0.f), 1.1f));
			EXPECT_EQ(IsOverWidget(), Case.bOverButton);
		}
	}
}

TEST_F(CursorMotionTest, ALongFrameTakesOneRungeKuttaStepUnlessThatWouldGoAgainstTheStick)
{
	// With z = d * h the step gives a / d * (z - z^2/2 + z^3/6 - z^4/24), and the exact solution a / d * (1 - exp(-z)).
	const struct
	{
		bool bOverButton;
		float Scale;
		double Seconds;
		float Moved;
	} Cases[] = {{false, 1.f, 0.25, 187.f}, {true, 1.f, 0.1975, 3.f}, {true, 1.f, 0.2, 120.f}, {true, 1.f, 0.25, 155.f},
		{true, 2.f, 0.1, 120.f}};
	// The step turns against the stick beyond z = 2.785. At a drag of 14, 0.1975 seconds give z =
	// 2.765 and still 3 pixels, while 0.2 give 2.8, where the exact solution takes over: 642.857 *
	// (1 - exp(-2.8)) * 0.2 = 120.7, cut to 120. A scale of 2 doubles the drag, so 0.1 seconds
	// reach 2.8 there.
	for (const auto& Case : Cases)
	{
		StartWide(Case.bOverButton, Case.Scale);
		PushStick(1.f);
		EXPECT_EQ(Move(1, Case.Seconds), FVector2D(Case.Moved, 0.f)) << "case " << &Case - Cases;
	}

	// From top speed with the stick let go, the exact solution leaves 1125 * exp(-3) for the frame's 0.375 seconds.
	StartWide();
	PushStick(1.f);
	RunFrames(120);
	PushStick(0.f);
	// Here z is 3, where one step would multiply the speed by 1 - 3 + 4.5 - 4.5 + 3.375 = 1.375
	// and so speed up a cursor that nobody pushes.
	EXPECT_NEAR(Move(1, 0.375).X, 21.f, 1.f);
}

TEST_F(CursorMotionTest, TheSpeedStaysWithinItsScaledLimits)
{
	// Without acceleration the speed is the multiplier times the scale squared, and both limits
	// grow with the scale. At scale 2 the minimum is 10: a multiplier of 2.5 just reaches it with
	// 2.5 * 4 = 10, but 2.4 gives 9.6 and no motion.
	const struct
	{
		bool bOverButton;
		float Scale, Multiplier, PixelsInASecond;
	} Cases[] = {{false, 1.f, 9000.f, 1300.f}, {true, 1.f, 9000.f, 650.f}, {false, 2.f, 9000.f, 2600.f},
		{true, 2.f, 9000.f, 1300.f}, {false, 1.f, 5.f, 5.f}, {false, 1.f, 4.9f, 0.f}, {false, 2.f, 2.5f, 10.f},
		{false, 2.f, 2.4f, 0.f}};
	for (const auto& Case : Cases)
	{
		StartWide(Case.bOverButton, Case.Scale);
		Settings().bAnalogCursorNoAcceleration = true;
		Settings().AnalogCursorAccelerationMultiplier = Case.Multiplier;
		PushStick(1.f);
		EXPECT_NEAR(Move(4, 0.25).X, Case.PixelsInASecond, 1.f) << "case " << &Case - Cases;
		PushStick(0.f);
		EXPECT_EQ(Move(1).X, 0.f);
	}
}

TEST_F(CursorMotionTest, TheCursorCoastsToAStopUnderTheSmallerDragOrOverAButtonTheLarger)
{
	// From the speed v, frames of h cover v * h / (exp(d * h) - 1), less the tail that the minimum speed cuts off.
	for (const auto& [bOverButton, Distance] : {std::pair(false, 131.f), std::pair(true, 40.5f)})
	{
		StartWide(bOverButton);
		// Even with the two coefficients swapped, 8 acts in the open and 14 over the button. In
		// the open that makes 1125 / 60 / (exp(8 / 60) - 1) = 131.5 pixels before the tail is cut
		// off.
		std::swap(Settings().AnalogCursorDragCoefficient, Settings().AnalogCursorDragCoefficientWhenHovered);
		PushStick(1.f);
		RunFrames(120);
		PushStick(0.f);
		EXPECT_NEAR(Move(60).X, Distance, 1.f);
		EXPECT_EQ(Radius(), 20.f);
	}
}

TEST_F(CursorMotionTest, TheMouseAndTheWindowsEdgeTakeTheCursorOver)
{
	Start({{-400, -100}, {880, 620}});
	const TSharedRef<SSpy> Spy = SNew(SSpy);
	Show(Spy);
	EXPECT_EQ(Position(), FVector2D(Origin));
	EXPECT_EQ(Radius(), 0.f);

	// Across the desktop's origin, where truncation changes its direction, at two thirds of 1125 pixels a second.
	PushStick(-1.f);
	RunFrames(50);
	const FVector2D Before = Position();
	EXPECT_NEAR(Move(1).X, -12.4f, 1.f);
	EXPECT_LT(Position().X, -100.f);
	EXPECT_EQ(std::pair(Spy->LastMove.LastScreenSpacePosition, Spy->LastMove.ScreenSpacePosition),
		std::pair(Before, Position()));
	EXPECT_FLOAT_EQ(Radius(), 20.f * 720.f / 1080.f);

	PushStick(0.f);
	// The mouse wipes out the speed with which the cursor would still coast.
	Platform->MoveMouse({-300, 10});
	EXPECT_EQ(Move(10), FVector2D::ZeroVector);
	EXPECT_EQ(Radius(), 0.f);

	// Nothing builds up beyond the edge: the cursor leaves it as soon as the stick turns.
	PushStick(-1.f);
	RunFrames(120);
	EXPECT_EQ(Position(), FVector2D(-400.f, 10.f));
	PushStick(1.f);
	EXPECT_GT(Move(3).X, 0.f);
}

TEST_F(CursorMotionTest, TheDeepestInteractableWidgetIsHoveredFromAsFarAsTheRadius)
{
	// The button begins at x = 1060.
	Start();
	Show(SNew(SHorizontalBox) + SHorizontalBox::Slot()[SNew(SSpy)] +
		SHorizontalBox::Slot()[SNew(SSpy).Interactable(true)[SNew(SButton)[SNew(SSpy)]]]);
	Platform->MoveMouse({1045, 400});
	RunFrames();
	EXPECT_FALSE(IsOverWidget());

	// A small push upwards makes the cursor take the pointer over, which brings its radius of 20
	// into play: 1045 + 20 passes the button's edge at 1060. The spy inside the button is not
	// interactable, so the button is the deepest widget that counts.
	PushStick(0.f, 0.2f);
	RunFrames(2);
	EXPECT_EQ(Settings().ActiveCursor.Pin()->GetHoveredWidgetType(), "SButton");

	// Now the reach is 1045 + 14 = 1059, one pixel short.
	Settings().AnalogCursorSize = 28.f;
	RunFrames(2);
	EXPECT_FALSE(IsOverWidget());
}

TEST_F(CursorMotionTest, TheEngineStyleMotionIgnoresTheSettingsAndTheScale)
{
	// After the dead zone a push of 0.55 is 0.5: it gains 125 pixels a second each second, up to 750.
	const struct
	{
		float Stick;
		bool bOverButton;
		int32 WarmUpFrames;
		float PixelsInASecond;
	} Cases[] = {{1.f, false, 0, 625.f}, {1.f, false, 6, 1500.f}, {1.f, true, 6, 750.f}, {0.55f, false, 0, 78.f},
		{0.55f, false, 24, 750.f}, {-0.55f, false, 0, -78.f}, {0.1f, false, 0, 0.f}};
	// From rest at full push, four frames of 0.25 run at 250, 500, 750 and 1000 pixels a second,
	// which makes 625 pixels. Six frames of warm-up reach the limit of 1500, or 750 over a button.
	for (const auto& Case : Cases)
	{
		StartWide(Case.bOverButton, 2.f);
		Show(
			SNew(SSpy).Interactable(true).Visibility(Case.bOverButton ? EVisibility::Collapsed : EVisibility::Visible));
		// One frame of the cursor's own motion records that an interactable widget is hovered. The
		// spy counts as one there, yet it does not halve the engine-style speed as a button does.
		RunFrames();
		Settings().bUseEngineAnalogCursor = true;
		Settings().AnalogCursorDeadZone = 2.f;
		PushStick(Case.Stick);
		RunFrames(Case.WarmUpFrames, 0.25);
		EXPECT_THAT(Move(4, 0.25), IsNear(FVector2D(Case.PixelsInASecond, 0.f), 1.f)) << "case " << &Case - Cases;

		GEngine->GameViewport->Reset();
		PushStick(0.f);
		EXPECT_EQ(Move(1), FVector2D::ZeroVector);
		EXPECT_EQ(Radius(), 0.f);
		EXPECT_TRUE(IsOverWidget()) << "the answer of the last own tick";
	}
}

TEST_F(CursorMotionTest, TheEngineStyleMotionHasTheSameTopSpeedUpTheScreen)
{
	Start({{0, -8000}, {1080, 1080}});
	Settings().bUseEngineAnalogCursor = true;
	PushStick(0.f, 1.f);
	RunFrames(8, 0.25);
	EXPECT_EQ(Move(4, 0.25), FVector2D(0.f, -1500.f));
}

TEST_F(CursorMotionTest, TheEngineStyleMotionStoresNothingUpAtAnEdge)
{
	for (const FVector2D Push : {FVector2D(-1.f, 0.f), FVector2D(0.f, -1.f)})
	{
		Start();
		Settings().bUseEngineAnalogCursor = true;
		PushStick(Push.X, Push.Y);
		RunFrames(600);

		// From rest, ten frames cover 1000 * (1 + ... + 10) / 3600 pixels. The turn itself takes one.
		PushStick(-Push.X, -Push.Y);
		EXPECT_THAT(Move(11), IsNear(FVector2D(-Push.X, Push.Y) * 15.3f, 1.5f));

		PushStick(Push.X, Push.Y);
		RunFrames(600);
		PushStick(0.f);
		Platform->MoveMouse(Origin);
		EXPECT_EQ(Move(10), FVector2D::ZeroVector);
	}
}

TEST_F(CursorMotionTest, TheDirectionalPadDrivesBothMotionsAndItsDiagonalIsLongerThanOne)
{
	Start();
	Settings().bAnalogCursorNoAcceleration = true;
	Settings().AnalogCursorAccelerationMultiplier = 100.f;
	// The two keys make a vector 1.41 long. The added key carries the curve on to 1.41 there, so
	// each axis gets 100; without it the curve would stay at 1 and each axis get 70.
	Settings().AnalogCursorAccelerationCurve.EditorCurveData.AddKey(2.f, 2.f);
	Platform->Send(EType::KeyDown, EKeys::Gamepad_DPad_Right);
	Platform->Send(EType::KeyDown, EKeys::Gamepad_DPad_Down);
	EXPECT_THAT(Move(4, 0.25), IsNear(FVector2D(100.f, 100.f), 1.5f));

	Settings().bUseEngineAnalogCursor = true;
	Platform->Send(EType::KeyUp, EKeys::Gamepad_DPad_Down);
	EXPECT_THAT(Move(4, 0.25), IsNear(FVector2D(625.f, 0.f), 1.f));
}

TEST_F(CursorMotionTest, NothingMovesWithoutAControllerButTheCursorOutlastsIt)
{
	for (const bool bEngineStyle : {false, true})
	{
		Start();
		Settings().bUseEngineAnalogCursor = bEngineStyle;
		Player()->Destroy();
		PushStick(1.f);
		EXPECT_EQ(Move(20), FVector2D::ZeroVector);
		Travel(TEXT("Empty"));
		EXPECT_GT(Move(20).X, 0.f);
	}
}

TEST_F(CursorMotionTest, AbsurdSettingsLeaveThePointerInTheWindowAndTheCursorUsable)
{
	for (const float Absurd : {1.e18f, FLT_MAX, INFINITY, NAN, -FLT_MAX})
	{
		Start();
		Settings().AnalogCursorAccelerationMultiplier = Settings().MaxAnalogCursorSpeed = Settings().AnalogCursorSize =
			Absurd;
		PushStick(1.f, -1.f);
		RunFrames(5);
		EXPECT_TRUE((FSlateRect{FVector2D(DefaultWindow.Min), FVector2D(DefaultWindow.Max)}.Contains(Position())));

		Settings().AnalogCursorAccelerationMultiplier = Settings().MaxAnalogCursorSpeed = 9000.f;
		PushStick(Position().X > 1000.f ? -1.f : 1.f);
		EXPECT_NE(Move(20).X, 0.f) << Absurd;
	}
}

TEST_F(CursorMotionTest, AMovingTickAllocatesOnlyWhatItsTwoWidgetQueriesDo)
{
	StartWide(true);
	PushStick(1.f);
	RunFrames(10);
	FSlateApplication& SlateApp = FSlateApplication::Get();
	const int32 ForQuery = CountAllocations(
		[&] { SlateApp.LocateWindowUnderMouse(Position(), SlateApp.GetInteractiveTopLevelWindows()); });

	const FVector2D Before = Position();
	// ProcessInput is called directly, so the count covers the input tick alone. The changed
	// position proves that it was a moving one.
	EXPECT_EQ(CountAllocations([&] { SlateApp.ProcessInput(0.016f); }), 2 * ForQuery);
	EXPECT_NE(Position(), Before);
}
