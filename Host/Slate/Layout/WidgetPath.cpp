/*
 * Finds a widget in the tree, by point or by any other test, and returns it with its ancestors.
 * One recursive walk in painting order serves all searches, and the last match wins because it is
 * painted on top. HitTest first looks exactly under the point, and tries nearby interactable
 * widgets only when that finds none.
 */
#include "Layout/WidgetPath.h"

namespace
{
/** One step of a walk down the widget tree; it lives on the stack, as do its ancestors. */
struct FStep
{
	SWidget& Widget;
	const FGeometry& Geometry;
	const FStep* Parent;
	int32 Depth;
};

/** Visits, in painting order, every widget that can be hit. */
void WalkHittable(const FStep& Step, TFunctionRef<void(const FStep&)> Visit)
{
	const EVisibility Visibility = Step.Widget.GetVisibility();
	if (Visibility == EVisibility::HitTestInvisible)
	{
		return;
	}
	// A widget that is SelfHitTestInvisible is not visited but its children are, so it can still
	// appear in a path as an ancestor.
	if (Visibility == EVisibility::Visible)
	{
		Visit(Step);
	}
	Step.Widget.ArrangeChildren(Step.Geometry, [&](SWidget& Child, const FGeometry& ChildGeometry) {
		// The child's step lives only for this call, so a visitor must copy what it wants to keep.
		WalkHittable({Child, ChildGeometry, &Step, Step.Depth + 1}, Visit);
	});
}

void AppendFromRoot(const FStep& Step, FWidgetPath& Path)
{
	// Recursing before adding puts the root first and the widget itself last.
	if (Step.Parent)
	{
		AppendFromRoot(*Step.Parent, Path);
	}
	Path.Widgets.Add({Step.Widget.AsShared(), Step.Geometry});
}

FWidgetPath PathUnder(SWidget& Root, const FGeometry& Geometry, FVector2D Point)
{
	return FWidgetPath::FindTopmost(Root, Geometry, [&](const SWidget&, const FGeometry& Place) {
		// The clip counts too: a part that is scrolled out of view cannot be hit.
		return Place.GetRect().Contains(Point) && Place.Clip.Contains(Point);
	});
}

bool HasInteractable(const FWidgetPath& Path)
{
	return std::ranges::any_of(
		Path.Widgets, [](const FArrangedWidget& Entry) { return Entry.Widget->IsInteractable(); });
}

/** For each interactable widget within the radius, the point just inside it that is nearest; nearest first. */
std::vector<FVector2D> FindInteractablesInReach(SWidget& Root, const FGeometry& Geometry, FVector2D Point, float Radius)
{
	// A rectangle excludes its Max edge, so candidates are kept half a pixel inside. For one
	// spanning 100 to 200, a point at 210 is 10 away and gives 199.5, which does hit.
	constexpr FVector2D HalfPixel(0.5f, 0.5f);

	std::vector<FVector2D> Points;
	WalkHittable({Root, Geometry, nullptr, 1}, [&](const FStep& Step) {
		const FSlateRect Rect = Step.Geometry.GetVisibleRect();
		if (Step.Widget.IsInteractable() && !Rect.IsEmpty() && (Rect.Clamp(Point) - Point).Size() <= Radius)
		{
			Points.push_back(FSlateRect{Rect.Min + HalfPixel, Rect.Max - HalfPixel}.Clamp(Point));
		}
	});
	std::ranges::sort(Points, {}, [&](FVector2D Candidate) { return (Candidate - Point).SizeSquared(); });
	return Points;
}
}

FWidgetPath FWidgetPath::FindTopmost(
	SWidget& Root, const FGeometry& Geometry, TFunctionRef<bool(const SWidget&, const FGeometry&)> Matches)
{
	FWidgetPath Path;
	WalkHittable({Root, Geometry, nullptr, 1}, [&](const FStep& Step) {
		if (Matches(Step.Widget, Step.Geometry))
		{
			Path = {};
			// The root has depth 1, so the depth equals the number of entries.
			Path.Widgets.Reserve(Step.Depth);
			AppendFromRoot(Step, Path);
		}
	});
	return Path;
}

FWidgetPath FWidgetPath::HitTest(SWidget& Root, const FGeometry& Geometry, FVector2D Point, float Radius)
{
	FWidgetPath Direct = PathUnder(Root, Geometry, Point);
	if (Radius > 0.f && Direct.IsValid() && !HasInteractable(Direct))
	{
		for (const FVector2D Candidate : FindInteractablesInReach(Root, Geometry, Point, Radius))
		{
			// Another widget may cover the candidate, so it is hit-tested again; the path found
			// counts only if something in it is interactable.
			if (FWidgetPath Near = PathUnder(Root, Geometry, Candidate); HasInteractable(Near))
			{
				return Near;
			}
		}
	}
	return Direct;
}
