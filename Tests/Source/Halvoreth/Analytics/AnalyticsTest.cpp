/*
 * Checks what the analytics manager records, from its creation to the end of its destructor. Most
 * events go in through script calls on the singleton that GetManager fetches, and the results are
 * read through the inspector, which sees the manager's record lists and the JSON built from them.
 * The default object is a manager too, with a session of its own. Singleton class, volume serial
 * and configuration take effect at Boot, so a test sets them first.
 */
#include "Analytics/AnalyticsConstants.h"
#include "GameFixture.h"
#include "HeapWatch.h"
#include "ObjectContent.h"
#include "Windows/VolumeSerial.h"

#include <iomanip>
#include <thread>

using namespace std::string_literals;

/** The manager's friend. */
struct FAnalyticsInspector
{
	// Held by reference, so the inspector is valid just as long as its manager, and a new Boot
	// calls for a new inspector.
	const UAnalyticsManager& Manager;

	std::string UserID() const { return Manager.userID; }
	std::string SessionID() const { return Manager.sessionID; }
	const rapidjson::Document* Document() const { return Manager.jsonDocument.get(); }
	const std::vector<AnalyticsDesignEvent>& DesignEvents() const { return Manager.designEvents; }
	const std::vector<AnalyticsErrorEvent>& ErrorEvents() const { return Manager.errorEvents; }

	/** Each object of a category as "name=value " for every member in order, with texts in quotes. */
	std::vector<std::string> Json(const char* Category) const
	{
		std::vector<std::string> Objects;
		for (const rapidjson::Value& Object : Manager.categoryArrays.at(Category)->GetArray())
		{
			std::string& Text = Objects.emplace_back();
			for (const auto& [Name, Value] : Object.GetObject())
			{
				Text += Concat(Name.GetString(), '=');
				// Whatever is not a double is read as a string. Seventeen digits tell any two
				// doubles apart, and passing the length keeps embedded zero characters.
				Text += Value.IsDouble() ? Concat(std::setprecision(17), Value.GetDouble(), ' ')
										 : Concat('\'', std::string(Value.GetString(), Value.GetStringLength()), "' ");
			}
		}
		return Objects;
	}
};

class AnalyticsTest : public FGameFixture
{
protected:
	static constexpr float Unset = -FLT_MAX;

	AnalyticsTest()
	{
		// Both are set before a test boots, and the fixed serial makes the user ID the same on
		// every machine.
		SetSingletonClass("/Script/Halvoreth.AnalyticsManager");
		SetVolumeSerialSource([] { return 0U; });
	}

	// The source has to go with the fixture, since one test installs a source that captures this.
	~AnalyticsTest() override { SetVolumeSerialSource(nullptr); }

	/** Also checks that IsValid agrees with the result, having been the opposite. */
	static UAnalyticsManager* GetManager(bool bExpectValid = true)
	{
		FScriptCall Call(TEXT("AnalyticsSingletonLibrary"), "GetAnalyticsManager");
		Call.With("IsValid", !bExpectValid).Invoke();
		EXPECT_EQ(Call.Get<bool>("IsValid"), bExpectValid);
		return Cast<UAnalyticsManager>(Call.Get<UObject*>("ReturnValue").value());
	}

	static FAnalyticsInspector Inside()
	{
		const UAnalyticsManager* Manager = GetManager();
		check(Manager != nullptr);
		return {*Manager};
	}

	static std::string Common()
	{
		return "user_id='cfcd208495' session_id='" + Inside().SessionID() + "' build='Qumo-V2' ";
	}

	// EventID is a script value, so a test can pass an enumerator's name or a bare number outside
	// the enum.
	static void AddEvent(const FScriptValue& EventID, const FString& Area, FVector Position, float Value)
	{
		FScriptCall(GetManager(), "AddAnalyticEvent")
			.With("eventID", EventID)
			.With("area", Area)
			.With("position", Position)
			.With("value", Value)
			.Invoke();
	}
};

