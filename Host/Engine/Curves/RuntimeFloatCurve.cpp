#include "Curves/RuntimeFloatCurve.h"

#include "Templates/FunctionRef.h"

namespace
{
/** Reads a curve's text from left to right. Every step returns whether the text was as expected. */
class FCurveReader
{
public:
	explicit FCurveReader(FString Text) : Rest(std::move(Text)) {}

	bool ReadCurve(FRichCurve& Curve)
	{
		const auto ReadKeys = [&] { return AcceptField(TEXT("Keys")) && ReadList([&] { return ReadKey(Curve); }); };
		const auto ReadField = [&] {
			return AcceptField(TEXT("EditorCurveData")) ? ReadList(ReadKeys)
														: AcceptField(TEXT("ExternalCurve")) && Accept(TEXT("None"));
		};
		return ReadList(ReadField) && Rest.IsEmpty();
	}

private:
	/** A field that is left out is 0. */
	bool ReadKey(FRichCurve& Curve)
	{
		FRichCurveKey Key;
		const bool bRead = ReadList([&] {
			return AcceptField(TEXT("Time")) ? ReadNumber(Key.Time)
											 : AcceptField(TEXT("Value")) && ReadNumber(Key.Value);
		});
		Curve.AddKey(Key.Time, Key.Value);
		return bRead;
	}

	/** Items between brackets, with commas between them. */
	bool ReadList(TFunctionRef<bool()> ReadItem)
	{
		if (!Accept(TEXT("(")))
		{
			return false;
		}
		for (bool bIsFirst = true; !Accept(TEXT(")")); bIsFirst = false)
		{
			if (!(bIsFirst || Accept(TEXT(","))) || !ReadItem())
			{
				return false;
			}
		}
		return true;
	}

	bool ReadNumber(float& Number)
	{
		const FString Digits(std::u16string(Rest.View().substr(0, Rest.View().find_first_of(u",) \t"))));
		const std::optional<float> Parsed = TPropertyTraits<float>::Parse(Digits);
		Number = Parsed.value_or(0.f);
		return Parsed && Accept(Digits);
	}

	bool AcceptField(const FString& Name) { return Accept(Name) && Accept(TEXT("=")); }

	/** Takes the text, and the white space after it. */
	bool Accept(const FString& Text)
	{
		const bool bFound = Rest.RemoveFromStart(Text);
		while (Rest.RemoveFromStart(TEXT(" ")) || Rest.RemoveFromStart(TEXT("\t")))
		{
		}
		return bFound;
	}

	FString Rest;
};
}

std::optional<FRuntimeFloatCurve> TPropertyTraits<FRuntimeFloatCurve>::Parse(const FString& Text)
{
	FRuntimeFloatCurve Curve;
	return FCurveReader(Text).ReadCurve(Curve.EditorCurveData) ? std::optional(Curve) : std::nullopt;
}
