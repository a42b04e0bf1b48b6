/*
 * The command line of the header tool. ReflectModule reads and parses the headers in turn, writes
 * a generated header for each, and at the end one registration source for the module. Failures
 * travel as exceptions up to main, which prints them and returns 1; wrong usage returns 2.
 */
#include "CodeGenerator.h"
#include "HeaderParser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <sstream>

namespace
{
std::optional<std::string> ReadFile(const std::filesystem::path& Path)
{
	const std::ifstream File(Path, std::ios::binary);
	std::ostringstream Text;
	Text << File.rdbuf();
	// An empty file gives an empty string; nullopt means that it could not be opened.
	return File ? std::optional(Text.str()) : std::nullopt;
}

/** An untouched file spares the build from compiling again what includes it. */
void WriteIfChanged(const std::filesystem::path& Path, const std::string& Text)
{
	// A missing file reads as nullopt, which equals no text, and so is written. The flush brings
	// out a write error before the stream is tested.
	if (ReadFile(Path) != Text && !(std::ofstream(Path, std::ios::binary) << Text << std::flush))
	{
		throw std::runtime_error(Path.string() + ": error: cannot write the file");
	}
}

FParsedHeader ParseFile(const std::string& Path)
{
	const std::optional<std::string> Source = ReadFile(Path);
	if (!Source)
	{
		throw std::runtime_error(Path + ": error: cannot read the file");
	}
	try
	{
		return ParseHeader(Path, *Source);
	}
	catch (const FParseError& Error)
	{
		// Has the "path:line: error:" form that compilers use, so build tools can point to the
		// place.
		throw std::runtime_error(Path + ":" + std::to_string(Error.Line) + ": error: " + Error.what());
	}
}

void ReflectModule(const std::string& Module, const std::filesystem::path& Folder, std::span<char*> Paths)
{
	std::filesystem::create_directories(Folder);
	std::vector<FParsedHeader> Headers;
	for (const char* Path : Paths)
	{
		FParsedHeader Header = ParseFile(Path);
		// Checked before writing, as A/Lamp.h and B/Lamp.h would both become Lamp.generated.h in
		// the one output folder.
		if (const auto Twin = std::ranges::find(Headers, Header.Stem, &FParsedHeader::Stem); Twin != Headers.end())
		{
			throw std::runtime_error(Header.Path + ": error: the file's name is taken by " + Twin->Path);
		}
		WriteIfChanged(Folder / (Header.Stem + ".generated.h"), GenerateHeader(Module, Header));
		Headers.push_back(std::move(Header));
	}
	WriteIfChanged(Folder / (Module + ".generated.cpp"), GenerateRegistration(Module, Headers));
}
}

int main(int Count, char** Arguments)
{
	if (Count < 3)
	{
		std::cerr << "Usage: HeaderTool <module> <output folder> [header...]\n";
		return 2;
	}
	try
	{
		// Skips the program, module and folder; the count check above makes this valid, and the
		// list of headers may be empty.
		ReflectModule(Arguments[1], Arguments[2], std::span(Arguments, Count).subspan(3));
		return 0;
	}
	catch (const std::exception& Error)
	{
		std::cerr << Error.what() << '\n';
		return 1;
	}
}
