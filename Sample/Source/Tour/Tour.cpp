/*
 * Plays the sample on the headless platform as a list of steps and checks what comes of each.
 * Advance runs the current step: true moves on to the next, false has the same step run again at
 * the next call, and a failed expectation requests exit with code 1. The order of the list
 * matters, since the click needs the cursor that an earlier step has steered, and each review of a
 * load looks at the travel just before it. Start must come before the first Advance, because the
 * steps use the platform and the screen watcher it sets.
 */
#include "Tour/Tour.h"

#include "ByName.h"
#include "Engine/World.h"
#include "JumpCourse.h"
#include "Misc/App.h"
#include "Misc/Log.h"
#include "SampleUI.h"
#include "Script/ScriptCall.h"
#include "Time/Clock.h"
#include "UObject/WeakObjectPtr.h"

#include <iostream>

namespace
{
constexpr int32 MostFramesInStep = 600;
constexpr const TCHAR* ButtonLabel = TEXT("Enter Zadur");

template <typename... TPieces>
void Print(const TPieces&... Pieces)
{
	std::cout << Concat(Pieces...) << std::endl;
}

std::string Describe(FVector2D Position)
{
	return Concat('(', Position.X, ", ", Position.Y, ')');
}

// False stands both for a call that could not be made and for a function that answered false.
bool CallForAnswer(FScriptCall& Call)
{
	return Call.Invoke() && Call.Get<bool>("ReturnValue").value_or(false);
}
}

// Expect logs these texts after the words "the tour expected", so a new one has to read on from
// there.
const std::vector<UTour::FStep> UTour::Steps = {
	{"to reach the map MainMenu", &UTour::ReachMainMenu},
	{"LoadLoreItem to read Content/LoreItems/The_Broken_Bridge.txt", &UTour::ReadLore},
	{"the stopwatch to measure at least a second, and no more than has passed", &UTour::TimeASecond},
	{"RenderedRecently to give true for 999 and false for 1999", &UTour::AskAboutRendering},
	{"GetAnalyticsManager to give a manager; GameSingletonClassName must name /Script/Halvoreth.AnalyticsManager",
		&UTour::RecordAnalytics},
	{"to enable the virtual cursor", &UTour::EnableCursor},
	{"the stick to steer the cursor onto a button", &UTour::SteerToButton},
	{"the face button to click \"Enter Zadur\"", &UTour::ClickButton},
	{"the intro movie, the throbber and a text on leaving MainMenu", &UTour::ReviewIntro},
	{"the proxy to walk, fly and walk, and to know its jump component", &UTour::WatchJump},
	{"to reach the map Hub", &UTour::LeaveZadur},
	{"just the throbber and a text on leaving Zadur", &UTour::ReviewPlainLoad},
};

void UTour::Start(FHeadlessApplication& InPlatform)
{
	Platform = &InPlatform;
	Screen.emplace(InPlatform);
	FSampleUI::OnButtonClicked.AddUObject(this, &UTour::NoteClick);
}

void UTour::Advance()
{
	if (!(this->*Steps[StepIndex].Run)())
	{
		// The count goes up before it is compared, so the 600th false in one step ends the tour.
		Expect(++FramesInStep < MostFramesInStep);
		return;
	}
	// Each step gets the full allowance of frames.
	FramesInStep = 0;
	if (++StepIndex == Steps.size())
	{
		FApp::RequestExit();
	}
}

bool UTour::ReachMainMenu()
{
	return TravelTo(TEXT("MainMenu"));
}

bool UTour::ReadLore()
{
	const FString Name = TEXT("The Broken Bridge");
	const std::optional<FString> Text =
		LoadLore(AddComponent(*GetWorld()->SpawnActor<AActor>(), TEXT("IOComponent")), Name);
	if (Text)
	{
		FString Line = *Text;
		// Keeps the item on a single line of output.
		Line.ReplaceInline(TEXT("\n"), TEXT(" "));
		Print("lore: \"", Name, "\" reads: ", Line);
	}
	return Expect(Text.has_value());
}

