// Plays the sample in a real window. What the X server says is read through a connection of the test's own.

#include "DesktopApplication.h"
#include "GameFixture.h"
#include "Misc/App.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

using EType = FPlatformEvent::EType;

class DesktopTest : public FGameFixture
{
protected:
	/** The window is centred on a screen of 1600 by 1000. The other places are within it, the DPI scale being 2/3. */
	static constexpr FIntPoint Corner{160, 140};
	static constexpr FIntPoint EnterZadur{240, 152};
	static constexpr FIntPoint JustWatch{130, 610};
	static constexpr FIntRect Throbber{{1118, 654}, {1230, 670}};
	static constexpr FIntRect LeftOfThrobber{{1000, 645}, {1110, 670}};
	static constexpr FIntRect Gap{{520, 180}, {760, 530}};

	void SetUp() override
	{
		std::string Reason;
		std::unique_ptr<GenericApplication> Created = CreateDesktopApplication(TEXT("Halvoreth"), Reason);
		ASSERT_TRUE(Created) << Reason;
		const TSharedRef<GenericApplication> Shared = MakeShareable(Created.release());
		Desktop = Shared;
		ASSERT_TRUE(Loop.emplace().Init(Shared, FromUtf8(SAMPLE_DIR), {}));
		ASSERT_TRUE(RunUntil([this] { return Desktop->IsWindowForeground(); }));
		ASSERT_EQ(Desktop->GetWindowRect().Min, Corner);

		Pad = SDL_JoystickOpen(
			SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 4, SDL_CONTROLLER_BUTTON_MAX, 0));
		ASSERT_TRUE(Pad);
		RunFrames(2);
	}

	void TearDown() override
	{
		Shutdown();
		Desktop.Reset();
		XCloseDisplay(Server);
	}

	bool RunUntil(const std::function<bool()>& Condition)
	{
		return WaitFor([&] { return RunFrames(), Condition(); });
	}

	static void Xdotool(const std::string& Arguments) { ASSERT_EQ(std::system(("xdotool " + Arguments).c_str()), 0); }
	static void MoveMouse(FIntPoint Place)
	{
		Xdotool(Concat("mousemove ", Corner.X + Place.X, ' ', Corner.Y + Place.Y));
	}

	/** Relative to the window. */
	FIntPoint GetPointer() const
	{
		Window Unused = 0;
		FIntPoint OnRoot;
		int Same = 0;
		unsigned Buttons = 0;
		XQueryPointer(
			Server, DefaultRootWindow(Server), &Unused, &Unused, &OnRoot.X, &OnRoot.Y, &Same, &Same, &Buttons);
		return {OnRoot.X - Corner.X, OnRoot.Y - Corner.Y};
	}

	/** Whether the screen has a pixel of the colour, as 0xRRGGBB, in that part of the window. */
	bool Shows(FIntRect Area, uint32 Color) const
	{
		const FIntPoint Size = Area.Size();
		XImage* Image = XGetImage(Server, DefaultRootWindow(Server), Corner.X + Area.Min.X, Corner.Y + Area.Min.Y,
			Size.X, Size.Y, AllPlanes, ZPixmap);
		bool bFound = false;
		for (int32 Index = 0; Index < Size.X * Size.Y && !bFound; ++Index)
		{
			// The brightest piece of the throbber is not quite opaque, so the low bits are left out.
			bFound = ((XGetPixel(Image, Index % Size.X, Index / Size.X) ^ Color) & 0xE0E0E0) == 0;
		}
		XDestroyImage(Image);
		return bFound;
	}

	/** As a window manager does for the close button. */
	void CloseWindow() const
	{
		SDL_SysWMinfo Info{};
		SDL_VERSION(&Info.version);
		SDL_GetWindowWMInfo(SDL_GetKeyboardFocus(), &Info);

		XEvent Event{};
		Event.xclient = {
			ClientMessage, 0, True, Server, Info.info.x11.window, XInternAtom(Server, "WM_PROTOCOLS", False), 32, {}};
		Event.xclient.data.l[0] = static_cast<long>(XInternAtom(Server, "WM_DELETE_WINDOW", False));
		XSendEvent(Server, Info.info.x11.window, False, NoEventMask, &Event);
		XFlush(Server);
	}

	void TapPad(SDL_GameControllerButton Button)
	{
		for (const uint8 State : {SDL_PRESSED, SDL_RELEASED})
		{
			SDL_JoystickSetVirtualButton(Pad, Button, State);
			RunFrames();
		}
	}

	/** What the gamepad has sent, bypassing the engine. */
	std::string PollGamepad()
	{
		std::string Text;
		for (const FPlatformEvent& Event : Desktop->PollEvents())
		{
			const char* What = Event.Type == EType::KeyDown ? " down" : Event.Type == EType::KeyUp ? " up" : " repeat";
			if (FString Name = Event.Key.Name.ToString(); Name.RemoveFromStart(TEXT("Gamepad_")))
			{
				Text += Concat(Name, Event.Type == EType::Analog ? Concat('=', Event.Value + 0.f) : What, "; ");
			}
		}
		return Text;
	}

	static bool IsOverWidget()
	{
		return Ask(FScriptCall(TEXT("VirtualCursorFunctionLibrary"), "IsCursorOverInteractableWidget"));
	}

	Display* Server = XOpenDisplay(nullptr);
	TSharedPtr<GenericApplication> Desktop;
	SDL_Joystick* Pad = nullptr;
};

