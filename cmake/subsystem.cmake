# kelvo_add_subsystem(<folder> [DEPENDS <libraries>...] [SOURCES <generated sources>...])
#
# The static library kelvo_<folder> of the .cpp files of the calling folder (gathered by pattern,
# so a new file needs no edit; CONFIGURE_DEPENDS re-runs the glob on every build), linked to the
# libraries of the layers below that it uses. Files include each other by folder and name
# ("core/fit.h"); which folders a file may include is the layer table of cmake/layers.cmake, held
# by the `layers` test, and the compiler holds the same line: a library's include path is its own
# folder alone (kelvo_include_own_folder), and it sees the folders of the libraries it links.
function(kelvo_add_subsystem folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS;SOURCES")
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(kelvo_${folder} STATIC ${sources} ${arg_SOURCES})
    kelvo_include_own_folder(kelvo_${folder} ${folder})
    target_link_libraries(kelvo_${folder} PUBLIC ${arg_DEPENDS} PRIVATE kelvo_warnings)
endfunction()

# Gives `target` (and what links it) the include path of one source folder: a folder in the build
# tree that holds only a link named <folder> to the source folder, so that "core/fit.h" resolves
# for kelvo_core and the libraries above it, and "model/..." never resolves in a library that does
# not link kelvo_model. Where no link can be made (Windows without the right to make links), the
# source root instead; the `layers` test still holds the layers there.
function(kelvo_include_own_folder target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(REMOVE ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} RESULT failed SYMBOLIC)
    if(failed)
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
