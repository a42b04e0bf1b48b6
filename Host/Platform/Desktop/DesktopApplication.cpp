/*
 * Joins the SDL window, the gamepads and the software renderer into one platform application.
 * PollEvents drains SDL's queue and turns it into platform events; what the switch in Translate
 * does not handle goes on to the gamepads. Present compares the new draw list with the one last
 * painted and has the renderer draw into the window's surface when they differ. Window events
 * reset that remembered list, which is how input handling forces a new painting.
 */
#include "DesktopApplication.h"

#include "DesktopGamepads.h"
#include "DesktopRenderer.h"
#include "DesktopWindow.h"

#include <optional>

namespace
{
using EType = FPlatformEvent::EType;

FKey TranslateKey(SDL_Keycode Code)
{
	switch (Code)
	{
	// Both Enter keys become one key, since SDL's own names for them differ: Return and Keypad
	// Enter.
	case SDLK_RETURN:
	case SDLK_KP_ENTER:
		return EKeys::Enter;
	case SDLK_SPACE:
		return EKeys::SpaceBar;
	default:
		// Other keys go by the name SDL gives them, such as A for SDLK_a.
		return {SDL_GetKeyName(Code)};
	}
}

FKey TranslateMouseButton(uint8 Button)
{
	switch (Button)
	{
	case SDL_BUTTON_LEFT:
		return EKeys::LeftMouseButton;
	case SDL_BUTTON_MIDDLE:
		return EKeys::MiddleMouseButton;
	case SDL_BUTTON_RIGHT:
		return EKeys::RightMouseButton;
	default:
		// Further buttons share this key and cannot be told apart.
		return {"ThumbMouseButton"};
	}
}

class FDesktopApplication final : public GenericApplication
{
public:
	explicit FDesktopApplication(const TSharedRef<FDesktopWindow>& InWindow) : Window(InWindow) {}

	TSharedRef<ICursor> GetCursor() const override { return Window; }
	bool IsWindowForeground() const override { return Window->IsForeground(); }
	FIntRect GetWindowRect() const override { return Window->GetRect(); }
	FVector2D MeasureText(const FString& Text, float FontSize) override { return Renderer.MeasureText(Text, FontSize); }

	FModifierKeysState GetModifierKeys() const override
	{
		const SDL_Keymod Held = SDL_GetModState();
		// These masks cover the left and the right key of a pair, so either one counts.
		return {(Held & KMOD_SHIFT) != 0, (Held & KMOD_CTRL) != 0, (Held & KMOD_ALT) != 0};
	}

	std::vector<FPlatformEvent> PollEvents() override
	{
		std::vector<FPlatformEvent> Events;
		for (SDL_Event Event; SDL_PollEvent(&Event);)
		{
			Translate(Event, Events);
		}
		// Comes after the queue is drained, so that a key released in this batch no longer
		// repeats.
		Gamepads.AddRepeats(Events);
		return Events;
	}

	void Present(const FSlateDrawList& Elements) override
	{
		// Drawing is done by the processor, so a picture that stands still is not drawn again.
		if (Shown != Elements)
		{
			// Draw runs inside Paint, while the window's mutex is held and the surface is valid.
			Window->Paint([&](SDL_Surface& Surface) { Renderer.Draw(Elements, Surface); });
			Shown = Elements;
		}
	}

private:
	void Translate(const SDL_Event& Event, std::vector<FPlatformEvent>& Events)
	{
		// SDL reports positions within the window, while platform events use the desktop. With the
		// window at (100, 50), a click at (10, 20) becomes (110, 70).
		const auto OnDesktop = [this](int32 X, int32 Y) {
			return FVector2D(Window->GetRect().Min) + FVector2D(FIntPoint(X, Y));
		};
		switch (Event.type)
		{
		case SDL_QUIT:
			Events.push_back({EType::WindowClose});
			break;
		case SDL_WINDOWEVENT:
			// The window's pixels may have been lost or covered, so even an equal draw list has to
			// be painted next time.
			Shown.reset();
			break;
		case SDL_KEYDOWN:
			// SDL makes the keyboard's repeats itself; those of the gamepads come from AddRepeats.
			Events.push_back(
				{Event.key.repeat ? EType::KeyRepeat : EType::KeyDown, TranslateKey(Event.key.keysym.sym)});
			break;
		case SDL_KEYUP:
			Events.push_back({EType::KeyUp, TranslateKey(Event.key.keysym.sym)});
			break;
		case SDL_MOUSEMOTION:
			Events.push_back({EType::MouseMove, {}, 0.f, OnDesktop(Event.motion.x, Event.motion.y)});
			break;
		case SDL_MOUSEBUTTONDOWN:
		case SDL_MOUSEBUTTONUP:
			Events.push_back({Event.button.state == SDL_PRESSED ? EType::MouseDown : EType::MouseUp,
				TranslateMouseButton(Event.button.button), 0.f, OnDesktop(Event.button.x, Event.button.y)});
			break;
		case SDL_MOUSEWHEEL:
			// GetPosition already gives desktop coordinates, so they are not shifted by OnDesktop.
			Events.push_back({EType::MouseWheel, {}, Event.wheel.preciseY, Window->GetPosition()});
			break;
		default:
			Gamepads.Translate(Event, Events);
		}
	}

	/** First, because SDL runs for as long as it lives. */
	TSharedRef<FDesktopWindow> Window;
	FDesktopGamepads Gamepads;
	FDesktopRenderer Renderer;

	/** What the window shows; nothing when it has to be drawn anew. */
	std::optional<FSlateDrawList> Shown;
};
}

std::unique_ptr<GenericApplication> CreateDesktopApplication(const FString& Title, std::string& OutReason)
{
	const TSharedRef<FDesktopWindow> Window = MakeShareable(new FDesktopWindow);
	if (!Window->Open(Title))
	{
		// Copied before the return, because the window's destructor then shuts SDL down.
		OutReason = SDL_GetError();
		return nullptr;
	}
	return std::make_unique<FDesktopApplication>(Window);
}
