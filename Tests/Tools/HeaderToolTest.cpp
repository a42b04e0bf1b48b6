/*
 * Tests the header parser from both sides. The first test feeds it one header full of distractions
 * and checks what it finds; the second feeds it a table of small faulty headers and checks the
 * line and the reason of each refusal. Only ParseHeader is called, so no file is read and the
 * paths are just names.
 */
#include "HeaderParser.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

TEST(HeaderToolTest, FindsDeclarationsAmongOrdinaryCode)
{
	// The distractions are macro names in a comment, a #define and a string, braces inside
	// literals, and a struct under #if. That struct is allowed, because nothing in it bears on
	// reflection.
	const FParsedHeader Header = ParseHeader("Folder/Lamp.h", R"cpp(#include "Lamp.generated.h"
		// UCLASS() in a comment
		#define MENTION \
			UCLASS()
		UCLASS(config = Game, meta = (A = "x, y", B))
		class GAME_API ULamp final : public UObject
		{
			GENERATED_BODY()
			const char* Text = "} UPROPERTY() \" {"; /* } */
			const char* Raw = R"x(})")x";
			int Big = 1'000, Brace = '}';
			#if EXTRA
			struct FInner { public: int Größe; };
			#endif

			UFUNCTION(BlueprintPure)
			virtual bool Shine(const FString& Name, FVector At = FVector(1, 2, 3)) const { return true; }

		protected:
			UPROPERTY(Transient)
			TArray<ULamp*> Others{nullptr, nullptr};
		};
		UENUM() namespace EHue { enum Type { Red = Mix(1, 2), Blue, }; }
	)cpp");

	const FParsedClass& Class = Header.Classes.at(0);
	EXPECT_EQ(Header.Classes.size(), 1U);
	EXPECT_EQ(Class.Name + " " + Class.BaseName + " " + Class.ConfigName, "ULamp UObject Game");
	EXPECT_EQ(Class.BodyLine, 8);
	// The commas in FVector(1, 2, 3) are inside brackets and do not start new parameters.
	EXPECT_THAT(Class.Functions.at(0).ParamNames, ElementsAre("Name", "At"));
	// Private, because no access label stands before the function at class level; the "public:"
	// inside FInner does not count. FUNC_Final is absent because the function is virtual.
	EXPECT_THAT(
		Class.Functions.at(0).Flags, ElementsAre("FUNC_BlueprintCallable", "FUNC_BlueprintPure", "FUNC_Private"));
	EXPECT_EQ(Class.Properties.at(0).Name, "Others");
	EXPECT_THAT(Class.Properties.at(0).Flags, ElementsAre("CPF_Transient", "CPF_Protected"));
	// Neither the comma in Mix(1, 2) nor the one after Blue makes a further value.
	EXPECT_THAT(Header.Enums.at(0).ValueNames, ElementsAre("Red", "Blue"));
}

TEST(HeaderToolTest, RefusesWhatItDoesNotUnderstandWithLineAndReason)
{
	const std::string Top = "#include \"A.generated.h\"\n";
	const std::string InClass = Top + "UCLASS() class UA : public UObject { GENERATED_BODY()\n";
	const struct
	{
		std::string Source;
		int Line;
		const char* Reason;
	} Cases[] = {
		{Top + "#include <map>\nUCLASS()", 3, "as the last include"},
		{Top + "UCLASS(Shiny)", 2, "unknown specifier \"Shiny\""},
		{Top + "UCLASS(abstract transient)", 2, "expected a comma"},
		{Top + "UCLASS(config)", 2, "config=<Name>"},
		{Top + "UCLASS() class Lamp : public UObject {", 2, "begins with U or A"},
		{Top + "UCLASS() class UA : public UObject {\nint X;", 3, "expected \"GENERATED_BODY\""},
		{Top + "USTRUCT() struct FA {};", 2, "USTRUCT is not supported"},
		{Top + "class FA {\nUPROPERTY() int X; };", 3, "UPROPERTY is not supported in this place"},
		{Top + "UENUM() enum class EA { X };", 2, "based on uint8"},
		{Top + "UENUM() enum class EA : uint8 { X, EA_MAX };", 2, "is generated"},
		{Top + "\n/* open", 3, "never ends"},
		{InClass + "UFUNCTION() void F(const FString); };", 3, "type and name of each parameter"},
		{InClass + "UPROPERTY()\nuint32 bFlag : 1; };", 4, "one plain field"},
		{InClass + "UPROPERTY() float A = 1, B; };", 3, "one plain field"},
		{InClass + "UPROPERTY(EditAnywhere, Category = \"Motion\" config)", 3, "comma after the value of \"Category\""},
		{InClass + "UFUNCTION(Category = \"A\" BlueprintCallable)", 3, "comma after the value"},
		{Top + "UCLASS(ClassGroup=(A) abstract)", 2, "comma after the value"},
		{Top + "UCLASS(ClassGroup=, abstract)", 2, "expected a value"},
		{Top + "#ifdef A\n#if B\n#endif\nUCLASS()", 5, "under #if"},
		{InClass + "#if A\n#else\nUPROPERTY() float X;\n#endif\n};", 5, "under #if"},
		{InClass + "#  ifndef A\npublic:\n#endif\n};", 4, "under #if"},
		{InClass + "UFUNCTION() void F(\n#if A\nfloat X\n#endif\n); };", 5, "under #if"},
		{Top + "UENUM() enum class EA : uint8 { X\n#if A\n, Y\n#endif\n};", 4, "under #if"},
		{InClass + "UFUNCTION() void F(float Größe); };", 3, "in the name \"Größe\""},
		{InClass + "UPROPERTY() float Gr\\u00F6sse; };", 3, "only ASCII"},
		{Top + "UCLASS() class UTür : public UObject {", 2, "only ASCII"},
		{Top + "UENUM() enum class EA : uint8 { Grün };", 2, "only ASCII"},
		{InClass + "int X;", 3, "the file ends inside"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Source);
		try
		{
			ParseHeader("A.h", Case.Source);
			// Reached only if the parser did not throw.
			ADD_FAILURE() << "accepted";
		}
		catch (const FParseError& Error)
		{
			EXPECT_EQ(Error.Line, Case.Line);
			EXPECT_THAT(Error.what(), HasSubstr(Case.Reason));
		}
	}
}
