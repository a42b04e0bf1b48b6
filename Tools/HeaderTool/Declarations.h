#pragma once

#include <stdexcept>
#include <string>
#include <vector>

/** A declaration that the tool does not understand. */
struct FParseError : std::runtime_error
{
	FParseError(int InLine, const std::string& Reason) : std::runtime_error(Reason), Line(InLine) {}

	int Line;
};

/** What every reflected declaration has. */
struct FDeclaration
{
	std::string Name;
	int Line = 0;

	/** The names of the flags that the specifiers and the C++ around them stand for. */
	std::vector<std::string> Flags;
};

struct FParsedFunction : FDeclaration
{
	std::vector<std::string> ParamNames;
};

struct FParsedClass : FDeclaration
{
	std::string BaseName;

	/** Empty when inherited. */
	std::string ConfigName;

	/** Where GENERATED_BODY stands. */
	int BodyLine = 0;
	std::vector<FParsedFunction> Functions;
	std::vector<FDeclaration> Properties;
};

struct FParsedEnum : FDeclaration
{
	/** The C++ type: the name itself, or "<Name>::Type" for the namespaced form. */
	std::string TypeName;
	std::vector<std::string> ValueNames;
};

struct FParsedHeader
{
	std::string Path;

	/** The file's name without folder and extension. */
	std::string Stem;
	std::vector<FParsedClass> Classes;
	std::vector<FParsedEnum> Enums;
};
