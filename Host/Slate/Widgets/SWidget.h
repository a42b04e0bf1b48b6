#pragma once

#include "Input/Events.h"
#include "Input/Reply.h"
#include "Rendering/DrawElements.h"
#include "Templates/FunctionRef.h"
#include "Widgets/DeclarativeSyntax.h"

#include <span>

/** The base of all widgets. A frame takes two passes: desired sizes from the leaves up, then painting from the root. */
class SWidget : public TSharedFromThis<SWidget>
{
public:
	using FChildVisitor = TFunctionRef<void(SWidget&, const FGeometry&)>;

	virtual ~SWidget() = default;

	/** The class and the source line named by the SNew that made the widget. */
	FName GetType() const { return TypeName; }
	std::string GetCreatedInLocation() const;

	EVisibility GetVisibility() const { return Visibility.Get(); }
	void SetVisibility(EVisibility InVisibility) { Visibility = InVisibility; }
	const FSlateRenderTransform& GetRenderTransform() const { return RenderTransform; }

	/** In Slate units, as of the last prepass. */
	FVector2D GetDesiredSize() const { return DesiredSize; }

	/** Works out the desired sizes of the widget and all below it. LayoutScale is pixels to a Slate unit. */
	virtual void SlatePrepass(float LayoutScale);

	/** Visits each child that takes room, back to front. By default each has all of this widget's room. */
	virtual void ArrangeChildren(const FGeometry& Geometry, FChildVisitor Visit) const;

	/** Paints the widget, then its children. */
	void Paint(const FGeometry& Geometry, FPaintContext& Context) const;

	/** Whether pointing at the widget and clicking does something. */
	virtual bool IsInteractable() const { return false; }
	virtual bool SupportsKeyboardFocus() const { return false; }

	virtual FReply OnKeyDown(const FGeometry&, const FKeyEvent&) { return FReply::Unhandled(); }
	virtual FReply OnKeyUp(const FGeometry&, const FKeyEvent&) { return FReply::Unhandled(); }
	virtual FReply OnAnalogValueChanged(const FGeometry&, const FAnalogInputEvent&) { return FReply::Unhandled(); }
	virtual FReply OnMouseMove(const FGeometry&, const FPointerEvent&) { return FReply::Unhandled(); }
	virtual FReply OnMouseButtonDown(const FGeometry&, const FPointerEvent&) { return FReply::Unhandled(); }
	virtual FReply OnMouseWheel(const FGeometry&, const FPointerEvent&) { return FReply::Unhandled(); }
	virtual FReply OnTouchGesture(const FGeometry&, const FPointerEvent&) { return FReply::Unhandled(); }

	/** Comes only to the widget that captured the mouse when the button went down. */
	virtual FReply OnMouseButtonUp(const FPointerEvent&) { return FReply::Unhandled(); }
	virtual void OnMouseEnter() {}
	virtual void OnMouseLeave() {}

protected:
	virtual std::span<const FWidgetSlot> GetChildren() const { return {}; }

	/** By default just enough for each child. */
	virtual FVector2D ComputeDesiredSize(float LayoutScale);

	/** Paints what lies behind the children. */
	virtual void OnPaint(const FGeometry&, FPaintContext&) const {}

private:
	template <typename TWidget>
	friend struct TDecl;

	void ConstructWidget(FName InTypeName, const char* File, int32 Line, const FCommonWidgetArgs& Arguments);

	FName TypeName;
	const char* CreatedInFile = "";
	int32 CreatedOnLine = 0;
	TAttribute<EVisibility> Visibility = EVisibility::Visible;
	FSlateRenderTransform RenderTransform;
	FVector2D DesiredSize;
};
