#pragma once

#include "HeadlessApplication.h"

#include <optional>

/** Looks at the frames that the headless platform presents, as a player would look at the window. */
class FScreenWatcher
{
public:
	/** What a map load has shown. */
	struct FLoad
	{
		FString MapLeft;

		/** A description of each different thing, in the order of appearance. */
		std::vector<std::string> Sights;
	};

	explicit FScreenWatcher(FHeadlessApplication& InPlatform);
	FScreenWatcher(const FScreenWatcher&) = delete;
	FScreenWatcher& operator=(const FScreenWatcher&) = delete;
	~FScreenWatcher();

	/** The middle of a text in the last frame, in desktop pixels. */
	std::optional<FVector2D> FindText(const FString& Text) const;
	const FLoad& GetLastLoad() const { return LastLoad; }

private:
	void OnPreLoadMap();
	void OnPostLoadMap() { bIsLoading = false; }

	/** Runs on the loading thread too, while the game thread, being busy with the load, asks nothing. */
	void OnPresent(const FSlateDrawList& Frame);
	void Notice(const std::string& Sight);

	FHeadlessApplication& Platform;
	FSlateDrawList LastFrame;
	FLoad LastLoad;
	bool bIsLoading = false;
};
