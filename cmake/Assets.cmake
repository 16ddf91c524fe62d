# The asset build (see assets/README.md). The tool knows what is out of date, so its targets run on
# every build and cost next to nothing when no source has changed.
find_package(Python3 3.10 REQUIRED COMPONENTS Interpreter)

set(build_assets
    ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/tools/assets/build_assets.py
    --source ${PROJECT_SOURCE_DIR}/assets)

set(generated_dir ${CMAKE_BINARY_DIR}/generated)
set(generated_files sprites.h sounds.h fonts.h shaders.h catalog.h catalog.cpp)
list(TRANSFORM generated_files PREPEND ${generated_dir}/assets/)

add_custom_target(asset_constant_sources
  COMMAND ${build_assets} constants --out ${generated_dir}
  BYPRODUCTS ${generated_files}
  COMMENT "Reading the asset lists"
  VERBATIM)

add_library(asset_constants STATIC ${generated_dir}/assets/catalog.cpp)
add_dependencies(asset_constants asset_constant_sources)
target_compile_features(asset_constants PUBLIC cxx_std_20)
target_include_directories(asset_constants PUBLIC ${generated_dir} ${PROJECT_SOURCE_DIR}/src)

add_custom_target(asset_data ALL
  COMMAND ${build_assets} data --out ${CMAKE_BINARY_DIR}/data
  COMMENT "Rendering the assets"
  VERBATIM)

add_custom_target(contact_sheets
  COMMAND ${build_assets} sheets --out ${CMAKE_BINARY_DIR}/contact-sheets
  COMMENT "Rendering the contact sheets"
  VERBATIM)
