#pragma once

#include "Platform/ICursor.h"
#include "Templates/FunctionRef.h"
#include "Text/EngineString.h"

#include <SDL.h>

#include <mutex>

/** The window and the pointer over it. The game thread may use it while the loading thread paints. */
class FDesktopWindow final : public ICursor
{
public:
	~FDesktopWindow() override;

	/** Starts SDL too. When it returns false, SDL_GetError says why. */
	bool Open(const FString& Title);

	FIntRect GetRect() const;
	bool IsForeground() const;

	/** Lends out the window's pixels, then shows them. */
	void Paint(TFunctionRef<void(SDL_Surface&)> Draw);

	FVector2D GetPosition() const override;
	void SetPosition(int32 X, int32 Y) override;
	void Show(bool bShow) override;
	void Lock(bool bLock) override;

private:
	mutable std::recursive_mutex Mutex;
	SDL_Window* Handle = nullptr;
	bool bIsLocked = false;
};
