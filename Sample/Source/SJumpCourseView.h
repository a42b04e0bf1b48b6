#pragma once

#include "JumpCourse.h"
#include "UObject/WeakObjectPtr.h"
#include "Widgets/SWidget.h"

/** Draws a jump course from above, as large as fits. */
class SJumpCourseView : public SWidget
{
public:
	SLATE_BEGIN_ARGS(SJumpCourseView) {}
	SLATE_ARGUMENT(AJumpCourse*, Course)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

protected:
	void OnPaint(const FGeometry& Geometry, FPaintContext& Context) const override;

private:
	TWeakObjectPtr<AJumpCourse> Course;
	TArray<FNavPolygon> Ground;
};
