#pragma once

#include "Widgets/SCompoundWidget.h"

/** The bottom right corner of a loading screen: a throbber while the map loads, and then a message. */
class SLoadingScreenWidget : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SLoadingScreenWidget) {}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	/** Both are asked at every draw: on the loading thread during the load, and on the game thread after it. */
	EVisibility GetLoadIndicatorVisibility() const;
	EVisibility GetMessageIndicatorVisibility() const;
};
