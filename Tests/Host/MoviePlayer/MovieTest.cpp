// Pictures are written as rows of letters, each row ending in a slash: r, g, b and w for colours, a dot for nothing.

#include "GameFixture.h"
#include "MoviePlayer.h"

#include <gif_lib.h>

using namespace std::string_literals;

namespace
{
// The place of a letter is both its palette index and its place in Colors. The palette ends at w,
// so the dot, 4, lies outside it and serves as the transparent index.
const std::string Letters = "rgbw.";
const FColor Colors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0, 0}};

std::string Bytes(std::initializer_list<int32> Values)
{
	return {Values.begin(), Values.end()};
}

// Two 16-bit numbers, low byte first: 20000 becomes 32, 78.
std::string Words(int32 First, int32 Second)
{
	return Bytes({First & 255, First >> 8, Second & 255, Second >> 8});
}

std::string Palette(const std::string& Order)
{
	std::string Result;
	for (const char Letter : Order)
	{
		const FColor Color = Colors[Letters.find(Letter)];
		Result += Bytes({Color.R, Color.G, Color.B});
	}
	return Result;
}

// The 0x81 announces a palette of four colours for the whole file. The s suffix keeps the zero
// bytes, at which a plain literal would end.
std::string Header(int32 Width, int32 Height)
{
	return "GIF89a" + Words(Width, Height) + "\x81\0\0"s + Palette("rgbw");
}

struct FFrame
{
	/** In the order of the file. Any other letter is an index beyond the palette, as the dot is too. */
	std::string Rows;
	FIntPoint Corner{};
	int32 Disposal = DISPOSAL_UNSPECIFIED;
	int32 Delay = 5;
	bool bInterlaced = false;

	/** What r, g, b and w become, by a palette of the frame's own. */
	std::string Recolored{};
};

// Puts a control block before the picture. Its flags join the disposal with the transparency bit,
// so DISPOSE_PREVIOUS, 3, gives 3 << 2 | 1 = 13. The delay has only one byte here, so 255 is the
// most. The first slash gives the width, the number of slashes the height.
std::string Encode(const FFrame& Frame)
{
	std::string Result = Bytes({'!', 0xF9, 4, Frame.Disposal << 2 | 1, Frame.Delay, 0, 4, 0, ','}) +
		Words(Frame.Corner.X, Frame.Corner.Y) +
		Words(static_cast<int32>(Frame.Rows.find('/')), static_cast<int32>(std::ranges::count(Frame.Rows, '/'))) +
		Bytes({(Frame.bInterlaced ? 0x40 : 0) | (Frame.Recolored.empty() ? 0 : 0x81)}) + Palette(Frame.Recolored);

	// With 7-bit indices and the table cleared before each, every code is one byte.
	Result += '\7';
	for (const char Letter : Frame.Rows)
	{
		// A block of two bytes for each pixel: 128 clears the table, then comes the index. An
		// unknown letter is not found and becomes 5. The end code 129 closes the data below.
		Result += Letter == '/' ? "" : Bytes({2, 128, static_cast<int32>(std::min<size_t>(Letters.find(Letter), 5))});
	}
	return Result + Bytes({1, 129, 0});
}

std::string Describe(const FImage& Image)
{
	std::string Rows;
	for (size_t Index = 0; Index < Image.Pixels.size(); ++Index)
	{
		// A colour that is not in Colors gives index 5, the question mark.
		Rows += (Letters + '?')[std::ranges::find(Colors, Image.Pixels[Index]) - Colors];
		Rows += (Index + 1) % Image.Size.X == 0 ? "/" : "";
	}
	return Rows;
}
}

