# Adds every direct subfolder of the current folder that has a CMakeLists.txt: each area keeps
# its tests and benchmarks in a folder of its own.
function(zq7_add_area_folders)
    file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(child ${children})
        if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# zq7_expose_folder(target prefix): lets users of target write #include "prefix/Header.h" for the
# headers listed among target's own sources, and nothing else. Each library sees only the headers
# of the libraries it links: a core library exposes its core headers, not the forms or ui
# subfolders beside them, so a core file that includes a window header fails to compile.
function(zq7_expose_folder target prefix)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${prefix})
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        if(source MATCHES "\\.h$")
            get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
            get_filename_component(name ${source} NAME)
            file(CREATE_LINK ${path} ${root}/${prefix}/${name} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
