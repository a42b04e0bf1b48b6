#include "Script/ScriptProperty.h"

#include "Misc/Log.h"

static const UProperty* FindVisibleProperty(const UObject* Object, FName Name)
{
	if (!IsValid(Object))
	{
		FLog::Error("cannot reach \"", Name, "\": there is no object");
		return nullptr;
	}
	const UProperty* Property = Object->GetClass()->FindPropertyByName(Name);
	if (!Property || !Property->HasAnyPropertyFlags(CPF_BlueprintVisible))
	{
		FLog::Error(
			"cannot reach \"", Name, "\": ", Object->GetClass()->GetFName(), " has no such BlueprintVisible property");
		return nullptr;
	}
	return Property;
}

FScriptValue ReadScriptProperty(UObject* Object, FName Name)
{
	const UProperty* Property = FindVisibleProperty(Object, Name);
	return Property ? Property->GetValue(Object) : FScriptValue();
}

bool WriteScriptProperty(UObject* Object, FName Name, const FScriptValue& Value)
{
	const UProperty* Property = FindVisibleProperty(Object, Name);
	if (!Property)
	{
		return false;
	}
	if (Property->HasAnyPropertyFlags(CPF_BlueprintReadOnly))
	{
		FLog::Error("cannot write \"", Name, "\": it is read-only");
		return false;
	}
	if (!Property->SetValue(Object, Value))
	{
		FLog::Error("cannot write \"", Name, "\": it expects a value of ", Property->GetCPPType());
		return false;
	}
	return true;
}
