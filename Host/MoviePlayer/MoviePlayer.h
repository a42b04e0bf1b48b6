#pragma once

#include "Widgets/SWidget.h"

/** Describes the loading screen for one map load. */
struct FLoadingScreenAttributes
{
	/** Shown over the movies. It is ticked on the loading thread, so it must share nothing with the game. */
	TSharedPtr<SWidget> WidgetLoadingScreen;

	/** Played in this order. A name stands for Content/Movies/<name>.gif. */
	TArray<FString> MoviePaths;

	/** In seconds; negative for none. Skipping does not shorten it. */
	float MinimumLoadingScreenDisplayTime = -1.f;

	/** When false, the screen stays up after the load and the movies until a key or button is pressed. */
	bool bAutoCompleteWhenLoadingCompletes = true;

	/** Whether a key or button ends the movies, once the map has loaded. */
	bool bMoviesAreSkippable = true;
};

/** Shows loading screens. */
class IGameMoviePlayer
{
public:
	virtual ~IGameMoviePlayer() = default;

	/** Describes the next load's screen; the load after that starts from nothing again. Game thread only. */
	virtual void SetupLoadingScreen(const FLoadingScreenAttributes& InAttributes) = 0;

	/** False while the map behind a loading screen is still loading. Any thread. */
	virtual bool IsLoadingFinished() const = 0;
};

/** Any thread. Null outside the time between the two calls below. */
TSharedPtr<IGameMoviePlayer> GetMoviePlayer();

void InitializeMoviePlayer();
void ShutdownMoviePlayer();
