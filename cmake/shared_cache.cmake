# Lets every checkout on a machine share one compiler cache.
#
# CMake's own precompiled headers live in the build folder, so their path and contents differ between checkouts and
# nothing that uses them is ever found in the cache. Ours hold library headers only and live outside every checkout,
# in a folder named after all that goes into them.

if(DEFINED ENV{XDG_CACHE_HOME})
    set(NEROVA_CACHE "$ENV{XDG_CACHE_HOME}/nerova")
else()
    set(NEROVA_CACHE "$ENV{HOME}/.cache/nerova")
endif()

find_program(CCACHE ccache REQUIRED)
set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_DIR=${NEROVA_CACHE}/ccache CCACHE_MAXSIZE=20G CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_DEPEND=1 CCACHE_INODECACHE=1 CCACHE_PCH_EXTSUM=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})

# Precompiles the given headers with NEROVA_COMPILE_FLAGS and sets `result` to the option that uses them.
function(nerova_precompile result)
    set(text "")
    foreach(header IN LISTS ARGN)
        file(READ ${header} part)
        string(APPEND text "${part}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    endforeach()
    execute_process(COMMAND dpkg-query --show libc6-dev linux-libc-dev libstdc++-*-dev libfmt-dev libglm-dev
                            libprotobuf-dev libgtest-dev clang-19
                    OUTPUT_VARIABLE libraries ERROR_QUIET)
    string(SHA1 key "${text}${libraries}${CMAKE_CXX_COMPILER_VERSION}${NEROVA_COMPILE_FLAGS}")

    set(folder ${NEROVA_CACHE}/pch/${key})
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${folder}/prefix.h.pch.sum)
        file(WRITE ${folder}/prefix.h "${text}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${NEROVA_COMPILE_FLAGS} -fpch-instantiate-templates
                                -Xclang -fno-pch-timestamp -x c++-header ${folder}/prefix.h -o ${folder}/prefix.h.pch
                        COMMAND_ERROR_IS_FATAL ANY)
        file(WRITE ${folder}/prefix.h.pch.sum ${key})
    endif()
    set(${result} "SHELL:-Xclang -fno-pch-timestamp -include-pch ${folder}/prefix.h.pch" PARENT_SCOPE)
endfunction()
