#pragma once

#include "CoreTypes.h"

#include <functional>
#include <optional>

/** Gives a volume's serial number, or nothing when the volume cannot be asked. */
using FVolumeSerialSource = std::function<std::optional<uint32>()>;

/** Chooses what GetVolumeInformationW answers. Null restores the file system's own id. */
void SetVolumeSerialSource(FVolumeSerialSource Source);
