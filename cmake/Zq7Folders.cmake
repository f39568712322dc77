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