class MovieTest : public FGameFixture
{
protected:
	/** Plays the files, named 0.gif, 1.gif and so on, during a load. Returns the different pictures that were shown. */
	std::vector<std::string> Play(const std::vector<std::string>& Files)
	{
		Boot();
		FLoadingScreenAttributes Attributes;
		for (const std::string& File : Files)
		{
			const std::string Name = Concat(Attributes.MoviePaths.Num());
			WriteFile("Content/Movies/" + Name + ".gif", File);
			Attributes.MoviePaths.Add(FromUtf8(Name));
		}
		GetMoviePlayer()->SetupLoadingScreen(Attributes);

		std::vector<std::string> Pictures;
		Platform->OnPresent = [&](const FSlateDrawList& Elements) {
			// Equal pictures in a row count once, but one that returns later is listed again.
			if (!Elements.empty() && (Pictures.empty() || Pictures.back() != Describe(*Elements[0].Image)))
			{
				Pictures.push_back(Describe(*Elements[0].Image));
			}
		};
		const double Before = Clock.Seconds();
		Travel(TEXT("Empty"));
		Duration = Clock.Seconds() - Before;
		// The callback refers to Pictures, which ends with this call.
		Platform->OnPresent = nullptr;
		return Pictures;
	}

	double Duration = 0.0;
};

TEST_F(MovieTest, EachFrameIsDrawnOverWhatTheOneBeforeLeaves)
{
	// The disposal of a frame shows in the picture after it. DISPOSE_PREVIOUS takes the blue third
	// frame back, so the fourth lands on rg./r.g/ again. DISPOSE_BACKGROUND clears the full 2 by 1
	// rectangle of the fifth, even the g seen through its dot, so the sixth starts from .../r.g/.
	const struct
	{
		FFrame Frame;
		const char* Picture;
	} Steps[] = {
		{{"rr/r./"}, "rr./r../"},
		{{"g./.g/", {1, 0}, DISPOSE_DO_NOT}, "rg./r.g/"},
		{{"bb/b./", {1, 0}, DISPOSE_PREVIOUS}, "rbb/rbg/"},
		{{"w/", {2, 1}, DISPOSE_PREVIOUS}, "rg./r.w/"},
		{{"w./", {0, 0}, DISPOSE_BACKGROUND}, "wg./r.g/"},
		{{.Rows = "r/", .Corner = {2, 0}, .Recolored = "bwrg"}, "..b/r.g/"},
		{{"r/", {1, 1}}, "..b/rrg/"},
	};
	std::string File = Header(3, 2) + "!\xFE\2an\5aside\0"s;
	std::vector<std::string> Pictures;
	for (const auto& Step : Steps)
	{
		File += Encode(Step.Frame);
		Pictures.emplace_back(Step.Picture);
	}
	EXPECT_EQ(Play({File + ';'}), Pictures);

	// The file has the rows 0, 8, 4, 2, 6, 1, 3, 5 and 7.
	EXPECT_THAT(Play({Header(2, 9) + Encode({.Rows = "rr/br/gr/rb/gb/rg/rw/gg/gw/", .bInterlaced = true}) + ';'}),
		ElementsAre("rr/rg/rb/rw/gr/gg/gb/gw/br/"));
}

TEST_F(MovieTest, MoviesPlayInTurnAndADelayBelowTwoHundredthsCountsAsTen)
{
	EXPECT_THAT(Play({Header(1, 1) + Encode({.Rows = "r/", .Delay = 0}) + Encode({.Rows = "g/", .Delay = 2}) + ';',
					Header(2, 1) + Encode({.Rows = "bb/", .Delay = 30}) + Encode({.Rows = "w/", .Delay = 1}) + ';'}),
		ElementsAre("r/", "g/", "bb/", "wb/"));
	// In hundredths, 0 counts as 10, 2 and 30 stay, and 1 counts as 10: together 52.
	EXPECT_NEAR(Duration, 0.52, 2 * FrameSeconds);
}

