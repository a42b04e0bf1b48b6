#pragma once

// The type work behind generated code: the header tool supplies names and flags, and these templates do the rest.

#include "UObject/PropertyTraits.h"

#include <array>
#include <tuple>

template <typename T>
concept CReflectable = requires
{
	TPropertyTraits<T>::GetName();
};

template <typename T>
concept CConfigurable = requires
{
	TPropertyTraits<T>::TextForm;
};

template <typename T>
concept CScriptable = requires(T Value)
{
	TPropertyTraits<T>::ToScript(Value);
};

/** A reflected field of the type T. */
template <typename T>
class TProperty final : public UProperty
{
	static_assert(CReflectable<T>, "This type cannot be reflected; of an object pointer, include the class's header.");
	using FTraits = TPropertyTraits<T>;

public:
	using FAccessor = T& (*)(void* Container);

	TProperty(FName InName, uint32 InFlags, FAccessor InField) : UProperty(InName, InFlags), Field(InField) {}

	std::string GetCPPType() const override { return FTraits::GetName(); }

	UClass* GetObjectClass() const override
	{
		if constexpr (std::is_pointer_v<T>)
		{
			return FTraits::GetObjectClass();
		}
		return nullptr;
	}

	FScriptValue GetValue(void* Container) const override
	{
		if constexpr (CScriptable<T>)
		{
			return FTraits::ToScript(Field(Container));
		}
		return {};
	}

	bool SetValue(void* Container, const FScriptValue& Value) const override
	{
		if constexpr (CScriptable<T>)
		{
			return Assign(Container, FTraits::FromScript(Value));
		}
		return false;
	}

	bool ImportText(void* Container, const FString& Text) const override
	{
		if constexpr (CConfigurable<T>)
		{
			return Assign(Container, FTraits::Parse(Text));
		}
		return false;
	}

	const char* DescribeTextForm() const override
	{
		if constexpr (CConfigurable<T>)
		{
			return FTraits::TextForm;
		}
		return "no value";
	}

	void CopyValue(void* ToContainer, void* FromContainer) const override { Field(ToContainer) = Field(FromContainer); }

	void ClearDeadReferences(void* Container) const override
	{
		if constexpr (requires(T Value) { FTraits::ClearDeadReferences(Value); })
		{
			FTraits::ClearDeadReferences(Field(Container));
		}
	}

private:
	bool Assign(void* Container, std::optional<T> Value) const
	{
		if (Value)
		{
			Field(Container) = std::move(*Value);
		}
		return Value.has_value();
	}

	FAccessor Field;
};

/** Derives the parameter block and native entry point of Method. TOwner is void for a static function. */
template <auto Method, uint32 ImpliedFlags, typename TOwner, typename TResult, typename... TParams>
class TFunctionBinding
{
public:
	using FParamNames = std::array<const char*, sizeof...(TParams)>;

	static std::unique_ptr<UFunction> Reflect(FName Name, uint32 Flags, const FParamNames& ParamNames)
	{
		std::vector<std::unique_ptr<UProperty>> Params;
		AddParams(Params, ParamNames, FIndices());
		if constexpr (bHasResult)
		{
			Params.push_back(MakeParam<ResultIndex>("ReturnValue", CPF_OutParm | CPF_ReturnParm));
		}
		Flags |= ImpliedFlags | FUNC_Native | ((bIsOut<TParams> || ...) ? uint32{FUNC_HasOutParms} : 0);
		return std::make_unique<UFunction>(Name, Flags, std::move(Params), &Entry, &NewParms);
	}

private:
	static constexpr bool bHasResult = !std::is_void_v<TResult>;
	static constexpr size_t ResultIndex = sizeof...(TParams);

	template <typename T>
	static constexpr bool bIsOut = std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>;

	using FIndices = std::index_sequence_for<TParams...>;
	using FParms = std::tuple<std::remove_cvref_t<TParams>...,
		std::conditional_t<bHasResult, std::remove_cvref_t<TResult>, std::monostate>>;

	template <size_t Index>
	static std::tuple_element_t<Index, FParms>& Param(void* Parms)
	{
		return std::get<Index>(*static_cast<FParms*>(Parms));
	}

	template <size_t Index>
	static std::unique_ptr<UProperty> MakeParam(FName Name, uint32 Flags)
	{
		using FType = std::tuple_element_t<Index, FParms>;
		static_assert(CScriptable<FType>, "Content cannot pass this type; of an object pointer, include its header.");
		return std::make_unique<TProperty<FType>>(Name, CPF_Parm | Flags, &Param<Index>);
	}

	template <size_t... Indices>
	static void AddParams([[maybe_unused]] std::vector<std::unique_ptr<UProperty>>& Params,
		[[maybe_unused]] const FParamNames& Names, std::index_sequence<Indices...>)
	{
		(Params.push_back(MakeParam<Indices>(Names[Indices], bIsOut<TParams> ? CPF_OutParm : CPF_None)), ...);
	}

	template <size_t... Indices>
	static TResult Call([[maybe_unused]] UObject* Object, [[maybe_unused]] void* Parms, std::index_sequence<Indices...>)
	{
		if constexpr (std::is_void_v<TOwner>)
		{
			return Method(Param<Indices>(Parms)...);
		}
		else
		{
			return (static_cast<TOwner*>(Object)->*Method)(Param<Indices>(Parms)...);
		}
	}

	static void Entry(UObject* Object, void* Parms)
	{
		if constexpr (bHasResult)
		{
			Param<ResultIndex>(Parms) = Call(Object, Parms, FIndices());
		}
		else
		{
			Call(Object, Parms, FIndices());
		}
	}

	static std::shared_ptr<void> NewParms() { return std::make_shared<FParms>(); }
};

template <auto Method, typename TMethod = decltype(Method)>
struct TReflectedFunction;

template <auto Method, typename TResult, typename... TParams>
struct TReflectedFunction<Method, TResult (*)(TParams...)>
	: TFunctionBinding<Method, FUNC_Static, void, TResult, TParams...>
{
};

template <auto Method, typename TOwner, typename TResult, typename... TParams>
struct TReflectedFunction<Method, TResult (TOwner::*)(TParams...)>
	: TFunctionBinding<Method, 0, TOwner, TResult, TParams...>
{
};

template <auto Method, typename TOwner, typename TResult, typename... TParams>
struct TReflectedFunction<Method, TResult (TOwner::*)(TParams...) const>
	: TFunctionBinding<Method, FUNC_Const, TOwner, TResult, TParams...>
{
};

template <auto Member, typename TMember = decltype(Member)>
struct TReflectedProperty;

template <auto Member, typename TOwner, typename T>
struct TReflectedProperty<Member, T TOwner::*>
{
	template <uint32 Flags>
	static std::unique_ptr<UProperty> Reflect(FName Name)
	{
		static_assert(!(Flags & CPF_Config) || CConfigurable<T>, "A config file cannot hold this type.");
		static_assert(!(Flags & CPF_BlueprintVisible) || CScriptable<T>, "Content cannot read this type.");
		return std::make_unique<TProperty<T>>(Name, Flags,
			[](void* Container) -> T& { return static_cast<TOwner*>(static_cast<UObject*>(Container))->*Member; });
	}
};

template <typename T>
UObject* ConstructReflected(const FObjectInitializer& ObjectInitializer)
{
	if constexpr (std::is_constructible_v<T, const FObjectInitializer&>)
	{
		return new T(ObjectInitializer);
	}
	else
	{
		return new T();
	}
}
