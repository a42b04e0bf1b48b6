#pragma once

/** How the pointer is shared between the game and the user interface. A map starts with these defaults. */
struct FInputModeDataBase
{
	/** When false the pointer is hidden, and all input passes the widgets by and goes to the game. */
	bool bWidgetsTakeInput = true;
	bool bLockMouseToViewport = false;

	/** Hides the pointer while a mouse button that went down on the game itself is held. */
	bool bHideCursorDuringCapture = false;
};

/** Widgets get input first, and the game gets what they leave. The keyboard focus stays where it is. */
struct FInputModeGameAndUI : FInputModeDataBase
{
	void SetLockMouseToViewport(bool bLock) { bLockMouseToViewport = bLock; }
	void SetHideCursorDuringCapture(bool bHide) { bHideCursorDuringCapture = bHide; }
};

/** The game gets all input; the pointer is hidden and confined to the window. */
struct FInputModeGameOnly : FInputModeDataBase
{
	FInputModeGameOnly() : FInputModeDataBase{.bWidgetsTakeInput = false, .bLockMouseToViewport = true} {}
};
