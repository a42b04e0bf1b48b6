#pragma once

template <typename TSignature>
class TFunctionRef;

/** Borrows a callable for the length of a call, without allocating. */
template <typename TResult, typename... TParams>
class TFunctionRef<TResult(TParams...)>
{
public:
	template <typename TCallable>
	TFunctionRef(const TCallable& InCallable) : Callable(&InCallable), Invoker(&Invoke<TCallable>)
	{
	}

	TResult operator()(TParams... Params) const { return Invoker(Callable, Params...); }

private:
	template <typename TCallable>
	static TResult Invoke(const void* Erased, TParams... Params)
	{
		return (*static_cast<const TCallable*>(Erased))(Params...);
	}

	const void* Callable;
	TResult (*Invoker)(const void*, TParams...);
};