TEST_F(AnalyticsTest, TheUserIsTheDriveAndEachManagerIsASessionOfItsOwn)
{
	// A serial of 0 is a valid drive; only a query without an answer gives BAD_MACHINE_ID.
	const struct
	{
		std::optional<uint32> Serial;
		const char* UserID;
	} Cases[] = {{0U, "cfcd208495"}, {4294967295U, "7ba34a7c93"}, {std::nullopt, "BAD_MACHINE_ID"}};
	for (const auto& Case : Cases)
	{
		SetVolumeSerialSource([&] { return Case.Serial; });
		Boot();
		const FAnalyticsInspector Default{*GetDefault<UAnalyticsManager>()};
		EXPECT_EQ(Inside().UserID(), Case.UserID);
		EXPECT_EQ(Default.UserID(), Case.UserID);
		EXPECT_THAT(Inside().SessionID(), testing::MatchesRegex("[0-9A-F]{32}"));
		EXPECT_NE(Inside().SessionID(), Default.SessionID());
	}

	// Without a source from the test the ID still has to be ten hexadecimal digits, which
	// BAD_MACHINE_ID does not match.
	SetVolumeSerialSource(nullptr);
	Boot();
	EXPECT_THAT(Inside().UserID(), testing::MatchesRegex("[0-9a-f]{10}"));
}

TEST_F(AnalyticsTest, ADesignEventsJsonHasJustWhatIsSet)
{
	const FVector Nowhere(Unset, Unset, Unset);
	// An empty area is left out, but blanks are kept. A value is left out if it is unset or not a
	// number, while minus infinity stays. X alone decides on the position: unset or NaN drops all
	// three coordinates, but an unset Y is written as the number it is. A lone surrogate becomes
	// the replacement character, bytes EF BF BD, and the s suffix keeps the zero character in the
	// last text.
	const struct
	{
		const char* Event;
		FString Area;
		FVector Position;
		float Value;
		std::string Json;
	} Cases[] = {
		{"PlayerFall", u"", {0, 0, 0}, 0.f, "event_id='Game:PlayerFall' value=0 x=0 y=0 z=0 "},
		{"PlayerStuck", u" Cave ", {1.1f, -2, 3}, 0.1f,
			"event_id='Game:PlayerStuck' area=' Cave ' value=0.10000000149011612 x=1.1000000238418579 y=-2 z=3 "},
		{"EndGame", u"", Nowhere, 42.f, "event_id='Game:EndGame' value=42 "},
		{"LeaveArea", u"", {Unset, 1, 2}, Unset, "event_id='Game:LeaveArea' "},
		{"RegularArrowsShot", u"", {NAN, 1, 2}, NAN, "event_id='Arrows:RegularShot' "},
		{"SteerableArrowsShot", u"", {0, Unset, 5}, -INFINITY,
			"event_id='Arrows:SteerableShot' value=-inf x=0 y=-3.4028234663852886e+38 z=5 "},
		{"RegularArrowsHit", u"Caf\u00E9\xD800", Nowhere, Unset,
			"event_id='Arrows:RegularHit' area='Caf\xC3\xA9\xEF\xBF\xBD' "},
		{"SteerableArrowsHit", FString(3, u"a\0b"), Nowhere, Unset, "event_id='Arrows:SteerableHit' area='a\0b' "s},
	};
	Boot();
	std::vector<std::string> Expected;
	for (const auto& Case : Cases)
	{
		AddEvent(FName(Concat("EAnalyticsEvents::", Case.Event).c_str()), Case.Area, Case.Position, Case.Value);
		Expected.push_back(Common() + Case.Json);

		// None of these may add or remove anything.
		AddEvent(FName("EAnalyticsEvents::EAnalyticsEvents_MAX"), u"Ignored", {}, 1.f);
		AddEvent(uint8{255}, u"Ignored", {}, 1.f);
		for (const char* Function : {"SendEvents", "IncrementArrowsShot", "IncrementArrowsHit"})
		{
			FScriptCall(GetManager(), Function).Invoke();
		}
	}
	EXPECT_EQ(Inside().Json("design"), Expected);
	EXPECT_EQ(Inside().DesignEvents().size(), Expected.size());
	EXPECT_THAT(Inside().Json("error"), IsEmpty());
	// The category arrays are kept apart from the document, whose root stays empty even after
	// SendEvents.
	EXPECT_EQ(Inside().Document()->MemberCount(), 0U);
}

