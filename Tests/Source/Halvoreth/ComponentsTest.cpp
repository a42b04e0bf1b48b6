/*
 * Tests two components through script calls made by function name: one that reads lore texts from
 * Content/LoreItems, and a stopwatch that works on the wall clock. The lore fixture boots the game
 * in its constructor and sends its reads through one helper, whereas the other tests boot the game
 * themselves before they spawn anything.
 */
#include "GameFixture.h"
#include "ObjectContent.h"

using namespace std::string_literals;

class LoreTest : public FGameFixture
{
protected:
	LoreTest()
	{
		Boot();
		Reader = SpawnComponent(TEXT("IOComponent"));
	}

	/** Nothing when the call says that it failed, in which case it must have left the text alone. */
	std::optional<std::u16string> Load(const std::string& Name) const
	{
		FScriptCall Call(Reader, "LoadLoreItem");
		EXPECT_TRUE(Call.With("LoreName", FromUtf8(Name)).With("str", FString(TEXT("before"))).Invoke());
		EXPECT_EQ(ToUtf8(Call.Get<FString>("LoreName").value()), Name);

		const std::u16string Text(Call.Get<FString>("str").value().View());
		const bool bWasRead = Call.Get<bool>("ReturnValue").value();
		EXPECT_TRUE(bWasRead || Text == u"before");
		// An empty file gives an empty string here, which is not the same as nothing.
		return bWasRead ? std::optional(Text) : std::nullopt;
	}

	UActorComponent* Reader = nullptr;
};

TEST_F(LoreTest, ANameLeadsToItsFile)
{
	// Each space becomes an underscore, so two give two, while a tab stays. The extension is added
	// even to "Note.txt". Steps with ".." are resolved within the name: "Nowhere/../Up" finds
	// Up.txt though no folder Nowhere exists.
	const struct
	{
		const char *Name, *File;
	} Cases[] = {{"Old  Oak ", "Old__Oak_.txt"}, {"", ".txt"}, {"Note.txt", "Note.txt.txt"}, {"A\tB", "A\tB.txt"},
		{"Café", "Café.txt"}, {"..", "...txt"}, {"Gods/Zeus", "Gods/Zeus.txt"}, {"Gods\\Apollo", "Gods/Apollo.txt"},
		{"Nowhere/../Up", "Up.txt"}, {"../LoreItems/Back", "Back.txt"}};
	for (const auto& Case : Cases)
	{
		// The name has to fail first, which proves that the file written next is what it leads to.
		EXPECT_EQ(Load(Case.Name), std::nullopt) << Case.Name;
		WriteFile("Content/LoreItems/"s + Case.File, "found");
		EXPECT_EQ(Load(Case.Name), u"found") << Case.Name;
	}
}

TEST_F(LoreTest, NothingOutsideTheFolderAndNoFolderIsRead)
{
	// LoreItemsOld begins like the permitted folder, so comparing plain prefixes would let it
	// through. Writing Folder.txt/Inside.txt makes Folder.txt a directory.
	for (const char* Bait : {"Secret.txt", "Content/Secret.txt", "Content/LoreItemsOld/Secret.txt",
			 "Content/loreitems/Secret.txt", "Content/LoreItems/Key.pem", "Content/LoreItems/Folder.txt/Inside.txt"})
	{
		WriteFile(Bait, "secret");
	}
	// The s suffix keeps the zero byte in "Key.pem\0"; a path cut off there would open Key.pem
	// itself.
	for (const std::string& Name : {"../Secret"s, "../../Secret"s, "..\\Secret"s, "//../Secret"s, "A/./..\\../Secret"s,
			 "../LoreItemsOld/Secret"s, "../loreitems/Secret"s, "Key.pem\0"s, "Folder"s})
	{
		EXPECT_EQ(Load(Name), std::nullopt) << Name;
	}
}

