#include "Misc/FileHelper.h"

#include "Misc/Paths.h"
#include "Text/StringConv.h"

#include <bit>
#include <filesystem>
#include <fstream>

namespace
{
FString DecodeUtf16(std::string_view Bytes, std::endian Order)
{
	std::u16string Units;
	Units.reserve(Bytes.size() / 2 + 1);
	for (; Bytes.size() >= 2; Bytes.remove_prefix(2))
	{
		const auto First = static_cast<uint8>(Bytes[0]);
		const auto Second = static_cast<uint8>(Bytes[1]);
		Units += static_cast<TCHAR>(Order == std::endian::big ? First << 8 | Second : Second << 8 | First);
	}
	if (!Bytes.empty())
	{
		Units += u'\uFFFD';
	}
	return FromUtf16(Units);
}

FString Decode(std::string_view Bytes)
{
	if (Bytes.starts_with("\xFF\xFE"))
	{
		return DecodeUtf16(Bytes.substr(2), std::endian::little);
	}
	if (Bytes.starts_with("\xFE\xFF"))
	{
		return DecodeUtf16(Bytes.substr(2), std::endian::big);
	}
	return FromUtf8(Bytes.substr(Bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename)
{
	const std::string Path = ToUtf8(FPaths::ConvertRelativePathToFull(Filename));
	std::error_code Ignored;
	if (!std::filesystem::is_regular_file(Path, Ignored))
	{
		return false;
	}
	std::ifstream File(Path, std::ios::binary);
	if (!File)
	{
		return false;
	}

	std::string Bytes;
	char Chunk[16384];
	while (File.read(Chunk, sizeof(Chunk)).gcount() > 0)
	{
		Bytes.append(Chunk, File.gcount());
	}
	Result = Decode(Bytes);
	return !File.bad();
}
