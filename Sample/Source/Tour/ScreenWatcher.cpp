/*
 * Keeps the last presented frame for text searches and, between the delegates for the start and
 * end of a map load, collects what the frames show. The constructor hooks into the platform and
 * both delegates with a raw pointer to this object, so the destructor has to undo all three.
 */
#include "Tour/ScreenWatcher.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Misc/Log.h"
#include "UObject/CoreUObjectDelegates.h"

FScreenWatcher::FScreenWatcher(FHeadlessApplication& InPlatform) : Platform(InPlatform)
{
	Platform.OnPresent = std::bind_front(&FScreenWatcher::OnPresent, this);
	FCoreUObjectDelegates::PreLoadMap.AddRaw(this, &FScreenWatcher::OnPreLoadMap);
	FCoreUObjectDelegates::PostLoadMap.AddRaw(this, &FScreenWatcher::OnPostLoadMap);
}

FScreenWatcher::~FScreenWatcher()
{
	Platform.OnPresent = nullptr;
	FCoreUObjectDelegates::PreLoadMap.RemoveAll(this);
	FCoreUObjectDelegates::PostLoadMap.RemoveAll(this);
}

std::optional<FVector2D> FScreenWatcher::FindText(const FString& Text) const
{
	const auto Found = std::ranges::find(LastFrame, Text, &FSlateDrawElement::Text);
	if (Found == LastFrame.end())
	{
		return std::nullopt;
	}
	// Element positions count from the window's corner, so its place on the desktop is added.
	return FVector2D(Platform.GetWindowRect().Min) + Found->Rect.GetCenter();
}

void FScreenWatcher::OnPreLoadMap()
{
	// The old world is still current here and gives the name of the map being left. Assigning the
	// whole record also drops the sights of the previous load.
	LastLoad = {GEngine->GetWorld()->GetMapName(), {}};
	bIsLoading = true;
}

void FScreenWatcher::OnPresent(const FSlateDrawList& Frame)
{
	LastFrame = Frame;
	if (!bIsLoading)
	{
		return;
	}
	for (const FSlateDrawElement& Element : Frame)
	{
		if (Element.Type == FSlateDrawElement::EType::Image)
		{
			Notice(Concat("the movie \"", Element.Resource, "\""));
		}
		else if (Element.Type == FSlateDrawElement::EType::Text)
		{
			Notice(Concat("the text \"", Element.Text, "\""));
		}
		else
		{
			// Elements that share a resource are told as one sight: seven throbber chunks each
			// yield "7 x Throbber.Chunk", of which Notice keeps one.
			Notice(Concat(
				std::ranges::count(Frame, Element.Resource, &FSlateDrawElement::Resource), " x ", Element.Resource));
		}
	}
}

void FScreenWatcher::Notice(const std::string& Sight)
{
	if (std::ranges::count(LastLoad.Sights, Sight) == 0)
	{
		LastLoad.Sights.push_back(Sight);
	}
}
