/*
 * Writes the C++ text that ties parsed declarations to the reflection system. GenerateHeader makes
 * the macros for one header, and GenerateRegistration makes one source file for a whole module,
 * with WriteEnum and WriteClass each adding the definitions for one type. Both only build strings
 * from what the parser found; the caller puts them into files.
 */
#include "CodeGenerator.h"

#include <iomanip>
#include <sstream>

namespace
{
constexpr const char* Banner = "// Written by the header tool. Change the declarations, not this file.\n";

std::string JoinFlags(const FDeclaration& Declaration)
{
	// Starting from zero keeps the expression valid without flags; with CPF_Edit it becomes "0U |
	// CPF_Edit".
	std::string Result = "0U";
	for (const std::string& Flag : Declaration.Flags)
	{
		Result.append(" | ").append(Flag);
	}
	return Result;
}

/** Makes the compiler blame the declaration itself for what is wrong in the next line. */
void WriteOrigin(std::ostream& Out, const FParsedHeader& Header, const FDeclaration& Declaration)
{
	Out << "#line " << Declaration.Line << ' ' << std::quoted(Header.Path) << '\n';
}

void WriteEnum(std::ostream& Out, const std::string& Package, const FParsedHeader& Header, const FParsedEnum& Enum)
{
	WriteOrigin(Out, Header, Enum);
	// The two names differ only in the namespaced form: for EHue the TypeName is "EHue::Type", so
	// this writes Namespaced. The values are reached as EHue::Red in both forms.
	Out << "static const UEnum Enum" << Enum.Name << '(' << std::quoted(Package) << ", " << std::quoted(Enum.Name)
		<< ", UEnum::ECppForm::" << (Enum.TypeName == Enum.Name ? "EnumClass" : "Namespaced") << ", {";
	for (const std::string& Value : Enum.ValueNames)
	{
		Out << '{' << std::quoted(Value) << ", static_cast<int32>(" << Enum.Name << "::" << Value << ")}, ";
	}
	Out << "});\n";
	Out << "template <> const UEnum& StaticEnum<" << Enum.TypeName << ">() { return Enum" << Enum.Name << "; }\n\n";
}

void WriteClass(std::ostream& Out, const std::string& Package, const FParsedHeader& Header, const FParsedClass& Class)
{
	WriteOrigin(Out, Header, Class);
	// Without a ConfigName the bare word nullptr is written; config=Game gives the quoted "Game".
	Out << "UClass " << Class.Name << "::PrivateStaticClass({" << std::quoted(Package) << ", "
		<< std::quoted(Class.Name) << ", " << JoinFlags(Class) << ", "
		<< (Class.ConfigName.empty() ? "nullptr" : '"' + Class.ConfigName + '"')
		<< ", Super::StaticClass(), &ConstructReflected<" << Class.Name << ">, &StaticRegisterMembers});\n";

	// A class without reflected members gets an empty body, which leaves the parameter unused.
	Out << "void " << Class.Name << "::StaticRegisterMembers([[maybe_unused]] UClass& Class)\n{\n";
	for (const FDeclaration& Property : Class.Properties)
	{
		WriteOrigin(Out, Header, Property);
		// The member is named by a pointer to member, which C++ cannot form for a bit field; the
		// parser refuses those. The flags are a template argument here, but an ordinary one for
		// functions.
		Out << "\tClass.AddProperty(TReflectedProperty<&" << Class.Name << "::" << Property.Name << ">::Reflect<"
			<< JoinFlags(Property) << ">(" << std::quoted(Property.Name) << "));\n";
	}
	for (const FParsedFunction& Function : Class.Functions)
	{
		WriteOrigin(Out, Header, Function);
		Out << "\tClass.AddFunction(TReflectedFunction<&" << Class.Name << "::" << Function.Name << ">::Reflect("
			<< std::quoted(Function.Name) << ", " << JoinFlags(Function) << ", {";
		for (const std::string& Param : Function.ParamNames)
		{
			// The comma left after the last name is allowed in a braced list.
			Out << std::quoted(Param) << ", ";
		}
		Out << "}));\n";
	}
	Out << "}\n\n";
}
}

std::string GenerateHeader(const std::string& Module, const FParsedHeader& Header)
{
	const std::string FileId = Module + "_" + Header.Stem;
	std::ostringstream Out;
	Out << Banner << "#pragma once\n\n#include \"UObject/ObjectMacros.h\"\n\n";
	// A header includes its generated file last, so this replaces the id set by headers included
	// before it.
	Out << "#undef CURRENT_FILE_ID\n#define CURRENT_FILE_ID " << FileId << '\n';
	for (const FParsedClass& Class : Header.Classes)
	{
		Out << "#define " << FileId << '_' << Class.BodyLine << "_GENERATED_BODY DECLARE_CLASS(" << Class.Name << ", "
			<< Class.BaseName << ")\n";
	}
	return Out.str();
}

std::string GenerateRegistration(const std::string& Module, const std::vector<FParsedHeader>& Headers)
{
	const std::string Package = "/Script/" + Module;
	std::ostringstream Includes;
	std::ostringstream Enums;
	std::ostringstream Classes;
	for (const FParsedHeader& Header : Headers)
	{
		if (!Header.Enums.empty() || !Header.Classes.empty())
		{
			Includes << "#include \"" << Header.Path << "\"\n";
		}
		for (const FParsedEnum& Enum : Header.Enums)
		{
			WriteEnum(Enums, Package, Header, Enum);
		}
		for (const FParsedClass& Class : Header.Classes)
		{
			WriteClass(Classes, Package, Header, Class);
		}
	}
	// Enums precede classes, as C++ wants an explicit specialization, here StaticEnum, declared
	// before a use that would instantiate it.
	return Banner + Includes.str() + "#include \"UObject/Registration.h\"\n\n" + Enums.str() + Classes.str();
}
