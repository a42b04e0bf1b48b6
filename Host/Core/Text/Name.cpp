#include "Text/Name.h"

#include "Text/StringConv.h"

#include <mutex>
#include <unordered_map>
#include <vector>

/** Knows every spelling as it was given, so that making a name again is one look-up and allocates nothing. */
class FNameTable
{
public:
	/** Never destroyed: names are in use from static initialisation until after static destruction has begun. */
	static FNameTable& Get()
	{
		static FNameTable* const Table = new FNameTable;
		return *Table;
	}

	template <typename TChar>
	FName Intern(std::basic_string_view<TChar> Spelling)
	{
		const std::scoped_lock Lock(Mutex);
		return FindOrAdd(Spelling);
	}

	FString Find(uint32 Index)
	{
		const std::scoped_lock Lock(Mutex);
		return Texts[Index];
	}

private:
	/** Can be searched with a view. */
	template <typename TChar>
	struct THash : std::hash<std::basic_string_view<TChar>>
	{
		using is_transparent = void;
	};

	template <typename TChar>
	using TSpellings = std::unordered_map<std::basic_string<TChar>, FName, THash<TChar>, std::equal_to<>>;

	FName FindOrAdd(std::string_view Spelling)
	{
		const auto Found = Narrow.find(Spelling);
		return (Found != Narrow.end() ? Found : Narrow.emplace(Spelling, FindOrAdd(FromUtf8(Spelling).View())).first)
			->second;
	}

	FName FindOrAdd(std::u16string_view Spelling)
	{
		if (const auto Found = Wide.find(Spelling); Found != Wide.end())
		{
			return Found->second;
		}
		FName Name;
		Name.DisplayIndex = static_cast<uint32>(Texts.size());
		const FString Lower = Texts.emplace_back(static_cast<int32>(Spelling.size()), Spelling.data()).ToLower();
		Name.ComparisonIndex = Lower.View() == Spelling ? Name.DisplayIndex : FindOrAdd(Lower.View()).ComparisonIndex;
		Wide.emplace(Spelling, Name);
		return Name;
	}

	std::mutex Mutex;
	std::vector<FString> Texts{TEXT("None")};
	TSpellings<ANSICHAR> Narrow;
	TSpellings<TCHAR> Wide{{u"", NAME_None}, {u"none", NAME_None}};
};

FName::FName(const ANSICHAR* Text) : FName(FNameTable::Get().Intern(std::string_view(Text))) {}

FName::FName(const TCHAR* Text) : FName(FNameTable::Get().Intern(std::u16string_view(Text))) {}

FName::FName(const FString& Text) : FName(FNameTable::Get().Intern(Text.View())) {}

FString FName::ToString() const
{
	return FNameTable::Get().Find(DisplayIndex);
}

std::ostream& operator<<(std::ostream& Stream, FName Name)
{
	return Stream << Name.ToString();
}
