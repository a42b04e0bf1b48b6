#pragma once

#include "CoreTypes.h"

using BOOL = int;
using DWORD = uint32;

inline constexpr DWORD MAX_PATH = 260;

/**
 * Gives the serial number of the volume that holds the current directory. There is nothing else to ask here: the call
 * fails, returning 0, when any pointer but SerialNumber is not null.
 */
BOOL GetVolumeInformationW(const TCHAR* RootPath, TCHAR* VolumeName, DWORD VolumeNameSize, DWORD* SerialNumber,
	DWORD* MaxComponentLength, DWORD* FileSystemFlags, TCHAR* FileSystemName, DWORD FileSystemNameSize);
