#include "DesktopWindow.h"

#include "Text/StringConv.h"

#include <SDL_syswm.h>

/** Fixed: widgets are scaled by the shorter side alone, so pages laid out for 16:9 do not fit a narrower shape. */
static constexpr FIntPoint WindowSize(1280, 720);

/** What X11 can address. */
static constexpr FIntRect Desktop{{INT16_MIN, INT16_MIN}, {INT16_MAX, INT16_MAX}};

FDesktopWindow::~FDesktopWindow()
{
	if (Handle)
	{
		SDL_DestroyWindow(Handle);
	}
	SDL_Quit();
}

bool FDesktopWindow::Open(const FString& Title)
{
	// Only X11 lets a program move the pointer. Left to itself, SDL would settle for a driver that shows nothing.
	SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);

	// A plain surface belongs to no thread, so the loading thread can draw to it.
	SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
	SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
	if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0)
	{
		return false;
	}

	Handle = SDL_CreateWindow(
		ToUtf8(Title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowSize.X, WindowSize.Y, 0);
	return Handle != nullptr;
}

FIntRect FDesktopWindow::GetRect() const
{
	const std::scoped_lock Guard(Mutex);
	FIntPoint Origin;
	FIntPoint Size;
	SDL_GetWindowPosition(Handle, &Origin.X, &Origin.Y);
	SDL_GetWindowSize(Handle, &Size.X, &Size.Y);
	return {Origin, {Origin.X + Size.X, Origin.Y + Size.Y}};
}

bool FDesktopWindow::IsForeground() const
{
	const std::scoped_lock Guard(Mutex);
	return (SDL_GetWindowFlags(Handle) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void FDesktopWindow::Paint(TFunctionRef<void(SDL_Surface&)> Draw)
{
	const std::scoped_lock Guard(Mutex);
	if (SDL_Surface* Surface = SDL_GetWindowSurface(Handle))
	{
		Draw(*Surface);
		SDL_UpdateWindowSurface(Handle);
	}
}

FVector2D FDesktopWindow::GetPosition() const
{
	const std::scoped_lock Guard(Mutex);
	SDL_SysWMinfo Info{};
	SDL_VERSION(&Info.version);
	SDL_GetWindowWMInfo(Handle, &Info);

	// The X server is asked itself. SDL's in-window position lags behind our own warps, which would pass for a hand on
	// the mouse, and its global one is a cache that misses the warps of other programs.
	FIntPoint Position;
	FIntPoint InWindow;
	Window Root = 0;
	Window Child = 0;
	unsigned Buttons = 0;
	XQueryPointer(Info.info.x11.display, Info.info.x11.window, &Root, &Child, &Position.X, &Position.Y, &InWindow.X,
		&InWindow.Y, &Buttons);
	return FVector2D(Position);
}

void FDesktopWindow::SetPosition(int32 X, int32 Y)
{
	const std::scoped_lock Guard(Mutex);
	const FIntPoint Target = (bIsLocked && IsForeground() ? GetRect() : Desktop).Clamp({X, Y});

	// A needless warp could undo a move of the mouse that is under way.
	if (FVector2D(Target) != GetPosition())
	{
		SDL_WarpMouseGlobal(Target.X, Target.Y);
	}
}

void FDesktopWindow::Show(bool bShow)
{
	const std::scoped_lock Guard(Mutex);
	SDL_ShowCursor(bShow ? SDL_ENABLE : SDL_DISABLE);
}

void FDesktopWindow::Lock(bool bLock)
{
	// SDL lets go by itself for as long as the window is in the background.
	const std::scoped_lock Guard(Mutex);
	bIsLocked = bLock;
	SDL_SetWindowMouseGrab(Handle, bLock ? SDL_TRUE : SDL_FALSE);
}
