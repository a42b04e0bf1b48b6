/*
 * Starts the sample as a whole and checks its exit code, output and log, or boots the engine alone
 * and reads the order of events from a journal that the test classes write. Settings go into
 * config files before the start, because they take effect during it. A wrong setting or argument
 * must give a single log line that names it.
 */
#include "Launch.h"

#include "GameFixture.h"
#include "ObjectContent.h"

using testing::StartsWith;

class LaunchTest : public FGameFixture
{
protected:
	/** Runs the sample, as the executable does. */
	int Launch(std::vector<const char*> Arguments)
	{
		Arguments.insert(Arguments.begin(), "Halvoreth");
		testing::internal::CaptureStdout();
		testing::internal::CaptureStderr();
		const int ExitCode = GuardedMain(static_cast<int>(Arguments.size()), Arguments.data(), SAMPLE_DIR);
		Output = testing::internal::GetCapturedStdout();
		ErrorOutput = testing::internal::GetCapturedStderr();
		return ExitCode;
	}

	std::string Output;
	std::string ErrorOutput;
};

TEST_F(LaunchTest, StartsTravelsAndShutsDownInOrder)
{
	SetSingletonClass("/Script/TestContent.JournalSingleton");
	SetGameInstanceClass("/Script/TestContent.JournalGameInstance");
	AddMap(TEXT("First"));
	// The journal is global, so whatever was written to it earlier has to go before the boot.
	GJournal.clear();

	Boot(TEXT("First"));
	Travel(TEXT("Nowhere"));
	EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("no map \"Nowhere\"")));
	Travel(TEXT("Empty"));
	Shutdown();

	// The failed travel to Nowhere leaves no trace here: First is left only once, for Empty. The
	// singleton's default object is made before the modules load and freed last.
	EXPECT_THAT(GJournal,
		ElementsAre("created Default__JournalSingleton in /Script/TestContent, modules not loaded",
			"created JournalSingleton in Engine, modules loaded", "ReceiveInit", "leaving Untitled", "entered First",
			"leaving First", "entered Empty", "Shutdown, movie player gone", "freed JournalSingleton, modules loaded",
			"freed Default__JournalSingleton, modules loaded"));
}

TEST_F(LaunchTest, ABadSettingStopsTheStartWithOneLineThatNamesIt)
{
	const char* const Maps = "/Script/EngineSettings.GameMapsSettings";
	const struct
	{
		const char *Section, *Setting, *Error;
	} Cases[] = {
		{"/Script/Engine.Engine", "GameSingletonClassName=/Script/Halvoreth.Nope",
			"GameSingletonClassName: there is no class \"/Script/Halvoreth.Nope\""},
		{"/Script/Engine.Engine", "GameSingletonClassName=/Script/Engine.Controller", "expected a concrete kind"},
		{Maps, "GameInstanceClass=/Script/Halvoreth.IOComponent",
			"IOComponent\"; expected a concrete kind of GameInstance"},
		{Maps, "GlobalDefaultGameMode=/Script/Engine.HalvorethGameMode", "GlobalDefaultGameMode: there is no class"},
		{Maps, "GameDefaultMap=", "GameDefaultMap: expected the name of a map"},
	};
	for (const auto& Case : Cases)
	{
		// Starting over with a valid map leaves the setting of the case as the only wrong one, so
		// the error of the case before cannot show up again.
		WriteFile("Config/DefaultEngine.ini", Concat('[', Maps, "]\nGameDefaultMap=Empty\n"));
		Configure("Engine", Case.Section, Case.Setting);
		EXPECT_FALSE(TryBoot());
		EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr("DefaultEngine.ini"), HasSubstr(Case.Error))));
	}
}

TEST_F(LaunchTest, TheCommandLineIsChecked)
{
	EXPECT_EQ(Launch({"-help"}), 0);
	EXPECT_THAT(Output, StartsWith("Usage: Halvoreth [Map]"));

	const struct
	{
		std::vector<const char*> Arguments;
		int ExitCode;
		const char* Error;
	} Cases[] = {
		{{"-fast"}, 2, "\"-fast\""},
		{{"Hub", "Zadur"}, 2, "\"Zadur\""},
		{{"Atlantis", "-headless"}, 1, "\"Atlantis\""},
		{{"-headless", "-gamedir=/no/such folder"}, 1, "\"/no/such folder\""},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Launch(Case.Arguments), Case.ExitCode);
		EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(Case.Error)));
		// Code 2 is for arguments that are not understood and comes with the usage text on the
		// error stream; code 1 is for a start that fails after that, without the text.
		EXPECT_EQ(ErrorOutput.starts_with("Usage:"), Case.ExitCode == 2);
	}
}

TEST_F(LaunchTest, WithoutADisplayTheTourRunsFromAnyMap)
{
	unsetenv("DISPLAY");
	// The expression has to match the whole output, so an extra, missing or misplaced line fails
	// the test. Zadur is only the starting point: the tour still leaves MainMenu first and Zadur
	// later.
	EXPECT_EQ(Launch({"Zadur"}), 0);
	EXPECT_THAT(Output,
		testing::MatchesRegex("No display[^\n]*\n"
							  "lore: [^\n]*The bridge at Zadur fell[^\n]*\n"
							  "stopwatch: measured 1 s[^\n]*\n"
							  "render: [^\n]*\n"
							  "analytics: [^\n]*\n"
							  "(cursor: [^\n]*\n){2}cursor: [^\n]*Enter Zadur\"\n"
							  "loading: leaving MainMenu [^\n]*Zeus Intro 60fps[^\n]*\n"
							  "jump: walking, flying, walking; [^\n]*JumpPathComponent[^\n]*\n"
							  "loading: leaving Zadur showed 7 [^\n]*\n"));
}

TEST_F(LaunchTest, TheTourFailsWhenAStepDoesNotGetWhatItExpects)
{
	const struct
	{
		const char *Config, *Section, *Setting, *Error;
	} Cases[] = {
		{"Engine", "/Script/Engine.Engine", "GameSingletonClassName=", "GameSingletonClassName must name"},
		{"Engine", "/Script/EngineSettings.GameMapsSettings", "GameInstanceClass=", "the intro movie"},
		{"Game", "/Script/GamepadCursorPlugin.GamepadCursorSettings", "AnalogCursorDeadZone=2", "steer the cursor"},
	};
	const std::string Option = "-gamedir=" + GameDir.string();
	for (const auto& Case : Cases)
	{
		// Configure changes files, so each case works on a fresh copy of the sample, and -gamedir
		// points the launch at it. A dead zone of 2, for instance, is more than the 1 of a stick
		// pushed all the way, so the cursor cannot be steered.
		std::filesystem::remove_all(GameDir);
		std::filesystem::copy(SAMPLE_DIR, GameDir, std::filesystem::copy_options::recursive);
		Configure(Case.Config, Case.Section, Case.Setting);
		EXPECT_EQ(Launch({"-headless", Option.c_str()}), 1);
		EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(Case.Error)));
	}
}