bool UTour::TimeASecond()
{
	if (IsFirstFrame())
	{
		Stopwatch = AddComponent(*GetWorld()->SpawnActor<AActor>(), TEXT("StopwatchComponent"));
		// Read before the stopwatch starts, and compared with a reading after it stops, so the
		// wall clock spans at least the stretch that was measured.
		WallClockStart = IClock::Get().UnixMilliseconds() / 1000;
		FScriptCall(Stopwatch, "StartStopwatch").Invoke();
		StopwatchStart = GetWorld()->GetTimeSeconds();
	}

	// Each stop measures from the one start, so the tour can go on asking until a second of play is over.
	FScriptCall(Stopwatch, "StopStopwatch").Invoke();
	FScriptCall GetTime(Stopwatch, "GetTime");
	GetTime.Invoke();
	const int32 Seconds = GetTime.Get<int32>("time_out").value_or(0);
	// Play time and the stopwatch may pass the one-second mark on different frames, so the step
	// waits for both.
	if (GetWorld()->GetTimeSeconds() - StopwatchStart < 1.f || Seconds < 1)
	{
		return false;
	}
	Print("stopwatch: measured ", Seconds, " s over ", FramesInStep, " frames");
	return Expect(Seconds <= IClock::Get().UnixMilliseconds() / 1000 - WallClockStart);
}

bool UTour::AskAboutRendering()
{
	// With nothing to render, the difference lies between 1000 and 1999 at whatever millisecond it is asked for.
	FScriptCall Call(TEXT("HalvorethFunctionLibrary"), "RenderedRecently");
	Call.With("Actor", GetWorld()->SpawnActor<AActor>());
	const bool bBelow = CallForAnswer(Call.With("MinRecentTime", 999.f));
	const bool bAbove = CallForAnswer(Call.With("MinRecentTime", 1999.f));
	Print(std::boolalpha, "render: for an actor never rendered, RenderedRecently gives ", bBelow, " at 999 and ",
		bAbove, " at 1999");
	return Expect(bBelow && !bAbove);
}

bool UTour::RecordAnalytics()
{
	FScriptCall Get(TEXT("AnalyticsSingletonLibrary"), "GetAnalyticsManager");
	if (!Expect(Get.Invoke() && Get.Get<bool>("IsValid").value_or(false)))
	{
		return false;
	}
	UObject* Manager = Get.Get<UObject*>("ReturnValue").value_or(nullptr);

	const FVector Position(800.f, 300.f, -120.f);
	FScriptCall Fall(Manager, "AddAnalyticEvent");
	Fall.With("eventID", FName("EAnalyticsEvents::PlayerFall"))
		.With("area", FString(TEXT("Zadur")))
		.With("position", Position);
	FScriptCall Error(Manager, "AddErrorEvent");
	Error.With("eventID", FString(TEXT("Tour")))
		.With("message", FString(TEXT("A drill")))
		.With("severity", FString(TEXT("info")));
	FScriptCall Shot(Manager, "IncrementArrowsShot");
	FScriptCall Hit(Manager, "IncrementArrowsHit");

	// The chain stops at the first call that fails. Shot is invoked twice, once for each value of
	// its flag, which makes the two arrows of the message.
	const bool bRecorded = Fall.With("value", 1.f).Invoke() && Error.Invoke() &&
		Shot.With("isSteerable", false).Invoke() && Shot.With("isSteerable", true).Invoke() &&
		Hit.With("isSteerable", true).Invoke();
	if (bRecorded)
	{
		Print(
			"analytics: gave the ", Manager->GetClass()->GetFName(), " a fall, an error, two arrows shot and one hit");
	}
	return Expect(bRecorded);
}

bool UTour::EnableCursor()
{
	Print("cursor: starts at ", Describe(Platform->GetCursor()->GetPosition()));
	// True tells only that the call was made; whether the cursor works shows in the next step.
	return Expect(SetVirtualCursorEnabled(*GetWorld(), true));
}

