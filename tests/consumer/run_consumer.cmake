# Installs the build tree into a scratch prefix, builds the consumer project
# against the installed brezzet package and compares its output.
# Run as: cmake -DBUILD_DIR=... -DWORK_DIR=... -DCONFIG=... -DGENERATOR=...
#               -DCXX_COMPILER=... [-DLINK_FLAGS=...] -P run_consumer.cmake
# LINK_FLAGS is what the consumer must add to link the installed libraries
# (the sanitizer runtime when they were built sanitized).
foreach(var BUILD_DIR WORK_DIR CONFIG GENERATOR CXX_COMPILER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_consumer.cmake needs -D${var}=...")
  endif()
endforeach()
set(source_dir ${CMAKE_CURRENT_LIST_DIR})
set(prefix ${WORK_DIR}/prefix)
set(consumer_build ${WORK_DIR}/build)

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --config ${CONFIG} --prefix ${prefix}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${source_dir} -B ${consumer_build} -G ${GENERATOR}
                        -DCMAKE_BUILD_TYPE=${CONFIG} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
                        -DCMAKE_PREFIX_PATH=${prefix} "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${consumer_build} --config ${CONFIG}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

find_program(consumer_program consumer PATHS ${consumer_build} ${consumer_build}/${CONFIG}
             NO_DEFAULT_PATH REQUIRED)
execute_process(COMMAND ${consumer_program} OUTPUT_VARIABLE actual COMMAND_ERROR_IS_FATAL ANY)
file(READ ${source_dir}/expected.txt expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "consumer printed\n[${actual}]\nexpected\n[${expected}]")
endif()
message(STATUS "consumer output: ${actual}")
