#pragma once

#include "CoreTypes.h"

#include <concepts>
#include <memory>

/** Shares the ownership of an object; may be null. */
template <typename T>
class TSharedPtr
{
public:
	TSharedPtr() = default;
	TSharedPtr(std::nullptr_t) {}
	explicit TSharedPtr(std::shared_ptr<T> InPointer) : Pointer(std::move(InPointer)) {}

	template <std::derived_from<T> TOther>
	TSharedPtr(const TSharedPtr<TOther>& Other) : Pointer(Other.ToStd())
	{
	}

	bool IsValid() const { return Pointer != nullptr; }
	void Reset() { Pointer.reset(); }
	T* Get() const { return Pointer.get(); }
	T& operator*() const { return *operator->(); }

	T* operator->() const
	{
		check(IsValid());
		return Get();
	}

	const std::shared_ptr<T>& ToStd() const { return Pointer; }

private:
	std::shared_ptr<T> Pointer;
};

/** Shares the ownership of an object; never null. */
template <typename T>
class TSharedRef : public TSharedPtr<T>
{
public:
	explicit TSharedRef(std::shared_ptr<T> InPointer) : TSharedPtr<T>(std::move(InPointer)) { check(this->IsValid()); }

	template <std::derived_from<T> TOther>
	TSharedRef(const TSharedRef<TOther>& Other) : TSharedPtr<T>(Other)
	{
	}

	T& Get() const { return **this; }
	void Reset() = delete;
};

/** Refers to a shared object without keeping it alive. */
template <typename T>
class TWeakPtr
{
public:
	TWeakPtr() = default;

	template <std::derived_from<T> TOther>
	TWeakPtr(const TSharedPtr<TOther>& Shared) : Pointer(Shared.ToStd())
	{
	}

	bool IsValid() const { return !Pointer.expired(); }

	/** Null when the object is gone. */
	TSharedPtr<T> Pin() const { return TSharedPtr<T>(Pointer.lock()); }

private:
	std::weak_ptr<T> Pointer;
};

/** Lets a shared object hand out references to itself, once its constructor has returned. */
template <typename T>
class TSharedFromThis : public std::enable_shared_from_this<T>
{
public:
	TSharedRef<T> AsShared() { return TSharedRef<T>(this->shared_from_this()); }
};

/** Takes over an object made with new. */
template <typename T>
TSharedRef<T> MakeShareable(T* Object)
{
	return TSharedRef<T>(std::shared_ptr<T>(Object));
}