TEST_F(AnalyticsTest, AnIncompleteErrorIsKeptButItsJsonHasOnlyTheCommonMembers)
{
	// Event ID, message and severity are all required: if one is empty, even the area and position
	// that were given are left out. A complete error drops an empty area and an unset position as
	// a design event does.
	const struct
	{
		FString EventID, Message, Severity, Area;
		float X;
		const char* Json;
	} Cases[] = {
		{u"E", u"M", u"S", u"A", 1.f, "event_id='E' message='M' severity='S' area='A' x=1 y=2 z=3 "},
		{u"E", u"M", u"S", u"", Unset, "event_id='E' message='M' severity='S' "},
		{u"", u"M", u"S", u"A", 1.f, ""},
		{u"E", u"M", u"", u"A", 1.f, ""},
		{u"E", u"", u"S", u"A", 1.f, ""},
	};
	Boot();
	std::vector<std::string> Expected;
	for (const auto& Case : Cases)
	{
		FScriptCall Call(GetManager(), "AddErrorEvent");
		Call.With("eventID", Case.EventID).With("message", Case.Message).With("severity", Case.Severity);
		Call.With("area", Case.Area).With("position", FVector(Case.X, 2, 3)).Invoke();
		Expected.push_back(Common() + Case.Json);
	}
	EXPECT_EQ(Inside().Json("error"), Expected);
	EXPECT_THAT(Inside().Json("design"), IsEmpty());

	// Index 4 is the row without a message. Its record keeps everything that was given, so the
	// text joins error, E, nothing, S, A, 1, 2 and 3.
	const AnalyticsErrorEvent& Last = Inside().ErrorEvents().at(4);
	EXPECT_EQ(Concat(Last.category, Last.eventID, Last.message, Last.severity, Last.area, Last.x, Last.y, Last.z),
		"errorESA123");
}

TEST_F(AnalyticsTest, EachManagersDestructorRecordsItsOwnEndOfSession)
{
	// The singleton's volume query takes 100 seconds, which count only for the older session of the default object.
	SetVolumeSerialSource([this] {
		// GEngine is still null when the default object is made, so only the singleton's query
		// advances the clock.
		Clock.Advance(GEngine ? 100.0 : 0.0);
		return 0U;
	});
	Boot();
	const struct
	{
		const char* Function;
		bool bSteerable;
		int32 Times;
	} Arrows[] = {{"IncrementArrowsShot", false, 4}, {"IncrementArrowsShot", true, 3}, {"IncrementArrowsHit", false, 2},
		{"IncrementArrowsHit", true, 1}};
	for (const auto& Kind : Arrows)
	{
		for (int32 Count = 0; Count < Kind.Times; ++Count)
		{
			FScriptCall(GetManager(), Kind.Function).With("isSteerable", Kind.bSteerable).Invoke();
		}
	}

	// Once the document goes the destructor has recorded all that it will, and the record list is still there.
	std::vector<std::string> Singleton;
	std::vector<std::string> Default;
	const auto CopyAtEnd = [](FAnalyticsInspector Inspector, std::vector<std::string>& Records) {
		// The callback runs while the manager is being destroyed, so it copies the texts into
		// vectors of the test, which outlive Shutdown.
		WatchDeallocation(Inspector.Document(), [Inspector, &Records] {
			for (const AnalyticsDesignEvent& Event : Inspector.DesignEvents())
			{
				const FVector Position(Event.x, Event.y, Event.z);
				Records.push_back(Concat(Event.eventID, Event.area, '=', Event.value,
					Position == FVector(Unset, Unset, Unset) ? "" : Concat(Position)));
			}
		});
	};
	CopyAtEnd(Inside(), Singleton);
	CopyAtEnd({*GetDefault<UAnalyticsManager>()}, Default);
	// The session's length follows the wall clock: set back by 7 seconds, it gives 0 - 7 = -7 for
	// the singleton and 100 - 7 = 93 for the default object. A negative length is recorded as it
	// is.
	Clock.SetWallClock(Clock.UnixMilliseconds() - 7000);
	Shutdown();

	EXPECT_THAT(Singleton,
		ElementsAre("Game:EndGame=-7", "Arrows:RegularShot=4(0, 0, 0)", "Arrows:SteerableShot=3(0, 0, 0)",
			"Arrows:RegularHit=2(0, 0, 0)", "Arrows:SteerableHit=1(0, 0, 0)"));
	EXPECT_THAT(Default,
		ElementsAre("Game:EndGame=93", "Arrows:RegularShot=0(0, 0, 0)", "Arrows:SteerableShot=0(0, 0, 0)",
			"Arrows:RegularHit=0(0, 0, 0)", "Arrows:SteerableHit=0(0, 0, 0)"));
}

