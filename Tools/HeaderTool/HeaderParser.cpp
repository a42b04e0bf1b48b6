/*
 * Turns a header's tokens into the reflected classes and enums that the code generator needs.
 * ParseHeader tokenizes the text and runs one FHeaderParser over it from front to back. ParseFile
 * steps over ordinary code, counting braces, until it meets UCLASS or UENUM at depth 0; ParseClass
 * or ParseEnum then reads on from the same Rest. The first thing not understood throws with a
 * line, so no partial result is returned. The free functions only look at tokens; Next and
 * TakeUntil are what remove them from Rest.
 */
#include "HeaderParser.h"

#include "Tokenizer.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <span>

namespace
{
using FTokens = std::span<const FToken>;

/** Maps a specifier, in lower case, to its flags. One with none only matters to an editor. */
using FSpecifierTable = std::map<std::string, std::vector<std::string>>;

// A specifier with flags cannot take a value, see ParseSpecifiers. So config has none here, where
// ParseClass reads its value, but has one among the property specifiers, where it stands alone.
const FSpecifierTable ClassSpecifiers = {
	{"abstract", {"CLASS_Abstract"}},
	{"blueprintable", {}},
	{"blueprinttype", {}},
	{"classgroup", {}},
	{"config", {}},
	{"defaultconfig", {"CLASS_DefaultConfig"}},
	{"defaulttoinstanced", {"CLASS_DefaultToInstanced"}},
	{"meta", {}},
	{"notplaceable", {"CLASS_NotPlaceable"}},
	{"transient", {"CLASS_Transient"}},
};

const FSpecifierTable EnumSpecifiers = {{"blueprinttype", {}}, {"meta", {}}};

const FSpecifierTable FunctionSpecifiers = {
	{"blueprintcallable", {"FUNC_BlueprintCallable"}},
	{"blueprintimplementableevent", {"FUNC_BlueprintEvent"}},
	{"blueprintpure", {"FUNC_BlueprintCallable", "FUNC_BlueprintPure"}},
	{"category", {}},
	{"meta", {}},
};

const FSpecifierTable PropertySpecifiers = {
	{"blueprintreadonly", {"CPF_BlueprintVisible", "CPF_BlueprintReadOnly"}},
	{"blueprintreadwrite", {"CPF_BlueprintVisible"}},
	{"category", {}},
	{"config", {"CPF_Config"}},
	{"editanywhere", {"CPF_Edit"}},
	{"meta", {}},
	{"transient", {"CPF_Transient"}},
};

// The keys also serve ParseMembers as the list of access keywords.
const std::map<std::string, std::string> AccessFlags = {
	{"public", "FUNC_Public"}, {"protected", "FUNC_Protected"}, {"private", "FUNC_Private"}};

// Next refuses these under #if, and PassOver refuses them wherever no parsing method has taken
// them. USTRUCT and UINTERFACE have no such method and are listed just to be refused.
const std::set<std::string> ReflectionMacros = {
	"UCLASS", "UENUM", "UFUNCTION", "UPROPERTY", "GENERATED_BODY", "USTRUCT", "UINTERFACE"};

std::string ToLower(std::string Text)
{
	// std::tolower is undefined for negative values, hence the unsigned char.
	std::ranges::transform(Text, Text.begin(), [](unsigned char Char) { return std::tolower(Char); });
	return Text;
}

bool IsOneOf(const FToken& Token, std::string_view Punctuation)
{
	return Token.Text.size() == 1 && Punctuation.find(Token.Text[0]) != std::string_view::npos;
}

bool Contains(FTokens Tokens, std::string_view Text)
{
	return std::ranges::find(Tokens, Text, &FToken::Text) != Tokens.end();
}

/** The tokens before the first of the given punctuation that stands outside all brackets; all, if none does. */
FTokens Until(FTokens Tokens, std::string_view Stops)
{
	int Depth = 0;
	for (size_t Index = 0; Index < Tokens.size(); ++Index)
	{
		// Tested before the depth changes, so that a closing bracket can itself be a stop: with
		// ")" as the stop, "A(1), B)" ends at the second ")", since the first is met at depth 1.
		if (Depth == 0 && IsOneOf(Tokens[Index], Stops))
		{
			return Tokens.first(Index);
		}
		Depth += IsOneOf(Tokens[Index], "([{") - IsOneOf(Tokens[Index], ")]}");
	}
	return Tokens;
}

std::vector<FTokens> SplitAtCommas(FTokens Tokens)
{
	std::vector<FTokens> Items;
	while (!Tokens.empty())
	{
		Items.push_back(Until(Tokens, ","));
		// The min covers the last item, which has no comma to skip. "Red, Blue," gives two items,
		// while a comma with nothing before it gives an empty item, which the callers refuse.
		Tokens = Tokens.subspan(std::min(Items.back().size() + 1, Tokens.size()));
	}
	return Items;
}

/** The tokens of the one word, literal or bracketed list that these begin with. */
size_t LengthOfValue(FTokens Tokens)
{
	// Tokens must not be empty. For "(A, B)" Until finds three tokens, and the two brackets make
	// five.
	return IsOneOf(Tokens[0], "(") ? Until(Tokens.subspan(1), ")").size() + 2 : 1;
}

/** The word, as a name that content will use. */
std::string ReflectedName(const FToken& Word)
{
	if (!std::ranges::all_of(Word.Text, [](unsigned char Char) { return std::isalnum(Char) || Char == '_'; }))
	{
		throw FParseError(Word.Line, "expected only ASCII letters, digits and _ in the name \"" + Word.Text + "\"");
	}
	return Word.Text;
}

/** The tool evaluates no conditions, and so cannot know whether the compiler will see such a token. */
void RequireUnconditional(const FToken& Token)
{
	if (Token.bIsConditional)
	{
		throw FParseError(Token.Line, "\"" + Token.Text + "\" bears on reflection, and cannot stand under #if");
	}
}

/** The name that "<type> <name>" declares. */
std::string DeclaredName(FTokens Tokens, int Line, const std::string& What)
{
	const auto IsTypeWord = [](const FToken& Token) {
		return Token.Kind == FToken::EKind::Word && Token.Text != "const";
	};
	// "const FString" has one type word and is refused, as its last word would be taken for the
	// name; "const FString& Name" has two.
	if (Tokens.empty() || !IsTypeWord(Tokens.back()) || std::ranges::count_if(Tokens, IsTypeWord) < 2)
	{
		throw FParseError(Line, "expected the type and name of " + What);
	}
	return ReflectedName(Tokens.back());
}

class FHeaderParser
{
public:
	explicit FHeaderParser(FTokens Tokens) : Rest(Tokens) {}

