#pragma once

#include "Text/EngineString.h"

enum EName
{
	NAME_None
};

/** An interned name: cheap to copy and to compare. It keeps its spelling but compares without case. Any thread. */
class FName
{
public:
	constexpr FName(EName = NAME_None) {}
	FName(const ANSICHAR* Text);
	FName(const TCHAR* Text);
	explicit FName(const FString& Text);

	bool IsNone() const { return ComparisonIndex == 0; }
	FString ToString() const;

	bool operator==(const FName& Other) const { return ComparisonIndex == Other.ComparisonIndex; }

private:
	friend class FNameTable;

	uint32 ComparisonIndex = 0;
	uint32 DisplayIndex = 0;
};

std::ostream& operator<<(std::ostream& Stream, FName Name);
