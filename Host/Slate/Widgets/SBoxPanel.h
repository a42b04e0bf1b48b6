#pragma once

#include "Widgets/SPanel.h"

/** Lines its children up along one axis. Automatic slots get what they want; the others share the rest equally. */
class SBoxPanel : public SPanel
{
public:
	void ArrangeChildren(const FGeometry& Geometry, FChildVisitor Visit) const override;

protected:
	using FAxis = float FVector2D::*;

	explicit SBoxPanel(FAxis InAlong) : Along(InAlong) {}

	FVector2D ComputeDesiredSize(float LayoutScale) override;

private:
	FAxis Along;
};

class SVerticalBox : public SBoxPanel
{
public:
	SVerticalBox() : SBoxPanel(&FVector2D::Y) {}
};

class SHorizontalBox : public SBoxPanel
{
public:
	SHorizontalBox() : SBoxPanel(&FVector2D::X) {}
};