	void ParseFile(FParsedHeader& Header)
	{
		const std::string Include = "\"" + Header.Stem + ".generated.h\"";
		bool bGeneratedIsLastInclude = false;
		while (!Rest.empty())
		{
			const FToken& Token = Next();
			if (Token.Kind == FToken::EKind::Directive && Token.Text.starts_with("#include"))
			{
				// Overwritten by each #include, so one that follows the generated header makes
				// this false again.
				bGeneratedIsLastInclude = Token.Text.find(Include) != std::string::npos;
			}
			else if (Depth == 0 && (Token.Text == "UCLASS" || Token.Text == "UENUM"))
			{
				Require(bGeneratedIsLastInclude, "expected " + Include + " as the last include before " + Token.Text);
				Token.Text == "UCLASS" ? Header.Classes.push_back(ParseClass()) : Header.Enums.push_back(ParseEnum());
			}
			else
			{
				// A UCLASS or UENUM inside braces ends up here as well, and PassOver refuses it.
				PassOver(Token);
			}
		}
	}

private:
	FParsedClass ParseClass()
	{
		FParsedClass Class;
		for (const FTokens Specifier : ParseSpecifiers(ClassSpecifiers, Class))
		{
			if (ToLower(Specifier[0].Text) == "config")
			{
				Require(Specifier.size() == 3 && Specifier[1].Text == "=" && Specifier[2].Kind == FToken::EKind::Word,
					"expected config=<Name>");
				Class.ConfigName = ReflectedName(Specifier[2]);
			}
		}

		Expect("class");
		Class.Name = ExpectWord();
		// In "class GAME_API ULamp" the first word is the export macro and the name comes after
		// it.
		if (Class.Name.ends_with("_API"))
		{
			Class.Flags.emplace_back("CLASS_RequiredAPI");
			Class.Name = ExpectWord();
		}
		Require(
			Class.Name.starts_with('U') || Class.Name.starts_with('A'), "a reflected class's name begins with U or A");
		Accept("final");
		Expect(":");
		Expect("public");
		Class.BaseName = ExpectWord();
		Expect("{");
		Expect("GENERATED_BODY");
		// Must be read before the brackets are taken, which would move Line if they stood on
		// another line. GenerateHeader builds the macro's name from it.
		Class.BodyLine = Line;
		TakeBracketed("(", ")");
		ParseMembers(Class);
		return Class;
	}

