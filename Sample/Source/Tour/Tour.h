#pragma once

#include "Components/ActorComponent.h"
#include "Tour/ScreenWatcher.h"

#include "Tour.generated.h"

/**
 * Plays the sample without a player, uses everything that the two modules offer, and prints what it gets. It ends the
 * game: with exit code 1 as soon as a step gets something else than it expects, or waits too long.
 */
UCLASS()
class UTour : public UObject
{
	GENERATED_BODY()

public:
	void Start(FHeadlessApplication& InPlatform);

	/** Runs the current step for one frame. */
	void Advance();

private:
	struct FStep
	{
		/** Completes "expected ...". */
		const char* Expectation;

		/** Returns true when the step is done, and false to be run again in the next frame. */
		bool (UTour::*Run)();
	};

	static const std::vector<FStep> Steps;

	bool ReachMainMenu();
	bool ReadLore();
	bool TimeASecond();
	bool AskAboutRendering();
	bool RecordAnalytics();
	bool EnableCursor();
	bool SteerToButton();
	bool ClickButton();
	bool ReviewIntro();
	bool WatchJump();
	bool LeaveZadur();
	bool ReviewPlainLoad();

	bool TravelTo(const FString& MapName);
	bool ReviewLoad(bool bExpectMovie);
	void NoteMovementMode();
	void NoteClick(const FString& Label) { Clicked = Label; }

	/** Fails the current step unless the condition holds. Returns the condition. */
	bool Expect(bool bCondition) const;
	bool IsFirstFrame() const { return FramesInStep == 0; }

	FHeadlessApplication* Platform = nullptr;
	std::optional<FScreenWatcher> Screen;
	size_t StepIndex = 0;
	int32 FramesInStep = 0;

	UPROPERTY()
	UActorComponent* Stopwatch = nullptr;

	/** When the stopwatch was started: in seconds of play, and in whole seconds since 1970. */
	float StopwatchStart = 0.f;
	int64 WallClockStart = 0;

	FString Clicked;
	std::vector<std::string> MovementModes;
};
