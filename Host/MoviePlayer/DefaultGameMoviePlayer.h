#pragma once

#include "MoviePlayer.h"
#include "SMovieScreen.h"
#include "SlateLoadingThread.h"

#include <atomic>

/**
 * Shows a screen on the loading thread from the start of a map load, and on the game thread from its end.
 * The screen belongs to one thread at a time: the game thread leaves it alone while the loading thread exists.
 */
class FDefaultGameMoviePlayer final : public IGameMoviePlayer
{
public:
	FDefaultGameMoviePlayer();
	~FDefaultGameMoviePlayer() override;

	void SetupLoadingScreen(const FLoadingScreenAttributes& InAttributes) override { Attributes = InAttributes; }
	bool IsLoadingFinished() const override { return bIsLoadingFinished; }

	/** Takes down any screen at once, and forgets the attributes. */
	void CloseScreen();

private:
	void OnPreLoadMap();
	void OnPostLoadMap();
	bool IsScreenDone() const;

	FLoadingScreenAttributes Attributes;
	TSharedPtr<SMovieScreen> Screen;
	std::optional<FSlateLoadingThread> LoadingThread;
	std::atomic<bool> bIsLoadingFinished = true;
};
