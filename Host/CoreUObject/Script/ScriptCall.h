#pragma once

#include "UObject/ObjectSystem.h"

#include <optional>

/**
 * A call of a reflected function by name, the way content makes it:
 *
 *     FScriptCall Call(Lantern, "Refuel");
 *     if (Call.With("Seconds", 10.f).Invoke() && Call.Get<bool>("ReturnValue") == true) ...
 *
 * A mistake in the target, a name or a type is logged, and the function is then not called.
 */
class FScriptCall
{
public:
	/** Calls a function on an object. */
	FScriptCall(UObject* InObject, FName InFunctionName);

	/** Calls a static function of the class with this reflected name or path. */
	FScriptCall(const FString& ClassName, FName InFunctionName);

	/** Fills a parameter. One that is not filled is zero or empty. */
	FScriptCall& With(FName ParamName, const FScriptValue& Value);

	/** Returns whether the function was called. */
	bool Invoke();

	/** Reads a parameter, or "ReturnValue". Nothing after a mistake. */
	template <typename T>
	std::optional<T> Get(FName ParamName)
	{
		const UProperty* Param = FindParam(ParamName);
		if (!Param)
		{
			return std::nullopt;
		}
		const FScriptValue Value = Param->GetValue(Parms.get());
		if (const T* Held = std::get_if<T>(&Value))
		{
			return *Held;
		}
		FailOnType(*Param);
		return std::nullopt;
	}

private:
	void Resolve(UObject* InObject);
	const UProperty* FindParam(FName ParamName);
	void TrackObjectParams();
	void ClearDeadObjectParams();
	void FailOnType(const UProperty& Param);
	void Fail(const std::string& Reason);

	FName FunctionName;
	FObjectHandle Object;

	/** Null after a mistake. */
	const UFunction* Function = nullptr;
	std::shared_ptr<void> Parms;

	/** The objects that the block points to. The object system does not know the block, which may outlast them. */
	std::vector<std::pair<const UProperty*, FObjectHandle>> ObjectParams;
};
