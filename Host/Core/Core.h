#pragma once

// The types that nearly all code needs.

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "CoreTypes.h"
#include "Math/MathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Templates/SharedPointer.h"
#include "Text/EngineString.h"
#include "Text/Name.h"
#include "Windows/RunTime.h"
