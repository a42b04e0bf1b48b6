#pragma once

#include "Widgets/SWindow.h"

/** The area that the game is shown in: all of a window. */
class FViewport
{
public:
	explicit FViewport(const TSharedRef<SWindow>& InWindow) : Window(InWindow) {}

	/** False, too, when the window is gone. */
	bool IsForegroundWindow() const
	{
		const TSharedPtr<SWindow> Pinned = Window.Pin();
		return Pinned.IsValid() && Pinned->IsForegroundWindow();
	}

	/** In pixels; zero when the window is gone. */
	FVector2D GetSize() const
	{
		const TSharedPtr<SWindow> Pinned = Window.Pin();
		return Pinned.IsValid() ? Pinned->GetWindowGeometryInScreen().Size : FVector2D::ZeroVector;
	}

private:
	TWeakPtr<SWindow> Window;
};