bool UTour::SteerToButton()
{
	const FVector2D Position = Platform->GetCursor()->GetPosition();
	FScriptCall IsOver(TEXT("VirtualCursorFunctionLibrary"), "IsCursorOverInteractableWidget");
	const bool bIsOver = CallForAnswer(IsOver);

	// A light push, so that even a slow frame does not carry the cursor past the button.
	const FVector2D Way = Screen->FindText(ButtonLabel).value_or(Position) - Position;
	// If the label is not in the last frame, Way is zero and the stick stays centred. A push of
	// 0.3 is above the default dead zone of 0.15, and a zero once the cursor is over a widget lets
	// go of the stick.
	const FVector2D Stick = bIsOver ? FVector2D::ZeroVector : Way.GetSafeNormal() * 0.3f;
	Platform->Send(FPlatformEvent::EType::Analog, EKeys::Gamepad_LeftX, Stick.X);
	// Screen Y grows downwards but stick Y upwards: for a button straight below, Stick.Y is 0.3
	// and -0.3 is sent.
	Platform->Send(FPlatformEvent::EType::Analog, EKeys::Gamepad_LeftY, -Stick.Y);
	if (bIsOver)
	{
		Print("cursor: over an interactable widget at ", Describe(Position), " after ", FramesInStep, " frames");
	}
	// Any interactable widget ends the step; ClickButton then finds out whether it was the right
	// one.
	return bIsOver;
}

bool UTour::ClickButton()
{
	if (IsFirstFrame())
	{
		// Tapped once only; later frames just wait for the label of the clicked button to arrive.
		Platform->Tap(EKeys::Gamepad_FaceButton_Bottom);
	}
	if (Clicked.IsEmpty())
	{
		return false;
	}
	Print("cursor: the face button clicked \"", Clicked, "\"");
	return Expect(Clicked == ButtonLabel);
}

bool UTour::ReviewIntro()
{
	return ReviewLoad(true);
}

bool UTour::WatchJump()
{
	const AJumpCourse& Course = *GetWorld()->FindActor<AJumpCourse>();
	if (IsFirstFrame())
	{
		// The delegate tells only of changes, so the mode at the start is noted by hand. Without
		// it the list would begin with the first change.
		NoteMovementMode();
		Course.GetRunner()->GetCharacterMovement()->MovementModeChanged.AddUObject(this, &UTour::NoteMovementMode);
	}
	if (Course.GetCrossings() == 0)
	{
		return false;
	}
	const UObject* JumpComp = ReadObjectProperty(Course.GetRunner(), "JumpComp");
	Print("jump: ", Join(MovementModes), "; JumpComp holds ",
		JumpComp
			? Concat("the ", JumpComp->GetClass()->GetFName(), " of a ", JumpComp->GetOuter()->GetClass()->GetFName())
			: "nothing");
	// Checked right after the first crossing, which leads over the gap once and so holds a single
	// spell of flying. Later crossings would add more modes to the list.
	return Expect(Join(MovementModes) == "walking, flying, walking" && JumpComp);
}

bool UTour::LeaveZadur()
{
	return TravelTo(TEXT("Hub"));
}

bool UTour::ReviewPlainLoad()
{
	return ReviewLoad(false);
}

// Returns false after asking for the travel, so the step runs again, and asks again, until the
// world bears the map's name. If the tour is there already, it goes on at once.
bool UTour::TravelTo(const FString& MapName)
{
	if (GetWorld()->GetMapName() == MapName)
	{
		return true;
	}
	GetWorld()->ServerTravel(MapName);
	return false;
}

bool UTour::ReviewLoad(bool bExpectMovie)
{
	const FScreenWatcher::FLoad& Load = Screen->GetLastLoad();
	const std::string Seen = Load.Sights.empty() ? "nothing" : Join(Load.Sights);
	Print("loading: leaving ", Load.MapLeft, " showed ", Seen);

	const char* Movie = bExpectMovie ? "the movie \"Zeus Intro 60fps\", " : "";
	// Sights are joined in the order of appearance, so the movie has to come before the throbber.
	// Where none is expected, the line must open with the throbber, and a movie shown first fails
	// the step. The wording of the text is left open by comparing only the beginning.
	return Expect(Seen.starts_with(Concat(Movie, "7 x Throbber.Chunk, the text ")));
}

void UTour::NoteMovementMode()
{
	const EMovementMode Mode = GetWorld()->FindActor<AJumpCourse>()->GetRunner()->GetCharacterMovement()->MovementMode;
	// Every mode other than flying is written down as walking.
	MovementModes.emplace_back(Mode == MOVE_Flying ? "flying" : "walking");
}

// Hands the condition back so that a step can return it directly. The message is taken from the
// current StepIndex, so this must be called before Advance moves on.
bool UTour::Expect(bool bCondition) const
{
	if (!bCondition)
	{
		FLog::Error("the tour expected ", Steps[StepIndex].Expectation);
		FApp::RequestExit(1);
	}
	return bCondition;
}