TEST_F(AnalyticsTest, EightThreadsLoseNothingAndKeepListsAndArraysInStep)
{
	constexpr int32 ThreadCount = 8;
	constexpr int32 EventsEach = 500;
	Boot();
	{
		// Leaving this block joins the threads, so everything below reads the lists without a
		// race.
		std::vector<std::jthread> Threads;
		Threads.reserve(ThreadCount);
		for (int32 Thread = 0; Thread < ThreadCount; ++Thread)
		{
			Threads.emplace_back([Manager = GetManager(), Thread] {
				for (int32 Event = 0; Event < EventsEach; ++Event)
				{
					const FString Tag = FromUtf8(Concat("thread ", Thread, ", event number ", Event));
					Manager->AddAnalyticEvent(EAnalyticsEvents::LeaveArea, Tag, {Unset, 0, 0}, Unset);
					Manager->AddErrorEvent(Tag, TEXT("M"), TEXT("S"), {}, {Unset, 0, 0});
				}
			});
		}
	}

	const std::string Start = Common();
	std::set<std::string> Distinct;
	std::vector<std::string> Design;
	std::vector<std::string> Errors;
	for (const AnalyticsDesignEvent& Event : Inside().DesignEvents())
	{
		Distinct.insert(Design.emplace_back(Concat(Start, "event_id='Game:LeaveArea' area='", Event.area, "' ")));
	}
	for (const AnalyticsErrorEvent& Event : Inside().ErrorEvents())
	{
		Distinct.insert(Errors.emplace_back(Concat(Start, "event_id='", Event.eventID, "' message='M' severity='S' ")));
	}
	// There must be 2 * 8 * 500 = 8000 different texts; a lost or overwritten event would lower
	// the count.
	EXPECT_EQ(std::ssize(Distinct), 2 * ThreadCount * EventsEach);
	// The JSON arrays must match the lists entry by entry and in order, which fails if another
	// thread gets between the two additions of one event.
	EXPECT_TRUE(Inside().Json("design") == Design);
	EXPECT_TRUE(Inside().Json("error") == Errors);
}

TEST_F(AnalyticsTest, TheAccessorHandsOutOnlyALiveManager)
{
	for (const char* Class : {"", "/Script/TestContent.Probe"})
	{
		SetSingletonClass(Class);
		Boot();
		EXPECT_EQ(GetManager(false), nullptr);
	}

	SetSingletonClass("/Script/TestContent.JournalSingleton");
	Boot();
	UJournalSingleton* Derived = Cast<UJournalSingleton>(GEngine->GameSingleton);
	EXPECT_EQ(GetManager(), Derived);

	UEngine* Engine = std::exchange(GEngine, nullptr);
	EXPECT_EQ(GetManager(false), nullptr);
	GEngine = Engine;

	// An object that is being freed has left the object array.
	Derived->OnDestroy = [Derived] {
		// The pointer is set to the dying object, so the accessor meets one that is not null and
		// still has to refuse it. Clearing it afterwards leaves no dangling pointer behind.
		GEngine->GameSingleton = Derived;
		EXPECT_EQ(GetManager(false), nullptr);
		GEngine->GameSingleton = nullptr;
	};
	Derived->MarkPendingKill();
	RunFrames();
}

TEST_F(AnalyticsTest, TheServiceSettingsComeFromTheGameConfigurationAlone)
{
	using namespace AnalyticsConstants;
	Boot();
	EXPECT_EQ(AnalyticsEndpoint() + GameKey() + SecretKey(), "");

	// Three different values show that each setting is read from its own key.
	Configure("Game", "Analytics", "AnalyticsEndpoint=https://example.test/1/game\nGameKey=game\nSecretKey=secret");
	Boot();
	EXPECT_EQ(std::tuple(AnalyticsEndpoint(), GameKey(), SecretKey()),
		std::tuple("https://example.test/1/game", "game", "secret"));
}
