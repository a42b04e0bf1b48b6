#pragma once

#include "Templates/SharedPointer.h"

#include <functional>

/** A widget's setting: a plain value, or a getter that is asked at every use. */
template <typename T>
class TAttribute
{
public:
	TAttribute(T InValue = T()) : Value(std::move(InValue)) {}

	/** Holds the widget weakly; once that is gone the value is T(). */
	template <typename TWidget>
	TAttribute(TWidget* Widget, T (TWidget::*Method)() const)
		: Getter([Weak = Widget->weak_from_this(), Widget, Method] {
			  const auto Pinned = Weak.lock();
			  return Pinned ? (Widget->*Method)() : T();
		  })
	{
	}

	T Get() const { return Getter ? Getter() : Value; }

private:
	T Value{};
	std::function<T()> Getter;
};
