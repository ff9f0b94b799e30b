# The engine for the browser (and node): the program's own sources and driver, built by
# emscripten into one JavaScript file with the WebAssembly inside. Included by the top-level
# CMakeLists.txt when the compiler is emscripten's; web/construir.sh is the command.
#
# What differs from the native program is the platform only: no thread (pthread_create
# fails without -pthread, and main then runs the program on its own stack, which is sized
# here), the memory limit (the WebAssembly memory grows up to 2 GB; a failed allocation
# reaches the same handler and message), and the streams (web/plataforma.js).
#
# The stack: nothing recurses in C++ however deep a program goes (calls switch frames in the
# run loop, the compiler keeps its open constructs on a stack of its own, nested lists are
# walked with a path on the heap), so a shallow run's needs are all it takes; the margin is
# wide because an overflow of this stack is not caught: it would overwrite the static data.
# The JavaScript engine's own stack, on which the WebAssembly's calls run, is node's or the
# worker's default.
if(NOT ENTE_WEB_PILA)
  set(ENTE_WEB_PILA 2MB)
endif()

# Bulk memory (every current browser and node have it) turns memcpy and memset into single
# instructions: the trace is made of copies into the output buffer.
target_compile_options(ente_lib PUBLIC -mbulk-memory)

add_executable(ente ${ENTE_DRIVER})
target_link_libraries(ente PRIVATE ente_lib)
set_target_properties(ente PROPERTIES SUFFIX .js)
set(ENTE_WEB_JS previo.js plataforma.js envoltura_inicio.js envoltura_fin.js)
list(TRANSFORM ENTE_WEB_JS PREPEND ${CMAKE_SOURCE_DIR}/web/)
set_property(TARGET ente APPEND PROPERTY LINK_DEPENDS ${ENTE_WEB_JS})
target_link_options(ente PRIVATE -mbulk-memory
  -sENVIRONMENT=web,worker,node
  -sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORT_NAME=EnteMotor
  -sINVOKE_RUN=0 -sEXIT_RUNTIME=1 -sFORCE_FILESYSTEM=1
  -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=2GB -sINITIAL_MEMORY=64MB
  -sTOTAL_STACK=${ENTE_WEB_PILA}
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/previo.js"
  "SHELL:--post-js ${CMAKE_SOURCE_DIR}/web/plataforma.js"
  "SHELL:--extern-pre-js ${CMAKE_SOURCE_DIR}/web/envoltura_inicio.js"
  "SHELL:--extern-post-js ${CMAKE_SOURCE_DIR}/web/envoltura_fin.js")

# Where the pages of visor/ load it from (git-ignored); another place for trial builds.
set(ENTE_WEB_DESTINO ${CMAKE_SOURCE_DIR}/visor/motor/ente.js CACHE FILEPATH "Copy of the engine")
get_filename_component(destino_dir ${ENTE_WEB_DESTINO} DIRECTORY)
add_custom_command(TARGET ente POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${destino_dir}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:ente> ${ENTE_WEB_DESTINO})
