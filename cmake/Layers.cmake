# add_layer(NAME [USES layer...]): the folder src/NAME as a target.
#
# Layers are object libraries, so that a class which is only ever found by name is still linked.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" USES)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${layer_USES})
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${layer_USES})
  set_property(GLOBAL APPEND PROPERTY all_layers ${name})
endfunction()

# add_game_program(NAME source...): an executable that holds the whole game.
function(add_game_program name)
  get_property(layers GLOBAL PROPERTY all_layers)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${layers})
  add_dependencies(${name} asset_data)
  if(VELLHAVEN_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools/leak_check.cpp)
  endif()
endfunction()