TEST_F(DesktopTest, AGamepadAndAMousePlayTheSample)
{
	// The stick steers the X pointer down to the first button.
	MoveMouse({EnterZadur.X, 20});
	ASSERT_TRUE(RunUntil([this] { return Desktop->GetCursor()->GetPosition() == FVector2D(400.f, 160.f); }));
	SDL_JoystickSetVirtualAxis(Pad, SDL_CONTROLLER_AXIS_LEFTY, 16000);
	ASSERT_TRUE(RunUntil(IsOverWidget));
	SDL_JoystickSetVirtualAxis(Pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
	RunFrames(30);
	EXPECT_THAT(FVector2D(GetPointer()), IsNear(FVector2D(EnterZadur), 20.f));

	// A click on it brings up the throbber, drawn by the loading thread, and after the load the text.
	bool bSawText = false;
	AddMap(TEXT("Zadur"), [&, Sample = FMapRegistration::Find(TEXT("Zadur"))](UWorld& World) {
		EXPECT_TRUE(WaitFor([this] { return Shows(Throbber, 0xFFFFFF) && !Shows(LeftOfThrobber, 0xF0ECE2); }));
		Sample->Fill(World);
		Clock.OnSleep = [&] { bSawText = bSawText || Shows(LeftOfThrobber, 0xF0ECE2); };
	});
	TapPad(SDL_CONTROLLER_BUTTON_A);
	Clock.OnSleep = nullptr;
	ASSERT_EQ(World().GetMapName(), TEXT("Zadur"));
	EXPECT_TRUE(bSawText);
	EXPECT_TRUE(RunUntil([this] { return Shows(Gap, 0xFFCC5A); })) << "nobody flies";

	// A hand on the mouse stops a cursor that is coasting.
	SDL_JoystickSetVirtualAxis(Pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
	RunFrames(15);
	SDL_JoystickSetVirtualAxis(Pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
	const FIntPoint Before = GetPointer();
	Xdotool("mousemove_relative 0 50");
	RunFrames(30);
	EXPECT_EQ(GetPointer(), FIntPoint(Before.X, Before.Y + 50));

	// This button disables the cursor, which hides the pointer; it stays confined until a map is left or the game ends.
	MoveMouse(JustWatch);
	Xdotool("click 1");
	EXPECT_TRUE(RunUntil([] { return SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE; }));
	MoveMouse({-100, -100});
	EXPECT_EQ(GetPointer(), FIntPoint(0, 0));
	Xdotool("key Escape");
	EXPECT_TRUE(RunUntil([] { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }));

	CloseWindow();
	EXPECT_TRUE(RunUntil(FApp::IsRequestingExit));
	EXPECT_EQ(Loop->Run(), 0);
	Shutdown();
	MoveMouse({-100, -100});
	EXPECT_EQ(GetPointer(), FIntPoint(-100, -100));
}

TEST_F(DesktopTest, SticksRepeatAsKeysAndUnpluggingReleasesWhatWasHeld)
{
	SDL_JoystickSetVirtualAxis(Pad, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN);
	SDL_JoystickSetVirtualButton(Pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
	EXPECT_EQ(PollGamepad(), "RightY=1; RightStick_Up down; DPad_Left down; ");

	for (const auto& [Seconds, Events] : {std::pair(0.15, ""), std::pair(0.1, "RightStick_Up repeat; "),
			 std::pair(0.05, ""), std::pair(0.06, "RightStick_Up repeat; ")})
	{
		Clock.Advance(Seconds);
		EXPECT_EQ(PollGamepad(), Events);
	}

	SDL_JoystickDetachVirtual(SDL_NumJoysticks() - 1);
	EXPECT_EQ(PollGamepad(), "RightY=0; RightStick_Up up; DPad_Left up; ");
}

TEST_F(DesktopTest, TheWheelIsPositiveAwayFromThePlayer)
{
	MoveMouse(EnterZadur);
	Xdotool("click 4 click 5");
	std::vector<float> Notches;
	EXPECT_TRUE(WaitFor([&] {
		for (const FPlatformEvent& Event : Desktop->PollEvents())
		{
			if (Event.Type == EType::MouseWheel)
			{
				Notches.push_back(Event.Value);
			}
		}
		return Notches.size() >= 2;
	}));
	EXPECT_THAT(Notches, ElementsAre(1.f, -1.f));
}
