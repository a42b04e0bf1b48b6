/*
 * Checks that names compare equal whatever the case of their letters, yet give back the spelling
 * they were made with, and that the empty string and None both equal the default name. A second
 * thread then makes the same names at the same time.
 */
#include "Text/Name.h"

#include "GameFixture.h"
#include "HeapWatch.h"

#include <thread>

TEST(NameTest, ANameKeepsItsSpellingAndASpellingSeenBeforeAllocatesNothing)
{
	const FString Text = TEXT("A LONG NAME, café");
	const auto Make = [&] {
		return std::array{FName("A Long Name, Café"), FName(TEXT("a long name, café")), FName(Text)};
	};
	EXPECT_EQ(Join(Make()), "A Long Name, Café, a long name, café, A LONG NAME, café");
	EXPECT_THAT(Make(), testing::Each(AllOf(FName(Text), testing::Ne(FName("A Long Name")))));
	// Make has run twice by now, so all three spellings are known.
	EXPECT_EQ(CountAllocations([&] { Make(); }), 0);
	EXPECT_THAT((std::array{FName(""), FName("None"), FName(TEXT("NONE"))}), testing::Each(FName()));
}

TEST(NameTest, ThreadsThatMakeTheSameNamesAgree)
{
	const auto Make = [](const char* Stem, std::vector<FName>& Names) {
		for (int32 Number = 0; Number < 2000; ++Number)
		{
			const std::string Spelling = Concat(Stem, Number);
			EXPECT_EQ(ToUtf8(Names.emplace_back(Spelling.c_str()).ToString()), Spelling);
		}
	};
	std::vector<FName> Mine;
	std::vector<FName> Theirs;
	std::thread Other(Make, "Racer", std::ref(Theirs));
	Make("RACER", Mine);
	Other.join();
	EXPECT_EQ(Mine, Theirs);
}
