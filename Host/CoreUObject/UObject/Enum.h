#pragma once

#include "Core.h"

#include <optional>

class UPackage;

/** A reflected enum. */
class UEnum
{
public:
	enum class ECppForm
	{
		EnumClass,
		Namespaced
	};

	struct FValue
	{
		/** Qualified: "<Enum>::<Value>". */
		FName Name;
		int32 Number;
	};

	/** Queues the enum. Its values are the declared ones, followed by "<Enum>_MAX", one past the last. */
	UEnum(const char* InPackageName, const char* InName, ECppForm InForm,
		std::initializer_list<std::pair<const char*, int32>> Declared);

	/** Every enum of the executable. */
	static const std::vector<const UEnum*>& GetAll();

	FName GetFName() const { return Name; }
	FName GetPackageName() const { return PackageName; }
	ECppForm GetCppForm() const { return Form; }
	const std::vector<FValue>& GetValues() const { return Values; }

	/** Takes a qualified name. */
	std::optional<int32> FindNumber(FName ValueName) const;

private:
	FName PackageName;
	FName Name;
	ECppForm Form;
	std::vector<FValue> Values;
};

/** The header tool defines this for each UENUM. */
template <typename TEnum>
const UEnum& StaticEnum();
