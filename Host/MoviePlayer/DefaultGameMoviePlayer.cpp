/*
 * Shows a loading screen around a map load. The pre-load notification opens the movies and starts
 * the loading thread; the post-load one ends that thread, makes the screen the window's content
 * and runs its own frame loop until the screen is done. CloseScreen then clears everything for the
 * next load.
 */
#include "DefaultGameMoviePlayer.h"

#include "Application/SlateApplication.h"
#include "Misc/App.h"
#include "Misc/Log.h"
#include "Misc/Paths.h"
#include "Time/FrameTimer.h"
#include "UObject/CoreUObjectDelegates.h"

static std::vector<FMovie> OpenMovies(const TArray<FString>& Names)
{
	std::vector<FMovie> Movies;
	for (const FString& Name : Names)
	{
		const FString Filename = FPaths::GameContentDir() + TEXT("Movies/") + Name + TEXT(".gif");
		const auto Decoder = std::make_shared<FGifDecoder>(Filename);
		// Reading the first frame here weeds out unusable files on the game thread, and leaves a
		// picture ready on the canvas.
		if (Decoder->ReadFrame())
		{
			Movies.push_back({FName(Name), Decoder});
		}
		else
		{
			FLog::Warning(Decoder->GetFault(), "; leaving the movie out of the loading screen");
		}
	}
	return Movies;
}

/** The loading thread may not log, so what went wrong while the movies played is told afterwards. */
static void WarnOfEarlyEnds(const std::vector<FMovie>& Movies)
{
	for (const FMovie& Movie : Movies)
	{
		if (!Movie.Decoder->GetFault().empty())
		{
			FLog::Warning(Movie.Decoder->GetFault(), "; the movie ended there");
		}
	}
}

FDefaultGameMoviePlayer::FDefaultGameMoviePlayer()
{
	FCoreUObjectDelegates::PreLoadMap.AddRaw(this, &FDefaultGameMoviePlayer::OnPreLoadMap);
}

FDefaultGameMoviePlayer::~FDefaultGameMoviePlayer()
{
	FCoreUObjectDelegates::PreLoadMap.RemoveAll(this);
}

void FDefaultGameMoviePlayer::CloseScreen()
{
	FCoreUObjectDelegates::PostLoadMap.RemoveAll(this);
	// The thread has to go before the screen's movies are read and the screen is released.
	LoadingThread.reset();
	if (Screen.IsValid())
	{
		WarnOfEarlyEnds(Screen->GetMovies());
	}
	Screen.Reset();
	Attributes = {};
}

void FDefaultGameMoviePlayer::OnPreLoadMap()
{
	std::vector<FMovie> Movies = OpenMovies(Attributes.MoviePaths);
	if (Movies.empty() && !Attributes.WidgetLoadingScreen.IsValid())
	{
		// With nothing to show, this still drops the attributes, so they do not carry over to a
		// later load.
		CloseScreen();
		return;
	}

	Screen = SNew(SMovieScreen).Movies(std::move(Movies))[Attributes.WidgetLoadingScreen];
	bIsLoadingFinished = false;
	LoadingThread.emplace(*Screen, FSlateApplication::Get().GetWindow()->GetWindowGeometryInScreen().Size);
	FCoreUObjectDelegates::PostLoadMap.AddRaw(this, &FDefaultGameMoviePlayer::OnPostLoadMap);
}

void FDefaultGameMoviePlayer::OnPostLoadMap()
{
	LoadingThread.reset();
	bIsLoadingFinished = true;

	// As the window's content, the screen gets the input that would otherwise reach the new map's menus.
	FSlateApplication& SlateApp = FSlateApplication::Get();
	// Kept so that the game's own content can be put back after the loop.
	const TSharedPtr<SWidget> GameContent = SlateApp.GetWindow()->GetContent();
	SlateApp.GetWindow()->SetContent(Screen);

	FFrameTimer Timer;
	do
	{
		Timer.WaitForNextFrame();
		SlateApp.ProcessInput(Timer.BeginFrame());
		SlateApp.Tick();
	} while (!IsScreenDone() && !FApp::IsRequestingExit());

	SlateApp.GetWindow()->SetContent(GameContent);
	CloseScreen();
}

bool FDefaultGameMoviePlayer::IsScreenDone() const
{
	// A key press counts here only if the movies are skippable.
	const bool bMoviesAreOver =
		Screen->HaveMoviesEnded() || (Attributes.bMoviesAreSkippable && Screen->WasKeyPressed());
	// With a minimum of 3 seconds, a movie skipped after 1 leaves the screen up for 2 more. The
	// default of -1 is met at once.
	return bMoviesAreOver && (Attributes.bAutoCompleteWhenLoadingCompletes || Screen->WasKeyPressed()) &&
		Screen->GetSecondsShown() >= Attributes.MinimumLoadingScreenDisplayTime;
}
