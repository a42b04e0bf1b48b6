/*
 * Keeps a pointer's position within limits that depend on the lock: the window when locked, the
 * whole desktop otherwise.
 */
#pragma once

#include "Platform/ICursor.h"

/** A mouse pointer in memory, on a desktop that has one window. */
class FHeadlessCursor final : public ICursor
{
public:
	static constexpr FIntRect Desktop{{-8192, -8192}, {8192, 8192}};

	explicit FHeadlessCursor(FIntRect InWindow) : Window(InWindow), Position(InWindow.Min) {}

	FVector2D GetPosition() const override { return FVector2D(Position); }
	/* Unlike a real window's cursor, this one obeys the lock without asking whether the window is
	   in the foreground. */
	void SetPosition(int32 X, int32 Y) override { Position = (bIsLocked ? Window : Desktop).Clamp({X, Y}); }
	void Show(bool bShow) override { bIsShown = bShow; }

	void Lock(bool bLock) override
	{
		bIsLocked = bLock;
		/* Setting the position again applies the new limits at once, so locking pulls a pointer
		   from outside into the window. */
		SetPosition(Position.X, Position.Y);
	}

	bool IsShown() const { return bIsShown; }
	bool IsLocked() const { return bIsLocked; }

private:
	FIntRect Window;
	FIntPoint Position;
	bool bIsShown = true;
	bool bIsLocked = false;
};
