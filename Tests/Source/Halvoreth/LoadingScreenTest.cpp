/*
 * Checks what is shown while the game travels from one map to another. The fixture writes a short
 * movie and registers two maps; Start boots the game and hooks a recorder into the platform, and
 * Watch then travels and reduces the recorded frames to a string of resource names. Frames can
 * arrive from a loading thread while the game thread is busy with the map, so some tests steer the
 * clock from inside the load or from its sleeps. Start has to come before Watch, since it installs
 * the recorder.
 */
#include "Application/SlateApplication.h"
#include "GameFixture.h"
#include "GameFramework/GameMode.h"
#include "HeapWatch.h"
#include "Misc/App.h"
#include "MoviePlayer.h"
#include "ObjectContent.h"
#include "Private/SLoadingScreenWidget.h"
#include "UObject/CoreUObjectDelegates.h"

#include <pthread.h>

using namespace std::string_literals;
using EType = FPlatformEvent::EType;

class LoadingScreenTest : public FGameFixture
{
protected:
	static constexpr const char* MovieFile = "Content/Movies/Zeus Intro 60fps.gif";

	struct FFrame
	{
		FSlateDrawList Elements;
		std::string Thread;
	};

	LoadingScreenTest()
	{
		// One pixel: red for half a second, then blue for half a second.
		const std::string Frame = "\x21\xF9\x04\0\x32\0\0\0\x2C\0\0\0\0\x01\0\x01\0\0\x02\x02"s;
		// The s suffixes keep the zero bytes, at which a plain literal would be cut off.
		WriteFile(
			MovieFile, "GIF89a\x01\0\x01\0\x80\0\0\xFF\0\0\0\0\xFF"s + Frame + "\x44\x01\0"s + Frame + "\x4C\x01\0;"s);
		SetGameInstanceClass("/Script/Halvoreth.HalvorethGameInstance");
		AddMap(TEXT("MainMenu"));
		AddMap(TEXT("Zadur"));
	}

	void Start(const FString& Map)
	{
		Boot(Map);
		Platform->OnPresent = [this](const FSlateDrawList& Elements) {
			// Linux limits a thread's name to 15 characters and the final zero, so longer names
			// are compared by their first 15.
			char Thread[16];
			pthread_getname_np(pthread_self(), Thread, sizeof(Thread));
			Frames.push_back({Elements, Thread});
			// Raised only after the frame is stored, so another thread can wait on it without
			// touching Frames, which has no lock. Nothing resets it between loads.
			++FrameCount;
		};
	}

	/** Travels, and names the kinds of things that were shown meanwhile. The test maps themselves show nothing. */
	std::string Watch(const FString& Map)
	{
		Frames.clear();
		const double Before = Clock.Seconds();
		Travel(Map);
		Duration = Clock.Seconds() - Before;

		std::string Shown;
		for (const FFrame& Frame : Frames)
		{
			for (const FSlateDrawElement& Element : Frame.Elements)
			{
				const std::string Name = Concat('[', Element.Resource, ']');
				// Each name is listed once, in order of first appearance, so the result does not
				// depend on how many frames a load took.
				Shown += Shown.find(Name) == std::string::npos ? Name : "";
			}
		}
		return Shown;
	}

	const std::string Widget = "[Throbber.Chunk][NormalText]";
	const std::string MovieAndWidget = "[Zeus Intro 60fps]" + Widget;
	std::vector<FFrame> Frames;
	std::atomic<int32> FrameCount = 0;
	double Duration = 0.0;
};

