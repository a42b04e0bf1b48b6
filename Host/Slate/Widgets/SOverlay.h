#pragma once

#include "Widgets/SPanel.h"

/** Lays its children over one another, the last on top. */
class SOverlay : public SPanel
{
};
