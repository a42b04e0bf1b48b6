#include "UObject/Enum.h"

#include "Misc/Log.h"

static std::vector<const UEnum*>& QueuedEnums()
{
	static std::vector<const UEnum*> Enums;
	return Enums;
}

UEnum::UEnum(const char* InPackageName, const char* InName, ECppForm InForm,
	std::initializer_list<std::pair<const char*, int32>> Declared)
	: PackageName(InPackageName), Name(InName), Form(InForm)
{
	for (const auto& [ValueName, Number] : Declared)
	{
		Values.push_back({Concat(InName, "::", ValueName).c_str(), Number});
	}
	Values.push_back({Concat(InName, "::", InName, "_MAX").c_str(), Values.back().Number + 1});
	QueuedEnums().push_back(this);
}

const std::vector<const UEnum*>& UEnum::GetAll()
{
	return QueuedEnums();
}

std::optional<int32> UEnum::FindNumber(FName ValueName) const
{
	const auto Found = std::ranges::find(Values, ValueName, &FValue::Name);
	return Found != Values.end() ? std::optional(Found->Number) : std::nullopt;
}
