#pragma once

#include "Text/StringConv.h"
#include "UObject/Enum.h"
#include "UObject/Object.h"

/**
 * Makes a C++ type usable in reflected declarations. A specialisation has GetName, and what applies of:
 * - ToScript and FromScript, when content can handle the type;
 * - Parse and TextForm, when a config file can hold it;
 * - ClearDeadReferences, when it points to objects.
 */
template <typename T>
struct TPropertyTraits;

/** For the types that are an alternative of FScriptValue themselves. */
template <typename T>
struct TScriptValueTraits
{
	static FScriptValue ToScript(const T& Value) { return Value; }

	static std::optional<T> FromScript(const FScriptValue& Value)
	{
		const T* Held = std::get_if<T>(&Value);
		return Held ? std::optional(*Held) : std::nullopt;
	}
};

template <>
struct TPropertyTraits<bool> : TScriptValueTraits<bool>
{
	static constexpr const char* TextForm = "True or False";
	static std::string GetName() { return "bool"; }
	static std::optional<bool> Parse(const FString& Text);
};

template <>
struct TPropertyTraits<int32> : TScriptValueTraits<int32>
{
	static std::string GetName() { return "int32"; }
};

template <>
struct TPropertyTraits<float> : TScriptValueTraits<float>
{
	static constexpr const char* TextForm = "a finite number";
	static std::string GetName() { return "float"; }
	static std::optional<float> Parse(const FString& Text);
};

template <>
struct TPropertyTraits<FString> : TScriptValueTraits<FString>
{
	static constexpr const char* TextForm = "text";
	static std::string GetName() { return "FString"; }
	static std::optional<FString> Parse(const FString& Text) { return Text; }
};

template <>
struct TPropertyTraits<FVector> : TScriptValueTraits<FVector>
{
	static std::string GetName() { return "FVector"; }
};

template <typename T>
concept CByteEnum = std::is_enum_v<T> && sizeof(T) == 1;

template <CByteEnum T>
struct TPropertyTraits<T>
{
	static std::string GetName() { return ToUtf8(StaticEnum<T>().GetFName().ToString()); }
	static FScriptValue ToScript(T Value) { return static_cast<uint8>(Value); }

	static std::optional<T> FromScript(const FScriptValue& Value)
	{
		const FName* Name = std::get_if<FName>(&Value);
		const std::optional<int32> Number = Name ? StaticEnum<T>().FindNumber(*Name)
												 : std::optional<int32>(TScriptValueTraits<uint8>::FromScript(Value));
		return Number ? std::optional(static_cast<T>(*Number)) : std::nullopt;
	}
};

template <std::derived_from<UObject> T>
struct TPropertyTraits<T*>
{
	static UClass* GetObjectClass() { return T::StaticClass(); }
	static std::string GetName() { return std::string(GetObjectClass()->GetCPPName()) + "*"; }
	static FScriptValue ToScript(T* Value) { return static_cast<UObject*>(Value); }

	static std::optional<T*> FromScript(const FScriptValue& Value)
	{
		UObject* const* Held = std::get_if<UObject*>(&Value);
		return Held && Cast<T>(*Held) == *Held ? std::optional(Cast<T>(*Held)) : std::nullopt;
	}

	static void ClearDeadReferences(T*& Value)
	{
		if (!IsValid(Value))
		{
			Value = nullptr;
		}
	}
};

template <std::derived_from<UObject> T>
struct TPropertyTraits<TArray<T*>>
{
	static std::string GetName() { return "TArray<" + TPropertyTraits<T*>::GetName() + ">"; }

	static void ClearDeadReferences(TArray<T*>& Value)
	{
		Value.RemoveAll([](const T* Object) { return !IsValid(Object); });
	}
};
