/*
 * A widget for tests that turns key, button, gesture, analog and wheel events into lines of text
 * in Seen, in the order they arrive, all through Note. Moves leave no line. The last move and the
 * last wheel event are also kept whole, for what a line does not show.
 */
#pragma once

#include "Misc/Log.h"
#include "Widgets/SCompoundWidget.h"

/** Notes the input that reaches it, and handles none. */
class SSpy : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SSpy) {}
	SLATE_ARGUMENT(bool, Interactable)
	SLATE_DEFAULT_SLOT()
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		bIsInteractable = InArgs._Interactable;
		ChildSlot[InArgs.Content];
	}

	bool IsInteractable() const override { return bIsInteractable; }

	FReply OnKeyDown(const FGeometry&, const FKeyEvent& Event) override { return Note("down ", Event.GetKey()); }
	FReply OnKeyUp(const FGeometry&, const FKeyEvent& Event) override { return Note("up ", Event.GetKey()); }
	FReply OnTouchGesture(const FGeometry&, const FPointerEvent& Event) override
	{
		return Note("gesture ", Event.EffectingButton);
	}
	FReply OnMouseButtonDown(const FGeometry&, const FPointerEvent& Event) override
	{
		return Note("press ", Event.EffectingButton);
	}
	FReply OnAnalogValueChanged(const FGeometry&, const FAnalogInputEvent& Event) override
	{
		return Note("analog ", Event.GetKey());
	}

	FReply OnMouseWheel(const FGeometry&, const FPointerEvent& Event) override
	{
		LastWheel = Event;
		/* The delta stands between the word and the key's name, as in "wheel <delta> <name>". */
		return Note(Concat("wheel ", Event.WheelDelta, ' '), Event.EffectingButton);
	}

	FReply OnMouseMove(const FGeometry&, const FPointerEvent& Event) override
	{
		LastMove = Event;
		/* Does not go through Note, so a test that compares Seen as a whole need not account for
		   moves. */
		return FReply::Unhandled();
	}

	std::vector<std::string> Seen;
	FPointerEvent LastWheel;
	FPointerEvent LastMove;

private:
	FReply Note(const std::string& What, FKey Key)
	{
		Seen.push_back(Concat(What, Key.Name));
		return FReply::Unhandled();
	}

	bool bIsInteractable = false;
};