TEST_F(MovieTest, DamageEndsAMovieWithOneWarningAndItsLastWholeFrame)
{
	// Each pixel takes three bytes and the end three more. Cutting 6 thus drops the last pixel as
	// well, while cutting 4 drops only its index, which 0xF0, a code the table does not have,
	// replaces.
	const std::string Good = Encode({"gg/gg/"});
	const struct
	{
		std::string Damage;
		const char* Warning;
	} Cases[] = {
		{"", "whole GIF data"},
		{Good.substr(0, Good.size() - 6), "whole GIF data"},
		{Good.substr(0, Good.size() - 4) + "\xF0\1\x81\0;"s, "whole GIF data"},
		{"?" + Good + ';', "whole GIF data"},
		{"!\xF9\0"s + Good + ';', "a control block"},
		{Encode({"gg/", {1, 0}}) + Good + ';', "a rectangle inside the canvas"},
		{Encode({"g/g/", {0, 1}}) + Good + ';', "a rectangle inside the canvas"},
		{Encode({"/"}) + Good + ';', "a rectangle inside the canvas"},
		{Encode({"gg/gx/"}) + Good + ';', "only colours of its palette"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(&Case - Cases);
		EXPECT_THAT(Play({Header(2, 2) + Case.Damage}), IsEmpty());
		EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("0.gif: frame 1: expected "s + Case.Warning)));

		// A whole frame before the damage is still shown for its full 20 hundredths, and its
		// disposal does not add an empty picture.
		EXPECT_THAT(
			Play({Header(2, 2) + Encode({"rr/rr/", {}, DISPOSE_BACKGROUND, 20}) + Case.Damage}), ElementsAre("rr/rr/"));
		EXPECT_NEAR(Duration, 0.2, 3 * FrameSeconds);
		EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("0.gif: frame 2: expected "s + Case.Warning)));
	}
}

TEST_F(MovieTest, AMovieWithoutFramesOrColoursOrTooLargeIsLeftOut)
{
	const std::string Body = Encode({"r/"}) + ';';
	// The limit itself is allowed: only the last file, 4096 wide, is played, its one red pixel
	// followed by 4095 empty ones.
	EXPECT_THAT(Play({Header(1, 1) + ';', "GIF89a\1\0\1\0\0\0\0"s + Body, Header(20'000, 20'000) + Body,
					Header(4097, 1) + Body, Header(1, 4097) + Body, Header(4096, 1) + Body}),
		ElementsAre('r' + std::string(4095, '.') + '/'));
	EXPECT_THAT(TakeLog(),
		ElementsAre(HasSubstr("0.gif: expected at least one frame"), HasSubstr("1.gif: frame 1: expected only colours"),
			HasSubstr("2.gif: expected at most 4096 pixels on a side, not 20000 x 20000"), HasSubstr("3.gif"),
			HasSubstr("4.gif")));
}

TEST_F(MovieTest, AMovieCatchesUpWithTheClockButNotAtTheCostOfDrawingAndInput)
{
	std::string File = Header(1, 1);
	for (const char* Rows : {"r/", "g/", "b/", "w/", "r/", "g/", "b/"})
	{
		File += Encode({Rows});
	}
	File += ';';

	// One stall, to the middle of the sixth frame.
	Clock.OnSleep = [&, Stall = 0.275]() mutable { Clock.Advance(std::exchange(Stall, 0.0)); };
	// These are frames 1, 6 and 7. A frame lasts 0.05 s, so after the stall the clock stands
	// between 0.25 and 0.3, where the second g belongs, and the whole still takes 7 * 0.05 = 0.35
	// s.
	EXPECT_THAT(Play({File}), ElementsAre("r/", "g/", "b/"));
	EXPECT_NEAR(Duration, 0.35, 3 * FrameSeconds);

	// From the load's end on, all work takes longer than the whole movie. A key comes before the third draw.
	Clock.OnSleep = [&, Draws = 0]() mutable {
		Clock.SecondsPerReading = 1.0;
		if (++Draws == 3)
		{
			Platform->Tap(EKeys::Enter);
		}
	};
	EXPECT_THAT(Play({File}), ElementsAre("r/", "g/", "b/", "w/"));
}
