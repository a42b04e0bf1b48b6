#pragma once

#include "Math/IntRect.h"

/** The operating system's mouse pointer. */
class ICursor
{
public:
	virtual ~ICursor() = default;

	/** In whole desktop pixels. */
	virtual FVector2D GetPosition() const = 0;

	/** Goes as near to the position as the desktop, or the window while locked, allows. */
	virtual void SetPosition(int32 X, int32 Y) = 0;

	virtual void Show(bool bShow) = 0;

	/** Confines the pointer to the game's window, or releases it. */
	virtual void Lock(bool bLock) = 0;
};