TEST_F(LoadingScreenTest, TheMapBeingLeftDecidesWhatIsShownForThatOneLoad)
{
	// Names are compared whole and without regard to case, after the world's own prefix is
	// removed: "Copy_1_MainMenu" with the prefix "COPY_1_" counts as MainMenu. A prefix that the
	// name does not carry does no harm, and "Copy_1_Zadur" without one matches nothing.
	const struct
	{
		const TCHAR *Map, *Prefix;
		std::string Shown;
	} Cases[] = {{u"MainMenu", u"", MovieAndWidget}, {u"mainmenu", u"", MovieAndWidget}, {u"Zadur", u"", Widget},
		{u"ZADUR", u"", Widget}, {u"Copy_1_MainMenu", u"COPY_1_", MovieAndWidget}, {u"Zadur", u"Copy_1_", Widget},
		{u"Copy_1_Zadur", u"", ""}, {u"MainMenu2", u"", ""}, {u"Zadur_Night", u"", ""}, {u"Main", u"", ""},
		{u"Hub", u"", ""}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(FString(Case.Map));
		AddMap(Case.Map, [&](UWorld& World) { World.StreamingLevelsPrefix = Case.Prefix; });

		// A screen takes at least a frame on the clock.
		const double Before = Clock.Seconds();
		Start(Case.Map);
		EXPECT_EQ(Clock.Seconds(), Before) << "a screen at start-up";

		// The first two loads leave Case.Map, once for itself and once for Empty. The third leaves
		// Empty, so nothing may remain from the screens before.
		EXPECT_EQ(Watch(Case.Map), Case.Shown);
		EXPECT_EQ(Watch(TEXT("Empty")), Case.Shown);
		EXPECT_EQ(Watch(Case.Map), "");
	}
}

TEST_F(LoadingScreenTest, SeamlessTravelAndAMissingWorldShowNothing)
{
	SetGameInstanceClass("/Script/TestContent.JournalGameInstance");
	Start(TEXT("MainMenu"));
	GJournal.clear();
	World().GetAuthGameMode()->bUseSeamlessTravel = true;
	EXPECT_EQ(Watch(TEXT("Zadur")), "");
	EXPECT_THAT(GJournal, ElementsAre("entered Zadur"));

	SetGameInstanceClass("/Script/Halvoreth.HalvorethGameInstance");
	Start(TEXT("MainMenu"));
	Frames.clear();
	GEngine->GameInstance->DestroyWorld();
	GEngine->SetTravel(TEXT("Empty"), false);
	RunFrames();
	// A loading screen would have presented frames of its own, so a single frame means that none
	// was put up.
	EXPECT_EQ(Frames.size(), 1U);
}

TEST_F(LoadingScreenTest, TheThrobberAndThenTheTextArePaintedNearTheCorner)
{
	AddMap(TEXT("Slow"), [this](UWorld&) {
		// However long the load takes, the next frame is due only when the clock has moved on by a sixtieth.
		ASSERT_TRUE(WaitFor([this] { return FrameCount == 1; }));
		Clock.Advance(0.016);
		// Further readings of the clock show that the drawing thread has looked at the time again
		// and still found 0.016 too short, as a sixtieth is about 0.0167.
		ASSERT_TRUE(WaitFor([this, Enough = Clock.Readings + 8] { return Clock.Readings >= Enough; }));
		EXPECT_EQ(FrameCount, 1);
		Clock.Advance(0.25);
		ASSERT_TRUE(WaitFor([this] { return FrameCount == 2; }));
	});
	Start(TEXT("MainMenu"));
	Watch(TEXT("Slow"));
	ASSERT_GT(Frames.size(), 4U);

	// In a window of 1920 by 1080, seven cells of 16 by 16 end 50 short of the corner. The movie lies under them.
	const FFrame& Loading = Frames[0];
	EXPECT_EQ(Loading.Thread, std::string("SlateLoadingThread", 15));
	ASSERT_EQ(Loading.Elements.size(), 8U);
	// The square movie is scaled to the window's height and centred: (1920 - 1080) / 2 = 420 is
	// left free on either side.
	EXPECT_EQ(Loading.Elements[0].Rect, (FSlateRect{{420, 0}, {1500, 1080}}));
	EXPECT_EQ(Loading.Elements[0].Image->Pixels.at(0), (FColor{255, 0, 0}));
	for (int32 Piece = 0; Piece < 7; ++Piece)
	{
		// The row is 7 * 16 = 112 wide and ends at 1920 - 50 = 1870, so it starts at 1758 and its
		// first centre is at 1766. The centres lie at 1080 - 50 - 8 = 1022.
		EXPECT_THAT(
			Loading.Elements[1 + Piece].Rect.GetCenter(), IsNear(FVector2D(FIntPoint(1766 + 16 * Piece, 1022)), 0.01f));
	}
	EXPECT_NE(Frames[1].Elements[1].Rect, Loading.Elements[1].Rect) << "the throbber stands still";

	// The text is 17 characters of 12, and 30 high.
	const FFrame& Finished = Frames[Frames.size() - 2];
	EXPECT_NE(Finished.Thread, Loading.Thread);
	ASSERT_EQ(Finished.Elements.size(), 2U);
	EXPECT_EQ(Finished.Elements[0].Image->Pixels.at(0), (FColor{0, 0, 255}));
	EXPECT_EQ(ToUtf8(Finished.Elements[1].Text), "Loading complete!");
	// 17 * 12 = 204, and 1870 - 204 = 1666.
	EXPECT_EQ(Finished.Elements[1].Rect, (FSlateRect{{1666, 1000}, {1870, 1030}}));
}

