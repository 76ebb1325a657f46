# The kinds of target that make up an installation.
#
# Everything that is installed is built straight into the stage, a folder with the layout of an installation. The
# tests run the programs there, and installing copies the very same files.

set(KV_STAGE_DIR ${PROJECT_BINARY_DIR}/stage)
file(MAKE_DIRECTORY ${KV_STAGE_DIR}/Lib)

# Builds the whole stage.
add_custom_target(stage ALL)

# kv_deliver(<target> <folder>): the program or library belongs in that folder of the installation.
function(kv_deliver target folder)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${KV_STAGE_DIR}/${folder}
        LIBRARY_OUTPUT_DIRECTORY ${KV_STAGE_DIR}/${folder}
        INSTALL_RPATH "$ORIGIN"
        BUILD_WITH_INSTALL_RPATH ON)
    add_dependencies(stage ${target})
    install(TARGETS ${target} RUNTIME DESTINATION ${folder} LIBRARY DESTINATION ${folder})
endfunction()

# kv_export_only(<target> <version script>): the library shows the symbols of the script and no others.
function(kv_export_only target script)
    target_link_options(${target} PRIVATE LINKER:--version-script=${script})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

# kv_add_plugin(<name> EXPORTS <version script> SOURCES <file>... LIBRARIES <target>...): Lib/<name>.so.
function(kv_add_plugin name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPORTS" "SOURCES;LIBRARIES")
    add_library(${name} MODULE ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES PREFIX "")
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    kv_export_only(${name} ${arg_EXPORTS})
    kv_deliver(${name} Lib)
endfunction()

# kv_install_once(<path>...): installs files of the stage that the user may change, never over one that is there.
# A path that names a folder stands for every file below it.
function(kv_install_once)
    foreach(path IN LISTS ARGN)
        install(CODE "set(stage [[${KV_STAGE_DIR}]])\nset(path [[${path}]])")
        install(CODE [[
            set(files "${path}")
            if(IS_DIRECTORY "${stage}/${path}")
                file(GLOB_RECURSE files RELATIVE "${stage}" "${stage}/${path}/*")
            endif()
            foreach(file IN LISTS files)
                if(NOT EXISTS "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${file}")
                    cmake_path(GET file PARENT_PATH folder)
                    file(INSTALL "${stage}/${file}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${folder}")
                endif()
            endforeach()
        ]])
    endforeach()
endfunction()
