#pragma once

// Declarative construction: SNew(SButton).OnClicked(...)[SNew(STextBlock).Text(...)].

#include "Layout/WidgetSlot.h"
#include "Widgets/Attribute.h"

#include <optional>

enum class EVisibility
{
	Visible,

	/** Not drawn, and takes no room. */
	Collapsed,

	/** Drawn, but the pointer passes through the widget and its children. */
	HitTestInvisible,

	/** Drawn, but the pointer passes through the widget itself. */
	SelfHitTestInvisible
};

/** The arguments that every widget takes. */
struct FCommonWidgetArgs
{
	/** Unset leaves the visibility that the widget's class has by default. */
	std::optional<TAttribute<EVisibility>> VisibilityArg;
	FSlateRenderTransform RenderTransformArg;
};

template <typename TArguments>
struct TSlateBaseNamedArgs : FCommonWidgetArgs
{
	/** Takes a value, or a widget and its getter. */
	template <typename... TSource>
	TArguments& Visibility(TSource... Source)
	{
		VisibilityArg.emplace(Source...);
		return static_cast<TArguments&>(*this);
	}

	TArguments& RenderTransform(const FSlateRenderTransform& Transform)
	{
		RenderTransformArg = Transform;
		return static_cast<TArguments&>(*this);
	}
};

/** Opens a widget's FArguments. What follows it is their constructor's initialiser list and body. */
#define SLATE_BEGIN_ARGS(WidgetType) \
public: \
	struct FArguments : TSlateBaseNamedArgs<FArguments> \
	{ \
		FArguments()

#define SLATE_END_ARGS() \
	} \
	;

/** Declares the argument _Name, and the setter Name. */
#define SLATE_ARGUMENT(Type, Name) \
	Type _##Name{}; \
	FArguments& Name(Type InValue) \
	{ \
		_##Name = std::move(InValue); \
		return *this; \
	}

/** Lets one child be given in square brackets. */
#define SLATE_DEFAULT_SLOT() \
	TSharedPtr<SWidget> Content; \
	FArguments& operator[](const TSharedPtr<SWidget>& Child) \
	{ \
		Content = Child; \
		return *this; \
	}

/** Lets slots be added with a plus sign. */
#define SLATE_SUPPORTS_SLOTS() \
	std::vector<FWidgetSlot> Slots; \
	FArguments& operator+(const FWidgetSlot& Slot) \
	{ \
		Slots.push_back(Slot); \
		return *this; \
	}

/** What SNew expands to. Its operator binds more loosely than all that builds the arguments to its right. */
template <typename TWidget>
struct TDecl
{
	const char* TypeName;
	const char* File;
	int32 Line;

	TSharedRef<TWidget> operator<<=(const typename TWidget::FArguments& Arguments) const
	{
		TSharedRef<TWidget> Widget = MakeShareable(new TWidget);
		Widget->ConstructWidget(TypeName, File, Line, Arguments);
		Widget->Construct(Arguments);
		return Widget;
	}
};

#define SNew(WidgetType) TDecl<WidgetType>{#WidgetType, __FILE__, __LINE__} <<= WidgetType::FArguments()