TEST_F(LoadingScreenTest, TheScreenStaysUntilTheMovieEndsOrIsSkippedOrTheGameQuits)
{
	// A moved mouse and a repeated key do not skip, so the movie runs its full second; a fresh
	// press or a closed window ends the screen at 0.3.
	const struct
	{
		EType Type;
		FKey Key;
		double Seconds;
	} Cases[] = {{EType::MouseMove, {}, 1.0}, {EType::KeyRepeat, EKeys::Enter, 1.0},
		{EType::KeyDown, EKeys::Gamepad_FaceButton_Top, 0.3}, {EType::MouseDown, EKeys::RightMouseButton, 0.3},
		{EType::WindowClose, {}, 0.3}};
	for (const auto& Case : Cases)
	{
		Start(TEXT("MainMenu"));
		// At is worked out once, when the hook is made. From then on each sleep sends the event
		// again, until the screen has gone.
		Clock.OnSleep = [&, At = Clock.Seconds() + 0.3] {
			if (Clock.Seconds() >= At)
			{
				Platform->Send(Case.Type, Case.Key);
			}
		};
		EXPECT_EQ(Watch(TEXT("Empty")), MovieAndWidget);
		EXPECT_NEAR(Duration, Case.Seconds, 3 * FrameSeconds) << "case " << &Case - Cases;
		EXPECT_EQ(FApp::IsRequestingExit(), Case.Type == EType::WindowClose);
	}
}

TEST_F(LoadingScreenTest, TheMoviePlayerHonoursTheAttributesThatTheGameLeavesAtTheirDefaults)
{
	// The movie is one second long, and a key is pressed at two seconds or, where given, earlier.
	const struct
	{
		float MinimumTime;
		bool bAutoComplete, bSkippable;
		double KeyAt, Seconds;
	} Cases[] = {{1.5f, true, true, 0.3, 1.5}, {-1.f, false, true, 2.0, 2.0}, {-1.f, true, false, 0.3, 1.0}};
	// The minimum time outlasts both the key at 0.3 and the movie's end at 1.0. Without automatic
	// completion the screen waits for the key after the movie, and an unskippable one ignores it.
	for (const auto& Case : Cases)
	{
		// Leaving Empty puts up no screen of the game's own, so the one set up here is what plays.
		Start(TEXT("Empty"));
		GetMoviePlayer()->SetupLoadingScreen(
			{nullptr, {TEXT("Zeus Intro 60fps")}, Case.MinimumTime, Case.bAutoComplete, Case.bSkippable});
		Clock.OnSleep = [&, At = Clock.Seconds() + Case.KeyAt] {
			if (Clock.Seconds() >= At)
			{
				Platform->Tap(EKeys::Enter);
			}
		};
		EXPECT_EQ(Watch(TEXT("Empty")), "[Zeus Intro 60fps]");
		EXPECT_NEAR(Duration, Case.Seconds, 3 * FrameSeconds);
	}
}

