#include "Windows/VolumeSerial.h"

#include <sys/statvfs.h>
#include <windows.h>

static FVolumeSerialSource GSource;

static std::optional<uint32> ReadFileSystemId()
{
	struct statvfs FileSystem = {};
	if (statvfs(".", &FileSystem) != 0)
	{
		return std::nullopt;
	}
	const uint64 Id = FileSystem.f_fsid;
	return static_cast<uint32>(Id ^ (Id >> 32));
}

void SetVolumeSerialSource(FVolumeSerialSource Source)
{
	GSource = std::move(Source);
}

BOOL GetVolumeInformationW(const TCHAR* RootPath, TCHAR* VolumeName, DWORD /*VolumeNameSize*/, DWORD* SerialNumber,
	DWORD* MaxComponentLength, DWORD* FileSystemFlags, TCHAR* FileSystemName, DWORD /*FileSystemNameSize*/)
{
	if (RootPath || VolumeName || MaxComponentLength || FileSystemFlags || FileSystemName)
	{
		return 0;
	}
	const std::optional<uint32> Serial = GSource ? GSource() : ReadFileSystemId();
	if (Serial && SerialNumber)
	{
		*SerialNumber = *Serial;
	}
	return Serial.has_value();
}
