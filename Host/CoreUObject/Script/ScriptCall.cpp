#include "Script/ScriptCall.h"

#include "Misc/Log.h"

FScriptCall::FScriptCall(UObject* InObject, FName InFunctionName) : FunctionName(InFunctionName)
{
	Resolve(InObject);
}

FScriptCall::FScriptCall(const FString& ClassName, FName InFunctionName) : FunctionName(InFunctionName)
{
	UClass* Class = UClass::Find(ClassName);
	if (!Class)
	{
		Fail(Concat("there is no class \"", ClassName, "\""));
		return;
	}
	Resolve(Class->GetDefaultObject());
	if (Function && !Function->HasAnyFunctionFlags(FUNC_Static))
	{
		Fail(Concat("it is not static; expected an object of ", ClassName));
	}
}

FScriptCall& FScriptCall::With(FName ParamName, const FScriptValue& Value)
{
	if (const UProperty* Param = FindParam(ParamName); Param && !Param->SetValue(Parms.get(), Value))
	{
		FailOnType(*Param);
	}
	TrackObjectParams();
	return *this;
}

bool FScriptCall::Invoke()
{
	if (!Function)
	{
		return false;
	}
	UObject* Target = FObjectSystem::Resolve(Object);
	if (!Target)
	{
		Fail("its object has been destroyed");
		return false;
	}
	ClearDeadObjectParams();
	Function->Invoke(Target, Parms.get());
	TrackObjectParams();
	return true;
}

void FScriptCall::Resolve(UObject* InObject)
{
	if (!InObject)
	{
		Fail("there is no object to call it on");
		return;
	}
	const UClass& Class = *InObject->GetClass();
	Function = Class.FindFunctionByName(FunctionName);
	if (!Function)
	{
		Fail(Concat(Class.GetFName(), " has no such function"));
	}
	else if (!Function->HasAnyFunctionFlags(FUNC_BlueprintCallable))
	{
		Fail("it is not BlueprintCallable");
	}
	else
	{
		Object = FObjectSystem::GetHandle(*InObject);
		Parms = Function->NewParms();
	}
}

const UProperty* FScriptCall::FindParam(FName ParamName)
{
	if (!Function)
	{
		return nullptr;
	}
	ClearDeadObjectParams();
	for (const auto& Param : Function->GetParams())
	{
		if (Param->GetFName() == ParamName)
		{
			return Param.get();
		}
	}

	const std::string Known = Join(Function->GetParams(), &UProperty::GetFName);
	Fail(Concat("there is no parameter \"", ParamName, "\" among (", Known, ")"));
	return nullptr;
}

void FScriptCall::TrackObjectParams()
{
	ObjectParams.clear();
	if (!Function)
	{
		return;
	}
	for (const auto& Param : Function->GetParams())
	{
		if (const UObject* Value = Param->GetObjectClass() ? std::get<UObject*>(Param->GetValue(Parms.get())) : nullptr)
		{
			ObjectParams.emplace_back(Param.get(), FObjectSystem::GetHandle(*Value));
		}
	}
}

void FScriptCall::ClearDeadObjectParams()
{
	for (const auto& [Param, Handle] : ObjectParams)
	{
		Param->SetValue(Parms.get(), FObjectSystem::Resolve(Handle));
	}
}

void FScriptCall::FailOnType(const UProperty& Param)
{
	Fail(Concat("the parameter \"", Param.GetFName(), "\" expects a value of ", Param.GetCPPType()));
}

void FScriptCall::Fail(const std::string& Reason)
{
	FLog::Error("cannot call \"", FunctionName, "\": ", Reason);
	Function = nullptr;
}