TEST_F(LoadingScreenTest, ABrokenOrMissingMovieLeavesTheWidgetAlone)
{
	Start(TEXT("MainMenu"));
	for (const std::string& Bytes : {"not a movie"s, "GIF89a\x01\0\x01\0\x80\0\0\xFF"s, ""s})
	{
		// The empty string stands for a missing file: it removes the movie instead of writing an
		// empty one.
		Bytes.empty() ? void(std::filesystem::remove(GameDir / MovieFile)) : WriteFile(MovieFile, Bytes);
		EXPECT_EQ(Watch(TEXT("MainMenu")), Widget);
		// Each load has to log exactly one warning that names the file, and nothing else.
		EXPECT_THAT(TakeLog(), ElementsAre(AllOf(testing::StartsWith("warning"), HasSubstr(MovieFile))));
	}
}

TEST_F(LoadingScreenTest, TheTextIsTranslatedWhereThereIsATranslation)
{
	// A translation is found by section and key together. The French file has the key under
	// another section, so the built-in text stays.
	WriteFile("Content/Localization/de.ini", "[MoviePlayerTestLoadingScreen]\nLoadingComplete=Fertig für dich!");
	WriteFile("Content/Localization/fr.ini", "[Elsewhere]\nLoadingComplete=Fini");
	for (const auto& [Culture, Text] : {std::pair("de", "Fertig für dich!"), std::pair("fr", "Loading complete!")})
	{
		Configure("Engine", "Internationalization", "Culture="s + Culture);
		Start(TEXT("Zadur"));
		Watch(TEXT("Empty"));
		// Leaving Zadur shows no movie, so the text is the first element of the screen's final
		// frame.
		EXPECT_EQ(ToUtf8(Frames.at(Frames.size() - 2).Elements.at(0).Text), Text);
	}
}

TEST_F(LoadingScreenTest, HundredsOfLoadsEachFreeTheirWidgetWhoseGettersAllocateNothing)
{
	TWeakPtr<SWidget> Shown;
	// Runs while a screen is up: it finds the widget, keeps only a weak pointer to it beyond this
	// call, and then skips the screen, which keeps hundreds of loads short.
	Clock.OnSleep = [&] {
		SWindow& Window = *FSlateApplication::Get().GetWindow();
		// The type name is checked here, which is what permits the static_cast below.
		const FWidgetPath Path = FWidgetPath::FindTopmost(Window, Window.GetWindowGeometryInScreen(),
			[](const SWidget& Candidate, const FGeometry&) { return Candidate.GetType() == "SLoadingScreenWidget"; });
		Shown = Path.Widgets.Last().Widget;

		const auto& Screen = static_cast<const SLoadingScreenWidget&>(*Shown.Pin());
		EXPECT_THAT(Screen.GetCreatedInLocation(), HasSubstr("Source/Halvoreth/HalvorethGameInstance"));
		EXPECT_EQ(
			CountAllocations([&] { Screen.GetLoadIndicatorVisibility(), Screen.GetMessageIndicatorVisibility(); }), 0);
		Platform->Tap(EKeys::Escape);
	};
	Start(TEXT("MainMenu"));
	for (int32 Load = 0; Load < 300; ++Load)
	{
		// Even loads leave MainMenu and odd ones leave Zadur, so the two kinds of screen
		// alternate.
		ASSERT_EQ(Watch(Load % 2 ? TEXT("MainMenu") : TEXT("Zadur")), Load % 2 ? Widget : MovieAndWidget);
		// An expired weak pointer proves that no owner has kept the widget after the load.
		ASSERT_FALSE(Shown.IsValid());
	}
}

TEST_F(LoadingScreenTest, ShutdownStopsALoadingThreadThatIsStillDrawing)
{
	Start(TEXT("MainMenu"));
	// Announces a load without performing one, so nothing ends the screen before the shutdown.
	// Waiting for the first frame makes sure that the thread is running by then.
	FCoreUObjectDelegates::PreLoadMap.Broadcast();
	ASSERT_TRUE(WaitFor([this] { return FrameCount == 1; }));
	// Makes another frame due, so that the thread has work at hand when it is told to stop.
	Clock.Advance(1.0);
	Shutdown();
	EXPECT_FALSE(GetMoviePlayer().IsValid());
}
