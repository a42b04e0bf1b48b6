#include "UObject/PropertyTraits.h"

#include <charconv>

std::optional<bool> TPropertyTraits<bool>::Parse(const FString& Text)
{
	if (Text == TEXT("True") || Text == TEXT("1"))
	{
		return true;
	}
	if (Text == TEXT("False") || Text == TEXT("0"))
	{
		return false;
	}
	return std::nullopt;
}

std::optional<float> TPropertyTraits<float>::Parse(const FString& Text)
{
	const std::string Digits = ToUtf8(Text);
	const char* End = Digits.data() + Digits.size();
	float Value = 0.f;
	const auto [Stop, Error] = std::from_chars(Digits.data(), End, Value);
	return Error == std::errc() && Stop == End && std::isfinite(Value) ? std::optional(Value) : std::nullopt;
}
