#include "Text/Name.h"

#include "Text/StringConv.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace
{
class FNameTable
{
public:
	/** Never destroyed: names are in use from static initialisation until after static destruction has begun. */
	static FNameTable& Get()
	{
		static FNameTable* const Table = new FNameTable;
		return *Table;
	}

	uint32 Intern(const FString& Text)
	{
		const std::scoped_lock Lock(Mutex);
		const auto [Entry, bIsNew] = Indices.try_emplace(std::u16string(Text.View()), Texts.size());
		if (bIsNew)
		{
			Texts.push_back(Text);
		}
		return Entry->second;
	}

	FString Find(uint32 Index)
	{
		const std::scoped_lock Lock(Mutex);
		return Texts[Index];
	}

private:
	std::mutex Mutex;
	std::vector<FString> Texts{TEXT("None")};
	std::unordered_map<std::u16string, uint32> Indices{{u"", 0}, {u"none", 0}};
};
}

FName::FName(const ANSICHAR* Text) : FName(FromUtf8(Text)) {}

FName::FName(const TCHAR* Text) : FName(FString(Text)) {}

FName::FName(const FString& Text)
	: ComparisonIndex(FNameTable::Get().Intern(Text.ToLower())), DisplayIndex(FNameTable::Get().Intern(Text))
{
}

FString FName::ToString() const
{
	return FNameTable::Get().Find(DisplayIndex);
}

std::ostream& operator<<(std::ostream& Stream, FName Name)
{
	return Stream << Name.ToString();
}
