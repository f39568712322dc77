# Each row: a core source file (its compile command is borrowed), a header it may include, and
# headers it must not reach. A row whose allowed header fails shows a broken check, not a guard.
set(rows
    "zq7eval/console/ScreenRules.cpp|console/ScreenRules.h|console/forms/ConsolePage.h,platform/ui/Ui.h"
    "zq7eval/link/TxQueue.cpp|link/TxQueue.h|link/forms/ComSetDialog.h,platform/ui/Ui.h,platform/ui/Dialogs.h"
    "zq7eval/shell/Settings.cpp|shell/Settings.h|shell/forms/MainForm.h,platform/ui/Shell.h"
    "zq7eval/session/Session.cpp|session/Session.h|shell/forms/MainForm.h,airmonitor/forms/AirMonitorPage.h,platform/ui/Ui.h"
    "zq7eval/airmonitor/FreqScan.cpp|airmonitor/FreqScan.h|airmonitor/forms/AirMonitorPage.h,airmonitor/survey/forms/SurveyWindow.h,pictures/ImageSel1.h"
    "zq7eval/boards/BoardFrame.cpp|boards/BoardFrame.h|boards/forms/In8BoardForm.h,widgets/Lamp.h"
    "zq7eval/boards/linktest/LinkTest.cpp|linktest/LinkTest.h|boards/forms/In8BoardForm.h,linktest/forms/LinkTestWindow.h,platform/ui/Ui.h"
    "platform/IniFile.cpp|platform/IniFile.h|platform/ui/Ui.h")

file(READ ${COMMANDS} commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")

function(command_for source out)
    foreach(i RANGE ${last})
        string(JSON file GET "${commands}" ${i} file)
        if(file STREQUAL "${SOURCE_DIR}/${source}")
            string(JSON command GET "${commands}" ${i} command)
            string(JSON directory GET "${commands}" ${i} directory)
            separate_arguments(args UNIX_COMMAND "${command}")
            set(${out} "${args}" PARENT_SCOPE)
            set(${out}_dir "${directory}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "no compile command for ${source}")
endfunction()

# Preprocesses a scratch file that includes header with the borrowed flags; sets out to TRUE
# when it compiles.
function(preprocess args dir header out)
    string(MAKE_C_IDENTIFIER "${header}" name)
    set(scratch ${WORK_DIR}/scratch_${name}.cpp)
    file(WRITE ${scratch} "#include \"${header}\"\n")
    set(cmd)
    set(skip FALSE)
    foreach(arg ${args})
        if(skip)
            set(skip FALSE)
        elseif(arg STREQUAL "-o" OR arg STREQUAL "-c")
            set(skip TRUE)
        elseif(NOT arg MATCHES "^-(MD|MT|MF)")
            list(APPEND cmd "${arg}")
        endif()
    endforeach()
    execute_process(COMMAND ${cmd} -E -o /dev/null ${scratch} WORKING_DIRECTORY ${dir}
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(rc EQUAL 0)
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
        set(${out}_error "${err}" PARENT_SCOPE)
    endif()
endfunction()

set(failures 0)
foreach(row ${rows})
    string(REPLACE "|" ";" parts "${row}")
    list(GET parts 0 source)
    list(GET parts 1 allowed)
    list(GET parts 2 forbidden)
    string(REPLACE "," ";" forbidden "${forbidden}")
    command_for(${source} args)
    preprocess("${args}" "${args_dir}" ${allowed} ok)
    if(NOT ok)
        message(SEND_ERROR "${source}: its own header ${allowed} does not compile:\n${ok_error}")
        math(EXPR failures "${failures} + 1")
    endif()
    foreach(header ${forbidden})
        preprocess("${args}" "${args_dir}" ${header} reached)
        if(reached)
            message(SEND_ERROR "${source} can include ${header}: the layer guard is open")
            math(EXPR failures "${failures} + 1")
        elseif(NOT reached_error MATCHES "No such file or directory")
            message(SEND_ERROR "${source} + ${header} failed for another reason:\n${reached_error}")
            math(EXPR failures "${failures} + 1")
        else()
            message(STATUS "${source}: ${header} refused")
        endif()
    endforeach()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} layer guard failure(s)")
endif()
