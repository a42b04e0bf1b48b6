#pragma once

/** A widget's answer to an event. One that is not handled goes on to the widget's parent. */
class FReply
{
public:
	static FReply Handled() { return FReply(true); }
	static FReply Unhandled() { return FReply(false); }

	/** In answer to a mouse button going down: its release is to come to this widget, wherever it happens. */
	FReply& CaptureMouse()
	{
		bCapturesMouse = true;
		return *this;
	}

	bool IsEventHandled() const { return bIsHandled; }
	bool CapturesMouse() const { return bCapturesMouse; }

private:
	explicit FReply(bool bInIsHandled) : bIsHandled(bInIsHandled) {}

	bool bIsHandled;
	bool bCapturesMouse = false;
};