	void ParseMembers(FParsedClass& Class)
	{
		// What C++ gives the members of a class before the first label.
		std::string Access = "private";
		// Starts at 1 for the class's brace, which Expect took without counting. The matching
		// brace brings it to 0, the depth at which ParseFile called.
		for (Depth = 1; Depth > 0;)
		{
			const FToken& Token = Next();
			// Accept comes last because it consumes the colon, which may only happen after an
			// access word at class level. A label under #if is refused, since the access of all
			// that follows would depend on it.
			if (Depth == 1 && AccessFlags.contains(Token.Text) && Accept(":"))
			{
				RequireUnconditional(Token);
				Access = Token.Text;
			}
			else if (Depth == 1 && Token.Text == "UFUNCTION")
			{
				Class.Functions.push_back(ParseFunction(Access));
			}
			else if (Depth == 1 && Token.Text == "UPROPERTY")
			{
				Class.Properties.push_back(ParseProperty(Access));
			}
			else
			{
				PassOver(Token);
			}
		}
	}

	FParsedFunction ParseFunction(const std::string& Access)
	{
		FParsedFunction Function;
		ParseSpecifiers(FunctionSpecifiers, Function);
		// The semicolon is a stop too, so a declaration without a parameter list fails at the next
		// Expect and does not run on to some later bracket.
		const FTokens Head = TakeUntil("(;");
		Require(
			!Contains(Head, "template") && !Contains(Head, "operator"), "a template or operator cannot be reflected");
		Function.Name = DeclaredName(Head, Line, "a function");

		for (const FTokens Param : SplitAtCommas(TakeBracketed("(", ")")))
		{
			// Cuts off the default argument, so that "FVector At = FVector(1, 2, 3)" ends in At.
			Function.ParamNames.push_back(DeclaredName(Until(Param, "="), Line, "each parameter"));
		}
		// Stops before the body or semicolon and leaves it to ParseMembers, whose PassOver counts
		// the body's braces.
		const FTokens Tail = TakeUntil(";{");
		Function.Flags.push_back(AccessFlags.at(Access));
		if (!Contains(Head, "virtual") && !Contains(Tail, "override"))
		{
			Function.Flags.emplace_back("FUNC_Final");
		}
		return Function;
	}

	FDeclaration ParseProperty(const std::string& Access)
	{
		FDeclaration Property;
		ParseSpecifiers(PropertySpecifiers, Property);
		const FTokens Declaration = TakeUntil(";");
		const FTokens Head = Until(Declaration, "={");
		// Equal sizes mean that Until met no stop. "float A = 1, B" fails the first test and
		// "bFlag : 1" the second. The second looks at Head alone, so brackets in an initializer do
		// no harm, and commas inside "{nullptr, nullptr}" are skipped as nested.
		Require(Until(Declaration, ",").size() == Declaration.size() && Until(Head, ":[(").size() == Head.size() &&
				!Contains(Head, "static"),
			"expected one plain field: no list, bit field, C array, function or static member");
		Property.Name = DeclaredName(Head, Line, "a property");
		if (Access == "protected")
		{
			Property.Flags.emplace_back("CPF_Protected");
		}
		return Property;
	}

	FParsedEnum ParseEnum()
	{
		FParsedEnum Enum;
		ParseSpecifiers(EnumSpecifiers, Enum);
		if (Accept("namespace"))
		{
			Enum.Name = ExpectWord();
			Expect("{");
			// Expect does not count braces. The namespace's closing brace is left to ParseFile,
			// where PassOver takes the depth back to 0.
			++Depth;
			Expect("enum");
			Enum.TypeName = Enum.Name + "::" + ExpectWord();
		}
		else
		{
			Require(Accept("enum") && Accept("class"), "expected an enum class, or a namespace around an enum");
			Enum.Name = Enum.TypeName = ExpectWord();
			Require(Accept(":") && Accept("uint8"), "a reflected enum class is based on uint8");
		}

		for (const FTokens Value : SplitAtCommas(TakeBracketed("{", "}")))
		{
			Require(!Value.empty() && Value[0].Kind == FToken::EKind::Word, "expected the name of a value");
			Require(Value[0].Text != Enum.Name + "_MAX", "the value " + Enum.Name + "_MAX is generated");
			// Only the first token is the name; "Red = Mix(1, 2)" gives Red.
			Enum.ValueNames.push_back(ReflectedName(Value[0]));
		}
		Require(!Enum.ValueNames.empty(), "a reflected enum needs a value");
		return Enum;
	}

