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

# zq7_expose_folder(target prefix): lets users of target write #include "prefix/Header.h" and
# nothing else. Each library sees only the folders of the libraries it links, so a core file that
# includes a widget or forms header of a library it does not link fails to compile.
function(zq7_expose_folder target prefix)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
