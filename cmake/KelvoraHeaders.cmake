# kelvora_headers(<target> <folder> <header>...)
#
# Makes a target's own headers, and only those, visible as "<folder>/<name>"
# to the target and to whatever links it. At configure time each header is
# linked into ${CMAKE_BINARY_DIR}/include/<target>/<folder>/, and that
# target's folder is its include directory (PUBLIC for a library, INTERFACE
# for an interface library, PRIVATE for an executable or a module). No target
# sees the source tree's root, so one that includes another's header must
# link that target or fail to compile, and the link graph says what the code
# uses. Each configure makes the target's folder anew from the list: a header
# added later needs only to be listed. Headers are named relative to the
# listing file's folder.
function(kelvora_headers target folder)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    get_property(listed GLOBAL PROPERTY KELVORA_HEADER_TARGETS)
    if(NOT target IN_LIST listed)
        set_property(GLOBAL APPEND PROPERTY KELVORA_HEADER_TARGETS ${target})
        file(REMOVE_RECURSE ${root})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY")
            set(scope INTERFACE)
        elseif(type STREQUAL "EXECUTABLE" OR type STREQUAL "MODULE_LIBRARY")
            set(scope PRIVATE)
        else()
            set(scope PUBLIC)
        endif()
        target_include_directories(${target} ${scope} ${root})
    endif()
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header ${ARGN})
        get_filename_component(source ${header} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_LIST_DIR})
        if(NOT EXISTS ${source})
            message(FATAL_ERROR "kelvora_headers(${target}): no header ${source}")
        endif()
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${source} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
endfunction()
