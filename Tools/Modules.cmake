# add_module(<Name> [REFLECTED] [FOLDER <folder>] [USES <target>...] [PRIVATELY_USES <target>...])
#
# Makes a library of every source under FOLDER (by default the current one). It sees the headers of what it uses and
# no others. The headers of a REFLECTED module go through the header tool, into the package "/Script/<Name>".
function(add_module Name)
	cmake_parse_arguments(PARSE_ARGV 1 Module "REFLECTED" "FOLDER" "USES;PRIVATELY_USES")
	cmake_path(APPEND CMAKE_CURRENT_SOURCE_DIR ${Module_FOLDER} OUTPUT_VARIABLE Folder)
	file(GLOB_RECURSE Sources CONFIGURE_DEPENDS "${Folder}/*.cpp")
	string(TOUPPER "${Name}_API" ExportMacro)

	add_library(${Name} OBJECT ${Sources})
	target_link_libraries(${Name} PUBLIC ${Module_USES} PRIVATE ${Module_PRIVATELY_USES})
	target_include_directories(${Name} PUBLIC "${Folder}")
	target_compile_definitions(${Name} PUBLIC "${ExportMacro}=")

	if(Module_REFLECTED)
		file(GLOB_RECURSE Headers CONFIGURE_DEPENDS "${Folder}/*.h")
		set(Generated "${PROJECT_BINARY_DIR}/Generated/${Name}")
		set(Outputs "${Generated}/${Name}.generated.cpp")
		foreach(Header IN LISTS Headers)
			cmake_path(GET Header STEM Stem)
			list(APPEND Outputs "${Generated}/${Stem}.generated.h")
		endforeach()
		add_custom_command(OUTPUT ${Outputs}
			COMMAND HeaderTool ${Name} "${Generated}" ${Headers}
			DEPENDS HeaderTool ${Headers}
			COMMENT "Reflecting ${Name}"
			VERBATIM)
		target_sources(${Name} PRIVATE ${Outputs})
		target_include_directories(${Name} PUBLIC "${Generated}")
	endif()
endfunction()

# link_modules(<executable> <module>...)
#
# Links the modules and all that they use. Registrations are static objects that nothing refers to, which a linker
# would drop from an archive; so modules are object libraries, and each is linked into the executable directly.
function(link_modules Executable)
	foreach(Module IN LISTS ARGN)
		get_target_property(Linked ${Executable} LINK_LIBRARIES)
		if(TARGET ${Module} AND NOT Module IN_LIST Linked)
			target_link_libraries(${Executable} PRIVATE ${Module})
			get_target_property(Used ${Module} LINK_LIBRARIES)
			link_modules(${Executable} ${Used})
		endif()
	endforeach()
endfunction()