TEST_F(LoreTest, EveryCallReadsAndDecodesTheWholeFileAfresh)
{
	// A byte order mark selects the encoding and is dropped; without one the bytes are UTF-8. What
	// cannot be decoded becomes U+FFFD: the encoded surrogate ED A0 80 gives one, as do a lone
	// UTF-16 surrogate and an odd last byte.
	const struct
	{
		std::string Bytes;
		std::u16string Text;
	} Cases[] = {
		{"", u""},
		{"\xC3\xA9\r\n\xF0\x9F\x8F\xB9\0z"s, u"\u00E9\r\n\U0001F3F9\0z"s},
		{"\xEF\xBB\xBFhi", u"hi"},
		{"\xFF\xFEh\0\x3C\xD8\xF9\xDF"s, u"h\U0001F3F9"},
		{"\xFE\xFF\0h\xD8\x3C\xDF\xF9"s, u"h\U0001F3F9"},
		{"x\xFFy\xED\xA0\x80z\xE2\x82", u"x\uFFFDy\uFFFDz\uFFFD"},
		{"\xFF\xFE\x3C\xD8h\0\xF9\xDFz"s, u"\uFFFDh\uFFFD\uFFFD"},
		{std::string(100'000, 'x'), std::u16string(100'000, u'x')},
	};
	for (const auto& Case : Cases)
	{
		// The same file is overwritten for each case, so a text kept from an earlier call would
		// fail.
		WriteFile("Content/LoreItems/Item.txt", Case.Bytes);
		EXPECT_EQ(Load("Item"), Case.Text) << "case " << &Case - Cases;
	}
}

TEST_F(LoreTest, AFileThatOpensButCannotBeReadGivesFalse)
{
	// A regular file whose first bytes, at the address 0, give an input/output error.
	std::filesystem::create_directories(GameDir / "Content/LoreItems");
	std::filesystem::create_symlink("/proc/self/mem", GameDir / "Content/LoreItems/Item.txt");
	EXPECT_FALSE(Ask(FScriptCall(Reader, "LoadLoreItem").With("LoreName", FString(TEXT("Item")))));
}

using ComponentsTest = FGameFixture;

TEST_F(ComponentsTest, TheStopwatchGivesTheSpanFromTheLastStartToTheLastStop)
{
	struct FCall
	{
		const char* Function;
		int64 Milliseconds;
	};
	const char* const Start = "StartStopwatch";
	const char* const Stop = "StopStopwatch";
	// Each reading is cut to whole seconds before the subtraction: 100.999 and 105.000 give 105 -
	// 100 = 5, though only 4.001 seconds passed. Without a start, zero is subtracted. The result
	// wraps at 32 bits: 4,294,967,303 is 2^32 + 7 and gives 7.
	const struct
	{
		std::vector<FCall> Calls;
		int32 Seconds;
	} Cases[] = {
		{{}, 0},
		{{{Start, 100'000}}, 0},
		{{{Start, 100'999}, {Stop, 105'000}}, 5},
		{{{Start, 100'000}, {Stop, 105'000}, {Stop, 109'999}}, 9},
		{{{Start, 100'000}, {Stop, 105'000}, {Start, 200'000}}, 5},
		{{{Start, 100'000}, {Start, 200'000}, {Stop, 203'000}}, 3},
		{{{Start, 100'000}, {Stop, 40'000}}, -60},
		{{{Stop, 1'700'000'000'000}}, 1'700'000'000},
		{{{Start, 0}, {Stop, 2'147'483'648'000}}, INT32_MIN},
		{{{Start, 0}, {Stop, 4'294'967'303'000}}, 7},
	};
	Boot();
	for (const auto& Case : Cases)
	{
		UActorComponent* Stopwatch = SpawnComponent(TEXT("StopwatchComponent"));
		for (const FCall& Call : Case.Calls)
		{
			Clock.SetWallClock(Call.Milliseconds);
			FScriptCall(Stopwatch, Call.Function).Invoke();
		}
		// Frames that pass after the last call must not change the result.
		RunFrames(2, 10.0);

		FScriptCall Get(Stopwatch, "GetTime");
		Get.With("time_out", 77).Invoke();
		EXPECT_EQ(Get.Get<int32>("time_out"), Case.Seconds) << "case " << &Case - Cases;
	}
}

TEST_F(ComponentsTest, SubclassesOfBothComponentsGetTheContentEvents)
{
	for (const TCHAR* ClassName : {TEXT("JournalIOComponent"), TEXT("JournalStopwatchComponent")})
	{
		// Filling the map resets the journal last, so "begin play" has to come after the map is
		// filled. The component spawned later begins play at once, and its owner is destroyed
		// before the next frame, which leaves a single "tick 0.125" from the map's own component.
		AddMap(TEXT("Room"), [&](UWorld&) {
			SpawnComponent(ClassName);
			GJournal = {"filled"};
		});
		Boot(TEXT("Room"));
		RunFrames(1, 0.25);
		SpawnComponent(ClassName)->GetOwner()->Destroy();
		RunFrames(1, 0.125);
		EXPECT_THAT(GJournal, ElementsAre("filled", "begin play", "tick 0.25", "begin play", "tick 0.125"));
	}
}
