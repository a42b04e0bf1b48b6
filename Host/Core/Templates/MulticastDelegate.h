#pragma once

#include <functional>
#include <memory>
#include <vector>

template <typename T>
class TWeakObjectPtr;

/** A notification that calls its subscribers newest first. Game thread only. */
template <typename... TParams>
class TMulticastDelegate
{
public:
	/** Holds the object weakly: the subscription ends by itself when the object is destroyed. */
	template <typename TObject, typename TMethod>
	void AddUObject(TObject* Object, TMethod Method)
	{
		Add(Object, Method, [Weak = TWeakObjectPtr<TObject>(Object)] { return Weak.IsValid(); });
	}

	/** The subscriber must call RemoveAll before it goes. */
	template <typename TObject, typename TMethod>
	void AddRaw(TObject* Object, TMethod Method)
	{
		Add(Object, Method, [] { return true; });
	}

	/** Takes effect at once, also during a broadcast. */
	void RemoveAll(const void* Object)
	{
		for (const auto& Binding : Bindings)
		{
			Binding->bRemoved = Binding->bRemoved || Binding->Object == Object;
		}
		std::erase_if(Bindings, [](const auto& Binding) { return !Binding->IsLive(); });
	}

	void Broadcast(TParams... Params) const
	{
		// A subscriber may change the list, or destroy its owner, while it runs, so walk a copy.
		const auto Copy = Bindings;
		for (auto Binding = Copy.rbegin(); Binding != Copy.rend(); ++Binding)
		{
			if ((*Binding)->IsLive())
			{
				(*Binding)->Call(Params...);
			}
		}
	}

private:
	struct FBinding
	{
		const void* Object;
		std::function<void(TParams...)> Call;
		std::function<bool()> IsObjectAlive;
		bool bRemoved = false;

		bool IsLive() const { return !bRemoved && IsObjectAlive(); }
	};

	template <typename TObject, typename TMethod>
	void Add(TObject* Object, TMethod Method, std::function<bool()> IsObjectAlive)
	{
		std::erase_if(Bindings, [](const auto& Binding) { return !Binding->IsLive(); });
		Bindings.push_back(
			std::make_shared<FBinding>(FBinding{Object, std::bind_front(Method, Object), std::move(IsObjectAlive)}));
	}

	std::vector<std::shared_ptr<FBinding>> Bindings;
};

using FSimpleMulticastDelegate = TMulticastDelegate<>;
