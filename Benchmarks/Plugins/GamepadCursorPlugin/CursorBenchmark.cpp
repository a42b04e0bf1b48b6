/*
 * Compares one Slate input tick under a moving virtual cursor with a single hit test at the
 * cursor, on menus of 10, 100 and 1000 buttons. Both benchmarks build their menu with ShowMenu, so
 * their ratio tells what a tick costs beyond finding the widget.
 */
#include "Application/SlateApplication.h"
#include "TestGame.h"
#include "VirtualCursorFunctionLibrary.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SButton.h"

#include <benchmark/benchmark.h>

namespace
{
/** Fills the window with rows of ten buttons, and enables the cursor in its middle. */
void ShowMenu(FTestGame& Game, int64 ButtonCount)
{
	Game.Boot();
	const TSharedRef<SVerticalBox> Menu = SNew(SVerticalBox);
	// Only whole rows are made: 100 buttons give 10 rows, but 25 would give 2 rows and so 20
	// buttons.
	for (int64 Row = 0; Row < ButtonCount / 10; ++Row)
	{
		const TSharedRef<SHorizontalBox> Buttons = SNew(SHorizontalBox);
		for (int32 Column = 0; Column < 10; ++Column)
		{
			Buttons->AddSlot()[SNew(SButton)];
		}
		Menu->AddSlot()[Buttons];
	}
	GEngine->GameViewport->AddViewportWidgetContent(Menu);
	Game.Platform->MoveMouse({1000, 600});
	UVirtualCursorFunctionLibrary::EnableVirtualCursor(FTestGame::Player());
	Game.RunFrames();
}

void HitTest(benchmark::State& State)
{
	FTestGame Game;
	ShowMenu(Game, State.range());
	const FSlateApplication& SlateApp = FSlateApplication::Get();
	const FVector2D Position = SlateApp.GetCursorPos();
	for ([[maybe_unused]] auto Iteration : State)
	{
		benchmark::DoNotOptimize(SlateApp.LocateWindowUnderMouse(Position, SlateApp.GetInteractiveTopLevelWindows()));
	}
}

/** The stick sweeps the cursor from side to side across the buttons. */
void Tick(benchmark::State& State)
{
	FTestGame Game;
	ShowMenu(Game, State.range());
	FSlateApplication& SlateApp = FSlateApplication::Get();
	float Stick = 0.f;
	for ([[maybe_unused]] auto Iteration : State)
	{
		// Stick is 0 only at first, which sends the cursor right. After that an event is sent only
		// at a turn: at X 1810 with Stick 1 it becomes -1, and nothing more is sent until X is
		// below 300.
		if (const float X = SlateApp.GetCursorPos().X; Stick == 0.f || (Stick > 0.f ? X > 1800.f : X < 300.f))
		{
			Stick = Stick > 0.f ? -1.f : 1.f;
			Game.Platform->Send(FPlatformEvent::EType::Analog, EKeys::Gamepad_LeftX, Stick);
		}
		SlateApp.ProcessInput(FTestGame::FrameSeconds);
	}
	// Checked after the loop, so that it costs no measured time. The error marks the run as
	// failed, and main then returns 1.
	if (!UVirtualCursorFunctionLibrary::IsCursorOverInteractableWidget() || SlateApp.GetCursorRadius() == 0.f)
	{
		State.SkipWithError("the cursor was not moving over the menu");
	}
}
}

BENCHMARK(HitTest)->Name("Cursor/HitTest")->RangeMultiplier(10)->Range(10, 1000);
BENCHMARK(Tick)->Name("Cursor/Tick")->RangeMultiplier(10)->Range(10, 1000);