	/** Gives the declaration its line and its specifiers' flags, and returns the specifiers. */
	std::vector<FTokens> ParseSpecifiers(const FSpecifierTable& Table, FDeclaration& Declaration)
	{
		// Still the line of the macro that Next has just returned; taking the brackets may change
		// it.
		Declaration.Line = Line;
		std::vector<FTokens> Specifiers = SplitAtCommas(TakeBracketed("(", ")"));
		for (const FTokens Specifier : Specifiers)
		{
			Require(!Specifier.empty(), "expected a specifier before the comma");
			const auto Found = Table.find(ToLower(Specifier[0].Text));
			Require(Found != Table.end(), "unknown specifier \"" + Specifier[0].Text + "\"");
			// The order of these checks matters, as LengthOfValue reads the token after "=" and
			// needs one to be there. ClassGroup=(A) has five tokens, 2 + 3, and passes; Category =
			// "Motion" config has four where 2 + 1 are expected, and is refused.
			Require(Specifier.size() == 1 || (Specifier[1].Text == "=" && Found->second.empty()),
				"expected a comma after \"" + Specifier[0].Text + "\"");
			Require(Specifier.size() != 2, "expected a value for \"" + Specifier[0].Text + "\"");
			Require(Specifier.size() == 1 || Specifier.size() == 2 + LengthOfValue(Specifier.subspan(2)),
				"expected a comma after the value of \"" + Specifier[0].Text + "\"");
			Declaration.Flags.insert(Declaration.Flags.end(), Found->second.begin(), Found->second.end());
		}
		return Specifiers;
	}

	/** For C++ that is none of the tool's business. */
	void PassOver(const FToken& Token)
	{
		Require(!ReflectionMacros.contains(Token.Text), Token.Text + " is not supported in this place");
		Depth += IsOneOf(Token, "{") - IsOneOf(Token, "}");
	}

	// The reference points into the caller's tokens, not into Rest, and so stays valid as parsing
	// goes on.
	const FToken& Next()
	{
		Require(!Rest.empty(), "the file ends inside a reflected declaration");
		const FToken& Token = Rest.front();
		Rest = Rest.subspan(1);
		Line = Token.Line;
		if (ReflectionMacros.contains(Token.Text))
		{
			RequireUnconditional(Token);
		}
		return Token;
	}

	// Consumes the token only if it matches, and returns false at the end of the file where Next
	// would throw.
	bool Accept(std::string_view Text)
	{
		const bool bMatches = !Rest.empty() && Rest.front().Text == Text;
		if (bMatches)
		{
			Next();
		}
		return bMatches;
	}

	void Expect(const std::string& Text)
	{
		const FToken& Token = Next();
		Require(Token.Text == Text, "expected \"" + Text + "\" but found \"" + Token.Text + "\"");
	}

	std::string ExpectWord()
	{
		const FToken& Token = Next();
		Require(Token.Kind == FToken::EKind::Word, "expected a name but found \"" + Token.Text + "\"");
		return ReflectedName(Token);
	}

	FTokens TakeUntil(std::string_view Stops)
	{
		const FTokens Taken = Until(Rest, Stops);
		// Next checks only the macros, but each token taken here is part of a reflected
		// declaration, so none may depend on a condition.
		std::ranges::for_each(Taken, RequireUnconditional);
		// Errors about the piece then point to where it begins: a field on the line after its
		// UPROPERTY() is reported on its own line. The stop itself stays in Rest.
		Line = Taken.empty() ? Line : Taken.front().Line;
		Rest = Rest.subspan(Taken.size());
		return Taken;
	}

	FTokens TakeBracketed(const std::string& Open, const std::string& Close)
	{
		Expect(Open);
		const FTokens Inside = TakeUntil(Close);
		Expect(Close);
		return Inside;
	}

	void Require(bool bCondition, const std::string& Reason) const
	{
		if (!bCondition)
		{
			throw FParseError(Line, Reason);
		}
	}

	FTokens Rest;
	int Line = 1;

	/** How many braces are open. */
	int Depth = 0;
};
}

FParsedHeader ParseHeader(const std::string& Path, std::string_view Source)
{
	FParsedHeader Header;
	Header.Path = Path;
	Header.Stem = std::filesystem::path(Path).stem().string();

	// Needs to outlive the parser, which holds only a span of it.
	const std::vector<FToken> Tokens = Tokenize(Source);
	FHeaderParser(Tokens).ParseFile(Header);
	return Header;
}
